/*
 * Draws and edits the diagram-input sheet: the board grid with its typed numbers on the left, the
 * stone box on the right, and a red caret. Everything is placed from one Layout, recomputed from
 * the widget's size on each call. Clicks and keys become calls on the shared DiagramInput, and any
 * call that reports a change emits sheetEdited; right clicks emit contextMenuRequested. While the
 * preset tool is on, clicks toggle preset stones, keys are not taken and the caret is not drawn.
 * Tooltips name preset indexes or numbers once there are two or more diagrams.
 */
#include "board/ui/diagram_input_view.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

#include "board/ui/figure_painter.h"

namespace vanto::board_ui {
namespace {

const QColor kOtherDiagram(0, 120, 220);  // stones of other diagrams
const QColor kMarkedEntry(200, 60, 0);    // entries naming an earlier stone

}  // namespace

// Strong focus lets clicks give the sheet the keyboard. The background is not auto-filled because
// paintEvent fills it white itself.
DiagramInputView::DiagramInputView(DiagramInput& input, QWidget* parent) : QWidget(parent), input_(input) {
    setObjectName("diagramInputView");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAutoFillBackground(false);
}

// Recomputed from the current size on every call, so drawing and hit testing always share one
// geometry. The pitch is the smaller of the width fit and the height fit, never below 4 pixels;
// for example, a 600-pixel-high view with n = 19 and no more than 19 box rows fits 600 / 20 = 30
// by height.
DiagramInputView::Layout DiagramInputView::layout() const {
    const DiagramSheet& sheet = input_.sheet();
    const int n = sheet.size();
    const int rows = sheet.boxRows();
    Layout l;
    // The board (n lines with a border) and the box (12 cells) side by side.
    const qreal byWidth = width() / (n + 1.0 + kBoxColumns + 0.8);
    const qreal byHeight = height() / (std::max(n, rows) + 1.0);
    l.pitch = std::max<qreal>(4, std::min(byWidth, byHeight));
    // The first board point sits one pitch in from the top left and the last at n pitches, so a
    // box starting at (n + 0.8) pitches leaves 0.8 of a pitch between the board's last line and
    // the box.
    l.firstPoint = QPointF(l.pitch, l.pitch);
    l.boxOrigin = QPointF((n + 0.8) * l.pitch, l.pitch / 2);
    return l;
}

// Board points lie on line crossings, while box cells are squares whose centre is half a pitch in.
// With pitch 30, box cell (1,1) centres at boxOrigin + (15,15) and board point (3,1) at firstPoint
// + (60,0).
QPointF DiagramInputView::centreOf(const SheetCaret& cell) const {
    const Layout l = layout();
    if (cell.inBox) return l.boxOrigin + QPointF((cell.x - 0.5) * l.pitch, (cell.y - 0.5) * l.pitch);
    return l.firstPoint + QPointF((cell.x - 1) * l.pitch, (cell.y - 1) * l.pitch);
}

// The board is tried first, rounding to the nearest crossing; only pixels off the board are mapped
// to box cells, by flooring, since the cells are squares. With pitch 30 and firstPoint (30,30),
// pixel (74,31) gives round(44/30) + 1 = 2 and round(1/30) + 1 = 1, which is board point (2,1).
std::optional<SheetCaret> DiagramInputView::cellAt(QPoint pixel) const {
    const Layout l = layout();
    const DiagramSheet& sheet = input_.sheet();
    const int x = static_cast<int>(std::lround((pixel.x() - l.firstPoint.x()) / l.pitch)) + 1;
    const int y = static_cast<int>(std::lround((pixel.y() - l.firstPoint.y()) / l.pitch)) + 1;
    if (sheet.onSheet(x, y)) return SheetCaret{false, x, y};
    const int column = static_cast<int>(std::floor((pixel.x() - l.boxOrigin.x()) / l.pitch)) + 1;
    const int row = static_cast<int>(std::floor((pixel.y() - l.boxOrigin.y()) / l.pitch)) + 1;
    if (sheet.inBox(column, row)) return SheetCaret{true, column, row};
    return std::nullopt;
}

// Repaints because whether the caret is drawn depends on the tool.
void DiagramInputView::setPresetTool(bool on) {
    presetTool_ = on;
    update();
}

void DiagramInputView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    const Layout l = layout();
    const DiagramSheet& sheet = input_.sheet();
    const int n = sheet.size();
    // The surface, outlined in black.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 250, 235));
    // The surface reaches 0.6 of a pitch past the outer lines on every side, making a square (n +
    // 0.2) pitches wide.
    p.drawRect(QRectF(l.firstPoint - QPointF(l.pitch * 0.6, l.pitch * 0.6),
                      QSizeF((n - 1 + 1.2) * l.pitch, (n - 1 + 1.2) * l.pitch)));
    const FigurePageOptions options;
    paintFigureGrid(p, n, l.firstPoint, l.pitch, false, options);
    const int current = input_.currentDiagram();
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            const SheetPoint& s = sheet.at(x, y);
            // Only colours 0 and 1 are drawn as stones; points with any other value are skipped.
            if (s.colour != 0 && s.colour != 1) continue;
            const bool preset = s.mark == kSheetMarkPreset;
            // Preset stones show their preset index instead of a typed number and never get the
            // other-diagram outline.
            const int number = preset ? input_.presetIndexAt(x, y) : s.number;
            const QColor outline = !preset && s.diagram != current ? kOtherDiagram : QColor();
            paintSheetCell(p, centreOf({false, x, y}), l.pitch, s, number, false, options, outline);
        }
    }
    // The stone box: a dotted grid with its entries.
    p.setPen(QPen(QColor(80, 80, 80), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    const int rows = sheet.boxRows();
    // rows + 1 horizontal lines and kBoxColumns + 1 vertical dotted lines frame rows × kBoxColumns
    // cells.
    for (int r = 0; r <= rows; ++r) {
        p.drawLine(l.boxOrigin + QPointF(0, r * l.pitch),
                   l.boxOrigin + QPointF(kBoxColumns * l.pitch, r * l.pitch));
    }
    for (int c = 0; c <= kBoxColumns; ++c) {
        p.drawLine(l.boxOrigin + QPointF(c * l.pitch, 0), l.boxOrigin + QPointF(c * l.pitch, rows * l.pitch));
    }
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= kBoxColumns; ++column) {
            const SheetPoint& e = sheet.boxAt(column, row);
            // Cells with number 0 are skipped, and negative numbers are drawn as 0.
            if (e.number == 0) continue;
            QColor outline;
            // The earlier-stone mark takes precedence over the other-diagram outline.
            if (e.mark == kSheetMarkEarlier) outline = kMarkedEntry;
            else if (e.diagram != current) outline = kOtherDiagram;
            paintSheetCell(p, centreOf({true, column, row}), l.pitch, e, std::max(0, e.number), true, options,
                           outline);
        }
    }
    // The caret: 3 pixels wide, 0.8 of the pitch high, left of the
    // number's centre by 0.2, 0.25 or 0.33 of the pitch by its digits.
    if (presetTool_ || !hasFocus()) return;
    // The caret may be on the board or in the box, so its number is read from whichever it points
    // at.
    const SheetCaret& caret = input_.caret();
    const SheetPoint& at = caret.inBox ? sheet.boxAt(caret.x, caret.y) : sheet.at(caret.x, caret.y);
    // Empty or non-positive cells count as one digit. For example, 123 has 3 digits, so the caret
    // sits 0.33 of a pitch left of the cell centre.
    const int digits = at.number > 0 ? static_cast<int>(QString::number(at.number).size()) : 1;
    const qreal shift = digits <= 1 ? 0.2 : digits == 2 ? 0.25 : 0.33;
    const QPointF c = centreOf(caret);
    // The 1.5 offset centres the 3-pixel bar on the computed x.
    p.fillRect(QRectF(c.x() - shift * l.pitch - 1.5, c.y() - 0.4 * l.pitch, 3, 0.8 * l.pitch),
               QColor(220, 0, 0));
}

