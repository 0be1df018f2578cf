/*
 * Builds the main window from shared tables (menus, toolbars, keys) and routes every command
 * number through a chain of providers. The shell's own commands sit in a table (ShellCommands)
 * that is added first, and since later providers go in front it is the last one asked. Each menu,
 * toolbar button and key is a QAction that calls dispatchCommand; refreshCommands asks the chain
 * for the state of every action, either right away or coalesced into the next event loop turn.
 * Closing saves the toolbar layout, then lets the document save or give up the record before the
 * window goes.
 */
#include "shell/main_window.h"
#include "base/ui/text_line.h"

#include <QAbstractSpinBox>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <array>

#include "app/desktop_integration.h"
#include "app/language_choice.h"
#include "app/ui/app_paths.h"
#include "app/ui/view_settings.h"
#include "base/app_title.h"
#include "base/command_ids.h"
#include "base/ui/command_icons.h"
#include "base/ui/command_table.h"
#include "base/ui/dialog_host.h"
#include "base/ui/key_handler.h"
#include "base/ui/qt_text.h"
#include "board/board_editor.h"
#include "board/ui/board_size_dialog.h"
#include "record/ui/game_info_dialog.h"
#include "record/ui/tree_pane.h"
#include "shell/autoplay_interval_dialog.h"
#include "shell/edit_view.h"
#include "shell/file_associations_dialog.h"
#include "shell/global_hot_key.h"
#include "shell/help_window.h"
#include "shell/music_player.h"
#include "shell/other_setting_dialog.h"
#include "shell/quilvane_doc.h"

namespace vanto::shell {

using namespace cmd;

namespace {

// Settings key for the saveState blob; the version is passed to both saveState and restoreState,
// so a blob stored under another version number is not applied.
constexpr const char* kToolBarStateKey = "GoToolBar/State";
constexpr int kToolBarStateVersion = 1;

// Commands that show a check mark.
constexpr std::array kCheckable{
    kAutomaticPlay, kInsertMode, kModifyMode, kVariationMode, kReruriMode, kRecountMode,
    kShowVariationMode, kShowNextMode, kNoShowVariationMode, kNetPlayAssistant, kCountTerritory,
    kDisplayDeadStone, kStandardBar, kLibraryBar, kMarkerBar, kMoveBar, kModeBar, kOperatingBar,
    kStatusBar, kPlaySound, kCoordinate, kMarkingStone, kFullScreen, kAddStone, kAddTriangle,
    kAddSquare, kAddX, kAddCircle, kAddLetter, kSelectBoardArea, kTrain, kShowPaneToolbar,
};

// Widgets whose keys are text: the board never takes keys from them.
bool isTextField(const QWidget* widget) {
    // No focused widget counts as no text field, so the board may take the key.
    if (!widget) return false;
    // Only an editable combo box takes typed text; a plain one just picks items, so the board
    // still gets keys there.
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->isEditable();
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

// A command shows a check mark if it is listed above or if it stands for a language, so each
// language item can show which one is chosen.
bool isCheckable(int id) {
    return std::find(kCheckable.begin(), kCheckable.end(), id) != kCheckable.end() ||
           app::languageOfCommand(id).has_value();
}

// The pane belongs to the status bar and sits on its permanent (right) side; the id is kept as the
// "paneId" property, and the minimum width keeps an empty pane visible.
base_ui::TextLine* makePane(QStatusBar* bar, const char* name, int id) {
    auto* pane = new base_ui::TextLine(bar);
    pane->setObjectName(name);
    pane->setProperty("paneId", id);
    pane->setMinimumWidth(40);
    bar->addPermanentWidget(pane);
    return pane;
}

}  // namespace

// The commands the shell carries out itself, as a table keyed by id.
class MainWindow::ShellCommands : public CommandStateProvider {
public:
    // An empty state function means the command is always enabled and never checked (see
    // commandState).
    struct Entry {
        std::function<CommandState()> state;
        std::function<void()> run;
    };

    // The lambdas in the table hold a reference to the window, so the table must not outlive it;
    // the window owns it through a unique_ptr.
    explicit ShellCommands(MainWindow& window) : w_(window) { build(); }

