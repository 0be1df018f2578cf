/*
 * Drives the main window through a test frame that supplies scripted prompt answers and a dialog
 * handler, and checks its layout, menus, toolbars, command states, comment write-back and stored
 * settings. Each test builds a fresh Frame, and init clears the settings store before every test,
 * so each case starts from defaults. Persistence tests destroy a first frame in an inner scope and
 * read the state back through a second frame or through openSettings. Commands reach handlers from
 * actions, pane buttons and dispatchCommand through one provider chain, and FakeEditor joins that
 * chain in place of the board. Dialog tests set onDialog to a lambda that edits the dialog and
 * returns the result code the window then acts on.
 */
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QScreen>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeView>
#include "app/desktop_integration.h"
#include "app/ui/app_paths.h"
#include "app/ui/app_settings.h"
#include "app/ui/view_settings.h"
#include "base/command_ids.h"
#include "base/ui/command_table.h"
#include "base/ui/text_line.h"
#include "board/ui/board_controller.h"
#include "board/ui/record_text_panes.h"
#include "record/ui/game_info_dialog.h"
#include "record/ui/tree_pane.h"
#include "record/ui/variation_tree_model.h"
#include "record/variation_tree.h"
#include "shell/app_frame.h"
#include "shell/app_window.h"
#include "shell/autoplay_interval_dialog.h"
#include "shell/edit_view.h"
#include "shell/file_associations_dialog.h"
#include "shell/main_window.h"
#include "shell/other_setting_dialog.h"
#include "shell/quilvane_doc.h"
#include "shell/shell_fakes.h"
#include "shell/view_timer.h"

using namespace vanto;
using namespace vanto::shell;
using namespace vanto::record_ui;
using namespace vanto::app_ui;

namespace {

// The program's window with scripted answers and dialogs.
using Frame = test::AppFrame;

// Owns two commands: "Next Move" (enabled) and "Show Variation Mode" (checked).
class FakeEditor : public CommandStateProvider {
public:
    // Checked state reported for the variation-mode command. It starts true, so the first refresh
    // shows the action checked, and each successful execution flips it.
    bool showVariation = true;
    // Ids in the order executeCommand accepted them. Tests compare this list to tell whether a
    // dispatch reached this provider or was stopped before it.
    QList<int> executed;
    // Answers only for its two ids. Returning nullopt for any other id marks the command as not
    // owned here. The test reads the pair as enabled, then checked.
    std::optional<CommandState> commandState(int id) const override {
        if (id == cmd::kNextMove) return CommandState{true, false};
        if (id == cmd::kShowVariationMode) return CommandState{true, showVariation};
        return std::nullopt;
    }
    bool executeCommand(int id) override {
        // Refuses any id it has no state for and returns false, so an unknown command leaves
        // executed unchanged.
        if (!commandState(id)) return false;
        executed << id;
        // This toggle is why the action reads unchecked after it is triggered in the chain test.
        if (id == cmd::kShowVariationMode) showVariation = !showVariation;
        return true;
    }
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once for the whole suite, before the per-test clearing in init.
    void initTestCase() { test::isolateSettings("main_window"); }
    // Runs before every test, so no state carries between tests. Tests that check persistence keep
    // both of their frames inside one test.
    void init() { test::clearSettings(); }

    void opensWithThreePanes() {
        Frame frame;
        MainWindow& window = frame.window;
        window.resize(1000, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowTitle(), QStringLiteral("VanteloKifuStudio 8.74"));
        QVERIFY(window.findChild<QWidget*>("boardArea"));
        QVERIFY(window.findChild<QPlainTextEdit*>("commentEdit"));
        auto* tabs = window.findChild<QTabWidget*>("treePane");
        QVERIFY(tabs);
        // There are four tabs, but only the first and third titles are pinned here.
        QCOMPARE(tabs->count(), 4);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Current Game"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Control Pannel"));

