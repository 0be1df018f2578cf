/*
 * Runs the "Train" command: it reads the board editor's training flags, asks for new settings
 * through a replaceable function and writes the answer back to the editor. The ask function opens
 * the settings dialog by default and can be swapped with setAsk(). The library window is shown
 * when training is turned on.
 */
#include "shell/training_commands.h"

#include "base/command_ids.h"
#include "board/board_editor.h"
#include "library/ui/library_dlg.h"

namespace vanto::shell {

TrainingCommands::TrainingCommands(BoardEditor& editor, library_ui::CLibraryDlg& library, QWidget* frame)
    : editor_(editor), library_(library) {
    ask_ = [frame](const library_ui::TrainingSettings& current) {
        // The frame is captured as the dialog's parent; tests can replace this with setAsk().
        return library_ui::CTrainSettingDlg::ask(current, frame);
    };
}

library_ui::TrainingSettings TrainingCommands::current() const {
    const EditorFlags& f = editor_.flags();
    return {f.training, f.trainingSide, f.showNext};
}

std::optional<CommandState> TrainingCommands::commandState(int id) const {
    if (id != cmd::kTrain) return std::nullopt;
    const std::optional<CommandState> own = editor_.commandState(id);
    // Enabled follows the editor's own state for this id, and is false when the editor reports
    // none; the check mark follows the training flag.
    return CommandState{own ? own->enabled : false, editor_.flags().training};
}

bool TrainingCommands::executeCommand(int id) {
    if (id != cmd::kTrain) return false;
    const std::optional<library_ui::TrainingSettings> chosen = ask_(current());
    // The command still counts as handled, so the chain stops here.
    if (!chosen) return true;  // Cancel changes nothing
    editor_.setTrainingSettings(chosen->on, chosen->side, chosen->showNext);
    if (chosen->on) library_.showTeachLibrary();
    return true;
}

}  // namespace vanto::shell