    // nullopt lets MainWindow::commandState go on to the next provider; a found entry always
    // answers, even with no state function.
    std::optional<CommandState> commandState(int id) const override {
        auto it = table_.find(id);
        if (it == table_.end()) return std::nullopt;
        return it->state ? it->state() : CommandState{true, false};
    }

    // Returning true ends the window's dispatch loop, so no later provider sees the command.
    bool executeCommand(int id) override {
        auto it = table_.find(id);
        if (it == table_.end()) return false;
        it->run();
        return true;
    }

private:
    // QHash::insert replaces an entry with the same id, so a later add for an id wins over an
    // earlier one.
    void add(int id, std::function<void()> run, std::function<CommandState()> state = {}) {
        table_.insert(id, Entry{std::move(state), std::move(run)});
    }

    void build() {
        MainWindow& w = w_;
        add(kNew, [&w] { w.document().newRecord(); });
        add(kOpen, [&w] { w.document().openByDialog(); });
        add(kSave, [&w] { w.document().save(); });
        add(kSaveAs, [&w] { w.document().saveAs(); });
        add(kSaveAsButton, [&w] { w.document().saveAs(); });
        add(kBoardSize, [&w] { w.chooseBoardSize(); });
        add(kSaveAsNgf, [&w] { w.document().saveAsNgf(); });
        // One entry per recent-file slot, each keeping its index by value. With three recent
        // files, slots 0 to 2 are enabled and the rest disabled; the run checks the bound again
        // because the list can change between a refresh and a click.
        for (int i = 0; i < app_ui::RecentFiles::kMax; ++i) {
            add(kRecentFile1 + i,
                [&w, i] {
                    const QStringList files = w.document().recentFiles();
                    if (i < files.size()) w.document().openByPath(files[i]);
                },
                [&w, i] { return CommandState{i < w.document().recentFiles().size(), false}; });
        }
        add(kExit, [&w] { w.close(); });
        add(kCopySgfToClipboard,
            [&w] {
                // An empty result leaves the clipboard as it was.
                const QString text = w.document().copySgf();
                if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
            },
            [&w] {
                // Browse and normal modes only: not while counting, in
                // diagram input or in network play.
                const ViewMode mode = w.editor_.viewMode();
                return CommandState{mode == ViewMode::Browse || mode == ViewMode::Normal, false};
            });
        // Paste is enabled only while the clipboard holds text; the clipboard is read again on
        // each refresh.
        add(kPasteSgf, [&w] { w.document().pasteSgf(QGuiApplication::clipboard()->text()); },
            [] { return CommandState{!QGuiApplication::clipboard()->text().isEmpty(), false}; });
        add(kGameInformation, [&w] { w.showGameInformation(); });
        // One show/hide toggle per toolbar, found by the object name buildToolBars gives it.
        // setVisible(isHidden()) flips the bar; if no bar has that name the run does nothing and
        // the item shows enabled and unchecked.
        for (const auto& def : base_ui::toolbarTable()) {
            const QString name = QString::fromLatin1(def.objectName);
            add(def.visibilityCommand,
                [&w, name] {
                    if (auto* bar = w.findChild<QToolBar*>(name)) bar->setVisible(bar->isHidden());
                },
                [&w, name] {
                    auto* bar = w.findChild<QToolBar*>(name);
                    return CommandState{true, bar && !bar->isHidden()};
                });
        }
        // The status bar uses the same flip, and its check mark follows whether it is shown.
        add(kStatusBar, [&w] { w.statusBar()->setVisible(w.statusBar()->isHidden()); },
            [&w] { return CommandState{true, !w.statusBar()->isHidden()}; });
        // Options are copied, changed and written back as a whole; the optionsChanged connection
        // in the constructor then schedules a refresh for the check mark.
        add(kPlaySound,
            [&w] {
                app_ui::ViewOptions options = w.settings_.options();
                options.playSound = !options.playSound;
                w.settings_.setOptions(options);
            },
            [&w] { return CommandState{true, w.settings_.options().playSound}; });
        // 0, 1 and 2 pick the edit, stone and print font in chooseFont; any other number would
        // also pick print.
        add(kEditFont, [&w] { w.chooseFont(0); });
        add(kStoneFont, [&w] { w.chooseFont(1); });
        add(kPrintFont, [&w] { w.chooseFont(2); });
        add(kDefaultFont, [&w] { w.settings_.setFonts(app_ui::FontSettings::defaults()); });
        add(kOtherSetting, [&w] { w.showOtherSetting(); });
        add(kAutoplayInterval, [&w] { w.showAutoplayInterval(); });
        add(kFileAssociations, [&w] { w.showFileAssociations(); });
        add(kBatchConvert, [&w] { w.showBatchConvert(); });
        add(kSplitSgf, [&w] { w.showSplitSgf(); });
        add(kUniteSgf, [&w] { w.showUniteSgf(); });
        add(kTryPlayWindow, [&w] { w.showTryPlay(); });
        add(kSelectMusic, [&w] { w.selectMusic(); });
        // Play needs a non-empty play list and nothing playing; Stop is enabled only while music
        // plays.
        add(
            kPlayMusic, [&w] { w.music().play(); },
            [&w] {
                return CommandState{!w.music().playList().isEmpty() && !w.music().active(), false};
            });
        add(
            kStopMusic, [&w] { w.music().stop(); },
            [&w] {
                return CommandState{w.music().active(), false};
            });
        // The check mark follows fullScreen_, which toggleFullScreen keeps in step with the
        // window.
        add(kFullScreen, [&w] { w.toggleFullScreen(); },
            [&w] { return CommandState{true, w.fullScreenMode()}; });
        add(kHelp, [&w] { w.showHelp(); });
        add(kAbout, [&w] { w.showAbout(); });
        // The web page command opens the same help window as Help.
        add(kWebPage, [&w] { w.showHelp(); });
        // Flips the tree pane's button panel; the check mark shows whether the panel is shown.
        add(kShowPaneToolbar,
            [&w] {
                QWidget* panel = w.treePane()->buttonPanel();
                panel->setVisible(panel->isHidden());
            },
            [&w] { return CommandState{true, !w.treePane()->buttonPanel()->isHidden()}; });
        add(kRefreshTree, [&w] { w.treePane()->reloadTree(); });
    }