        // Board four fifths of the width, as far as the right-hand column
        // keeps its readable width; in that column the tree pane two thirds
        // of the height, the comment pane above it the rest.
        const auto across = window.mainSplitter()->sizes();
        // The main splitter holds only the board and the right-hand column.
        QCOMPARE(across.size(), 2);
        const int width = across[0] + across[1];
        const int rightMinimum = window.rightSplitter()->minimumSizeHint().width();
        // The expected right width is the larger of a fifth of the total and the column's minimum
        // hint. For example, a total of 990 gives 198, but a minimum hint of 260 would win. The
        // 2-pixel tolerance absorbs rounding.
        QVERIFY2(qAbs(across[1] - std::max(width / 5, rightMinimum)) <= 2,
                 qPrintable(QStringLiteral("%1 of %2").arg(across[1]).arg(width)));
        // At this wider size the column minimum no longer wins, so the board reaches four fifths.
        // A 1400-pixel splitter gives the board about 1120.
        window.resize(1400, 900);
        QTRY_COMPARE(window.size(), QSize(1400, 900));
        // The share is taken against the splitter's full width, which includes the handle. The
        // 0.02 tolerance covers that.
        const double boardShare = double(window.mainSplitter()->sizes()[0]) / window.mainSplitter()->width();
        QVERIFY2(qAbs(boardShare - 0.8) < 0.02, qPrintable(QString::number(boardShare)));
        QSplitter* column = window.rightSplitter();
        QCOMPARE(column->widget(0), window.editView());
        QCOMPARE(column->widget(1), window.treePane());
        // Share of the lower widget, the tree pane, over both widgets. A 600-pixel column split
        // 200/400 gives 2/3.
        const auto treeShare = [column] {
            const QList<int> down = column->sizes();
            return double(down[1]) / (down[0] + down[1]);
        };
        QVERIFY2(qAbs(treeShare() - 2.0 / 3) < 0.02, qPrintable(QString::number(treeShare())));
        QVERIFY(window.treePane()->height() > window.editView()->height());
        // The share holds through resizes...
        window.resize(1200, 950);
        // QTRY waits for the resize to be applied before the share is read.
        QTRY_COMPARE(window.size(), QSize(1200, 950));
        QVERIFY2(qAbs(treeShare() - 2.0 / 3) < 0.02, qPrintable(QString::number(treeShare())));
        // ... until the user moves the split, which then stays.
        const int total = column->sizes()[0] + column->sizes()[1];
        // setSizes by itself does not emit splitterMoved, so the test emits it by hand to make the
        // window treat the new split as the user's.
        column->setSizes({total / 2, total - total / 2});
        emit column->splitterMoved(total / 2, 1);
        window.resize(1000, 800);
        QTRY_COMPARE(window.size(), QSize(1000, 800));
        // The split is now half and half, and it must survive the resize rather than snap back to
        // 2/3. The looser 0.03 tolerance covers rescaling.
        QVERIFY2(qAbs(treeShare() - 0.5) < 0.03, qPrintable(QString::number(treeShare())));
    }

    // The right-hand column as a player meets it: the variation tree has
    // most of the tab's height and keeps it through resizes until the user
    // drags the splitter; the command buttons stay small; every button of
    // the pane below the board has a picture; the window fits the screen.
    void rightColumnGivesTheTreeRoom() {
        Frame frame;
        MainWindow& window = frame.window;
        // The default size, read before show, must fit the screen's available area.
        const QRect free = window.screen()->availableGeometry();
        QVERIFY(window.width() <= free.width() && window.height() <= free.height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TreePane* pane = window.treePane();
        QSplitter* split = pane->treeSplitter();
        // This share is of the first widget, the tree view, inside the tab's own splitter. It
        // differs from the column share above.
        const auto treeShare = [&] {
            const QList<int> sizes = split->sizes();
            return double(sizes[0]) / (sizes[0] + sizes[1]);
        };
        // The third size is smaller than the first, so the 0.75 share must be restored on
        // shrinking as well as on growing.
        for (const QSize size : {QSize(1000, 800), QSize(1300, 1000), QSize(900, 700)}) {
            window.resize(size);
            QTRY_VERIFY2(qAbs(treeShare() - 0.75) < 0.03, qPrintable(QString::number(treeShare())));
            QVERIFY(pane->treeView()->height() > 2 * pane->outlineView()->height());
            QVERIFY(pane->buttonPanel()->height() < pane->treeView()->height());
            // The button panel is capped at four rows of text height plus 8 pixels each. With
            // 16-pixel lines that is at most 96 pixels.
            QVERIFY(pane->buttonPanel()->height() <= 4 * (pane->buttonPanel()->fontMetrics().height() + 8));
        }
        // A splitter the user dragged stays where it was put.
        split->setSizes({100, 100});
        // After a drag to 100/100 the share is 0.5. It must stay under 0.65 after the resize
        // instead of returning to 0.75.
        emit split->splitterMoved(100, 1);
        window.resize(1100, 900);
        QTRY_COMPARE(window.size(), QSize(1100, 900));
        QVERIFY2(treeShare() < 0.65, qPrintable(QString::number(treeShare())));

        // The buttons below the board show pictures, not letters.
        QWidget* buttonPane = window.findChild<QWidget*>("buttonPane");
        // The pane is found by object name anywhere under the window.
        QVERIFY(buttonPane);
        const QList<QToolButton*> buttons = buttonPane->findChildren<QToolButton*>();
        // A count above 30 keeps the icon loop from passing trivially on an empty or wrongly found
        // pane.
        QVERIFY(buttons.size() > 30);
        for (QToolButton* button : buttons) {
            // These two named buttons are left out of the picture check.
            if (button->objectName() == "buttonPaneClose" || button->objectName() == "buttonPaneMore")
                continue;
            QVERIFY2(!button->icon().isNull(), qPrintable(button->toolTip()));
        }
    }

    void menusToolbarsAndStatusBar() {
        Frame frame;
        MainWindow& window = frame.window;
        // Every menu command is an action named after its id.
        for (const auto& popup : base_ui::mainMenu()) {
            for (const auto& item : popup.items) {
                // Entries with id 0 are skipped. Of the recent-file commands, only the first id is
                // excluded here.
                if (item.id && item.id != cmd::kRecentFile1) {
                    QVERIFY2(window.findChild<QAction*>(base_ui::commandObjectName(item.id)), item.text);
                }
            }
        }
        // The count includes the Language menu.
        QCOMPARE(window.menuBar()->actions().size(), 13);  // Language included
        QCOMPARE(window.commandAction(cmd::kPreviousMove)->shortcut(), QKeySequence("F5"));
        QCOMPARE(window.commandAction(cmd::kDeleteNode)->shortcut(), QKeySequence("Ctrl+Del"));
        QCOMPARE(window.commandAction(cmd::kOpen)->text(), QStringLiteral("&Open..."));

        // Six toolbars docked on top in the table's order; every button has
        // its own picture and a tooltip.
        const auto bars = window.toolBars();
        // bars[i] is matched to titles[i], so the order returned by toolBars() must follow the
        // table's order.
        QCOMPARE(bars.size(), 6);
        const QStringList titles = {"Standard ToolBar", "Library Tool Bar", "Movement bar",
                                    "Mode bar", "Operating bar", "Labeling bar"};
        for (int i = 0; i < bars.size(); ++i) {
            QCOMPARE(bars[i]->windowTitle(), titles[i]);
            QCOMPARE(window.toolBarArea(bars[i]), Qt::TopToolBarArea);
            for (QAction* action : bars[i]->actions()) {
                if (action->isSeparator()) continue;
                QVERIFY2(!action->icon().isNull(), qPrintable(action->objectName()));
                QVERIFY2(!action->toolTip().isEmpty(), qPrintable(action->objectName()));
            }
        }
        // Fifteen actions means twelve buttons plus three separators, since separators count as
        // actions.
        QCOMPARE(bars[2]->actions().size(), 15);   // movement bar with its three separators

        // Each status pane is looked up by object name as a TextLine.
        for (const char* pane : {"areaPane", "territoryPane", "pathPane"}) {
            QVERIFY(window.statusBar()->findChild<base_ui::TextLine*>(pane));
        }
        // Only the first text, the area pane's, is read back.
        window.setScoreTexts("B 12  W 9", "B 10  W 8");
        QCOMPARE(window.statusBar()->findChild<base_ui::TextLine*>("areaPane")->text(),
                 QStringLiteral("B 12  W 9"));
    }

    void commandStateComesFromTheProviderChain() {
        Frame frame;
        MainWindow& window = frame.window;
        // The chain alone: without the board's editor.
        window.removeCommandProvider(static_cast<CommandStateProvider*>(&frame.app.board()));
        // refreshCommands recomputes every action's state from the current chain. Without it the
        // actions would keep the states computed while the board was still a provider.
        window.refreshCommands();
        QAction* next = window.commandAction(cmd::kNextMove);
        QAction* showVariation = window.commandAction(cmd::kShowVariationMode);
        // Unwired commands are disabled; the shell's own are enabled.
        QVERIFY(!next->isEnabled());
        // With the board gone, no provider owns these two, so they are disabled. Shell commands
        // such as New and Other Setting stay enabled.
        QVERIFY(!showVariation->isEnabled());
        QVERIFY(window.commandAction(cmd::kNew)->isEnabled());
        QVERIFY(window.commandAction(cmd::kOtherSetting)->isEnabled());

        // The fake lives on this stack frame, so it is removed from the chain before the test
        // returns.
        FakeEditor editor;
        window.addCommandProvider(&editor);
        window.refreshCommands();
        QVERIFY(next->isEnabled());
        QVERIFY(showVariation->isChecked());

        // The trigger dispatches to the fake, which flips showVariation. The action reads
        // unchecked afterwards without an explicit refresh.
        showVariation->trigger();
        QCOMPARE(editor.executed, QList<int>{cmd::kShowVariationMode});
        QVERIFY(!showVariation->isChecked());

        // A disabled command is not carried out.
        window.dispatchCommand(cmd::kLastMove);
        // Nothing in the chain owns kLastMove, so it is disabled and dispatch must not reach
        // executeCommand. executed keeps its single entry.
        QCOMPARE(editor.executed.size(), 1);

        // The pane's buttons follow the same states.
        auto* nextButton = window.treePane()->findChild<QToolButton*>(QStringLiteral("paneButton_%1").arg(cmd::kNextMove));
        // Pane buttons are named paneButton_ followed by the command's numeric id.
        auto* lastButton = window.treePane()->findChild<QToolButton*>(QStringLiteral("paneButton_%1").arg(cmd::kLastMove));
        QVERIFY(nextButton->isEnabled());
        QVERIFY(!lastButton->isEnabled());

        // The pane's buttons and keys go through the same chain.
        nextButton->click();
        // The click reaches the same fake as the action did, so it is appended to executed.
        QCOMPARE(editor.executed.last(), cmd::kNextMove);

        // After removal nothing answers for kNextMove, so the next refresh disables it again.
        window.removeCommandProvider(&editor);
        window.refreshCommands();
        QVERIFY(!next->isEnabled());
    }

    void titleShowsPlayersResultAndEvent() {
        Frame frame;
        MainWindow& window = frame.window;
        GameInfo& info = window.treePane()->tree().gameInfo();
        // Changing the game info directly is enough for the document's title to follow. No refresh
        // call is made.
        info.blackPlayer = "Honinbo Shusaku";
        info.whitePlayer = "Gennan Inseki";
        info.result = "B+2";
        info.event = "Castle game";
        // Layout: product title, players joined by VS, result spelled out, event, each part after
        // two spaces. B+2 becomes "Black wins by 2 points".
        QCOMPARE(frame.app.document().windowTitle(),
                 QStringLiteral("VanteloKifuStudio 8.74  Honinbo Shusaku VS Gennan Inseki  "
                                "Black wins by 2 points  Castle game"));
        // With one name empty, the players part is dropped but its separating spaces remain. That
        // leaves four spaces before the result, and W+R reads as a win by resignation.
        info.whitePlayer.clear();   // one name missing: no players part
        info.result = "W+R";
        QCOMPARE(frame.app.document().windowTitle(),
                 QStringLiteral("VanteloKifuStudio 8.74    White wins by resignation  Castle game"));
        // With every field empty, only the product title remains, with no trailing spaces.
        info = GameInfo();
        QCOMPARE(frame.app.document().windowTitle(), QStringLiteral("VanteloKifuStudio 8.74"));
    }

    void toolbarLayoutSurvivesARestart() {
        {
            Frame firstFrame;
            MainWindow& first = firstFrame.window;
            first.show();
            QVERIFY(QTest::qWaitForWindowExposed(&first));
            QToolBar* library = first.findChild<QToolBar*>("libraryBar");
            QToolBar* labels = first.findChild<QToolBar*>("labelingBar");
            // Moving the library bar to the left area and hiding the labelling bar are the two
            // changes expected back after the restart.
            first.addToolBar(Qt::LeftToolBarArea, library);
            first.dispatchCommand(cmd::kMarkerBar);   // hides the labelling bar
            QVERIFY(labels->isHidden());
            // The close must succeed before the first frame is destroyed at the end of this scope.
            QVERIFY(first.close());
        }
        Frame secondFrame;
        MainWindow& second = secondFrame.window;
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QCOMPARE(second.toolBarArea(second.findChild<QToolBar*>("libraryBar")), Qt::LeftToolBarArea);
        QVERIFY(second.findChild<QToolBar*>("labelingBar")->isHidden());
        QVERIFY(!second.findChild<QToolBar*>("movementBar")->isHidden());
        // The bar toggle actions take their checked state from each bar's visibility after a
        // refresh: unchecked for the hidden labelling bar, checked for the visible movement bar.
        second.refreshCommands();
        QVERIFY(!second.commandAction(cmd::kMarkerBar)->isChecked());
        QVERIFY(second.commandAction(cmd::kMoveBar)->isChecked());
    }

    void recentFilesKeepFourNewestFirst() {
        // The directory outlives both frames, so the paths stored by the first frame still match
        // when read back.
        QTemporaryDir dir;
        {
            Frame frame;
        MainWindow& window = frame.window;
            // Each add goes to the front and only four are kept. After g1 to g5 the list is g5,
            // g4, g3, g2, and g1 is dropped.
            for (int i = 1; i <= 5; ++i) frame.app.document().addRecentFile(dir.filePath(QString("g%1.sgf").arg(i)));
            // Re-adding g3 moves it without duplicating it, giving g3, g5, g4, g2.
            frame.app.document().addRecentFile(dir.filePath("g3.sgf"));   // moves to the front
            const QStringList expected = {dir.filePath("g3.sgf"), dir.filePath("g5.sgf"),
                                          dir.filePath("g4.sgf"), dir.filePath("g2.sgf")};
            QCOMPARE(frame.app.document().recentFiles(), expected);
            window.refreshCommands();
            // kRecentFile1 + 3 is the fourth slot. It is enabled because four files are held, and
            // its text ends with the file name.
            QVERIFY(window.commandAction(cmd::kRecentFile1 + 3)->isEnabled());
            QVERIFY(window.commandAction(cmd::kRecentFile1)->text().endsWith("g3.sgf"));
        }
        Frame againFrame;
        // A new frame reads the list back from the store in the same order, with the newest stored
        // under File1.
        QCOMPARE(againFrame.app.document().recentFiles().size(), 4);
        QCOMPARE(againFrame.app.document().recentFiles().first(), dir.filePath("g3.sgf"));
        auto settings = app_ui::openSettings();
        QCOMPARE(settings->value("Recent File List/File1").toString(), dir.filePath("g3.sgf"));
    }

    void fullScreenSurvivesARestart() {
        {
            Frame firstFrame;
            MainWindow& first = firstFrame.window;
            first.show();
            QVERIFY(QTest::qWaitForWindowExposed(&first));
            // One command sets the window mode, the stored option and the checked action together.
            first.dispatchCommand(cmd::kFullScreen);
            QVERIFY(first.fullScreenMode());
            QVERIFY(firstFrame.app.settings().options().fullScreen);
            QVERIFY(first.commandAction(cmd::kFullScreen)->isChecked());
        }
        Frame secondFrame;
        MainWindow& second = secondFrame.window;
        QVERIFY(secondFrame.app.settings().options().fullScreen);
        // The window is shown maximized first. startUp with no arguments then applies the stored
        // full-screen option over that state.
        second.showMaximized();
        secondFrame.app.startUp({});
        QVERIFY(second.fullScreenMode());
        // The window state changes asynchronously, so QTRY polls for the full-screen flag.
        QTRY_VERIFY(second.windowState() & Qt::WindowFullScreen);
        // Turning full screen off writes false to the store at once. The store is read while the
        // frame is still alive.
        second.toggleFullScreen();
        QVERIFY(!second.fullScreenMode());
        auto settings = app_ui::openSettings();
        QCOMPARE(settings->value("Settings/Other/FullScreen").toBool(), false);
    }

    void fontsAndDefaultFont() {
        Frame frame;
        MainWindow& window = frame.window;
        // init cleared the store, so fonts start at their defaults.
        QCOMPARE(frame.app.settings().fonts(), app_ui::FontSettings::defaults());
        app_ui::FontSettings fonts = frame.app.settings().fonts();
        fonts.edit.face = "DejaVu Serif";
        fonts.edit.height = 31;
        fonts.print.face = "Courier";
        // setFonts reaches open views at once, and the edit font's height of 31 shows up as the
        // comment editor's pixel size.
        frame.app.settings().setFonts(fonts);
        QCOMPARE(window.editView()->commentEdit()->font().pixelSize(), 31);

        // The font dialog: the chosen font becomes the stone font.
        frame.dialogs.onDialog = [](QDialog& dialog) {
            // The cast is unchecked because only the font dialog is expected during this dispatch.
            auto& fontDialog = static_cast<QFontDialog&>(dialog);
            QFont chosen("DejaVu Sans");
            chosen.setPixelSize(14);
            chosen.setBold(true);
            fontDialog.setCurrentFont(chosen);
            return int(QDialog::Accepted);
        };
        window.dispatchCommand(cmd::kStoneFont);
        // The check is loose: the stone face only has to differ from its default and have a
        // positive height.
        QVERIFY(frame.app.settings().fonts().stone.face != QStringLiteral("Microsoft Sans Serif"));
        QVERIFY(frame.app.settings().fonts().stone.height > 0);

        // Default Font resets all three fonts and stores them, so loading from the store gives the
        // defaults back.
        window.dispatchCommand(cmd::kDefaultFont);
        QCOMPARE(frame.app.settings().fonts().edit.face, QStringLiteral("System"));
        QCOMPARE(frame.app.settings().fonts().stone.face, QStringLiteral("Microsoft Sans Serif"));
        QCOMPARE(frame.app.settings().fonts().print.face, QStringLiteral("Impact"));
        auto settings = app_ui::openSettings();
        QCOMPARE(app_ui::loadFontSettings(*settings), app_ui::FontSettings::defaults());
        // The stored names stay even where the family is not installed.
        QVERIFY(!app_ui::drawableFamily("Impact").isEmpty());
    }

    void viewOptionsWrittenBackWhenMissing() {
        {
            // The frame is destroyed at once, so the checks below read only what construction
            // wrote.
            Frame frame;   // first run: the defaults are written at once
        }
        // The same settings object is reused after the second frame's change, so sync is needed
        // before it is read again.
        auto settings = app_ui::openSettings();
        QVERIFY(settings->contains("Settings/Other/PlaySound"));
        QCOMPARE(settings->value("Settings/Other/AutoplayInterval").toInt(), 3);
        QCOMPARE(settings->value("Settings/Other/ShowLastMoveNumbers").toInt(), 1000000);
        QVERIFY(settings->value("Settings/Other/MoveSound").toString().endsWith("Wav/Go.wav"));
        QVERIFY(settings->contains("Settings/Font/Edit/Face"));
        // The stored path always ends in a slash.
        QVERIFY(settings->value("Settings/Path").toString().endsWith('/'));

        Frame frame;
        MainWindow& window = frame.window;
        // Play Sound toggles the option from its default of on to off and writes it through.
        window.dispatchCommand(cmd::kPlaySound);
        QVERIFY(!frame.app.settings().options().playSound);
        settings->sync();
        QCOMPARE(settings->value("Settings/Other/PlaySound").toBool(), false);
    }

    void commentsAreShownAndWrittenBack() {
        Frame frame;
        MainWindow& window = frame.window;
        CVariationTree& tree = window.treePane()->tree();
        const ItemHandle move = tree.addPoint(4, 4, PointType::BlackMove, tree.firstGame());
        const ItemHandle variation = tree.addVariation(tree.firstGame(), move);
        // Only the move carries a comment. The variation added after it has none.
        tree.setComment(tree.idOf(move), "Joseki");
        // reloadTree lets the model know the new items, so indexOf can find them.
        window.treePane()->reloadTree();
        QPlainTextEdit* pane = window.editView()->commentEdit();

        // Selecting the move loads its comment into the pane.
        window.treePane()->treeView()->setCurrentIndex(window.treePane()->model()->indexOf(move));
        QCOMPARE(pane->toPlainText(), QStringLiteral("Joseki"));
        // A tick with unchanged text writes nothing, so the record stays unmodified.
        frame.app.viewTimer().tick();
        QVERIFY(!frame.app.document().isModified());   // nothing typed: nothing written

        pane->setPlainText("Joseki, but slow");
        // The running timer's own ticks write the edited text back, and QTRY waits for one.
        frame.app.viewTimer().start();
        QTRY_COMPARE(tree.commentOf(tree.idOf(move)), std::string("Joseki, but slow"));
        QVERIFY(frame.app.document().isModified());

        // Typed text is kept when another item is picked before the next tick.
        frame.app.viewTimer().stop();
        // With the timer stopped, the emptied text is written back by the selection change alone.
        pane->setPlainText("");
        window.treePane()->treeView()->setCurrentIndex(window.treePane()->model()->indexOf(variation));
        QCOMPARE(tree.commentOf(tree.idOf(move)), std::string());
        // A command right after typing sees the text (no tick needed).
        window.treePane()->treeView()->setCurrentIndex(window.treePane()->model()->indexOf(move));
        pane->setPlainText("Typed just now");
        // Cancel on the save prompt makes New stop after asking.
        frame.prompt.yesNoCancel = {UserPrompt::Answer::Cancel};
        // The flag is cleared first, so the prompt being asked proves the comment write-back
        // marked the record modified before New checked it.
        frame.app.document().setModifiedFlag(false);
        window.dispatchCommand(cmd::kNew);
        QCOMPARE(tree.commentOf(tree.idOf(move)), std::string("Typed just now"));
        QCOMPARE(frame.prompt.asked.size(), 1);   // modified, so New asked first
        window.treePane()->treeView()->setCurrentIndex(window.treePane()->model()->indexOf(variation));

        // A variation item keeps no comment.
        pane->setPlainText("ignored");
        // With the variation selected, a direct write-back stores nothing. The comment read for id
        // 0 stays empty.
        frame.app.textPanes().writeBackComment();
        QCOMPARE(tree.commentOf(0), std::string());
    }

    void dialogsOfTheFrame() {
        Frame frame;
        MainWindow& window = frame.window;
        // Autoplay interval: 1 minute 30 seconds.
        frame.dialogs.onDialog = [](QDialog& dialog) {
            // Any other dialog, or a preset other than 0 minutes and 3 seconds, is rejected. A
            // wrong preset would then fail the checks below.
            auto* interval = qobject_cast<AutoplayIntervalDialog*>(&dialog);
            if (!interval) return int(QDialog::Rejected);
            if (interval->minutes()->value() != 0 || interval->seconds()->value() != 3) {
                return int(QDialog::Rejected);
            }
            interval->minutes()->setValue(1);
            interval->seconds()->setValue(30);
            return int(QDialog::Accepted);
        };
        // Five ticks of 3 put time on the autoplay clock. Accepting a new interval must reset it
        // to 0 ticks.
        for (int i = 0; i < 5; ++i) frame.app.board().autoPlayClock().tick(3);
        window.dispatchCommand(cmd::kAutoplayInterval);
        // One minute thirty seconds is stored as 90 seconds.
        QCOMPARE(frame.app.settings().options().autoplayInterval, 90);
        QCOMPARE(frame.app.board().autoPlayClock().ticks(), 0);
        // A zero interval opens as 1 second, and even when seconds are set to 0, interval() still
        // reports 1.
        AutoplayIntervalDialog zero(0);
        QCOMPARE(zero.seconds()->value(), 1);
        zero.seconds()->setValue(0);
        QCOMPARE(zero.interval(), 1);

        // Information: a change marks the record modified and retitles the window.
        frame.dialogs.onDialog = [](QDialog& dialog) {
            auto* info = qobject_cast<GameInfoDialog*>(&dialog);
            if (!info) return int(QDialog::Rejected);
            // Fields are looked up by property key. The handler accepts the dialog itself before
            // returning.
            info->field("PB")->setText("Cho Chikun");
            info->field("PW")->setText("Kobayashi Koichi");
            info->field("RE")->setText("W+0.5");
            info->accept();
            return int(QDialog::Accepted);
        };
        window.dispatchCommand(cmd::kGameInformation);
        QVERIFY(frame.app.document().isModified());
        // W+0.5 becomes "White wins by 0.5 points". The event part is absent with no trailing
        // spaces because the event is empty.
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("VanteloKifuStudio 8.74  Cho Chikun VS Kobayashi Koichi  White wins by 0.5 points"));

        // Other Setting: OK stores the options and the tree's re-count flag.
        frame.dialogs.onDialog = [](QDialog& dialog) {
            auto* other = qobject_cast<OtherSettingDialog*>(&dialog);
            if (!other) return int(QDialog::Rejected);
            // Ticks two boxes by numeric id. After OK both options and the tree's recount flag
            // read true.
            other->check(1100)->setChecked(true);
            other->check(1048)->setChecked(true);
            return int(QDialog::Accepted);
        };
        window.dispatchCommand(cmd::kOtherSetting);
        QVERIFY(frame.app.settings().options().recountVariations);
        QVERIFY(frame.app.settings().options().displayNodeResult);
        QVERIFY(window.treePane()->tree().recountVariations);
        // The tree's flag is copied from the options only when Other Setting is accepted, so an
        // unrelated command leaves the changed flag alone.
        window.treePane()->tree().recountVariations = false;   // toggled elsewhere
        window.dispatchCommand(cmd::kPlaySound);
        QVERIFY(!window.treePane()->tree().recountVariations);
        auto settings = app_ui::openSettings();
        QCOMPARE(settings->value("Settings/Other/DisplayNodeResult").toBool(), true);

        // File associations: the ticked extensions become the user's.
        frame.dialogs.onDialog = [](QDialog& dialog) {
            auto* files = qobject_cast<FileAssociationsDialog*>(&dialog);
            if (!files) return int(QDialog::Rejected);
            // Select all followed by turn over leaves nothing ticked, so only the two rows ticked
            // next are kept.
            files->selectAll();
            files->turnOver();
            files->list()->item(0, 0)->setCheckState(Qt::Checked);    // SGF
            files->list()->item(1, 0)->setCheckState(Qt::Checked);    // VLO
            return int(QDialog::Accepted);
        };
        window.dispatchCommand(cmd::kFileAssociations);
        // Read back from the data home directory, sgf comes before vlo.
        QCOMPARE(associatedExtensions(app_ui::xdgDataHome().toStdString()),
                 (std::vector<std::string>{"sgf", "vlo"}));

        // About names the product and its version.
        QString aboutText;
        // The handler captures the message box text and accepts any dialog.
        frame.dialogs.onDialog = [&aboutText](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) aboutText = box->text();
            return int(QDialog::Accepted);
        };
        window.dispatchCommand(cmd::kAbout);
        QVERIFY(aboutText.contains("VanteloKifuStudio 8.74"));
    }

    void showHideKeyPressedTwiceRestoresTheWindow() {
        Frame frame;
        MainWindow& window = frame.window;
        // A desktop-wide key exists only on X11 (the tests normally run offscreen).
        QCOMPARE(window.hotKeyRegistered(), QGuiApplication::platformName() == "xcb");
        // The hot-key toggle is exercised on every platform, whether or not the key was
        // registered.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Hiding and then showing by hot key brings the window back maximized, and QTRY waits for
        // that state.
        window.toggleShownByHotKey();
        QVERIFY(!window.isVisible());
        window.toggleShownByHotKey();
        QVERIFY(window.isVisible());
        QTRY_VERIFY(window.windowState() & Qt::WindowMaximized);
    }

    void phrasesGoIntoTheComment() {
        Frame frame;
        MainWindow& window = frame.window;
        QComboBox* phrases = window.editView()->phraseBox();
        // The box holds four phrases.
        QCOMPARE(phrases->count(), 4);
        // Activating item 1 puts that phrase into the empty comment editor as its whole text.
        emit phrases->activated(1);
        QCOMPARE(window.editView()->commentEdit()->toPlainText(), phrases->itemText(1));

        QTemporaryDir dir;
        QFile file(dir.filePath("Input.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Blank lines are dropped and each line is trimmed, so this content gives exactly two
        // phrases.
        file.write("Nice tesuji\n\n  Ko threat  \n");
        file.close();
        QCOMPARE(EditView::loadPhrases(file.fileName()), QStringList({"Nice tesuji", "Ko threat"}));
        // A missing file falls back to the built-in list.
        QCOMPARE(EditView::loadPhrases(dir.filePath("missing.txt")), EditView::builtInPhrases());
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test, with init before
// every one.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