void DiagramInputView::mousePressEvent(QMouseEvent* event) {
    // Focus is taken first, so the caret and the typing keys are live after any click.
    setFocus(Qt::MouseFocusReason);
    const std::optional<SheetCaret> cell = cellAt(event->position().toPoint());
    if (presetTool_) {
        if (cell && !cell->inBox &&
            (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)) {
            // Left places a colour-1 preset and right a colour-0 one; box cells and other buttons
            // are ignored, and sheetEdited fires only when togglePreset reports a change.
            if (input_.togglePreset(cell->x, cell->y, event->button() == Qt::LeftButton ? 1 : 0))
                emit sheetEdited();
            update();
        }
        return;
    }
    // Outside the preset tool a click only moves the caret, and a click on no cell leaves it where
    // it was. A right click then requests the menu in global coordinates, after the caret has
    // moved.
    if (cell) input_.setCaret(*cell);
    update();
    if (event->button() == Qt::RightButton) emit contextMenuRequested(event->globalPosition().toPoint());
}

bool DiagramInputView::typeKey(QKeyEvent* event) {
    // Returning false hands the key back to QWidget, so with the preset tool on, every key goes
    // elsewhere.
    if (presetTool_) return false;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    bool edited = false;
    // Arrows move the caret; with Ctrl they shift the sheet.
    const auto move = [&](int dx, int dy) {
        if (ctrl) {
            // A Ctrl shift counts as an edit only when DiagramInput reports that it moved
            // something.
            edited = input_.shift(dx, dy);
        } else {
            input_.arrow(dx, dy);
        }
    };
    switch (event->key()) {
        case Qt::Key_Up: move(0, -1); break;
        case Qt::Key_Down: move(0, 1); break;
        case Qt::Key_Left: move(-1, 0); break;
        case Qt::Key_Right: move(1, 0); break;
        case Qt::Key_Return:
        case Qt::Key_Enter: input_.enterKey(); break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: input_.tab(); break;
        case Qt::Key_Backspace:
            input_.backspace();
            // Backspace always counts as an edit.
            edited = true;
            break;
        default: {
            // Other Ctrl combinations are left for shortcuts.
            if (ctrl) return false;
            const QString text = event->text();
            // Only a single typed character is handled; empty or longer text is declined.
            if (text.size() != 1) return false;
            const QChar c = text.front();
            if (c.isDigit()) edited = input_.typeDigit(c.digitValue());
            else if (c == '=') edited = input_.typeEquals();
            else if (c == ';') edited = input_.typeSeparator();
            else if (c == ' ' || c == '+') {
                // Space or + counts as an edit only when the caret is on the board after the call.
                input_.space();
                edited = !input_.caret().inBox;
            } else if (c == '-') input_.caretBack();
            else return false;
        }
    }
    // Every key taken here triggers a repaint, edited or not.
    if (edited) emit sheetEdited();
    update();
    return true;
}