    MainWindow& w_;
    QHash<int, Entry> table_;
};

QString MainWindow::applicationTitle() { return QString::fromLatin1(kApplication); }

// Steps run in order: panes first, then the shell commands, menus before toolbars (toolbars reuse
// the menu actions), toolbar state restored only once the bars exist (restoreState matches them by
// object name), and a last refreshCommands sets the first enabled and checked states.
MainWindow::MainWindow(const Parts& parts, QWidget* parent)
    : QMainWindow(parent),
      editor_(parts.editor),
      doc_(parts.document),
      settings_(parts.settings),
      prompt_(parts.prompt),
      dialogs_(parts.dialogs) {
    setWindowTitle(applicationTitle());
    setObjectName("mainWindow");
    setWindowIcon(base_ui::applicationIcon());
    setAcceptDrops(true);

    mainSplitter_ = new QSplitter(Qt::Horizontal, this);
    mainSplitter_->setObjectName("mainSplitter");
    // A placeholder for the board until setBoardWidget puts the real widget in its place.
    boardArea_ = new QWidget(mainSplitter_);
    boardArea_->setObjectName("boardArea");
    boardArea_->setMinimumSize(10, 10);

    rightSplitter_ = new QSplitter(Qt::Vertical, mainSplitter_);
    rightSplitter_->setObjectName("rightSplitter");
    editView_ = new EditView(rightSplitter_);
    // The tree pane gets the window as its command host, so its buttons run and refresh through
    // the same chain.
    treePane_ = new record_ui::TreePane(editor_.tree(), *this, rightSplitter_);
    // Tree texts stored as bytes are turned into text by the document's own decoding.
    treePane_->setDecoder([this](const std::string& bytes) { return doc_.decode(bytes); });

    mainSplitter_->addWidget(boardArea_);
    mainSplitter_->addWidget(rightSplitter_);
    // The stretch factors give 4:1 across and 1:2 down, the same shares applyInitialProportions
    // sets.
    mainSplitter_->setStretchFactor(0, 4);
    mainSplitter_->setStretchFactor(1, 1);
    rightSplitter_->addWidget(editView_);
    rightSplitter_->addWidget(treePane_);
    rightSplitter_->setStretchFactor(0, 1);
    rightSplitter_->setStretchFactor(1, 2);
    // No pane is squeezed away: each keeps its readable minimum.
    mainSplitter_->setChildrenCollapsible(false);
    rightSplitter_->setChildrenCollapsible(false);
    setCentralWidget(mainSplitter_);
    // After any drag of either splitter, resizeEvent stops resetting the proportions.
    const auto moved = [this] { userMovedSplitter_ = true; };
    connect(mainSplitter_, &QSplitter::splitterMoved, this, moved);
    connect(rightSplitter_, &QSplitter::splitterMoved, this, moved);

    // The shell table is the first provider, and later ones are inserted in front, so it is asked
    // last.
    shellCommands_ = std::make_unique<ShellCommands>(*this);
    providers_.push_back(shellCommands_.get());

    buildMenus();
    buildToolBars();
    buildStatusBar();
    restoreToolBarState();
    connectDocument();
    editView_->setEditFont(settings_.fonts().edit.toQFont());
    connect(&settings_, &app_ui::ViewSettings::fontsChanged, this,
            [this](const app_ui::FontSettings& fonts) { editView_->setEditFont(fonts.edit.toQFont()); });
    connect(&settings_, &app_ui::ViewSettings::optionsChanged, this, [this] { requestCommandRefresh(); });
    // A change of tree selection is treated like a command: typed text goes into the record before
    // the tree moves.
    connect(treePane_, &record_ui::TreePane::selectionAboutToChange, this, &MainWindow::aboutToRunCommand);
    hotKey_ = std::make_unique<GlobalHotKey>(this);
    // Shift+Z toggles the window from anywhere; hotKeyRegistered reports whether registration
    // worked.
    hotKey_->registerShiftZ();
    connect(hotKey_.get(), &GlobalHotKey::activated, this, &MainWindow::toggleShownByHotKey);
    // Size and position are set before the first refresh; the final layout follows on resize.
    applyInitialSize();
    refreshCommands();
}

MainWindow::~MainWindow() = default;

// The first action made for an id goes into actions_; later ones get the "_2" object name and are
// kept only in allActions_. Every copy calls dispatchCommand and is refreshed alike, so duplicates
// always behave the same.
QAction* MainWindow::makeAction(int id, const QString& text) {
    auto* action = new QAction(text, this);
    action->setObjectName(actions_.contains(id) ? base_ui::commandObjectName(id) + "_2" : base_ui::commandObjectName(id));
    action->setProperty("commandId", id);
    action->setIcon(base_ui::commandIcon(id));
    action->setCheckable(isCheckable(id));
    setActionText(action, text);
    connect(action, &QAction::triggered, this, [this, id] { dispatchCommand(id); });
    if (!actions_.contains(id)) actions_.insert(id, action);
    allActions_.append(action);
    return action;
}

// Each menu refreshes the commands just before it opens, so its items show the current state; a
// zero id is a separator.
void MainWindow::buildMenus() {
    for (const auto& popup : base_ui::mainMenu()) {
        QMenu* menu = menuBar()->addMenu(base_ui::translatedMenuText(popup.title));
        menu->setProperty(kSourceTextProperty, QByteArray(popup.title));
        menu->setObjectName(QStringLiteral("menu_%1").arg(base_ui::plainCommandText(popup.title)));
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::refreshCommands);
        for (const auto& item : popup.items) {
            if (!item.id) {
                menu->addSeparator();
                continue;
            }
            // The first recent-file item becomes an empty submenu that buildRecentMenu fills.
            if (item.id == kRecentFile1) {
                recentMenu_ = menu->addMenu(base_ui::menuLabel(item.text));
                recentMenu_->setProperty(kSourceTextProperty, QByteArray(item.text));
                recentMenu_->setObjectName("menu_RecentFile");
                continue;
            }
            QAction* action = makeAction(item.id, base_ui::menuLabel(item.text));
            action->setProperty(kSourceTextProperty, QByteArray(item.text));
            menu->addAction(action);
        }
    }
    // Actions for all recent slots are made here but placed only by buildRecentMenu.
    for (int i = 0; i < app_ui::RecentFiles::kMax; ++i) makeAction(kRecentFile1 + i, QString());
    // Commands that are in no menu are added to the window itself so their keys work; ids that
    // already have an action are skipped.
    for (const auto& item : base_ui::extraCommands()) {
        if (actions_.contains(item.id)) continue;
        QAction* action = makeAction(item.id, base_ui::menuLabel(item.text));
        action->setProperty(kSourceTextProperty, QByteArray(item.text));
        addAction(action);
    }
    // Keys are added to the first action of their command; an action not yet in any menu or widget
    // is added to the window, since a shortcut fires only on an action that is placed somewhere.
    for (const auto& key : base_ui::accelerators()) {
        if (QAction* action = actions_.value(key.id)) {
            // A command may have several keys (Redo: Ctrl+Y and Ctrl+Shift+Z).
            QList<QKeySequence> keys = action->shortcuts();
            keys << QKeySequence(QString::fromLatin1(key.key));
            action->setShortcuts(keys);
            action->setShortcutContext(Qt::WindowShortcut);
            if (!action->associatedObjects().isEmpty()) continue;
            addAction(action);
        }
    }
    buildRecentMenu();
}

void MainWindow::buildRecentMenu() {
    // clear only takes the actions out of the menu; they belong to the window and are reused
    // below.
    recentMenu_->clear();
    const QStringList files = doc_.recentFiles();
    for (int i = 0; i < app_ui::RecentFiles::kMax; ++i) {
        QAction* action = actions_.value(kRecentFile1 + i);
        if (i >= files.size()) continue;
        // Slot i gets the mnemonic i+1 and the bare file name; the full path goes in the tooltip.
        // E.g. slot 0 reads "&1 game.sgf".
        action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName()));
        action->setToolTip(files[i]);
        recentMenu_->addAction(action);
    }
    // The submenu is greyed out when there are no recent files.
    recentMenu_->setEnabled(!files.isEmpty());
}

