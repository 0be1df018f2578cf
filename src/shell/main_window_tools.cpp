// The Tools menu's record tools and the Music menu of the main window.
#include "shell/main_window.h"
#include "shell/music_list_dialog.h"
#include "shell/music_player.h"
#include "tools/ui/batch_convert_dialog.h"
#include "tools/ui/split_sgf_dialog.h"
#include "tools/ui/unite_sgf_dialog.h"

#include "base/ui/dialog_host.h"

namespace vanto::shell {

// Each record tool runs modally through dialogs_ with the shared prompt_; its result is not looked
// at.
void MainWindow::showBatchConvert() {
    tools_ui::BatchConvertDialog dialog(prompt_, this);
    dialogs_.runDialog(dialog);
}

void MainWindow::showSplitSgf() {
    tools_ui::SplitSgfDialog dialog(prompt_, this);
    dialogs_.runDialog(dialog);
}

void MainWindow::showUniteSgf() {
    tools_ui::UniteSgfDialog dialog(prompt_, this);
    dialogs_.runDialog(dialog);
}

// The player is made on first use, with the window as its parent.
MusicPlayer& MainWindow::music() {
    if (!music_) music_ = new MusicPlayer(this);
    return *music_;
}

// The list changes only on Accepted. setPlayList stops the music and goes back to the first entry,
// so music that was playing starts again from the top of the new list.
void MainWindow::selectMusic() {
    MusicListDialog dialog(music().playList(), this);
    if (dialogs_.runDialog(dialog) != QDialog::Accepted) return;
    const bool wasPlaying = music().active();
    music().setPlayList(dialog.files());
    if (wasPlaying) music().play();
    refreshCommands();
}

}  // namespace vanto::shell