void DiagramInputView::keyPressEvent(QKeyEvent* event) {
    if (!typeKey(event)) QWidget::keyPressEvent(event);
}

bool DiagramInputView::event(QEvent* event) {
    // The sheet's keys (Ctrl+arrows too) come here before any shortcut.
    if (event->type() == QEvent::ShortcutOverride && !presetTool_) {
        // Accepting ShortcutOverride makes Qt deliver the key as a normal KeyPress instead of
        // firing a shortcut. Arrows are claimed with any modifier; the other keys only without
        // Ctrl or Alt.
        auto* key = static_cast<QKeyEvent*>(event);
        const int k = key->key();
        const bool arrow = k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right;
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (arrow || (plain && (k == Qt::Key_Backspace || k == Qt::Key_Return || k == Qt::Key_Enter ||
                                k == Qt::Key_Tab || !key->text().isEmpty()))) {
            event->accept();
            return true;
        }
    }
    // Tab belongs to the sheet, not to the focus chain.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // QWidget::event would use Tab and Backtab to move focus, so they are typed here first;
        // when typeKey declines, as with the preset tool on, focus moves as usual.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && typeKey(key)) return true;
    }
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<SheetCaret> cell = cellAt(help->pos());
        // Tooltips appear only with two or more diagrams and over a board point or box cell.
        if (input_.diagramCount() >= 2 && cell) {
            const DiagramSheet& sheet = input_.sheet();
            const SheetPoint& s = cell->inBox ? sheet.boxAt(cell->x, cell->y) : sheet.at(cell->x, cell->y);
            QString text;
            // A preset stone shows its preset index, and any other cell with a positive number
            // shows that number.
            if (!cell->inBox && s.mark == kSheetMarkPreset) {
                text = tr("Preset stone index number:%1").arg(input_.presetIndexAt(cell->x, cell->y));
            } else if (s.number > 0) {
                text = tr("Index within the records set number:%1").arg(s.number);
            }
            if (!text.isEmpty()) {
                QToolTip::showText(help->globalPos(), text, this);
                return true;
            }
        }
        // Anywhere else, a shown tooltip is hidden; the event is ignored but still reported as
        // handled.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

}  // namespace vanto::board_ui