void MainWindow::buildToolBars() {
    for (const auto& def : base_ui::toolbarTable()) {
        QToolBar* bar = addToolBar(base_ui::translatedMenuText(def.title));
        bar->setProperty(kSourceTextProperty, QByteArray(def.title));
        bar->setObjectName(def.objectName);
        bar->setMovable(true);
        bar->setFloatable(true);
        bar->setAllowedAreas(Qt::AllToolBarAreas);
        bar->setIconSize(QSize(16, 16));
        for (int id : def.buttons) {
            if (!id) {
                bar->addSeparator();
                continue;
            }
            // Reusing the menu action lets a button share its enabled and checked state; a command
            // found in no menu gets a new action here.
            QAction* action = actions_.value(id);
            if (!action) action = makeAction(id, base_ui::commandText(id));
            bar->addAction(action);
        }
        toolBars_.append(bar);
    }
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("statusBar");
    areaPane_ = makePane(bar, "areaPane", 61677);
    territoryPane_ = makePane(bar, "territoryPane", 107);
    pathPane_ = makePane(bar, "pathPane", 131);
}

void MainWindow::setScoreTexts(const QString& area, const QString& territory) {
    areaPane_->setText(area);
    territoryPane_->setText(territory);
}

void MainWindow::connectDocument() {
    connect(&doc_, &CQuilvaneDoc::titleChanged, this, &QWidget::setWindowTitle);
    connect(&doc_, &CQuilvaneDoc::fileNameChanged, this,
            [this](const QString& path) { pathPane_->setText(QDir::toNativeSeparators(path)); });
    connect(&doc_, &CQuilvaneDoc::recentFilesChanged, this, [this] { buildRecentMenu(); });
    connect(&doc_, &CQuilvaneDoc::modifiedChanged, this, [this] { requestCommandRefresh(); });
}

