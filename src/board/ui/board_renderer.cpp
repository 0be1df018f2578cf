/*
 * Paints a board position with a QPainter in a fixed order: background, coordinate labels and
 * bevel, the surface (plain colour, built-in texture or custom image), grid lines and star points,
 * then each point's stone, move number, mark or counting mark, and next-move hints. applySettings
 * has to run before painting, because it chooses the texture, loads custom board and stone images
 * when their path or size changes, and derives the stone diameters that the later steps read. A
 * non-empty dirty rectangle clips the steps, and the grid, star points and stones skip whatever
 * lies outside it. Fonts fitted for move numbers are cached per text in fittedNumber.
 */
#include "board/ui/board_renderer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "board/ui/board_textures.h"
#include "board/ui/mark_painter.h"
#include "board/ui/stone_images.h"

namespace vanto::board_ui {

namespace {

// In black-and-white output, greys take the place of the two bevel colours, and the 3D line shade
// is skipped.
const QColor kBevelDark(105, 94, 68);
const QColor kBevelLight(227, 217, 152);
const QColor kLine3d(195, 195, 195);
const QColor kLabelColour(255, 5, 5);

QColor toQColor(RgbColour c) { return QColor(c.red, c.green, c.blue); }

// In the two no-board modes only the background is filled; the board and the stones are not
// painted.
bool drawsNothingMore(ViewMode mode) { return mode == ViewMode::NoBoard || mode == ViewMode::NoBoardAlt; }

// Right and bottom are one past the last pixel, while QRect's two-point form takes inclusive
// corners, hence the minus one: left 10, right 20 gives a QRect 10 pixels wide.
QRect toQRect(const PixelRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

// A font of the given pixel height; the face falls back to a sans-serif face
// the system has when it has not got the named one.
QFont pixelFont(const QString& face, int pixels, QFont::Weight weight = QFont::Normal) {
    // The SansSerif style hint steers the fallback face. The pixel size is kept at 1 or more
    // because setPixelSize does not accept zero or negative sizes.
    QFont font(face);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(pixels, 1));
    font.setWeight(weight);
    return font;
}

// Shrinks a font until the text fits the width.
QFont fitted(QFont font, const QString& text, qreal maxWidth) {
    // Steps down one pixel at a time and stops at 5 pixels, even when the text is still wider than
    // maxWidth.
    while (font.pixelSize() > 5 && QFontMetricsF(font).horizontalAdvance(text) > maxWidth) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

// Text centred on a point by its cap height, so digits and capitals sit in
// the middle of the stone.
void drawCentredText(QPainter& p, QPointF centre, const QString& text) {
    // When the font reports no cap height, 70% of the ascent is used instead. Putting the baseline
    // half a cap height below the centre places the middle of the capitals on the centre.
    const QFontMetricsF m(p.font());
    const qreal width = m.horizontalAdvance(text);
    const qreal capHeight = m.capHeight() > 0 ? m.capHeight() : m.ascent() * 0.7;
    p.drawText(QPointF(centre.x() - width / 2, centre.y() + capHeight / 2), text);
}

// Below this pixel size digits stop being digits: long numbers on small
// stones are narrowed instead of shrunk further.
constexpr int kLegiblePixels = 7;
// Room for the antialiased edge of the glyphs and the rounding of the
// baseline to whole pixels.
constexpr qreal kInkEdge = 0.75;

// The largest font from `pixels` down whose ink, squeezed where need be,
// lies inside a circle of `radius` around the ink's centre.
FittedNumber fitNumber(const QString& face, int pixels, const QString& text, qreal radius) {
    // The fit is tested as a half-diagonal: half the ink width times squeeze, and half the ink
    // height, each widened by kInkEdge, must lie within radius. For example, with radius 10 and
    // 12-pixel ink measuring 16 by 9, hypot(8.75, 5.25) is 10.2 and does not fit. The estimate is
    // then 0.98, the search restarts at 12 pixels, and the loop settles at 11.
    FittedNumber fit{pixelFont(face, pixels), 1.0, {}, {}, 0};
    const auto measure = [&] { fit.ink = QFontMetricsF(fit.font).tightBoundingRect(text); };
    const auto halfWidth = [&] { return fit.ink.width() * fit.squeeze / 2 + kInkEdge; };
    const auto halfHeight = [&] { return fit.ink.height() / 2 + kInkEdge; };
    const auto fits = [&] { return std::hypot(halfWidth(), halfHeight()) <= radius; };
    const auto shrinkTo = [&](int size) {
        fit.font.setPixelSize(std::max(size, 1));
        measure();
    };
    measure();
    if (fits()) return fit;
    // The ink grows about in step with the size: start near the answer.
    const qreal estimate = radius / std::hypot(halfWidth(), halfHeight());
    // The +1 leaves the last pixel to the loop below. The floor of min(7, pixels) means a font
    // that starts below the legible size is not made smaller here.
    shrinkTo(std::max(int(pixels * estimate) + 1, std::min(kLegiblePixels, pixels)));
    while (!fits() && fit.font.pixelSize() > kLegiblePixels) shrinkTo(fit.font.pixelSize() - 1);
    if (fits()) return fit;
    // Too wide at a legible height: narrow the digits; a stone too small
    // even for their height gets smaller ones.
    while (halfHeight() >= radius && fit.font.pixelSize() > 1) shrinkTo(fit.font.pixelSize() - 1);
    // With the height fixed, the room for the width is the half-chord of the circle at half the
    // ink height, less the edge. For example, radius 8 and halfHeight 5 give sqrt(39) - 0.75 =
    // 5.49, so ink 18 wide gets a squeeze of 2 * 5.49 / 18 = 0.61, clamped to between 0 and 1.
    const qreal room =
        std::sqrt(std::max<qreal>(radius * radius - halfHeight() * halfHeight(), 0)) - kInkEdge;
    fit.squeeze = fit.ink.width() > 0 ? std::clamp(2 * room / fit.ink.width(), 0.0, 1.0) : 1.0;
    return fit;
}

}  // namespace

BoardRenderer::BoardRenderer() = default;

// A device pixel ratio of zero or less is treated as 1. The result is false when
// resetTextureIndexIfOutside reports the texture index as outside the built-in range.
bool BoardRenderer::applySettings(BoardSettings& s, const CBoardGeometry& g, qreal dpr) {
    dpr_ = dpr > 0 ? dpr : 1.0;
    const bool indexKept = !resetTextureIndexIfOutside(s, builtInTextureCount());
    texture_ = builtInTexture(s.textureIndex, dpr_);
    if (s.boardType == BoardSurface::kCustomImage) {
        const QString path = QString::fromStdString(s.customBoardFile);
        // The custom board image is reloaded only when its path changed or no image is held. A
        // failed load keeps the old image and the old path, so the next call with the new path
        // tries again.
        if (path != customBoardPath_ || customBoard_.isNull()) {
            QImage image(path);
            if (!image.isNull()) {
                customBoard_ = image.convertToFormat(QImage::Format_RGB32);
                customBoardPath_ = path;
            }
        }
    }
    diameter_ = stoneDiameterFor(g.columnPitch(), s.stoneSizeAdjustment);
    // When the diameter falls on the largest stone image, the drawn diameter grows to the pitch
    // less the adjustment plus 2, so stones still fill a wide pitch: pitch 60 with adjustment 4
    // gives 58. Below the top image, drawnDiameter_ is the table diameter.
    const int pitchDiameter = g.columnPitch() - s.stoneSizeAdjustment + 2;
    drawnDiameter_ = diameter_.imageIndex == kStoneImageCount - 1 ? std::max(diameter_.diameter, pitchDiameter)
                                                                  : diameter_.diameter;
    stoneStyle_ = std::clamp(s.stoneStyle, 0, kStoneStyleCount - 1);
    stoneKind_ = s.stoneType;
    if (s.stoneType == StoneKind::kCustomImages) {
        // Custom stones are sized to the drawn diameter less 2, with a minimum of 1. Each colour
        // keeps its previous image when its new file fails to load, while the new side is recorded
        // either way.
        const int side = std::max(drawnDiameter_ - 2, 1);
        const QString black = QString::fromStdString(s.customBlackStoneFile);
        const QString white = QString::fromStdString(s.customWhiteStoneFile);
        if (side != customStoneSide_ || black != customBlackPath_ || white != customWhitePath_) {
            const QImage b = loadCustomStoneImage(black, side, dpr_);
            const QImage w = loadCustomStoneImage(white, side, dpr_);
            if (!b.isNull()) {
                customBlack_ = b;
                customBlackPath_ = black;
            }
            if (!w.isNull()) {
                customWhite_ = w;
                customWhitePath_ = white;
            }
            customStoneSide_ = side;
        }
    }
    return indexKept;
}

QRect BoardRenderer::pointRect(const CBoardGeometry& g, int x, int y) const {
    // The square is centred on the point with an odd side of 2 * half + 1, covering the stone, its
    // marks and a margin. For example, pitch 30 and drawn diameter 28 give half 17 and a 35-pixel
    // square.
    const int half = std::max({drawnDiameter_, g.columnPitch(), 14}) / 2 + 2;
    return QRect(g.centreX(x) - half, g.centreY(y) - half, 2 * half + 1, 2 * half + 1);
}

void BoardRenderer::paint(QPainter& p, const BoardRenderInput& in, const QRect& dirty) const {
    paintBoard(p, in, dirty);
    // Stones are painted only outside the diagram and no-board modes.
    if (isDiagramMode(in.viewMode) || drawsNothingMore(in.viewMode)) return;
    paintStones(p, in, dirty);
}

void BoardRenderer::paintBoard(QPainter& p, const BoardRenderInput& in, const QRect& dirty) const {
    assert(in.geometry && in.settings);
    p.save();
    if (!dirty.isEmpty()) p.setClipRect(dirty);
    const QColor background = in.blackAndWhite ? QColor(Qt::white) : toQColor(in.settings->backgroundColour);
    const QPaintDevice* device = p.device();
    // The device size is converted to logical pixels, and one is added to cover rounding.
    const QRect everything(0, 0, int(device->width() / device->devicePixelRatioF()) + 1,
                           int(device->height() / device->devicePixelRatioF()) + 1);
    p.fillRect(dirty.isEmpty() ? everything : dirty, background);
    if (!drawsNothingMore(in.viewMode)) {
        if (!isDiagramMode(in.viewMode)) {
            // Labels stand outside the board: a repaint inside it skips them.
            const bool insideBoard = !dirty.isEmpty() && toQRect(in.geometry->boardRect()).contains(dirty);
            if (in.settings->coordinates && !insideBoard) paintCoordinates(p, in);
            paintBevel(p, *in.geometry, in.blackAndWhite);
        }
        paintSurface(p, in);
        paintGrid(p, in, dirty);
        paintStarPoints(p, in, dirty);
    }
    p.restore();
}

void BoardRenderer::paintCoordinates(QPainter& p, const BoardRenderInput& in) const {
    const CBoardGeometry& g = *in.geometry;
    const int h = g.rowPitch();
    // The labels stand in the margin between the layout and the board; a
    // larger face would run into the board.
    const int pixels = in.printing ? std::min(int(h * 0.7), 28) : std::clamp(int(h * 0.9), 6, 15);
    p.setFont(pixelFont(QStringLiteral("System"), pixels));
    p.setPen(Qt::black);
    const QFontMetrics m(p.font());
    // "19" measures the widest label, a two-digit row number. Rows are numbered from the bottom:
    // on a 19 board the top row, i = 1, reads 19. Labels sit at fixed offsets of 20 and 23 pixels
    // outside the board rectangle.
    const int wide = m.horizontalAdvance(QStringLiteral("19"));
    const int tall = m.height();
    const PixelRect& board = g.boardRect();
    const int size = g.size();
    for (int i = 1; i <= size; ++i) {
        const QString row = QString::number(size - i + 1);
        const int top = g.centreY(i) - tall / 2;
        p.drawText(QRect(board.left - 20, top, wide, tall), Qt::AlignRight | Qt::AlignTop, row);
        p.drawText(QRect(board.right + 23 - wide, top, wide, tall), Qt::AlignLeft | Qt::AlignTop, row);
        const QString column(QChar::fromLatin1(columnLetter(i)));
        const int cx = g.centreX(i);
        p.drawText(QRect(cx - wide, board.top - 20, 2 * wide, tall), Qt::AlignHCenter | Qt::AlignTop, column);
        p.drawText(QRect(cx - wide, board.bottom + 23 - tall, 2 * wide, tall), Qt::AlignHCenter | Qt::AlignTop,
                   column);
    }
}

void BoardRenderer::paintBevel(QPainter& p, const CBoardGeometry& g, bool blackAndWhite) const {
    const PixelRect& b = g.boardRect();
    const QColor light = blackAndWhite ? QColor(215, 215, 215) : kBevelLight;
    const QColor dark = blackAndWhite ? QColor(100, 100, 100) : kBevelDark;
    // Light from the top left: the top and left edges catch it.
    p.fillRect(QRect(b.left - 3, b.top - 3, b.right - b.left + 6, 3), light);
    p.fillRect(QRect(b.left - 3, b.top, 3, b.bottom - b.top + 3), light);
    p.fillRect(QRect(b.left, b.bottom, b.right - b.left + 3, 3), dark);
    p.fillRect(QRect(b.right, b.top - 3, 3, b.bottom - b.top + 3), dark);
}

void BoardRenderer::paintSurface(QPainter& p, const BoardRenderInput& in) const {
    const QRect board = toQRect(in.geometry->boardRect());
    const BoardSettings& s = *in.settings;
    // The fallbacks run in order: a diagram gets an outlined rectangle in the board colour,
    // black-and-white gets white, then the plain colour is used. Otherwise a tile is drawn, the
    // custom image if one is loaded and else the built-in texture, and the plain colour is used
    // when there is no tile.
    if (isDiagramMode(in.viewMode)) {
        p.setPen(Qt::black);
        p.setBrush(in.blackAndWhite ? QColor(Qt::white) : toQColor(s.boardColour));
        p.drawRect(board);
        return;
    }
    if (in.blackAndWhite) {
        p.fillRect(board, Qt::white);
        return;
    }
    if (s.boardType == BoardSurface::kPlainColour) {
        p.fillRect(board, toQColor(s.boardColour));
        return;
    }
    const QImage& tile =
        s.boardType == BoardSurface::kCustomImage && !customBoard_.isNull() ? customBoard_ : texture_;
    if (tile.isNull()) {
        p.fillRect(board, toQColor(s.boardColour));
        return;
    }
    // Whole tiles from the board's top-left corner, then the partial ones.
    if (!tilePixmap_ || tile.cacheKey() != tileKey_) {
        tilePixmap_ = QPixmap::fromImage(tile);
        tileKey_ = tile.cacheKey();
    }
    p.drawTiledPixmap(board, *tilePixmap_);
}

void BoardRenderer::paintGrid(QPainter& p, const BoardRenderInput& in, const QRect& dirty) const {
    const CBoardGeometry& g = *in.geometry;
    const bool wide = in.settings->wideLines;
    const int lines = g.gridLines();
    const int x1 = g.x1(), y1 = g.y1(), w = g.columnPitch(), h = g.rowPitch();
    // The position of the far line: 19 lines at pitch 30 starting from x1 = 40 give 40 + 18 * 30 =
    // 580. Antialiasing is off so that thin lines land on whole pixels.
    const int lastX = x1 + (lines - 1) * w;
    const int lastY = y1 + (lines - 1) * h;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);

