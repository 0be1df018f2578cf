// The Library menu's maintenance commands against libraries in a temporary
// data folder: backup, load, compaction and update run with a progress
// dialog, keep the records, say why they failed, and wait while the
// library window imports.
#include <QApplication>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "base/command_ids.h"
#include "board/board_editor.h"
#include "board/document_position.h"
#include "library/game_list_layout.h"
#include "library/library_files.h"
#include "library/library_import.h"
#include "library/library_records.h"
#include "library/library_schema.h"
#include "library/ui/game_list_model.h"
#include "library/ui/library_dlg.h"
#include "record/variation_tree.h"
#include "shell/library_commands.h"
#include "shell/quilvane_doc.h"
#include "shell/shell_fakes.h"
#include "support/scripted_prompt.h"

using namespace vanto;
using namespace vanto::shell;
namespace fs = std::filesystem;

namespace {

// Counts each row the walk passes to the callback; the walk's own result is ignored.
int countGames(const library::LibraryFiles& files) {
    int n = 0;
    (void)library::forEachGameRow(files, {}, [&](const library::SgfLibRow&) {
        ++n;
        return true;
    });
    return n;
}

// Counts the progress dialogs shown.
class ProgressSpy : public QObject {
public:
    int shown = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Show events of any object named libraryProgress are counted; returning false lets every
        // event through unchanged.
        if (event->type() == QEvent::Show && watched->objectName() == "libraryProgress") ++shown;
        return false;
    }
};

}  // namespace

class LibraryMenuTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    fs::path root_;
    library::LibraryFiles files_;

    // Writes a record file under records/, creating any subfolders in its name, and returns its
    // path; the stream is flushed and closed at the end of the statement.
    std::string write(const std::string& name, const std::string& bytes) {
        const fs::path path = root_ / "records" / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

private slots:
    void initTestCase() {
        root_ = dir_.path().toStdString();
        // The environment is redirected before any library code reads it, so no test touches the
        // user's own data or settings.
        qputenv("VANTO_DATA_DIR", QByteArray::fromStdString((root_ / "data").string()));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((root_ / "config").string()));
        qputenv("VANTO_RESOURCE_DIR", QByteArray::fromStdString((root_ / "resources").string()));
        // The three library files are created empty in the data folder.
        files_ = library::LibraryFiles::inDataDir(root_ / "data");
        fs::create_directories(files_.folder);
        fs::create_directories(root_ / "resources");
        using library::LibraryFileKind;
        QVERIFY(library::createLibraryFile(files_.gameIndex(), LibraryFileKind::GameIndex));
        QVERIFY(library::createLibraryFile(files_.gameData(), LibraryFileKind::GameData));
        QVERIFY(library::createLibraryFile(files_.teach(), LibraryFileKind::Teach));
        // The resources folder gets empty library files under the library's empty-file names as
        // well.
        QVERIFY(library::createLibraryFile(root_ / "resources" / library::kEmptyGameIndex,
                                           LibraryFileKind::GameIndex));
        QVERIFY(library::createLibraryFile(root_ / "resources" / library::kEmptyGameData,
                                           LibraryFileKind::GameData));
        QVERIFY(
            library::createLibraryFile(root_ / "resources" / library::kEmptyTeach, LibraryFileKind::Teach));
    }

    void maintenanceRunsWithProgressAndKeepsTheRecords() {
        // Two games are imported as the starting records.
        QVERIFY(library::importGameRecords(
            files_,
            {write("a.sgf", "(;PB[A]PW[B]DT[2024];B[pd])"), write("b.sgf", "(;PB[C]PW[D]DT[2024];B[dd])")},
            {}));
        CVariationTree tree;
        DocumentPosition position;
        BoardEditor editor{tree, position};
        test::FakeRecordIo io;
        test::ScriptedPrompt prompt;
        CQuilvaneDoc doc{editor, io, prompt};
        QWidget frame;
        LibraryCommands commands(doc, prompt, &frame);
        ProgressSpy spy;
        // Installed on the application, the filter sees the progress dialog of every command.
        qApp->installEventFilter(&spy);

        const fs::path backup = root_ / "backup";
        fs::create_directories(backup);
        // The scripted prompt answers the folder question with the backup folder.
        prompt.folders = {backup.string()};
        QVERIFY(commands.executeCommand(cmd::kBackupGoLibrary));
        QVERIFY(fs::exists(backup / "GoDb.dat"));
        QVERIFY(fs::exists(backup / "GoData.db"));
        // The backup showed one progress dialog.
        QCOMPARE(spy.shown, 1);

        commands.window().fillGameListNow(library::gameRowQuery({}), true);
        QCOMPARE(commands.window().model().rowCount(), 2);
        // One record is deleted so that loading the backup can be seen to restore it.
        QVERIFY(library::deleteRecord(files_, library::LibraryKind::Game, 0));
        QCOMPARE(countGames(files_), 1);
        // Yes to the confirmation, and the backup file as the file to load.
        prompt.yesNo = {true};
        prompt.openFiles = {(backup / "GoDb.dat").string()};
        QVERIFY(commands.executeCommand(cmd::kLoadGoLibrary));
        QCOMPARE(countGames(files_), 2);
        QCOMPARE(spy.shown, 2);
        // The rows stood for the records of the library replaced.
        QCOMPARE(commands.window().model().rowCount(), 0);
        QVERIFY(commands.window().openRow(0) == false);
        QVERIFY(!commands.window().writeBack(tree));  // said, not silently dropped
        QCOMPARE(prompt.messages.size(), size_t{1});
        prompt.messages.clear();

        QVERIFY(commands.executeCommand(cmd::kCompressGoLibrary));
        QVERIFY(fs::exists(files_.folder / "GoDb.bak"));
        QCOMPARE(countGames(files_), 2);
        QVERIFY(commands.executeCommand(cmd::kCompressTeachLibrary));
        QVERIFY(fs::exists(files_.folder / "GoTeach.bak"));
        // Four progress dialogs so far: backup, load and the two compactions.
        QCOMPARE(spy.shown, 4);
        QVERIFY(prompt.messages.empty());

        // An update file that is no library: the reason is said.
        prompt.openFiles = {write("bad.dat", "not a database")};
        // The command itself returns true; the failure is reported by a message that starts with
        // "Failed".
        QVERIFY(commands.executeCommand(cmd::kUpdateLibrary));
        QCOMPARE(prompt.messages.size(), size_t{1});
        QVERIFY(QString::fromStdString(prompt.messages[0]).startsWith("Failed"));
        // The spy is removed, so progress dialogs are not counted from here on.
        qApp->removeEventFilter(&spy);

        // While the window imports, the files are left alone.
        std::vector<std::string> many;
        // 400 files keep the window's import busy while the backup is asked for.
        for (int i = 0; i < 400; ++i)
            many.push_back(
                write("m/" + std::to_string(i) + ".sgf", "(;PB[P" + std::to_string(i) + "]PW[W])"));
        QVERIFY(commands.window().importPaths(many, 0));
        const fs::path second = root_ / "backup2";
        fs::create_directories(second);
        prompt.folders = {second.string()};
        QVERIFY(commands.executeCommand(cmd::kBackupGoLibrary));
        // Nothing is written during the import; the second message says why.
        QVERIFY(!fs::exists(second / "GoDb.dat"));
        QCOMPARE(prompt.messages.size(), size_t{2});
        // The background work is stopped before the test ends and the temporary folder is removed.
        commands.window().stopWorkers();
    }

    void theSplitterPositionIsKeptWithTheSettings() {
        CVariationTree tree;
        DocumentPosition position;
        BoardEditor editor{tree, position};
        test::FakeRecordIo io;
        test::ScriptedPrompt prompt;
        CQuilvaneDoc doc{editor, io, prompt};
        QWidget frame;
        int dragged = 0;
        {
            LibraryCommands commands(doc, prompt, &frame);
            QVERIFY(commands.executeCommand(cmd::kViewLibrary));
            library_ui::CLibraryDlg& window = commands.window();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QSplitterHandle* handle = window.splitter()->handle(1);
            // The grip is the middle of the handle between the two panes, and the first drag moves
            // it 120 pixels to the right.
            const QPoint grip(handle->width() / 2, handle->height() / 2);
            QTest::mousePress(handle, Qt::LeftButton, {}, grip);
            QTest::mouseMove(handle, grip + QPoint(120, 0));
            QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(120, 0));
            dragged = window.splitterPosition();
            QVERIFY(dragged > 0);
            // Dragged against the left edge, it stops 50 pixels short.
            const QPoint at = handle->mapFromGlobal(window.splitter()->mapToGlobal(QPoint(2, 0)));
            QTest::mousePress(handle, Qt::LeftButton, {}, grip);
            QTest::mouseMove(handle, QPoint(at.x(), grip.y()));
            QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(at.x(), grip.y()));
            QCOMPARE(window.splitterPosition(), library::kSplitterMargin);
            QTest::mousePress(handle, Qt::LeftButton, {}, grip);
            // Dragging by dragged minus the margin brings the handle back near its earlier place;
            // the position is read again below.
            QTest::mouseMove(handle, grip + QPoint(dragged - library::kSplitterMargin, 0));
            QTest::mouseRelease(handle, Qt::LeftButton, {},
                                grip + QPoint(dragged - library::kSplitterMargin, 0));
            dragged = window.splitterPosition();
        }
        // The first LibraryCommands was destroyed at the closing brace, and a new one must open
        // the window with the position it left.
        LibraryCommands again(doc, prompt, &frame);
        QVERIFY(again.executeCommand(cmd::kViewLibrary));
        QCOMPARE(again.window().splitterPosition(), dragged);
    }
};

QTEST_MAIN(LibraryMenuTest)
#include "library_menu_test.moc"
