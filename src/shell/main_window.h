#pragma once
// The main window (CMainFrame): the board area on the left (four fifths of
// the width) and on the right the edit view above the variation-tree pane
// (two thirds of the height); the menu, six toolbars and the status bar
// around them. Every menu item, toolbar button, key and pane button is a
// command number; commands go to the first provider in the chain that owns
// them, and one function (refreshCommands) asks the chain for the enabled
// and checked state of every command.
//
// The window does not know the board: whoever builds it puts the board's
// widget in, adds the board to the command chain and hands it the keys.

#include <QHash>
#include <QMainWindow>
#include <QUrl>
#include <memory>
#include <vector>

#include "base/command_state.h"
#include "base/ui/command_host.h"

namespace vanto::base_ui {
class TextLine;
}
class QSplitter;
class QToolBar;

namespace vanto {
class BoardEditor;
class UserPrompt;
}
namespace vanto::app_ui {
class ViewSettings;
}
namespace vanto::base_ui {
class DialogHost;
class KeyHandler;
}
namespace vanto::record_ui {
class TreePane;
}

namespace vanto::shell {

class CQuilvaneDoc;
class EditView;
class GlobalHotKey;
class MusicPlayer;

class MainWindow : public QMainWindow, public base_ui::CommandHost {
    Q_OBJECT
public:
    // What the window works with; all of them outlive it.
    struct Parts {
        BoardEditor& editor;
        CQuilvaneDoc& document;
        app_ui::ViewSettings& settings;
        UserPrompt& prompt;
        base_ui::DialogHost& dialogs;
    };
    explicit MainWindow(const Parts& parts, QWidget* parent = nullptr);
    ~MainWindow() override;

    // --- panes -----------------------------------------------------------
    QWidget* boardArea() const { return boardArea_; }
    void setBoardWidget(QWidget* board);
    // Keys that reach the window with no text field focused go here.
    void setBoardKeyHandler(base_ui::KeyHandler* handler) { keyHandler_ = handler; }
    EditView* editView() const { return editView_; }
    record_ui::TreePane* treePane() const { return treePane_; }
    QSplitter* mainSplitter() const { return mainSplitter_; }
    QSplitter* rightSplitter() const { return rightSplitter_; }
    CQuilvaneDoc& document() { return doc_; }

    static QString applicationTitle();
    // Files dropped on the window open one after the other; other URLs are ignored.
    void openDroppedUrls(const QList<QUrl>& urls);

    // --- commands --------------------------------------------------------
    // Providers added later are asked first.
    void addCommandProvider(CommandStateProvider* provider);
    void removeCommandProvider(CommandStateProvider* provider);
    CommandState commandState(int id) const override;
    void dispatchCommand(int id) override;
    // The one place that enables and checks menu items and toolbar buttons.
    void refreshCommands();
    // Coalesces many requests into one refresh on the next event loop turn.
    void requestCommandRefresh() override;
    QAction* commandAction(int id) const override { return actions_.value(id); }
    QList<QToolBar*> toolBars() const { return toolBars_; }

    // --- status bar ------------------------------------------------------
    void setScoreTexts(const QString& area, const QString& territory);
    base_ui::TextLine* pathPane() const { return pathPane_; }

    // Shift+Z anywhere on the desktop (X11 only): hides a visible window,
    // shows a hidden one maximised and in front.
    void toggleShownByHotKey();
    bool hotKeyRegistered() const;

    // Builds the menu, toolbar and status texts again in the current
    // language; runs by itself on a change of language.
    void retranslateUi();

    bool fullScreenMode() const { return fullScreen_; }
    void toggleFullScreen();
    // Enters full screen when it was left on at the last end.
    void restoreFullScreen();

signals:
    // Before a command runs or the window closes: text typed into the panes
    // belongs to the record first.
    void aboutToRunCommand();
    // The user closed the window and the record was saved or given up.
    void closed();
    // A try-play window placed or stepped to a stone (the stone sound).
    void tryPlayStoneSound();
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
    // Menus, toolbars and actions keep their untranslated table text here.
    static const char* const kSourceTextProperty;
    static void setActionText(QAction* action, const QString& text);
    void connectDocument();
    void saveToolBarState();
    void restoreToolBarState();
    void showGameInformation();
    void showOtherSetting();
    void showAutoplayInterval();
    void showFileAssociations();
    // The record tools and the music (main_window_tools.cpp).
    void showBatchConvert();
    void showSplitSgf();
    void showUniteSgf();
    // "Try Play in New &Window": a modeless window from the shown position.
    void showTryPlay();
    void selectMusic();
    MusicPlayer& music();
    void chooseBoardSize();
    void chooseFont(int which);
    void showHelp();
    void showAbout();

    BoardEditor& editor_;
    CQuilvaneDoc& doc_;
    app_ui::ViewSettings& settings_;
    UserPrompt& prompt_;
    base_ui::DialogHost& dialogs_;
    base_ui::KeyHandler* keyHandler_ = nullptr;

    QSplitter* mainSplitter_ = nullptr;
    QSplitter* rightSplitter_ = nullptr;
    QWidget* boardArea_ = nullptr;
    EditView* editView_ = nullptr;
    record_ui::TreePane* treePane_ = nullptr;
    base_ui::TextLine* areaPane_ = nullptr;
    base_ui::TextLine* territoryPane_ = nullptr;
    base_ui::TextLine* pathPane_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    bool userMovedSplitter_ = false;
    bool fullScreen_ = false;
    bool wasMaximized_ = false;
    bool refreshPending_ = false;

    QHash<int, QAction*> actions_;       // the first action of each command
    QList<QAction*> allActions_;         // every command action (ids may repeat)
    QList<QToolBar*> toolBars_;
    std::vector<CommandStateProvider*> providers_;
    std::unique_ptr<ShellCommands> shellCommands_;
    std::unique_ptr<GlobalHotKey> hotKey_;
    MusicPlayer* music_ = nullptr;
};

}  // namespace vanto::shell
