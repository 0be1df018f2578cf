/*
 * Builds the program window and wires its parts together. The constructor creates the parts in
 * dependency order: language and settings, then the prompt, dialogs and record IO (each injected
 * through Services or owned here), the document and main window, then the command providers, each
 * registered with the main window. connectParts links them through Qt signals, so pane text is
 * written back before commands and edits and the view timer drives autoplay, network polling and
 * pane write-back. startUp runs once after the window is shown, and the destructor unhooks the
 * providers before the members go.
 */
#include "shell/app_window.h"

#include <QLocale>
#include <QPlainTextEdit>

#include "app/ui/app_paths.h"
#include "app/ui/app_settings.h"
#include "app/ui/language_switcher.h"
#include "app/ui/view_settings.h"
#include "base/ui/dialog_host.h"
#include "base/ui/dialog_prompt.h"
#include "base/ui/qt_text.h"
#include "base/ui/system_clipboard.h"
#include "board/ui/board_controller.h"
#include "board/ui/board_frame.h"
#include "board/ui/diagram_commands.h"
#include "board/ui/figure_commands.h"
#include "board/ui/record_text_panes.h"
#include "record/ui/tree_pane.h"
#include "shell/autosave.h"
#include "shell/edit_view.h"
#include "shell/language_commands.h"
#include "shell/library_commands.h"
#include "shell/main_window.h"
#include "shell/net_commands.h"
#include "shell/quilvane_doc.h"
#include "shell/record_io.h"
#include "shell/sound_player.h"
#include "shell/training_commands.h"
#include "shell/view_timer.h"