    QPen outer(Qt::black);
    outer.setWidth(wide ? 3 : 2);
    outer.setJoinStyle(Qt::MiterJoin);
    p.setPen(outer);
    p.drawRect(QRect(QPoint(x1, y1), QPoint(lastX, lastY)).normalized().adjusted(0, 0, 0, 0));

    const bool normalMode = !isDiagramMode(in.viewMode);
    // The grey shade runs one pixel right of and below each inner line. It is drawn only on
    // screen, in colour, and outside diagram modes.
    if (in.settings->lines3d && normalMode && !in.printing && !in.blackAndWhite) {
        QPen shade(kLine3d);
        shade.setWidth(1);
        p.setPen(shade);
        p.drawRect(QRect(QPoint(x1 + 1, y1 + 1), QPoint(lastX - 1, lastY - 1)));
        for (int i = 1; i < lines - 1; ++i) {
            p.drawLine(x1 + i * w + 1, y1, x1 + i * w + 1, lastY);
            p.drawLine(x1, y1 + i * h + 1, lastX, y1 + i * h + 1);
        }
    }

    QPen inner(Qt::black);
    inner.setWidth(wide ? 2 : 1);
    p.setPen(inner);
    // A repaint of a few points draws the lines that cross them (the clip
    // would drop the others anyway).
    const QRect reach = dirty.isEmpty() ? QRect() : dirty.adjusted(-3, -3, 3, 3);
    // i runs from 0 to lines - 2, so the last line in each direction is left to the outer
    // rectangle. With a dirty rectangle, only lines within 3 pixels of it are drawn.
    for (int i = 0; i <= lines - 2; ++i) {
        const int x = x1 + i * w, y = y1 + i * h;
        if (reach.isNull() || (x >= reach.left() && x <= reach.right())) p.drawLine(x, y1, x, lastY);
        if (reach.isNull() || (y >= reach.top() && y <= reach.bottom())) p.drawLine(x1, y, lastX, y);
    }