// The splitter sizes are saved first and set again so the new board takes the old board's width;
// the old widget is deleted later, after Qt is done with it.
void MainWindow::setBoardWidget(QWidget* board) {
    const QList<int> sizes = mainSplitter_->sizes();
    board->setObjectName("boardArea");
    mainSplitter_->replaceWidget(0, board);
    boardArea_->deleteLater();
    boardArea_ = board;
    mainSplitter_->setSizes(sizes);
}

// ---- commands ---------------------------------------------------------------

void MainWindow::addCommandProvider(CommandStateProvider* provider) {
    // Inserted in front: a later provider is asked before earlier ones and can take over their
    // commands.
    providers_.insert(providers_.begin(), provider);
    requestCommandRefresh();
}

void MainWindow::removeCommandProvider(CommandStateProvider* provider) {
    // Removes every occurrence of the provider, then schedules a refresh so its commands show
    // their new state.
    std::erase(providers_, provider);
    requestCommandRefresh();
}

// The first provider that knows the id decides; if none does, the default CommandState is
// returned.
CommandState MainWindow::commandState(int id) const {
    for (const auto* provider : providers_) {
        if (auto state = provider->commandState(id)) return *state;
    }
    return {};
}

// A command that is disabled at trigger time, for example through a shortcut whose state changed
// since the last refresh, is not run; the refresh brings the display back in line.
void MainWindow::dispatchCommand(int id) {
    // Text typed since the last timer tick belongs to the record before any
    // command (New, Open, Save ...) looks at it.
    emit aboutToRunCommand();
    if (!commandState(id).enabled) {
        refreshCommands();
        return;
    }
    // The first provider that accepts the command ends the loop.
    for (auto* provider : providers_) {
        if (provider->executeCommand(id)) break;
    }
    refreshCommands();
}

