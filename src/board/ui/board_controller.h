#pragma once
// BoardController: the board area beside the record. It owns the board
// frame (bar, board view, button pane); it turns mouse, wheel and key input
// on the board into board editor calls, answers the board's own commands
// (transforms, coordinates, board settings, move numbers) and the editor's
// in the frame's command chain, and after every editor change brings the
// board, the tree pane and the bar up to date. What the frame around it
// shows (scores, sounds) leaves as signals.

#include <QObject>
#include <memory>

#include "board/auto_play_clock.h"
#include "base/command_state.h"
#include "base/ui/key_handler.h"
#include "board/board_editor.h"

class QAction;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QTimer;
class QWheelEvent;
class QWidget;

namespace vanto::app_ui {
class ViewSettings;
struct ViewOptions;
}
namespace vanto::base_ui {
class CommandHost;
class DialogHost;
}
namespace vanto::record_ui {
class RecordCharset;
class TreePane;
}

namespace vanto::board_ui {

class BoardFrame;

class BoardController : public QObject,
                        public CommandStateProvider,
                        public EditorObserver,
                        public base_ui::KeyHandler {
    Q_OBJECT
public:
    // What the board works with; all of them outlive it.
    struct Parts {
        BoardEditor& editor;
        record_ui::TreePane& treePane;
        base_ui::CommandHost& commands;
        base_ui::DialogHost& dialogs;
        UserPrompt& prompt;
        app_ui::ViewSettings& settings;
        const record_ui::RecordCharset& charset;  // the record's, for the bar and labels
    };
    // The frame is created as a child of frameParent.
    BoardController(const Parts& parts, QWidget* frameParent);
    ~BoardController() override;

    BoardEditor& editor() { return editor_; }
    DocumentPosition& position() { return editor_.position(); }
    BoardFrame* frame() const { return frame_; }

    // CommandStateProvider
    std::optional<CommandState> commandState(int id) const override;
    bool executeCommand(int id) override;

    // EditorObserver
    void editorChanged(const EditorChanges& changes) override;
    void timerRequested(int delayMs) override;

    // The "BoardEdit" context menu as it would open now.
    QMenu* buildBoardEditMenu();

    // The board's key handling: in the editing modes the key goes to the
    // variation tree, whose keys navigate. False when the board does not
    // take it, or while a key is already on its way (a key the tree ignores
    // travels back up to the main window and must not come round again).
    bool boardKey(QKeyEvent* event);
    bool handleKey(QKeyEvent* event) override { return boardKey(event); }

    // The bar above the board: players, move number, colour to play.
    QString barText() const;

    // One tick of the view timer's automatic play step.
    void autoPlayTick();
    AutoPlayClock& autoPlayClock() { return autoPlayClock_; }

    // The frame's commands were refreshed: pane buttons and the bar follow.
    void commandsRefreshed();

signals:
    // Before a click, a wheel step or a double click edits the record: text
    // typed into the panes belongs to the record first.
    void aboutToEdit();
    // A navigation or placement showed an item (the move, capture or
    // variation sound follows).
    void moveShown(vanto::ItemKind kind, bool captured);
    // The counting texts of the status bar.
    void scoreTextsChanged(const QString& area, const QString& territory);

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

    void applyViewOptions(const app_ui::ViewOptions& options);
    void storeEditorFlags();
    void updateCursor();
    void updateTreeModels(const EditorChanges& changes);
    void addPaneMenuItems();

    bool mousePress(QMouseEvent* event);
    bool wheel(QWheelEvent* event);

    // Own commands.
    void rotate();
    void flipVertical();
    void flipHorizontal();
    void transform(int which);
    void toggleCoordinates();
    void boardSettings();
    void toggleMarkingStone();
    void switchToNormalMode();
    void treeKeyDown();
    bool editMode() const { return isEditMode(editor_.viewMode()); }
    bool always() const { return true; }
    bool never() const { return false; }
    bool coordinatesShown() const;
    bool markingStone() const;

    BoardEditor& editor_;
    record_ui::TreePane& pane_;
    base_ui::CommandHost& commands_;
    base_ui::DialogHost& dialogs_;
    UserPrompt& prompt_;
    app_ui::ViewSettings& settings_;
    const record_ui::RecordCharset& charset_;
    BoardFrame* frame_ = nullptr;
    AutoPlayClock autoPlayClock_;
    bool inKey_ = false;
    QTimer* replyTimer_ = nullptr;
    QAction* barAction_ = nullptr;
    QAction* paneAction_ = nullptr;
};

}  // namespace vanto::board_ui
