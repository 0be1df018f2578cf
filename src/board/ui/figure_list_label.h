#pragma once
// FigureListLabel: under the board while studying, the "k = m" list of the
// figure the board shows (moves played where a stone of the figure already
// stands), as the printed figure lists them. It follows the shown item a
// moment after stepping stops, so quick replay pays nothing for it.

#include <QLabel>

#include "board/editor_observer.h"

class QTimer;

namespace vanto {
class BoardEditor;
}

namespace vanto::board_ui {

class FigureListLabel : public QLabel, public EditorObserver {
    Q_OBJECT
public:
    // Puts itself into the board frame's layout right below `view`.
    FigureListLabel(BoardEditor& editor, QWidget* view);
    ~FigureListLabel() override;

    void editorChanged(const EditorChanges& changes) override;
    // Works the list out now (the timer does it otherwise).
    void refresh();

private:
    BoardEditor& editor_;
    QTimer* timer_ = nullptr;
};

}  // namespace vanto::board_ui