// The flag is cleared first, so a request made during this refresh schedules a new one rather than
// being lost.
void MainWindow::refreshCommands() {
    refreshPending_ = false;
    for (QAction* action : std::as_const(allActions_)) {
        const CommandState state = commandState(action->property("commandId").toInt());
        action->setEnabled(state.enabled);
        if (action->isCheckable()) action->setChecked(state.checked);
        // A provider can also change an item's text; an empty text keeps the current one.
        if (!state.text.empty()) action->setText(base_ui::fromUtf8(state.text));
    }
    treePane_->refreshButtons();
    emit commandsRefreshed();
}

void MainWindow::requestCommandRefresh() {
    // Many requests within one event loop turn give a single refresh, e.g. three signals in one
    // handler mean one pass over the actions.
    if (refreshPending_) return;
    refreshPending_ = true;
    QTimer::singleShot(0, this, &MainWindow::refreshCommands);
}

// ---- settings -----------------------------------------------------------------

void MainWindow::chooseFont(int which) {
    app_ui::FontSettings fonts = settings_.fonts();
    // A copy of the fonts is edited through the pointer; only the chosen one changes, and its face
    // is kept when the dialog's font is read back.
    app_ui::FontDescription* target = which == 0 ? &fonts.edit : which == 1 ? &fonts.stone : &fonts.print;
    QFontDialog dialog(target->toQFont(), this);
    dialog.setOption(QFontDialog::ScalableFonts);
    if (dialogs_.runDialog(dialog) != QDialog::Accepted) return;
    *target = app_ui::FontDescription::fromQFont(dialog.selectedFont(), target->face);
    settings_.setFonts(fonts);
}

void MainWindow::showOtherSetting() {
    OtherSettingDialog dialog(settings_.options(), &prompt_, this);
    if (dialogs_.runDialog(dialog) != QDialog::Accepted) return;
    settings_.setOptions(dialog.options());
}