    // A thin frame at roughly 0.3 pitch outside the grid, drawn unless bigBoard is set and only
    // outside diagram modes.
    if (!in.settings->bigBoard && normalMode) {
        QPen frame(Qt::black);
        frame.setWidth(1);
        p.setPen(frame);
        p.drawRect(QRect(QPoint(x1 - int(0.32 * w), y1 - int(0.3 * w)),
                         QPoint(lastX + int(0.3 * w), lastY + int(0.28 * h))));
    }
}

void BoardRenderer::paintStarPoints(QPainter& p, const BoardRenderInput& in, const QRect& dirty) const {
    const CBoardGeometry& g = *in.geometry;
    const bool wide = in.settings->wideLines;
    // Three and four pixels as on a small board, growing a little with it.
    const qreal radius = std::max<qreal>(wide ? 4 : 3, g.columnPitch() * (wide ? 0.12 : 0.1));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const Point& star : starPoints(g.gridLines())) {
        const QPointF centre(g.centreX(star.x), g.centreY(star.y));
        const QRectF spot(centre.x() - radius - 1, centre.y() - radius - 1, 2 * radius + 2, 2 * radius + 2);
        if (!dirty.isEmpty() && !spot.intersects(dirty)) continue;
        p.drawEllipse(centre, radius, radius);
    }
}

