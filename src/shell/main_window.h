#pragma once
// The main window (CMainFrame): the board area on the left (four fifths of
// the width) and on the right the edit view (three fifths of the height)
// above the variation-tree pane; the menu, six toolbars and the status bar
// around them. Every menu item, toolbar button, key and pane button is a
// command number; commands go to the first provider in the chain that owns
// them, and one function (refreshCommands) asks the chain for the enabled
// and checked state of every command.

#include <QHash>
#include <QMainWindow>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

#include "app/ui/app_settings.h"
#include "base/command_state.h"
#include "shell/view_timer.h"
#include "app/command_line.h"

class QDialog;
class QLabel;
class QSplitter;
class QToolBar;

namespace vanto::record_ui {
class TreePane;
}
namespace vanto::board_ui {
class BoardController;
}

namespace vanto::shell {

using record_ui::TreePane;
using board_ui::BoardController;

class CQuilvaneDoc;
class EditView;
class Prompt;
class RecordIo;
class SoundPlayer;
class Autosave;
class GlobalHotKey;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // --- panes -----------------------------------------------------------
    QWidget* boardArea() const { return boardArea_; }
    void setBoardWidget(QWidget* board);
    EditView* editView() const { return editView_; }
    TreePane* treePane() const { return treePane_; }
    QSplitter* mainSplitter() const { return mainSplitter_; }
    QSplitter* rightSplitter() const { return rightSplitter_; }
    CQuilvaneDoc& document() { return *doc_; }
    SoundPlayer& sounds() { return *sounds_; }
    ViewTimer& viewTimer() { return *timer_; }
    Autosave& autosave() { return *autosave_; }

    static QString applicationTitle();
    // Files dropped on the window open one after the other; other URLs are ignored.
    void openDroppedUrls(const QList<QUrl>& urls);

    // --- commands --------------------------------------------------------
    // Providers added later are asked first.
    void addCommandProvider(CommandStateProvider* provider);
    void removeCommandProvider(CommandStateProvider* provider);
    CommandState commandState(int id) const;
    void dispatchCommand(int id);
    // The one place that enables and checks menu items and toolbar buttons.
    void refreshCommands();
    // Coalesces many requests into one refresh on the next event loop turn.
    void requestCommandRefresh();
    QAction* commandAction(int id) const { return actions_.value(id); }
    QList<QToolBar*> toolBars() const { return toolBars_; }

    // --- comment pane and sounds -----------------------------------------
    // Shows the item's comment (the root shows the game comment). A changed
    // text of the item shown before is written back first.
    void showComment(unsigned item);
    // Stores the pane's text as the comment of the item it shows, when it
    // changed; not for variation items, the root, or a game item while the
    // show-variation mode is on. The 100 ms timer calls this.
    void writeBackComment();
    // The timer's write-back steps at once (node name, then comment): before
    // any command or input moves away from the shown item.
    void writeBackPanes();
    // Shows a text that belongs to no item (the counting result); it is
    // never written back into the record.
    void showTransientText(const QString& text);
    std::function<bool()> showVariationMode;     // the editor's flag
    // After a rebuild: the move, capture or variation sound.
    void playMoveSound(unsigned item, bool captured);

    // --- status bar ------------------------------------------------------
    void setAreaText(const QString& text);
    void setTerritoryText(const QString& text);
    QLabel* pathPane() const { return pathPane_; }

    // --- settings ----------------------------------------------------------
    const app_ui::ViewOptions& viewOptions() const { return options_; }
    void setViewOptions(const app_ui::ViewOptions& options);   // stores and announces
    const app_ui::FontSettings& fonts() const { return fonts_; }
    void setFonts(const app_ui::FontSettings& fonts);

    // Automatic play's tick counter (the interval dialog restarts it).
    AutoPlayClock& autoPlayClock() { return autoPlayClock_; }

    // Shift+Z anywhere on the desktop (X11 only): hides a visible window,
    // shows a hidden one maximised and in front.
    void toggleShownByHotKey();
    bool hotKeyRegistered() const;

    bool fullScreenMode() const { return fullScreen_; }
    void toggleFullScreen();

    // --- start-up ------------------------------------------------------------
    // After show(): offers a crashed session's record, opens the command
    // line's record, enters full screen when it was left on.
    void startUp(const StartRequest& request);

    BoardController& board() { return *board_; }
    // The board's place in the command chain.
    CommandStateProvider* boardCommandProvider() const;

    // --- hooks for tests and for parts not in the shell ---------------------
    void setPrompt(Prompt* prompt);              // nullptr: message boxes again
    Prompt& prompt();
    void setRecordIo(RecordIo* io);              // nullptr: the built-in one
    RecordIo& recordIo();
    std::function<int(QDialog&)> runDialog;      // default: exec()
    std::function<bool(const QUrl&)> openUrl;    // default: the desktop's browser

signals:
    void viewOptionsChanged(const app_ui::ViewOptions& options);
    void fontsChanged(const app_ui::FontSettings& fonts);
    // The tree pane picked an item: the board shows that position.
    void itemSelected(unsigned item);
    // refreshCommands has run: other command surfaces follow.
    void commandsRefreshed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Keys nobody took on their way up: to the board, unless a text field
    // has the focus (its keys belong to it).
    void keyPressEvent(QKeyEvent* event) override;

private:
    class ShellCommands;

    void applyInitialProportions();
    void applyInitialSize();
    void buildMenus();
    void buildToolBars();
    void buildStatusBar();
    void buildRecentMenu();
    QAction* makeAction(int id, const QString& text);
    void connectDocument();
    void saveToolBarState();
    void restoreToolBarState();
    void showGameInformation();
    void showOtherSetting();
    void showAutoplayInterval();
    void showFileAssociations();
    void chooseFont(int which);
    void showHelp();
    void showAbout();
    void onRecordReplaced();

    QSplitter* mainSplitter_ = nullptr;
    QSplitter* rightSplitter_ = nullptr;
    QWidget* boardArea_ = nullptr;
    EditView* editView_ = nullptr;
    TreePane* treePane_ = nullptr;
    QLabel* areaPane_ = nullptr;
    QLabel* territoryPane_ = nullptr;
    QLabel* pathPane_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    bool userMovedSplitter_ = false;
    bool fullScreen_ = false;
    bool wasMaximized_ = false;
    bool refreshPending_ = false;
    unsigned commentItem_ = 0;
    QString shownComment_;
    AutoPlayClock autoPlayClock_;

    QHash<int, QAction*> actions_;       // the first action of each command
    QList<QAction*> allActions_;         // every command action (ids may repeat)
    QList<QToolBar*> toolBars_;
    std::vector<CommandStateProvider*> providers_;
    std::unique_ptr<ShellCommands> shellCommands_;

    app_ui::ViewOptions options_;
    app_ui::FontSettings fonts_;
    std::unique_ptr<Prompt> dialogPrompt_;
    Prompt* prompt_ = nullptr;
    std::unique_ptr<RecordIo> ownRecordIo_;
    RecordIo* recordIo_ = nullptr;
    std::unique_ptr<CQuilvaneDoc> doc_;
    std::unique_ptr<SoundPlayer> sounds_;
    std::unique_ptr<ViewTimer> timer_;
    std::unique_ptr<Autosave> autosave_;
    std::unique_ptr<GlobalHotKey> hotKey_;
    BoardController* board_ = nullptr;
};

}  // namespace vanto::shell
