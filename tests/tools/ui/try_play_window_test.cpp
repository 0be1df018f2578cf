// The try-play window in the program's window: opened by its command on the
// shown position, played on by mouse (left click a move, right click a step
// back), stepped with its buttons, its line kept by Save; and its pattern
// mode for the library's position search.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ui/view_settings.h"
#include "base/command_ids.h"
#include "board/board_editor.h"
#include "board/ui/board_view.h"
#include "record/tree_navigation.h"
#include "shell/app_frame.h"
#include "shell/app_window.h"
#include "shell/main_window.h"
#include "shell/quilvane_doc.h"
#include "shell/shell_fakes.h"
#include "shell/sound_player.h"
#include "tools/ui/try_play_window.h"

using namespace vanto;
using namespace vanto::shell;
using namespace vanto::tools_ui;

namespace {

using Frame = test::AppFrame;

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Turns board coordinates into the widget pixel at that point's centre, using the view's current
// geometry. Clicks made after a resize therefore still land on intersections.
QPoint pixelOf(const board_ui::BoardView* board, int x, int y) {
    const CBoardGeometry& g = board->boardGeometry();
    return {g.centreX(x), g.centreY(y)};
}

void click(board_ui::BoardView* board, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(board, button, {}, pixelOf(board, x, y));
}

}  // namespace

class TryPlayWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::isolateSettings("try-play-window"); }

    void playsStepsAndKeepsTheLineWithoutTouchingTheRecordOtherwise() {
        QTemporaryDir dir;
        write(dir.filePath("game.sgf"), "(;GM[1]SZ[9]PB[Open];B[ee];W[cc];B[gc])");
        Frame frame;
        QVERIFY(frame.app.document().openByPath(dir.filePath("game.sgf")));
        BoardEditor& editor = frame.app.editor();
        const CVariationTree& tree = editor.tree();
        // Shows the position after all three record moves. shown is kept so the test can later
        // prove that trying moves did not move the record.
        editor.selectItem(nav::lastPosition(tree, tree.firstGame()));
        const ItemHandle shown = editor.currentItem();
        frame.window.show();
        frame.window.commandAction(cmd::kTryPlayWindow)->trigger();
        auto* tryWindow = frame.window.findChild<TryPlayWindow*>();
        QVERIFY(tryWindow);
        QVERIFY(tryWindow->isVisible());
        QVERIFY(!tryWindow->isModal());
        QCOMPARE(tryWindow->windowTitle(), QString("Try Play In New Window"));
        QVERIFY(tryWindow->saveButton()->isVisible());
        // No search button, because this window was opened from a record and is not in pattern
        // mode.
        QVERIFY(!tryWindow->searchButton());
        tryWindow->resize(640, 520);  // resizable; the board follows
        // Lets the layout apply the new size before pixelOf reads the board geometry.
        QApplication::processEvents();

        board_ui::BoardView* board = tryWindow->boardView();
        // pos is a reference into the session, so each later check reads the live trial position.
        const BoardPosition& pos = tryWindow->session().position();
        QCOMPARE(pos.size(), 9);
        // In SGF, "gc" is column 7, row 3 counted from 1, so this is the record's last move,
        // B[gc].
        QCOMPARE(pos.colourAt(7, 3), kColourBlack);
        // The stone sound follows the main board's sound switch.
        app_ui::ViewOptions options = frame.app.settings().options();
        options.playSound = true;
        frame.app.settings().setOptions(options);
        // With sound switched on, each move played should add exactly one sound request to this
        // count.
        const int sounds = frame.app.sounds().requests();
        // Black played last in the record, so the first trial move is white's.
        click(board, 3, 7);  // white's trial move
        QCOMPARE(pos.colourAt(3, 7), kColourWhite);
        QCOMPARE(frame.app.sounds().requests(), sounds + 1);
        click(board, 3, 7);  // occupied: nothing
        // A quick second click comes as a double click: it plays too.
        QTest::mouseDClick(board, Qt::LeftButton, {}, pixelOf(board, 7, 7));
        QCOMPARE(pos.colourAt(7, 7), kColourBlack);
        // Five moves: three from the record plus the trials at 3,7 and 7,7. The click on the
        // occupied point added nothing.
        QCOMPARE(tryWindow->session().lastCount(), 5u);
        QVERIFY(tryWindow->nextButton()->isEnabled() == false);
        // The step back keeps 7,7 in the line, which is why Next becomes enabled again.
        click(board, 5, 5, Qt::RightButton);  // one step back
        QCOMPARE(pos.colourAt(7, 7), kColourEmpty);
        QVERIFY(tryWindow->nextButton()->isEnabled());
        QTest::mouseClick(tryWindow->endButton(), Qt::LeftButton);
        QCOMPARE(pos.colourAt(7, 7), kColourBlack);
        // Begin goes before the record's first move (B[ee] at 5,5), so the line starts on an empty
        // board and Previous is disabled there.
        QTest::mouseClick(tryWindow->beginButton(), Qt::LeftButton);
        QCOMPARE(pos.colourAt(5, 5), kColourEmpty);
        QVERIFY(!tryWindow->previousButton()->isEnabled());
        QTest::mouseClick(tryWindow->nextButton(), Qt::LeftButton);
        QCOMPARE(pos.colourAt(5, 5), kColourBlack);
        // The record and the main board have not moved.
        QCOMPARE(editor.currentItem(), shown);
        QVERIFY(!editor.modified());

        QTest::mouseClick(tryWindow->endButton(), Qt::LeftButton);
        // Save writes the line into the record and marks the editor modified. The path to the
        // editor's current item now holds five moves, the two trial moves at indices 3 and 4.
        QTest::mouseClick(tryWindow->saveButton(), Qt::LeftButton);
        QVERIFY(editor.modified());
        const auto path = TryPlaySession::startPathOf(tree, editor.currentItem()).records;
        QCOMPARE(path.size(), size_t{5});
        QCOMPARE(path[3].x, 3);
        QCOMPARE(path[4].x, 7);
        // A successful save shows no message.
        QVERIFY(frame.prompt.informed.isEmpty());

        // Resume, then Save with nothing new: said, nothing added.
        QTest::mouseClick(tryWindow->resumeButton(), Qt::LeftButton);
        // The trial stone at 3,7 is gone after Resume. saveLine then returns false and leaves
        // exactly one message.
        QCOMPARE(pos.colourAt(3, 7), kColourEmpty);
        QVERIFY(!tryWindow->saveLine());
        QCOMPARE(frame.prompt.informed.size(), 1);

        // Another record opened: the line has nowhere to go.
        click(board, 1, 1);
        write(dir.filePath("other.sgf"), "(;GM[1]SZ[9];B[aa])");
        // The fake prompt answers the yes/no/cancel question with the values queued here.
        frame.prompt.yesNoCancel = {UserPrompt::Answer::No};  // the kept line is not saved
        QVERIFY(frame.app.document().openByPath(dir.filePath("other.sgf")));
        // Once the other record is open, saving fails with a second message, and the newly opened
        // record stays unmodified.
        QVERIFY(!tryWindow->saveLine());
        QCOMPARE(frame.prompt.informed.size(), 2);
        QVERIFY(!editor.modified());
        tryWindow->close();
    }

    void patternModeTakesStonesAndChecksSearchSteps() {
        test::FakePrompt prompt;
        // Built from a prompt alone, the window is in pattern mode: a 19-point board, no Save
        // button, and the Resume button labelled Clear.
        TryPlayWindow window(prompt);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.patternMode());
        QCOMPARE(window.windowTitle(), QString("Please Input Play(Fuseki)"));
        QCOMPARE(window.resumeButton()->text(), QString("Clear"));
        QVERIFY(!window.saveButton());
        QCOMPARE(window.session().boardSize(), 19);
        click(window.boardView(), 16, 4);
        click(window.boardView(), 4, 16);
        click(window.boardView(), 17, 16);
        QCOMPARE(window.patternStones().size(), size_t{3});
        QTest::mouseClick(window.resumeButton(), Qt::LeftButton);  // Clear
        QVERIFY(window.patternStones().empty());
        click(window.boardView(), 16, 4);
        click(window.boardView(), 4, 16);
        QCOMPARE(window.patternStones().size(), size_t{2});
        // Stones alternate by colour, starting with black, in the order they were clicked.
        QVERIFY(window.patternStones()[0].black);
        QVERIFY(!window.patternStones()[1].black);

        window.noMatchOrderBox()->setChecked(true);
        window.noMatchBlackBox()->setChecked(true);
        // Zero, 501, a word and an empty field are each refused. The window stays open and one
        // message is added for each, four in all; 40 lies inside the accepted range.
        for (const char* bad : {"0", "501", "ten", ""}) {
            window.searchStepsEdit()->setText(bad);
            QTest::mouseClick(window.searchButton(), Qt::LeftButton);
            QVERIFY2(window.isVisible(), bad);
        }
        QCOMPARE(prompt.informed.size(), 4);
        window.searchStepsEdit()->setText("40");
        QTest::mouseClick(window.searchButton(), Qt::LeftButton);
        // A valid step count accepts the dialog. The options follow the two checked boxes, and
        // noMatchWhite stays unset.
        QCOMPARE(window.result(), int(QDialog::Accepted));
        const library::PatternOptions options = window.patternOptions();
        QVERIFY(options.noMatchOrder && options.noMatchBlack && !options.noMatchWhite);
        QCOMPARE(options.searchSteps, 40);
    }
};

QTEST_MAIN(TryPlayWindowTest)
#include "try_play_window_test.moc"