void MainWindow::showAutoplayInterval() {
    // Only the autoplay interval is changed; the other options are read fresh after the dialog
    // closes.
    AutoplayIntervalDialog dialog(settings_.options().autoplayInterval, this);
    if (dialogs_.runDialog(dialog) != QDialog::Accepted) return;
    app_ui::ViewOptions options = settings_.options();
    options.autoplayInterval = dialog.interval();
    settings_.setOptions(options);
}

void MainWindow::showFileAssociations() {
    FileAssociationsDialog dialog(associatedExtensions(app_ui::xdgDataHome().toStdString()), this);
    if (dialogs_.runDialog(dialog) != QDialog::Accepted) return;
    // A failed change shows its reason in a message; success shows nothing.
    const Status applied = applyFileAssociations(dialog.chosen());
    if (!applied) prompt_.message(tr("File Associations").toStdString(), applied.reason());
}

void MainWindow::showGameInformation() {
    GameInfo info = editor_.currentGameInfo();
    record_ui::GameInfoDialog dialog(
        info, [this](const std::string& bytes) { return doc_.decode(bytes); },
        [this](const QString& text) { return doc_.encode(text); }, this);
    if (dialogs_.runDialog(dialog) != QDialog::Accepted) return;
    // The info is stored in the editor first, then the title is read back from the document.
    editor_.setCurrentGameInfo(info);
    setWindowTitle(doc_.windowTitle());
}

// "Board Size": a new record on a board of the chosen size.
void MainWindow::chooseBoardSize() {
    board_ui::BoardSizeDialog dialog(editor_.position().boardSize(), this);
    if (dialogs_.runDialog(dialog) != QDialog::Accepted) return;
    const int size = dialog.boardSize();
    // Sizes outside 2 to 29 are ignored; e.g. 13 starts a new record on a 13 by 13 board.
    if (size >= 2 && size <= 29) doc_.newRecord(size);
}

// One help window for the whole session, closed with the main window.
void MainWindow::showHelp() {
    // An existing help window is reused; a new one is a child of this window and closes when the
    // window emits closed.
    auto* help = findChild<HelpWindow*>();
    if (!help) {
        help = new HelpWindow(app_ui::resourcePath("manual/index.html"), dialogs_, this);
        connect(this, &MainWindow::closed, help, &QWidget::close);
    }
    help->present();
}

void MainWindow::showAbout() {
    QMessageBox box(QMessageBox::NoIcon, tr("About VanteloKifuStudio"),
                    QStringLiteral("<h3>%1</h3><p>%2</p><p><a href=\"%3\">%4</a></p>")
                        .arg(applicationTitle(),
                             tr("Replay, study and annotate Go game records."),
                             QUrl::fromLocalFile(app_ui::resourcePath("manual/index.html")).toString(),
                             tr("User manual")),
                    QMessageBox::Ok, this);
    box.setObjectName("aboutBox");
    box.setIconPixmap(base_ui::applicationIcon().pixmap(64, 64));
    box.setTextFormat(Qt::RichText);
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The manual opens in the help window, not on the desktop.
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (!label->text().contains(QLatin1String("<a "))) continue;
        label->setOpenExternalLinks(false);
        connect(label, &QLabel::linkActivated, &box, [this, &box] {
            box.accept();
            showHelp();
        });
    }
    dialogs_.runDialog(box);
}

// ---- full screen ----------------------------------------------------------------

void MainWindow::toggleFullScreen() {
    // Nothing happens while minimised. wasMaximized_ holds the state before full screen so leaving
    // it returns there.
    if (isMinimized()) return;
    if (!fullScreen_) {
        wasMaximized_ = isMaximized();
        fullScreen_ = true;
        showFullScreen();
    } else {
        fullScreen_ = false;
        if (wasMaximized_) showMaximized();
        else showNormal();
    }
    // The state is saved in the options so restoreFullScreen can enter full screen again on the
    // next start.
    app_ui::ViewOptions options = settings_.options();
    options.fullScreen = fullScreen_;
    settings_.setOptions(options);
}

void MainWindow::toggleShownByHotKey() {
    // A visible window is hidden; a hidden or minimised one comes back full screen or maximised
    // and in front.
    if (isVisible() && !isMinimized()) {
        hide();
        return;
    }
    if (fullScreen_) showFullScreen();
    else showMaximized();
    raise();
    activateWindow();
}

