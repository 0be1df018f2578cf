#pragma once
// AppWindow: the program's window put together. It owns the record (the
// variation tree, the position and the board editor), the document, the
// settings, the main window with the board beside the record panes, the
// view timer, the sounds and the autosave, and joins them: the one place
// that knows all of them.
//
// Tests build it with their own user, record files and dialog runner.

#include <memory>

#include "app/command_line.h"
#include "board/board_editor.h"
#include "board/document_position.h"
#include "record/variation_tree.h"

namespace vanto::app_ui {
class LanguageSwitcher;
class ViewSettings;
}
namespace vanto::base_ui {
class DialogHost;
class SystemClipboard;
}
namespace vanto::board_ui {
class BoardController;
class FigureCommands;
class DiagramCommands;
class RecordTextPanes;
}

namespace vanto::shell {

class Autosave;
class LanguageCommands;
class LibraryCommands;
class NetCommands;
class CQuilvaneDoc;
class MainWindow;
class RecordIo;
class SoundPlayer;
class TrainingCommands;
class ViewTimer;

class AppWindow {
public:
    // Stand-ins for tests; each one left empty is the real thing.
    struct Services {
        UserPrompt* prompt = nullptr;
        RecordIo* recordIo = nullptr;
        base_ui::DialogHost* dialogs = nullptr;
    };
    AppWindow();
    explicit AppWindow(Services services);
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    MainWindow& window() { return *window_; }
    board_ui::BoardController& board() { return *board_; }
    board_ui::FigureCommands& figures() { return *figures_; }
    board_ui::DiagramCommands& diagrams() { return *diagrams_; }
    BoardEditor& editor() { return editor_; }
    CVariationTree& tree() { return tree_; }
    CQuilvaneDoc& document() { return *doc_; }
    app_ui::ViewSettings& settings() { return *settings_; }
    ViewTimer& viewTimer() { return *timer_; }
    SoundPlayer& sounds() { return *sounds_; }
    Autosave& autosave() { return *autosave_; }
    board_ui::RecordTextPanes& textPanes() { return *panes_; }
    UserPrompt& prompt() { return *prompt_; }
    LibraryCommands& library() { return *library_; }
    TrainingCommands& training() { return *training_; }
    NetCommands& network() { return *network_; }
    app_ui::LanguageSwitcher& language() { return *language_; }

    // After show(): offers a crashed session's record, opens the command
    // line's record, enters full screen when it was left on, starts the timer.
    void startUp(const StartRequest& request);

private:
    void connectParts();

    CVariationTree tree_;
    DocumentPosition position_;
    BoardEditor editor_{tree_, position_};
    // First, so that the window is built in the stored language.
    std::unique_ptr<app_ui::LanguageSwitcher> language_;
    std::unique_ptr<app_ui::ViewSettings> settings_;
    std::unique_ptr<base_ui::DialogHost> ownDialogs_;
    std::unique_ptr<UserPrompt> ownPrompt_;
    std::unique_ptr<RecordIo> ownRecordIo_;
    std::unique_ptr<base_ui::SystemClipboard> clipboard_;
    base_ui::DialogHost* dialogs_ = nullptr;
    UserPrompt* prompt_ = nullptr;
    RecordIo* recordIo_ = nullptr;
    std::unique_ptr<CQuilvaneDoc> doc_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<board_ui::BoardController> board_;
    std::unique_ptr<board_ui::FigureCommands> figures_;
    std::unique_ptr<board_ui::DiagramCommands> diagrams_;
    std::unique_ptr<board_ui::RecordTextPanes> panes_;
    std::unique_ptr<ViewTimer> timer_;
    std::unique_ptr<SoundPlayer> sounds_;
    std::unique_ptr<Autosave> autosave_;
    std::unique_ptr<LibraryCommands> library_;
    std::unique_ptr<TrainingCommands> training_;
    std::unique_ptr<NetCommands> network_;
    std::unique_ptr<LanguageCommands> languageCommands_;
};

}  // namespace vanto::shell