void BoardRenderer::paintStones(QPainter& p, const BoardRenderInput& in, const QRect& dirty) const {
    assert(in.position && in.geometry && in.settings);
    const CBoardGeometry& g = *in.geometry;
    // Taking the smaller of the position and geometry sizes keeps a mismatch from stepping outside
    // either. Every point whose pointRect meets the dirty rectangle is repainted whole.
    const int size = std::min(in.position->size(), g.size());
    p.save();
    if (!dirty.isEmpty()) p.setClipRect(dirty);
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            if (!dirty.isEmpty() && !pointRect(g, x, y).intersects(dirty)) continue;
            paintPoint(p, in, x, y);
        }
    }
    p.restore();
}

void BoardRenderer::paintLastMoveMarker(QPainter& p, const BoardRenderInput& in) const {
    const Point last = in.lastMove;
    // Repaints only the last move's point, clipped to its square. A point outside 1..size, such as
    // (0, 0) before any move, draws nothing.
    if (last.x < 1 || last.y < 1 || last.x > in.position->size() || last.y > in.position->size()) return;
    p.save();
    p.setClipRect(pointRect(*in.geometry, last.x, last.y));
    paintPoint(p, in, last.x, last.y);
    p.restore();
}

bool BoardRenderer::marksLastMove(const BoardRenderInput& in, int x, int y) const {
    // Needs the marker setting on and a current move number above 0, so nothing is marked at the
    // starting position.
    return in.lastMoveMarker && in.currentMoveNumber > 0 && in.lastMove == Point{x, y};
}

