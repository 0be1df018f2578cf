#pragma once
// The board area of the main window: a bar above the board (players, move
// number, colour to play and the node-name box), the board view, and the button pane of 36
// small buttons below it. The bar and the pane each have a small close
// button; hiding either lays the board out again over the space left.

#include <QWidget>

#include "base/ui/command_host.h"

namespace vanto::base_ui {
class TextLine;
}
class QLineEdit;
class QToolButton;
class QBoxLayout;

namespace vanto::board_ui {

class BoardView;
class ButtonOverflow;

class BoardFrame : public QWidget {
    Q_OBJECT
public:
    // The pane buttons run their commands through the host and ask it for
    // their enabling and check marks.
    explicit BoardFrame(base_ui::CommandHost& commands, QWidget* parent = nullptr);

    board_ui::BoardView* view() const { return view_; }
    QWidget* topBar() const { return bar_; }
    QWidget* buttonPane() const { return pane_; }
    base_ui::TextLine* barText() const { return barText_; }
    // The current item's node name; the view timer writes it into the tree.
    QLineEdit* nodeNameBox() const { return nodeNameBox_; }

    void setBarHidden(bool hidden);
    void setPaneHidden(bool hidden);
    void setBarText(const QString& text);

    void refreshButtons();
    QToolButton* paneButton(int buttonId) const;
    // The pane's buttons that do not fit its width, and the menu that offers them.
    ButtonOverflow* paneOverflow() const { return overflow_; }

    // The command a pane button runs (0: none).
    static int commandOfButton(int buttonId);
    static constexpr int kFirstButton = 1045;
    static constexpr int kLastButton = 1080;

signals:
    void barCloseClicked();
    void paneCloseClicked();

private:
    void retranslateUi();
    QWidget* makeBar();
    QWidget* makePane();

    QWidget* bar_ = nullptr;
    base_ui::TextLine* barText_ = nullptr;
    QLineEdit* nodeNameBox_ = nullptr;
    board_ui::BoardView* view_ = nullptr;
    QWidget* pane_ = nullptr;
    QList<QToolButton*> buttons_;
    ButtonOverflow* overflow_ = nullptr;
    base_ui::CommandHost& commands_;
};

}  // namespace vanto::board_ui
