#pragma once
// BoardController: joins the board editor to the main window. It owns the
// document's position, the editor and the board area (bar, board view,
// button pane); it turns mouse, wheel and key input on the board into editor
// calls, answers the editor's commands and the board's own (transforms,
// board size, coordinates, board settings) in the frame's command chain, and
// after every editor change brings the board, the tree pane, the comment
// pane, the status bar, the sounds and the command states up to date.

#include <QObject>
#include <functional>
#include <memory>

#include "board/board_editor.h"
#include "board/document_position.h"
#include "base/command_state.h"

class QAction;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QPoint;
class QTimer;
class QWheelEvent;

namespace vanto::shell {
class MainWindow;
}

namespace vanto::board_ui {

class BoardFrame;
class EditorDialogs;
class SystemClipboard;
using shell::MainWindow;

class BoardController : public QObject, public CommandStateProvider, public EditorObserver {
    Q_OBJECT
public:
    explicit BoardController(MainWindow& window);
    ~BoardController() override;

    BoardEditor& editor() { return *editor_; }
    DocumentPosition& position() { return position_; }
    BoardFrame* frame() const { return frame_; }
    EditorDialogs& dialogs() { return *dialogs_; }

    // CommandStateProvider
    std::optional<CommandState> commandState(int id) const override;
    bool executeCommand(int id) override;

    // EditorObserver
    void editorChanged(uint32_t changes) override;
    void timerRequested(int delayMs) override;

    // The "BoardEdit" context menu as it would open now.
    QMenu* buildBoardEditMenu();
    // How a context menu is shown (tests replace it).
    std::function<void(QMenu&, const QPoint&)> showMenu;
    // How the board size is asked (tests replace it); 0: cancelled.
    std::function<int(int current)> askBoardSize;

    // The board's key handling: in modes 1, 2 and 6 the key goes to the
    // variation tree, whose keys navigate. False when the board does not
    // take it, or while a key is already on its way (a key the tree ignores
    // travels back up to the main window and must not come round again).
    bool boardKey(QKeyEvent* event);

    // The bar above the board: players, move number, colour to play.
    QString barText() const;

    // The node-name step of the view timer (modes 1, 2, 6): a move or setup
    // stone is renamed to its point text plus ':' and the box text (the point
    // text alone for an empty box); another item other than the root takes a
    // non-empty box text as its text. Only while the box shows the current
    // item.
    void writeBackNodeName();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Handler = void (BoardController::*)();
    struct OwnCommand {
        int id;
        Handler run;
        bool (BoardController::*enabled)() const;
        bool (BoardController::*checked)() const;
    };
    static const OwnCommand* findOwn(int id);

    void onRecordReplaced();
    void applyViewOptions();
    void storeEditorFlags();
    void updateCursor();
    void updateStatus();
    void updateTreeModels();
    void showCurrentComment();
    void showNodeName();
    QString nodeNameOf(ItemHandle item) const;
    void addPaneMenuItems();

    bool mousePress(QMouseEvent* event);
    bool wheel(QWheelEvent* event);
    void appendMarkSymbol(Point p);

    // Own commands.
    void rotate();
    void flipVertical();
    void flipHorizontal();
    void transform(int which);
    void boardSize();
    void toggleCoordinates();
    void boardSettings();
    void toggleMarkingStone();
    void switchToNormalMode();
    void treeKeyDown();
    bool editMode() const;
    bool always() const { return true; }
    bool never() const { return false; }
    bool coordinatesShown() const;
    bool markingStone() const;

    MainWindow& w_;
    DocumentPosition position_;
    std::unique_ptr<BoardEditor> editor_;
    std::unique_ptr<EditorDialogs> dialogs_;
    std::unique_ptr<SystemClipboard> clipboard_;
    BoardFrame* frame_ = nullptr;
    int requestedMode_ = 2;
    ItemHandle nameItem_ = kNoItem;   // the item whose name the box shows
    QString shownName_;               // the box text last shown or written
    size_t shownItemCount_ = 0;   // the tree's items when the models last heard of it
    bool inKey_ = false;
    bool syncingOptions_ = false;
    bool syncingModified_ = false;
    QTimer* replyTimer_ = nullptr;
    QAction* barAction_ = nullptr;
    QAction* paneAction_ = nullptr;
};

}  // namespace vanto::board_ui
