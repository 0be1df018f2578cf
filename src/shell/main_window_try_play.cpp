// The try-play window of the main frame.
#include "shell/main_window.h"
#include "tools/ui/try_play_window.h"

namespace vanto::shell {

void MainWindow::showTryPlay() {
    auto* window = new tools_ui::TryPlayWindow(editor_, prompt_, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setModal(false);
    window->setStoneSound([this] { emit tryPlayStoneSound(); });
    window->show();
}

}  // namespace vanto::shell