void BoardRenderer::paintPoint(QPainter& p, const BoardRenderInput& in, int x, int y) const {
    const BoardPosition& pos = *in.position;
    const QPointF centre(in.geometry->centreX(x), in.geometry->centreY(y));
    // The order matters: the stone first, then its number only when it has no mark, then the mark,
    // or a counting mark in Counting mode even on an unmarked point. A hint goes only on an empty,
    // unmarked point.
    const int colour = pos.colourAt(x, y);
    const int mark = pos.markAt(x, y);
    const bool stone = colour == kColourBlack || colour == kColourWhite;
    if (stone) {
        paintStone(p, in, centre, colour);
        if (mark == kNoMark) paintNumber(p, in, centre, x, y, colour);
    }
    if (mark != kNoMark || in.viewMode == ViewMode::Counting) paintMark(p, in, centre, x, y, colour);
    if (!stone && mark == kNoMark) paintHint(p, in, centre, x, y);
    // With numbers off the last move carries a small square.
    if (stone && mark == kNoMark && !in.options.moveMarker && marksLastMove(in, x, y)) {
        // For example, a drawn diameter of 28 gives c = 5 and a 10-pixel square.
        const int c = std::max(drawnDiameter_ / 5, 1);
        p.fillRect(QRectF(centre.x() - c, centre.y() - c, 2 * c, 2 * c),
                   in.blackAndWhite ? QColor(128, 128, 128) : in.options.lastMoveMarkerColour);
    }
}