namespace vanto::shell {

AppWindow::AppWindow() : AppWindow(Services{}) {}

AppWindow::AppWindow(Services services) {
    language_ = std::make_unique<app_ui::LanguageSwitcher>();
    language_->restore(QLocale::system().name());
    settings_ = std::make_unique<app_ui::ViewSettings>();
    // For each of the three services, a null pointer in Services means this window builds and owns
    // the real one; a supplied pointer is used as it is and never owned here.
    if (!services.dialogs) ownDialogs_ = std::make_unique<base_ui::DialogHost>();
    dialogs_ = services.dialogs ? services.dialogs : ownDialogs_.get();
    // The dialog prompt starts without a Qt parent because the main window does not exist yet; it
    // gets the window as parent once that is built.
    auto* dialogPrompt = services.prompt ? nullptr : new base_ui::DialogPrompt(nullptr);
    ownPrompt_.reset(dialogPrompt);
    prompt_ = services.prompt ? services.prompt : ownPrompt_.get();
    if (!services.recordIo) ownRecordIo_ = makeRecordIo(*prompt_);
    recordIo_ = services.recordIo ? services.recordIo : ownRecordIo_.get();
    clipboard_ = std::make_unique<base_ui::SystemClipboard>();
    editor_.setPrompt(prompt_);
    editor_.setClipboard(clipboard_.get());

    doc_ = std::make_unique<CQuilvaneDoc>(editor_, *recordIo_, *prompt_);
    window_ = std::make_unique<MainWindow>(MainWindow::Parts{editor_, *doc_, *settings_, *prompt_, *dialogs_});
    if (dialogPrompt) dialogPrompt->setParent(window_.get());
    // The board needs the tree pane and the main window, so it follows window_; its frame is then
    // placed in the window and takes the window's board keys.
    board_ = std::make_unique<board_ui::BoardController>(
        board_ui::BoardController::Parts{editor_, *window_->treePane(), *window_, *dialogs_, *prompt_, *settings_,
                                         doc_->charset()},
        window_.get());
    window_->setBoardWidget(board_->frame());
    window_->setBoardKeyHandler(board_.get());
    window_->addCommandProvider(board_.get());
    figures_ = std::make_unique<board_ui::FigureCommands>(
        board_ui::FigureCommands::Parts{editor_, *board_->frame()->view(), *window_, *dialogs_, *prompt_});
    window_->addCommandProvider(figures_.get());
    CQuilvaneDoc* doc = doc_.get();
    diagrams_ = std::make_unique<board_ui::DiagramCommands>(board_ui::DiagramCommands::Parts{
        editor_, *board_->frame()->view(), *window_, *dialogs_, *prompt_, [doc] { return doc->save(); }});
    window_->addCommandProvider(diagrams_.get());
    board_ui::DiagramCommands* diagrams = diagrams_.get();
    // Figure commands reach the checked diagrams, the document's decoder and the print font only
    // through these callbacks, each read when called, so a later change of checked diagrams or
    // print font is seen.
    figures_->setDiagramRecords([diagrams] { return diagrams->checkedRecords(); });
    figures_->setTextDecoder([doc](const std::string& bytes) { return doc->decode(bytes); });
    app_ui::ViewSettings* viewSettings = settings_.get();
    figures_->setPrintFont(
        [viewSettings] { return app_ui::drawableFamily(viewSettings->fonts().print.face); });
    library_ = std::make_unique<LibraryCommands>(*doc_, *prompt_, window_.get());
    window_->addCommandProvider(library_.get());
    // Training follows library_ because it takes the library's window.
    training_ = std::make_unique<TrainingCommands>(editor_, library_->window(), window_.get());
    window_->addCommandProvider(training_.get());
    // The text panes bind the edit view's comment editor and the board's node-name box, which
    // exist only after window_ and board_.
    panes_ = std::make_unique<board_ui::RecordTextPanes>(editor_, doc_->charset(), *window_->editView()->commentEdit(),
                                                         *board_->frame()->nodeNameBox());
    timer_ = std::make_unique<ViewTimer>();
    sounds_ = std::make_unique<SoundPlayer>();
    sounds_->loadAll(settings_->options());
    // Autosave keeps its copies under the data folder and does nothing until startUp starts it.
    autosave_ = std::make_unique<Autosave>(*doc_, *recordIo_, app_ui::dataDir());
    network_ = std::make_unique<NetCommands>(
        NetCommands::Parts{editor_, *doc_, *window_, *prompt_, *dialogs_, *panes_}, window_.get());
    window_->addCommandProvider(network_.get());
    languageCommands_ = std::make_unique<LanguageCommands>(*language_, *prompt_);
    window_->addCommandProvider(languageCommands_.get());
    // The parts are joined before the first record is created, so any signal newRecord raises
    // already reaches them.
    connectParts();
    doc_->newRecord();
}

AppWindow::~AppWindow() {
    // The timer stops first so no tick reaches a part while the window is torn down.
    timer_->stop();
    // The window keeps plain pointers to its key handler and providers; they are taken out while
    // all of them still exist.
    window_->setBoardKeyHandler(nullptr);
    window_->removeCommandProvider(board_.get());
    window_->removeCommandProvider(figures_.get());
    window_->removeCommandProvider(diagrams_.get());
    window_->removeCommandProvider(library_.get());
    window_->removeCommandProvider(training_.get());
    window_->removeCommandProvider(network_.get());
    window_->removeCommandProvider(languageCommands_.get());
    // The network commands go first, while the document, window and panes they were given are
    // still alive.
    network_.reset();
    // Nothing is left to ask about when the window goes.
    editor_.setModified(false);
    // editor_ is declared before the owned prompt and clipboard, so it is destroyed after them;
    // clearing its pointers leaves it none that dangle.
    editor_.setPrompt(nullptr);
    editor_.setClipboard(nullptr);
}

void AppWindow::connectParts() {
    board_ui::RecordTextPanes* panes = panes_.get();
    board_ui::BoardController* board = board_.get();
    // Text typed into the panes belongs to the record before anything else
    // looks at it or moves away from it.
    QObject::connect(window_.get(), &MainWindow::aboutToRunCommand, board, [panes] { panes->writeBack(); });
    QObject::connect(board, &board_ui::BoardController::aboutToEdit, board, [panes] { panes->writeBack(); });
    // The view timer also writes the node name and comment back on its own ticks, so typed text
    // reaches the record even when no command or edit follows.
    QObject::connect(timer_.get(), &ViewTimer::nodeNameWriteBack, board, [panes] { panes->writeBackNodeName(); });
    QObject::connect(timer_.get(), &ViewTimer::autoPlayStep, board, [board] { board->autoPlayTick(); });
    NetCommands* network = network_.get();
    QObject::connect(timer_.get(), &ViewTimer::networkTick, network, [network] { network->tick(); });
    QObject::connect(timer_.get(), &ViewTimer::netAssistantCheck, network,
                     [network] { network->assistantTick(); });
    QObject::connect(timer_.get(), &ViewTimer::commentWriteBack, board, [panes] { panes->writeBackComment(); });

    QObject::connect(window_.get(), &MainWindow::commandsRefreshed, board, [board] { board->commandsRefreshed(); });
    QObject::connect(board, &board_ui::BoardController::scoreTextsChanged, window_.get(),
                     &MainWindow::setScoreTexts);
    SoundPlayer* sounds = sounds_.get();
    app_ui::ViewSettings* settings = settings_.get();
    // Move sounds play only when playSound is on at that moment; the option is read on each move,
    // not captured at connect time.
    QObject::connect(board, &board_ui::BoardController::moveShown, sounds,
                     [sounds, settings](ItemKind kind, bool captured) {
                         sounds->playMoveSound(kind, captured, settings->options().playSound);
                     });
    // This plays the plain move sound: a point with nothing captured.
    QObject::connect(window_.get(), &MainWindow::tryPlayStoneSound, sounds, [sounds, settings] {
        sounds->playMoveSound(ItemKind::Point, false, settings->options().playSound);
    });
    QObject::connect(settings, &app_ui::ViewSettings::optionsChanged, sounds,
                     [sounds](const app_ui::ViewOptions& options, const app_ui::ViewOptions& before) {
                         // Sound files are reloaded only when one of the three sound choices
                         // changed, so other option changes do no file work.
                         if (options.moveSound != before.moveSound || options.captureSound != before.captureSound ||
                             options.variationSound != before.variationSound) {
                             sounds->loadAll(options);
                         }
                     });
    Autosave* autosave = autosave_.get();
    // A closed window is a clean end, so the autosaved copy is removed and the next start offers
    // nothing.
    QObject::connect(window_.get(), &MainWindow::closed, autosave, [autosave] { autosave->discard(); });
}

void AppWindow::startUp(const StartRequest& request) {
    window_->restoreFullScreen();
    // start takes the autosave lock; without it pending() is always empty, so the restore offer
    // must come after it.
    autosave_->start();
    if (autosave_->pending()) autosave_->offerRestore(*prompt_);
    // The command line's record is opened after any restore offer.
    if (!request.recordPath.empty()) doc_->openByPath(base_ui::fromPath(request.recordPath));
    // The timer starts only once a record is in place and restore is settled.
    timer_->start();
    window_->refreshCommands();
}

}  // namespace vanto::shell
