// Training on a life-and-death problem in the whole window: the settings
// dialog behind Ctrl+G, the teaching library in front, a problem opened
// from it, wrong and right guesses, the program's reply after 500 ms, the
// way back to the start, and the record saved back into its row.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "base/command_ids.h"
#include "board/board_editor.h"
#include "board/ui/board_controller.h"
#include "board/ui/board_frame.h"
#include "board/ui/board_view.h"
#include "library/library_directory.h"
#include "library/library_import.h"
#include "library/library_records.h"
#include "library/library_schema.h"
#include "library/teach_records.h"
#include "library/ui/library_dlg.h"
#include "library/ui/library_tree.h"
#include "library/ui/teach_list_model.h"
#include "library/ui/teach_side.h"
#include "shell/app_window.h"
#include "shell/library_commands.h"
#include "shell/main_window.h"
#include "shell/quilvane_doc.h"
#include "shell/shell_fakes.h"
#include "shell/training_commands.h"

using namespace vanto;
using namespace vanto::shell;

namespace {

// Black to play: B[ec] is the answer, W[ed] the reply, B[fc] the end.
const std::string kProblem = "(;GM[1]FF[4]SZ[9]EV[Problem 1]AB[cc][dc]AW[cd][dd];B[ec];W[ed];B[fc])";

}  // namespace

class TrainingSessionTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::vector<int32_t> ids_;

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // The window's libraries live in a data folder of this test's own.
        qputenv("VANTO_DATA_DIR", dir_.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
        const auto files = library::LibraryFiles::inDataDir(dir_.filePath("data").toStdString());
        std::filesystem::create_directories(files.folder);
        using library::LibraryFileKind;
        QVERIFY(library::createLibraryFile(files.gameIndex(), LibraryFileKind::GameIndex));
        QVERIFY(library::createLibraryFile(files.gameData(), LibraryFileKind::GameData));
        QVERIFY(library::createLibraryFile(files.teach(), LibraryFileKind::Teach));
        QVERIFY(library::saveDirectory(
            files, library::LibraryKind::Teach,
            library::LibraryDirectory::parse("(Teach Library\r\nProblems\r\n10\r\nCorpus\r\n11\r\n)\r\n")));
        const std::string path = dir_.filePath("problem.sgf").toStdString();
        std::ofstream(path, std::ios::binary) << kProblem;
        library::ImportOptions options;
        options.item = 10;
        Result<library::ImportReport> report = library::importTeachRecords(files, {path}, options);
        QVERIFY(report);
        ids_ = report->ids;
        // And every record of the stress corpus under its own item.
        options.item = 11;
        QVERIFY(library::importTeachRecords(files, library::listFolderTree(VANTO_CORPUS_DIR), options));
    }

    void trainingOnAProblemThroughAWholeGuessFlow() {
        test::FakePrompt prompt;
        test::FakeDialogs dialogs;
        AppWindow app{AppWindow::Services{&prompt, nullptr, &dialogs}};
        MainWindow& window = app.window();
        window.resize(1000, 700);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        board_ui::BoardView* view = app.board().frame()->view();
        const auto click = [&](int x, int y, Qt::MouseButton button = Qt::LeftButton) {
            const CBoardGeometry& g = view->boardGeometry();
            QTest::mouseClick(view, button, {}, QPoint(g.centreX(x), g.centreY(y)));
        };
        const auto colourAt = [&](int x, int y) { return app.board().position().colourAt(x, y); };

        // Ctrl+G: the settings dialog opens with the current values; Cancel
        // changes nothing.
        std::vector<library_ui::TrainingSettings> shown;
        std::optional<library_ui::TrainingSettings> answer;
        app.training().setAsk([&](const library_ui::TrainingSettings& current) {
            shown.push_back(current);
            return answer;
        });
        QVERIFY(!window.commandState(cmd::kTrain).checked);
        QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(shown.size(), size_t{1});
        QCOMPARE(shown.back(), (library_ui::TrainingSettings{false, -1, false}));
        QVERIFY(!app.editor().flags().training);

        // OK with training on as Black: the check mark, and the teaching
        // library in front.
        answer = library_ui::TrainingSettings{true, 1, false};
        window.dispatchCommand(cmd::kTrain);
        QVERIFY(app.editor().flags().training);
        QCOMPARE(app.editor().flags().trainingSide, 1);
        QVERIFY(window.commandState(cmd::kTrain).checked);
        library_ui::CLibraryDlg& library = app.library().window();
        QVERIFY(library.isVisible());
        QVERIFY(library.teachSideShown());

        // The problem opens from the list as a teaching record, at its start.
        library_ui::CTeachSide& side = library.teachSide();
        QVERIFY(side.tree().selectItem(10));
        QCOMPARE(side.model().rowCount(), 1);
        QVERIFY(side.openRow(0));
        QCOMPARE(app.document().kind(), RecordKind::TeachLibrary);
        QCOMPARE(colourAt(3, 3), kColourBlack);  // the setup stones
        QCOMPARE(colourAt(4, 4), kColourWhite);
        QCOMPARE(colourAt(5, 3), kColourEmpty);

        // A wrong guess asks to try again; Yes keeps the position.
        prompt.yesNo.push_back(true);
        click(7, 7);
        QCOMPARE(prompt.asked.back(), QString("Please try one more time, OK?"));
        QCOMPARE(colourAt(7, 7), kColourEmpty);
        QCOMPARE(colourAt(5, 3), kColourEmpty);

        // The right guess is played, and the program answers half a second later.
        QElapsedTimer clock;
        clock.start();
        click(5, 3);
        QCOMPARE(colourAt(5, 3), kColourBlack);
        QCOMPARE(colourAt(5, 4), kColourEmpty);
        QTRY_COMPARE_WITH_TIMEOUT(colourAt(5, 4), kColourWhite, 3000);
        QVERIFY2(clock.elapsed() >= 450, qPrintable(QString::number(clock.elapsed())));

        // A wrong guess answered No shows the move.
        const int askedBefore = static_cast<int>(prompt.asked.size());
        prompt.yesNo.push_back(false);
        click(1, 9);
        QCOMPARE(static_cast<int>(prompt.asked.size()), askedBefore + 1);
        QCOMPARE(colourAt(6, 3), kColourBlack);
        QCOMPARE(colourAt(1, 9), kColourEmpty);

        // A right click goes back to the start of the problem.
        click(5, 5, Qt::RightButton);
        QCOMPARE(colourAt(5, 3), kColourEmpty);
        QCOMPARE(colourAt(3, 3), kColourBlack);

        // Save writes the record back into its row (and the read mark stays).
        QVERIFY(app.document().save());
        const auto files = library::LibraryFiles::inDataDir(dir_.filePath("data").toStdString());
        QCOMPARE(library::loadTeachRow(files, ids_[0])->Readed, int16_t{1});

        // Training off again.
        answer = library_ui::TrainingSettings{false, 1, false};
        window.dispatchCommand(cmd::kTrain);
        QVERIFY(!app.editor().flags().training);
        QVERIFY(!window.commandState(cmd::kTrain).checked);
        app.document().setModifiedFlag(false);
    }

    // Every record of the stress corpus opens from the teaching library in
    // training mode, for each side, and takes a guess and a step back.
    void corpusRecordsTrainForEverySide() {
        test::FakePrompt prompt;
        test::FakeDialogs dialogs;
        AppWindow app{AppWindow::Services{&prompt, nullptr, &dialogs}};
        MainWindow& window = app.window();
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        board_ui::BoardView* view = app.board().frame()->view();
        library_ui::TrainingSettings settings{true, 0, false};
        app.training().setAsk([&](const library_ui::TrainingSettings&) { return settings; });
        library_ui::CTeachSide& side = app.library().window().teachSide();
        for (int s = 0; s < 4; ++s) {
            settings.side = s;
            window.dispatchCommand(cmd::kTrain);
            QVERIFY(side.tree().selectItem(11));
            if (side.model().rowCount() == 0) QSKIP("no corpus record was imported");
            for (int row = 0; row < side.model().rowCount(); ++row) {
                QVERIFY(side.openRow(row));
                QCOMPARE(app.document().kind(), RecordKind::TeachLibrary);
                const auto& candidates = app.editor().position().nextCandidates();
                if (!candidates.empty()) {
                    const CBoardGeometry& g = view->boardGeometry();
                    const ElementRecord r = candidates.front().record;
                    if (r.x >= 1 && r.x <= g.size() && r.y >= 1 && r.y <= g.size())
                        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(g.centreX(r.x), g.centreY(r.y)));
                    app.editor().timerFired();
                }
                QTest::mouseClick(view, Qt::RightButton, {}, view->rect().center());
                QVERIFY(app.editor().flags().training);
            }
        }
        app.document().setModifiedFlag(false);
    }
};

QTEST_MAIN(TrainingSessionTest)
#include "training_session_test.moc"
