#pragma once
// The program's window as the tests drive it: scripted answers to its
// questions and dialogs, no sound. Tests that need more of it derive:
//   struct Frame : test::AppFrame { BoardFrame& board = *app.board().frame(); };

#include "shell/app_window.h"
#include "shell/main_window.h"
#include "shell/shell_fakes.h"

namespace vanto::test {

struct AppFrame {
    FakePrompt prompt;
    FakeDialogs dialogs;
    shell::AppWindow app{shell::AppWindow::Services{&prompt, nullptr, &dialogs}};
    shell::MainWindow& window = app.window();
};

}  // namespace vanto::test
