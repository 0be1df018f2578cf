#pragma once
// "&Train Life and Death" (Ctrl+G) in the frame: the training settings
// dialog with its check mark while training is on. OK sets the board's
// training flag, side and Show Next; turning training on shows the
// library window with its teaching side in front, where the user picks a
// problem.

#include <functional>
#include <optional>

#include "base/command_state.h"
#include "library/ui/train_setting_dlg.h"

class QWidget;

namespace vanto {
class BoardEditor;
}

namespace vanto::library_ui {
class CLibraryDlg;
}

namespace vanto::shell {

class TrainingCommands : public CommandStateProvider {
public:
    using Ask =
        std::function<std::optional<library_ui::TrainingSettings>(const library_ui::TrainingSettings&)>;

    TrainingCommands(BoardEditor& editor, library_ui::CLibraryDlg& library, QWidget* frame);

    // Tests answer the dialog themselves.
    void setAsk(Ask ask) { ask_ = std::move(ask); }
    library_ui::TrainingSettings current() const;

    std::optional<CommandState> commandState(int id) const override;
    bool executeCommand(int id) override;

private:
    BoardEditor& editor_;
    library_ui::CLibraryDlg& library_;
    Ask ask_;
};

}  // namespace vanto::shell
