#pragma once
// DiagramInputView: the sheet of diagram input drawn over the board view
// while the view is in a diagram-input mode: the board on the left with
// the typed numbers on their stones, the stone box on the right, the
// caret. It takes the typing keys and the clicks on points and cells;
// with two or more diagrams the pointer's tooltip names the number under
// it.

#include <QWidget>
#include <functional>

#include "board/diagram_input.h"

namespace vanto::board_ui {

class DiagramInputView : public QWidget {
    Q_OBJECT
public:
    DiagramInputView(DiagramInput& input, QWidget* parent);

    // Where a pixel falls: a board point or a box cell; nullopt for none.
    std::optional<SheetCaret> cellAt(QPoint pixel) const;
    // The centre of a board point or box cell.
    QPointF centreOf(const SheetCaret& cell) const;
    // "&Add Stone...": clicks toggle preset stones and the caret is hidden.
    void setPresetTool(bool on);
    bool presetTool() const { return presetTool_; }

    // Keys as the board view receives them; true when taken.
    bool typeKey(QKeyEvent* event);

signals:
    // The sheet changed (the record counts as modified).
    void sheetEdited();
    // The right button over the sheet (not with the preset tool).
    void contextMenuRequested(const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Layout {
        qreal pitch = 10;
        QPointF firstPoint;
        QPointF boxOrigin;  // top left of the first cell
    };
    Layout layout() const;

    DiagramInput& input_;
    bool presetTool_ = false;
};

}  // namespace vanto::board_ui
