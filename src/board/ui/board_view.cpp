/*
 * Shows the board from an off-screen pixmap, picture_, kept at the device pixel ratio; paintEvent
 * only copies from it. Two flags drive the work: layoutPending_ asks for a new layout of geometry_
 * and the renderer, and pictureValid_ false asks for a full redraw. Setters raise the flags and
 * call update(); ensurePicture settles both, layout first, right before the picture is used.
 * positionRebuilt and setHints instead paint only the affected points into a valid picture and
 * update just their rectangles. input_ points at geometry_, settings_ and the position, so the
 * renderer always reads the view's current state.
 */
#include "board/ui/board_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "board/changed_points.h"
#include "board/ui/board_settings_store.h"

namespace vanto::board_ui {

namespace {


// An empty position for the time before the document gives one.
const BoardPosition& emptyPosition() {
    // A function static, so the pointer kept in input_ never dangles.
    static const BoardPosition empty;
    return empty;
}

}  // namespace

BoardView::BoardView(QWidget* parent) : QWidget(parent) {
    // paintEvent covers its whole rectangle from the pixmap, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setMinimumSize(kMinimumSide, kMinimumSide);
    settings_ = loadBoardSettings();
    // input_.position is never null; setPosition substitutes this empty position for null as well.
    input_.position = &emptyPosition();
    input_.geometry = &geometry_;
    input_.settings = &settings_;
}

void BoardView::setPosition(const BoardPosition* position) {
    input_.position = position ? position : &emptyPosition();
    // Only a change of size needs a new layout; a new position of the same size is just redrawn.
    if (geometry_.size() != input_.position->size()) {
        geometry_.setSize(input_.position->size());
        layoutPending_ = true;
    }
    repaintBoard();
}

void BoardView::setLabelTextSource(std::function<QString(int)> labelText) {
    input_.labelText = std::move(labelText);
    repaintBoard();
}

void BoardView::setRenderOptions(const RenderOptions& options) {
    input_.options = options;
    repaintBoard();
}

void BoardView::setViewMode(ViewMode mode) {
    // Switching between two diagram modes keeps the layout; only crossing between diagram and
    // non-diagram modes relays it.
    if (isDiagramMode(mode) != isDiagramMode(input_.viewMode)) layoutPending_ = true;
    input_.viewMode = mode;
    repaintBoard();
}

void BoardView::positionRebuilt(Point lastMove, int moveNumber, const NumberingBases& bases) {
    // A last move off the board, such as (0, 0) or a pass, is stored as a default Point.
    const bool onBoard = lastMove.x >= 1 && lastMove.y >= 1 && lastMove.x <= kMaxBoardSize &&
                         lastMove.y <= kMaxBoardSize;
    const Point newLast = onBoard ? lastMove : Point{};
    // The old values are read from input_ before they are overwritten below; reversing the order
    // would make the change compare new values with themselves.
    RebuildChange change;
    change.oldMoveNumber = input_.currentMoveNumber;
    change.newMoveNumber = moveNumber;
    change.recentMoves = input_.options.recentMoves;
    change.oldLastMove = input_.lastMove;
    change.newLastMove = newLast;
    const bool basesChanged = !(bases == input_.bases);
    input_.lastMove = newLast;
    input_.currentMoveNumber = moveNumber;
    input_.bases = bases;
    if (geometry_.size() != input_.position->size()) {
        geometry_.setSize(input_.position->size());
        layoutPending_ = true;
    }
    // Patching is impossible without a valid, laid-out picture at the current ratio. New numbering
    // bases can alter numbers anywhere, and counting mode always redraws fully. The count then
    // reports every point, e.g. 361 on 19 lines.
    if (!pictureValid_ || layoutPending_ || basesChanged || input_.viewMode == ViewMode::Counting ||
        devicePixelRatioF() != appliedRatio_) {
        lastRepainted_ = geometry_.size() * geometry_.size();
        repaintBoard();
        return;
    }
    const auto points = changedPoints(*input_.position, change);
    lastRepainted_ = int(points.size());
    // No changed points means nothing is painted and nothing is scheduled.
    if (points.empty()) return;
    QRegion region;
    // The points are painted straight into picture_; region collects their rectangles so only
    // those are copied to the screen.
    QPainter p(&picture_);
    for (const Point& pt : points) {
        const QRect rect = renderer_.pointRect(geometry_, pt.x, pt.y);
        renderer_.paint(p, input_, rect);
        region += rect;
    }
    p.end();
    update(region);
}

void BoardView::setHints(std::vector<MoveHint> hints) {
    if (hints == input_.hints) return;
    // Old points are collected as well as new ones, so removed hints are erased along with new
    // ones drawn.
    std::vector<Point> points;
    for (const MoveHint& h : input_.hints) points.push_back(h.point);
    for (const MoveHint& h : hints) points.push_back(h.point);
    input_.hints = std::move(hints);
    if (!pictureValid_ || layoutPending_) {
        update();  // a whole repaint is due anyway
        return;
    }
    QRegion region;
    QPainter p(&picture_);
    for (const Point& pt : points) {
        // Hints outside the current board, such as those left after a size change, are skipped.
        if (pt.x < 1 || pt.y < 1 || pt.x > geometry_.size() || pt.y > geometry_.size()) continue;
        const QRect rect = renderer_.pointRect(geometry_, pt.x, pt.y);
        renderer_.paint(p, input_, rect);
        region += rect;
    }
    p.end();
    update(region);
}

void BoardView::repaintBoard() {
    // Only marks and schedules. The drawing happens at the next paint or picture() call, so
    // several setters in a row cost one redraw.
    pictureValid_ = false;
    update();
}

void BoardView::setBoardSize(int size) {
    geometry_.setSize(size);
    layoutPending_ = true;
    repaintBoard();
}

Point BoardView::pointAt(QPoint pixel) const {
    if (!geometry_.pointHit(pixel.x(), pixel.y())) return {};
    return geometry_.pixelToPoint(pixel.x(), pixel.y());
}

void BoardView::setBoardSettings(const BoardSettings& settings) {
    settings_ = settings;
    applyBoardSettings();
}

// The layout runs now rather than on the next paint, so receivers of boardSettingsChanged see the
// settings already applied.
void BoardView::applyBoardSettings() {
    layoutPending_ = true;
    layoutBoard();
    repaintBoard();
    emit boardSettingsChanged();
}

void BoardView::toggleCoordinates() {
    // Unlike setBoardSettings, this toggle stores the block at once.
    settings_.coordinates = !settings_.coordinates;
    layoutPending_ = true;
    repaintBoard();
    storeSettings();
    emit boardSettingsChanged();
}

void BoardView::storeSettings() const { storeBoardSettings(settings_); }

LayoutKind BoardView::layoutKind() const {
    // Diagram modes use their own layout whatever the coordinates and bigBoard settings say.
    if (isDiagramMode(input_.viewMode)) return LayoutKind::kDiagramInput;
    return screenLayoutKind(settings_.coordinates, settings_.bigBoard);
}

void BoardView::layoutBoard() {
    geometry_.layout(0, 0, width(), height(), layoutKind());
    // The ratio laid out for is remembered so that ensurePicture and positionRebuilt can detect a
    // move to a screen with another ratio.
    appliedRatio_ = devicePixelRatioF();
    if (!renderer_.applySettings(settings_, geometry_, appliedRatio_)) storeSettings();
    layoutPending_ = false;
}

void BoardView::drawAll() {
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = size() * dpr;
    // The pixmap is reallocated only when size or ratio changes. expandedTo keeps it at least 1×1
    // while the widget has no area.
    if (picture_.size() != pixels || picture_.devicePixelRatio() != dpr) {
        picture_ = QPixmap(pixels.expandedTo(QSize(1, 1)));
        picture_.setDevicePixelRatio(dpr);
    }
    QPainter p(&picture_);
    renderer_.paint(p, input_);
    pictureValid_ = true;
}

void BoardView::ensurePicture() {
    // Moved to a screen of another pixel ratio: stones and textures follow.
    if (devicePixelRatioF() != appliedRatio_) {
        layoutPending_ = true;
        pictureValid_ = false;
    }
    if (layoutPending_) layoutBoard();
    // Layout must come first, because drawing reads geometry_ and the renderer's settings.
    if (!pictureValid_) drawAll();
}

const QPixmap& BoardView::picture() {
    ensurePicture();
    return picture_;
}

void BoardView::paintEvent(QPaintEvent* event) {
    ensurePicture();
    QPainter p(this);
    const QRect area = event->rect();
    // The event rectangle is in logical pixels and the pixmap in device pixels; at ratio 2.0, rect
    // (10,10,20,20) reads pixmap (20,20,40,40).
    p.drawPixmap(area, picture_, QRectF(area.topLeft() * picture_.devicePixelRatio(),
                                        area.size() * picture_.devicePixelRatio()));
}

void BoardView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only the flags are set here; the paint that follows a resize settles them.
    layoutPending_ = true;
    pictureValid_ = false;
}


}  // namespace vanto::board_ui
