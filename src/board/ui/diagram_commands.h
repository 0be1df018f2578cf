#pragma once
// DiagramCommands: diagram input in the window. "Edit game record" and
// "Clear the Screen and Re-input" enter it (asking to save a modified
// record first), "Input Test" shows the check report, the diagram and
// stone-box commands work on the sheet, "Add Stone..." places preset
// stones, and leaving for another mode turns a sheet that checks right
// into the record (a wrong one is shown and the user may stay).

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "base/command_state.h"
#include "board/diagram_input.h"
#include "board/editor_observer.h"
#include "board/ui/diagram_input_view.h"

namespace vanto {
class BoardEditor;
class UserPrompt;
}  // namespace vanto
namespace vanto::base_ui {
class CommandHost;
class DialogHost;
}  // namespace vanto::base_ui

namespace vanto::board_ui {

class BoardView;

class DiagramCommands : public QObject, public CommandStateProvider, public EditorObserver {
    Q_OBJECT
public:
    struct Parts {
        BoardEditor& editor;
        BoardView& view;
        base_ui::CommandHost& commands;
        base_ui::DialogHost& dialogs;
        UserPrompt& prompt;
        std::function<bool()> saveRecord;  // Save; false when not saved
    };
    explicit DiagramCommands(const Parts& parts, QObject* parent = nullptr);
    ~DiagramCommands() override;

    std::optional<CommandState> commandState(int id) const override;
    bool executeCommand(int id) override;
    void editorChanged(const EditorChanges& changes) override;

    DiagramInput& input() { return input_; }
    DiagramInputView* sheetView() const { return sheetView_; }
    bool active() const;
    // The records of the sheet for printing; nullopt (after showing the
    // report) when it does not check right.
    std::optional<std::vector<ElementRecord>> checkedRecords();
    // Leaves diagram input: true when left (converted, or given up by the
    // user after a wrong report).
    bool leave();

private:
    bool enter(bool clearOnly);
    void showSheet(bool shown);
    void showContextMenu(const QPoint& globalPosition);
    void sheetChanged();

    BoardEditor& editor_;
    BoardView& view_;
    base_ui::CommandHost& commands_;
    base_ui::DialogHost& dialogs_;
    UserPrompt& prompt_;
    std::function<bool()> saveRecord_;
    DiagramInput input_{19};
    QPointer<DiagramInputView> sheetView_;
    bool sheetTouched_ = false;
};

}  // namespace vanto::board_ui