bool MainWindow::hotKeyRegistered() const { return hotKey_->isRegistered(); }

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A change of window state (e.g. full screen) updates the full screen check mark.
    if (event->type() == QEvent::WindowStateChange) requestCommandRefresh();
    if (event->type() == QEvent::LanguageChange) retranslateUi();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    const QWidget* focus = QApplication::focusWidget();
    // The variation tree has seen the key already when it has the focus.
    const bool boardMayTake = !isTextField(focus) && focus != treePane_->treeView();
    if (boardMayTake && keyHandler_ && keyHandler_->handleKey(event)) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---- start-up and closing --------------------------------------------------------

void MainWindow::restoreFullScreen() {
    // Does nothing if the option is off or full screen is already on; wasMaximized_ is set so
    // leaving full screen gives a maximised window.
    if (!settings_.options().fullScreen || fullScreen_) return;
    wasMaximized_ = true;
    fullScreen_ = true;
    showFullScreen();
}

void MainWindow::saveToolBarState() {
    auto settings = app_ui::openSettings();
    settings->setValue(kToolBarStateKey, saveState(kToolBarStateVersion));
    settings->sync();
}

void MainWindow::restoreToolBarState() {
    auto settings = app_ui::openSettings();
    const QByteArray state = settings->value(kToolBarStateKey).toByteArray();
    // A missing or empty entry leaves the default toolbar layout.
    if (!state.isEmpty()) restoreState(state, kToolBarStateVersion);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The toolbar layout is saved even when the close is then cancelled; typed text goes into the
    // record before saveModified decides.
    saveToolBarState();
    emit aboutToRunCommand();
    // false (the user cancelled or saving failed) keeps the window open and emits no closed.
    if (!doc_.saveModified()) {
        event->ignore();
        return;
    }
    emit closed();
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags that carry URLs are accepted; other drops are refused at the start.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    openDroppedUrls(event->mimeData()->urls());
    event->acceptProposedAction();
}

void MainWindow::openDroppedUrls(const QList<QUrl>& urls) {
    emit aboutToRunCommand();
    for (const QUrl& url : urls) {
        // The URL's bytes, not its decoded text: a name need not be UTF-8.
        if (url.isLocalFile())
            doc_.openByPath(base_ui::fromPath(
                QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString()));
    }
}

// ---- layout -----------------------------------------------------------------------------

// 1200 x 800 where the screen has room for it, else nine tenths of the
// screen's free area; centred on the screen.
void MainWindow::applyInitialSize() {
    // The window may have no screen before it is shown; then the primary screen is used, and with
    // no screen at all a fixed 1200 by 800.
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown) {
        resize(1200, 800);
        return;
    }
    const QRect free = shown->availableGeometry();
    // E.g. a free area of 1280 by 720 gives min(1200, 1152) by min(800, 648) = 1152 by 648; on
    // 1920 by 1040 it stays 1200 by 800.
    const QSize size(std::min(1200, free.width() * 9 / 10), std::min(800, free.height() * 9 / 10));
    resize(size);
    move(free.center() - QPoint(size.width() / 2, size.height() / 2));
}

// Until the user drags a splitter, every resize keeps the initial layout.
void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!userMovedSplitter_) applyInitialProportions();
}

// The board takes four fifths of the width (the right column no less than
// its readable minimum); the tree pane two thirds of the right column's
// height (the tree needs the room), the edit view the rest.
void MainWindow::applyInitialProportions() {
    // The layout is activated first so the splitter widths and heights reflect the new size.
    if (auto* layout = this->layout()) layout->activate();
    const int width = mainSplitter_->width();
    const int height = mainSplitter_->height();
    // E.g. a width of 1000 gives 800 and 200; a height of 900 gives 300 for the edit view and 600
    // for the tree.
    mainSplitter_->setSizes({width * 4 / 5, width - width * 4 / 5});
    rightSplitter_->setSizes({height - height * 2 / 3, height * 2 / 3});
}

}  // namespace vanto::shell