// A move the record has next: a translucent stone, with its letter when
// there are several.
void BoardRenderer::paintHint(QPainter& p, const BoardRenderInput& in, QPointF centre, int x, int y) const {
    // Only the first hint for the point is painted. Its letter is drawn in the opposite colour, at
    // half the diameter with a minimum of 6 pixels.
    for (const MoveHint& hint : in.hints) {
        if (hint.point != Point{x, y}) continue;
        p.save();
        p.setOpacity(0.45);
        paintStone(p, in, centre, hint.colour);
        p.restore();
        if (hint.letter) {
            p.save();
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.setPen(hint.colour == kColourBlack ? Qt::white : Qt::black);
            p.setFont(pixelFont(QStringLiteral("Arial"), std::max(drawnDiameter_ / 2, 6)));
            const int d = drawnDiameter_;
            p.drawText(QRectF(centre.x() - d / 2.0, centre.y() - d / 2.0, d, d), Qt::AlignCenter,
                       QString(QChar::fromLatin1(hint.letter)));
            p.restore();
        }
        return;
    }
}

void BoardRenderer::paintStone(QPainter& p, const BoardRenderInput& in, QPointF centre, int colour) const {
    const int d = drawnDiameter_;
    const bool black = colour == kColourBlack;
    // Images are used unless the output is black-and-white or drawn stones are chosen. Custom
    // images are used only when both colours loaded. When the drawn diameter exceeds the table
    // diameter, a built-in image of that exact size is used. The image's top-left corner is
    // floored, so the stone lands on whole logical pixels.
    const bool images = !in.blackAndWhite && stoneKind_ != StoneKind::kDrawn;
    if (images) {
        const QImage* image = nullptr;
        if (stoneKind_ == StoneKind::kCustomImages && !customBlack_.isNull() && !customWhite_.isNull()) {
            image = black ? &customBlack_ : &customWhite_;
        } else {
            image = drawnDiameter_ > diameter_.diameter
                        ? &builtInStoneImageOfDiameter(stoneStyle_, colour, drawnDiameter_, dpr_)
                        : &builtInStoneImage(stoneStyle_, colour, diameter_.imageIndex, dpr_);
        }
        const QSizeF side = image->deviceIndependentSize();
        p.drawImage(QPointF(centre.x() - std::floor(side.width() / 2), centre.y() - std::floor(side.height() / 2)),
                    *image);
        return;
    }
    // d / 2 is integer division before it becomes a qreal: d = 27 gives 13, then 12 once the
    // 1-pixel inset is taken off.
    qreal radius = d / 2;
    if (radius > 2) radius -= 1;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen outline(Qt::black);
    outline.setWidthF(1.0);
    p.setPen(outline);
    const QColor blackFill = in.blackAndWhite ? QColor(Qt::black) : toQColor(in.settings->blackStoneGrey);
    p.setBrush(black ? blackFill : QColor(Qt::white));
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void BoardRenderer::paintNumber(QPainter& p, const BoardRenderInput& in, QPointF centre, int x, int y,
                                int colour) const {
    // A number is painted only if numbers are on, the stored number is positive, the move is
    // recent by isRecentMove, and the number left after bases is positive.
    if (!in.options.moveMarker) return;
    const int stored = in.position->numberAt(x, y);
    if (stored <= 0 || !isRecentMove(stored, in.currentMoveNumber, in.options.recentMoves)) return;
    const int shown = shownMoveNumber(stored, in.bases);
    if (shown <= 0) return;
    const int d = drawnDiameter_;
    const QString text = QString::number(shown);
    const QString face = in.printing ? in.options.printFontFace : in.options.stoneFontFace;
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Inside the stone's rim (its outline runs at D / 2 - 1) and clear of it.
    const FittedNumber& fit = fittedNumber(face, d * 6 / 10, text, d / 2.0 - 2);
    const bool last = marksLastMove(in, x, y) && !in.blackAndWhite;
    const QColor normal = colour == kColourBlack ? QColor(Qt::white) : QColor(Qt::black);
    p.setPen(last ? in.options.lastMoveNumberColour : normal);
    p.setFont(fit.font);
    // Centred by its ink, so every digit count sits in the middle.
    p.translate(centre);
    p.scale(fit.squeeze, 1.0);
    p.drawStaticText(-fit.ink.center() - QPointF(0, fit.ascent), fit.text);
    p.restore();
}

const FittedNumber& BoardRenderer::fittedNumber(const QString& face, int pixels, const QString& text,
                                                qreal radius) const {
    const FitKey key{face, pixels, radius};
    // A long game shows thousands of numbers; the ones of the moves around
    // the position are what a step needs.
    constexpr qsizetype kKeptFits = 2048;
    // The cache holds one face, size and radius at a time; a change of any of them, or reaching
    // 2048 entries, clears it. The returned reference points into the cache, which a later call
    // may clear.
    if (!(key == fitKey_) || fits_.size() >= kKeptFits) {
        fits_.clear();
        fitKey_ = key;
    }
    auto it = fits_.constFind(text);
    if (it == fits_.constEnd()) {
        FittedNumber fit = fitNumber(face, pixels, text, radius);
        fit.text = QStaticText(text);
        fit.text.setTextFormat(Qt::PlainText);
        fit.text.setPerformanceHint(QStaticText::AggressiveCaching);
        fit.ascent = QFontMetricsF(fit.font).ascent();
        it = fits_.insert(text, fit);
    }
    return *it;
}

void BoardRenderer::paintMark(QPainter& p, const BoardRenderInput& in, QPointF centre, int x, int y,
                              int colour) const {
    const int mark = in.position->markAt(x, y);
    const int d = drawnDiameter_;
    // In Counting mode an empty point shows its region owner instead of its mark. A label is drawn
    // only for kMarkLabel, when labelText is set and returns non-empty text, at 80% of the
    // diameter, shrunk to fit d + 2.
    if (in.viewMode == ViewMode::Counting && colour == kColourEmpty) {
        drawCountingMark(p, centre, in.position->regionOwnerAt(x, y), countingMarkSide(d));
        return;
    }
    if (isFigureMark(mark)) {
        drawFigureMark(p, centre, mark, colour == kColourBlack, markSide(d));
        return;
    }
    if (mark != kMarkLabel || !in.labelText) return;
    const QString text = in.labelText(in.position->itemIdAt(x, y));
    if (text.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(fitted(pixelFont(QStringLiteral("Arial"), d * 4 / 5), text, d + 2));
    p.setPen(in.blackAndWhite ? QColor(colour == kColourBlack ? Qt::white : Qt::black) : kLabelColour);
    drawCentredText(p, centre, text);
    p.restore();
}

QImage BoardRenderer::render(const BoardRenderInput& in, QSize size, qreal dpr) const {
    // The image has size * dpr physical pixels and carries dpr, so the paint steps work in logical
    // units. The white fill covers the transparent format before paint fills its own background.
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    QPainter p(&image);
    paint(p, in);
    return image;
}

}  // namespace vanto::board_ui
