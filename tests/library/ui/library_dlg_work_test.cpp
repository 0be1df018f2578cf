// The library window's longer commands: importing a folder, chosen files
// and an index file on a worker with the progress bar and Cancel while the
// window stays usable; Export All and Export Selection through the
// "File Name" dialog; Search the Same Record on a worker, stopped by
// closing the window; Delete Selection and Delete the Same Record on a
// worker, cancelled half way.
#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <set>
#include <sstream>

#include "library/index_file.h"
#include "library/library_import.h"
#include "library/library_records.h"
#include "library/library_schema.h"
#include "library/ui/export_name_dialog.h"
#include "library/ui/game_list_model.h"
#include "library/ui/library_dlg.h"
#include "support/scripted_prompt.h"

using namespace vanto;
using namespace vanto::library;
using vanto::library_ui::CLibraryDlg;
namespace fs = std::filesystem;

namespace {

// Builds a one-game record whose text is fully set by its arguments. Exports are compared byte for
// byte against a second call with the same arguments, so an exported file must hold exactly these
// bytes.
std::string sgf(const std::string& black, const std::string& white, const std::string& event,
                const std::string& date = "2024-01-01") {
    return "(;GM[1]FF[4]SZ[19]EV[" + event + "]DT[" + date + "]PB[" + black + "]PW[" + white +
           "]RE[B+R];B[pd];W[dp])";
}

// Counts the library's rows through forEachGameRow, and the callback returns true so the walk
// never stops early. With no item given, the filter's item stays unset; the folder import test
// bears this out as the count over every item (5 there).
int countRows(const LibraryFiles& files, std::optional<int32_t> item = {}) {
    GameRowFilter filter;
    filter.item = item;
    int n = 0;
    (void)forEachGameRow(files, filter, [&](const SgfLibRow&) {
        ++n;
        return true;
    });
    return n;
}

// Collects the record id of every library row. A set keeps them ordered ascending, which
// expectListMatchesLibrary relies on when it compares them with std::equal.
std::set<int32_t> libraryIds(const LibraryFiles& files) {
    std::set<int32_t> ids;
    (void)forEachGameRow(files, {}, [&](const SgfLibRow& row) {
        ids.insert(row.nId);
        return true;
    });
    return ids;
}

// The list after a cancelled deletion: every row still has its record, and
// every record it listed before is still listed.
void expectListMatchesLibrary(CLibraryDlg& dlg, const std::set<int32_t>& ids) {
    // A multiset keeps any duplicate id the list might show. A doubled row then makes the size
    // differ from the library's id set and fails the first compare; the second compare checks the
    // same ids, both sides sorted ascending.
    std::multiset<int32_t> listed;
    for (size_t r = 0; r < dlg.model().list().rowCount(); ++r)
        listed.insert(dlg.model().list().rowSlot(r).id);
    QCOMPARE(listed.size(), ids.size());
    QVERIFY(std::equal(listed.begin(), listed.end(), ids.begin(), ids.end()));
}

// Reads the whole file in binary so the comparison sees the exact exported bytes, line endings
// included.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Answers the "File Name" dialog once it is shown.
void answerNameDialog(const QString& source, const QString& prefix) {
    // Queues the answer with a zero-delay timer because exportRows opens the dialog modally and
    // does not return until it closes. The timer fires inside the dialog's own event loop, so this
    // must be called before exportAndWait. The source argument is the object name of the radio
    // button to check.
    QTimer::singleShot(0, [source, prefix] {
        auto* dialog = qobject_cast<library_ui::ExportNameDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QRadioButton*>(source)->setChecked(true);
        dialog->findChild<QLineEdit*>("namePrefix")->setText(prefix);
        dialog->accept();
    });
}

}  // namespace

// Each test function works in its own folder under one temporary directory, named after the
// function. A folder import in one test therefore never picks up records written by another.
class LibraryDlgWorkTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    LibraryFiles files_;

    // Derived from QTest::currentTestFunction, so it changes with each test function run.
    fs::path root() const { return fs::path(dir_.path().toStdString()) / QTest::currentTestFunction(); }
    // Creates any missing subfolders under root()/records before writing, and returns the full
    // path so it can go straight into an import list.
    std::string write(const std::string& relative, const std::string& bytes) const {
        const fs::path path = root() / "records" / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // Returns at once when no fill is running. A spy made after fillFinished was emitted would
    // wait out its whole ten seconds and fail.
    static void waitFill(CLibraryDlg& dlg) {
        if (!dlg.fillBusy()) return;
        QSignalSpy done(&dlg, &CLibraryDlg::fillFinished);
        QVERIFY(done.wait(10000));
    }
    // The files are written on a worker.
    static void exportAndWait(CLibraryDlg& dlg, bool all) {
        // The spy is made before exportRows so the finish signal cannot be missed. The busy check
        // right after the call requires the writing to still be running when exportRows returns,
        // which means it runs on a worker.
        QSignalSpy done(&dlg, &CLibraryDlg::exportFinished);
        dlg.exportRows(all);
        QVERIFY(dlg.exportBusy());
        QVERIFY(done.wait(10000));
        QVERIFY(!dlg.exportBusy());
    }
    // An import ends with a list fill, so both are awaited before the caller reads the model.
    static void waitImport(CLibraryDlg& dlg) {
        QSignalSpy done(&dlg, &CLibraryDlg::importFinished);
        QVERIFY(done.wait(20000));
        waitFill(dlg);
    }

private slots:
    // Runs before each test function: it gives that function an empty game index, game data and
    // teach file in its own data folder.
    void init() {
        QVERIFY(dir_.isValid());
        files_ = LibraryFiles::inDataDir(root() / "data");
        fs::create_directories(files_.folder);
        QVERIFY(createLibraryFile(files_.gameIndex(), LibraryFileKind::GameIndex));
        QVERIFY(createLibraryFile(files_.gameData(), LibraryFileKind::GameData));
        QVERIFY(createLibraryFile(files_.teach(), LibraryFileKind::Teach));
    }

    void folderImportRunsOnAWorkerAndAppendsItsRows() {
        (void)write("a.sgf", sgf("A", "B", "One"));
        (void)write("sub/b.sgf", sgf("C", "D", "Two"));
        (void)write("notes.txt", "not a record");
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.show();
        dlg.listIndexFile("/nowhere.igo", true);  // nothing
        prompt.folders = {(root() / "records").string()};
        // Folder import takes its folder from the scripted prompt's queued answers and returns as
        // soon as the worker starts.
        QVERIFY(dlg.importFrom(CLibraryDlg::ImportSource::Folder, 7));
        QVERIFY(dlg.cancelButton()->isVisible());
        QVERIFY(!dlg.importPaths({}, 7));  // one import at a time
        // The window switches to the target item at once, while the import is still running.
        QCOMPARE(dlg.currentItem(), 7);
        waitImport(dlg);
        QVERIFY(!dlg.importBusy());
        QVERIFY(!dlg.cancelButton()->isVisible());
        QCOMPARE(countRows(files_, 7), 2);
        QCOMPARE(dlg.model().rowCount(), 2);
        QCOMPARE(dlg.model().index(1, kColEvent).data().toString(), QString("Two"));  // subfolder after
        QCOMPARE(dlg.mode(), CLibraryDlg::Mode::Game);

        // Chosen files append after the rows there.
        prompt.openFileLists = {{write("c.sgf", sgf("E", "F", "Three"))}};
        QVERIFY(dlg.importFrom(CLibraryDlg::ImportSource::Files, 7));
        waitImport(dlg);
        QCOMPARE(dlg.model().rowCount(), 3);
        // The index column counts from zero in five digits, so the third row shows 00002.
        QCOMPARE(dlg.model().index(2, kColIndex).data().toString(), QString("00002"));

        // An index file's files; a file that is no index file imports nothing.
        const std::string igo = (root() / "list.igo").string();
        // The index file lists only the sub folder, which holds b.sgf, so item 9 receives one
        // record.
        QVERIFY(writeIndexFile((root() / "records" / "sub").string(), "sgf", igo));
        // The prompt answers in order: the first import gets fake.igo and fails, the second gets
        // the real index file.
        prompt.openFiles = {write("fake.igo", "no index"), igo};
        QVERIFY(!dlg.importFrom(CLibraryDlg::ImportSource::IndexFile, 9));
        QVERIFY(dlg.importFrom(CLibraryDlg::ImportSource::IndexFile, 9));
        waitImport(dlg);
        QCOMPARE(countRows(files_, 9), 1);
        QCOMPARE(dlg.progressBar()->value(), 100);

        // Load lastest: only what the library does not hold, under item 0.
        (void)write("d.sgf", sgf("G", "H", "Four"));
        prompt.folders = {(root() / "records").string()};
        // The records folder now holds a.sgf, sub/b.sgf, c.sgf and the new d.sgf. Only d.sgf is
        // new, giving 2 + 1 + 1 + 1 = 5 rows in the library.
        QVERIFY(dlg.importFrom(CLibraryDlg::ImportSource::Latest, 9));
        waitImport(dlg);
        QCOMPARE(countRows(files_, 0), 1);
        QCOMPARE(countRows(files_), 5);
    }

    void anImportCanBeCancelledWhileTheWindowStaysUsable() {
        std::vector<std::string> paths;
        // 1500 files make the import long enough for the Cancel click to land before it ends.
        for (int i = 0; i < 1500; ++i)
            paths.push_back(
                write("many/" + std::to_string(i) + ".sgf", sgf("P" + std::to_string(i), "W", "E")));
        (void)importGameRecords(files_, {write("held.sgf", sgf("Held", "W", "E"))}, {});
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.show();
        QVERIFY(dlg.importPaths(paths, 3));
        // The window answers meanwhile: another list fills and shows.
        QVERIFY(dlg.fillGameList(gameRowQuery({}), true));
        dlg.cancelButton()->click();
        waitImport(dlg);
        // Only the records written before the cancel are kept, so the count is below 1500 but
        // depends on timing.
        const int imported = countRows(files_, 3);
        QVERIFY(imported < 1500);
        QCOMPARE(dlg.model().rowCount(), imported + 1);  // the held row, then the imported ones
        QCOMPARE(dlg.model().index(0, kColBlack).data().toString(), QString("Held"));
    }

    void exportWritesEveryRowUnderItsNameAndNeverReplacesAFile() {
        (void)importGameRecords(
            files_,
            {write("a.sgf", sgf("Cho", "Lee", "Cup")), write("b.sgf", sgf("Cho", "Lee", "Cup")),
             write("c.sgf", sgf("O'Neil", "Park", "Meijin"))},
            {});
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.fillGameListNow(gameRowQuery({}), true);
        const fs::path out = root() / "out";
        fs::create_directories(out);
        prompt.folders = {out.string()};
        // The name prefix and the event field give x-Cup; the second game with the same event gets
        // " (2)" rather than replacing the first file.
        answerNameDialog("nameEvent", "x-");
        exportAndWait(dlg, true);
        QCOMPARE(readAll(out / "x-Cup.sgf"), sgf("Cho", "Lee", "Cup"));
        QCOMPARE(readAll(out / "x-Cup (2).sgf"), sgf("Cho", "Lee", "Cup"));
        QCOMPARE(readAll(out / "x-Meijin.sgf"), sgf("O'Neil", "Park", "Meijin"));

        // Export Selection by players, twice: the second run numbers its file.
        dlg.gameView()->selectRow(2);
        // Each run needs its own folder answer and its own dialog answer, since both are used up
        // per export.
        for (int run = 0; run < 2; ++run) {
            prompt.folders = {out.string()};
            answerNameDialog("namePlayers", "");
            exportAndWait(dlg, false);
        }
        QVERIFY(fs::exists(out / "O'NeilvsPark.sgf"));
        QVERIFY(fs::exists(out / "O'NeilvsPark (2).sgf"));
        QCOMPARE(dlg.progressBar()->value(), 100);
        // Neither run raised a message: a repeated name is numbered, not reported.
        QVERIFY(prompt.messages.empty());

        // A folder that cannot be written: said, not passed over.
        prompt.folders = {(root() / "missing" / "folder").string()};
        answerNameDialog("nameIndex", "");
        exportAndWait(dlg, true);
        QCOMPARE(prompt.messages.size(), size_t{1});
    }

    void aLongListSortsOnAWorkerAndRowsArrivingMeanwhileFollow() {
        std::vector<std::string> paths;
        for (int i = 0; i < 300; ++i)
            paths.push_back(write(std::to_string(i) + ".sgf", sgf("P" + std::to_string(299 - i), "W", "E")));
        (void)importGameRecords(files_, paths, {});
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        library_ui::GameListModel& model = dlg.model();
        // With the threshold at 100, the 300-row list sorts in the background, as the sorting()
        // check that follows requires.
        model.setBackgroundSortRows(100);
        dlg.fillGameListNow(gameRowQuery({}), true);
        QSignalSpy sorted(&model, &library_ui::GameListModel::sortFinished);
        model.sortByHeader(kColBlack);
        QVERIFY(model.sorting());
        // Until the sort finishes, the view keeps the old order.
        QCOMPARE(model.index(0, kColBlack).data().toString(), QString("P299"));  // shown as it was
        GameRowFilter one;
        one.black = "P5";
        TableQuery more = gameRowQuery(one);
        // The filter on P5 adds one row, appended rather than replacing the list, while the sort
        // is still running.
        dlg.fillGameListNow(more, false);  // arrives while the sort runs
        QVERIFY(sorted.wait(10000));
        QCOMPARE(model.rowCount(), 301);
        // The sort compares text: P0, P1, P10, P100 … so P99 comes last among the 300.
        QCOMPARE(model.index(0, kColBlack).data().toString(), QString("P0"));
        QCOMPARE(model.index(299, kColBlack).data().toString(), QString("P99"));
        // The row that arrived during the sort is not sorted in. It follows the 300 sorted rows
        // and keeps its own index 300.
        QCOMPARE(model.index(300, kColIndex).data().toString(), QString("00300"));

        // Again: descending; a change of the list meanwhile drops the sort.
        model.sortByHeader(kColBlack);
        QVERIFY(model.sorting());
        // Filtering replaces the rows, and the running sort is dropped instead of applying to the
        // new list.
        dlg.applyFilter("P1");
        QVERIFY(!model.sorting());
        QCOMPARE(model.index(0, kColBlack).data().toString(), QString("P1"));
        // The first click after the filter sorts ascending again. Among the P1 rows, P1 is
        // smallest and P199 largest as text.
        model.sortByHeader(kColBlack);
        // Called before reading so the rows are in their sorted order when compared.
        model.finishSort();
        QCOMPARE(model.index(0, kColBlack).data().toString(), QString("P1"));
        model.sortByHeader(kColBlack);  // second click: descending
        model.finishSort();
        QCOMPARE(model.index(0, kColBlack).data().toString(), QString("P199"));
    }

    void theStressRecordsGoThroughEveryCommandOfTheWindow() {
        // The corpus folder comes from a build definition, and the test is skipped where it does
        // not exist.
        const std::string corpus = VANTO_CORPUS_DIR;
        if (!fs::is_directory(corpus)) QSKIP("no stress records here");
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.show();
        prompt.folders = {corpus};
        QVERIFY(dlg.importFrom(CLibraryDlg::ImportSource::Folder, 4));
        waitImport(dlg);
        const int rows = dlg.model().rowCount();
        QVERIFY(rows > 0);
        QCOMPARE(rows, countRows(files_, 4));
        for (int column = 0; column < kGameColumnCount; ++column) {
            // Two clicks sort each column both ways, and every cell is then read so that no
            // record's value fails to display.
            dlg.model().sortByHeader(column);
            dlg.model().sortByHeader(column);
            dlg.model().finishSort();
            for (int r = 0; r < rows; ++r) (void)dlg.model().index(r, column).data();
        }
        QSignalSpy found(&dlg, &CLibraryDlg::sameRecordFinished);
        QVERIFY(dlg.searchSameRecord());
        QVERIFY(found.wait(10000));
        // The search leaves only its matches in the list, so the full list is filled again before
        // exporting.
        dlg.fillGameListNow(gameRowQuery({}), true);
        const fs::path out = root() / "out";
        fs::create_directories(out);
        prompt.folders = {out.string()};
        answerNameDialog("namePlayers", "");
        exportAndWait(dlg, true);
        // One file per row: rows with equal player names are numbered, not overwritten.
        QCOMPARE(static_cast<int>(std::distance(fs::directory_iterator(out), fs::directory_iterator())),
                 rows);
        QVERIFY(prompt.messages.empty());
        dlg.applyFilter("zzz-nowhere");
        QCOMPARE(dlg.model().rowCount(), 0);
    }

    void sameRecordSearchRunsOnAWorkerAndClosingGivesTheRowsBack() {
        std::vector<std::string> paths;
        for (int i = 0; i < 3000; ++i)
            paths.push_back(write(std::to_string(i) + ".sgf", sgf("P" + std::to_string(i % 1000), "W", "E")));
        (void)importGameRecords(files_, paths, {});
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.show();
        dlg.fillGameListNow(gameRowQuery({}), true);
        QSignalSpy found(&dlg, &CLibraryDlg::sameRecordFinished);
        QVERIFY(dlg.searchSameRecord());
        // A second search is refused while the first one runs.
        QVERIFY(!dlg.searchSameRecord());
        QVERIFY(found.wait(20000));
        // All 3000 rows have matches, and the result groups each player's three rows together.
        QCOMPARE(dlg.model().rowCount(), 3000);  // each player thrice
        QCOMPARE(dlg.model().index(0, kColBlack).data().toString(), QString("P0"));
        QCOMPARE(dlg.model().index(1, kColBlack).data().toString(), QString("P0"));
        QCOMPARE(dlg.model().index(2, kColBlack).data().toString(), QString("P0"));
        QCOMPARE(dlg.model().index(3, kColBlack).data().toString(), QString("P1"));

        // Stopped by closing: the list keeps its rows, in their order.
        dlg.fillGameListNow(gameRowQuery({}), true);
        QVERIFY(dlg.searchSameRecord());
        // Closing must stop the worker at once, since the busy check comes right after with no
        // waiting.
        dlg.close();
        QVERIFY(!dlg.sameRecordBusy());
        QCOMPARE(dlg.model().rowCount(), 3000);
        // The refilled list was in import order, P0 then P1, and closing restores it rather than
        // leaving the grouped order.
        QCOMPARE(dlg.model().index(1, kColBlack).data().toString(), QString("P1"));
    }
    void deleteSelectionRunsOnAWorkerAndCancelKeepsTheRowsNotYetDeleted() {
        std::vector<std::string> paths;
        for (int i = 0; i < 1500; ++i)
            paths.push_back(write(std::to_string(i) + ".sgf", sgf("P" + std::to_string(i), "W", "E")));
        (void)importGameRecords(files_, paths, {});
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.show();
        dlg.fillGameListNow(gameRowQuery({}), true);
        dlg.gameView()->selectAll();
        // Answers the confirmation question the deletion asks.
        prompt.yesNo = {true};
        QSignalSpy deleted(&dlg, &CLibraryDlg::deleteFinished);
        QVERIFY(dlg.deleteSelection());
        QVERIFY(dlg.deleteBusy());
        QVERIFY(dlg.cancelButton()->isVisible());
        // Meanwhile the window answers, and nothing else takes the list.
        prompt.yesNo = {true};
        QVERIFY(!dlg.deleteSelection());
        QVERIFY(!dlg.searchSameRecord());
        QVERIFY(!dlg.fillGameList(gameRowQuery({}), true));
        // Sorting reorders the rows while records are deleted. The check below still passes only
        // if deleted rows are found by id, not by position.
        dlg.model().sortByHeader(kColBlack);  // the rows move under the run
        dlg.cancelButton()->click();
        QVERIFY(deleted.wait(20000));
        QVERIFY(!dlg.deleteBusy());
        QVERIFY(!dlg.cancelButton()->isVisible());
        const std::set<int32_t> left = libraryIds(files_);
        // Cancel stopped the run before it reached every selected row, so some records remain and
        // the list shows exactly those.
        QVERIFY(!left.empty());
        expectListMatchesLibrary(dlg, left);
        QVERIFY(prompt.messages.empty());

        // Run to its end: the selected rows go, the others stay.
        const int32_t first = dlg.model().list().rowSlot(0).id;
        dlg.gameView()->selectRow(0);
        prompt.yesNo = {true};
        QVERIFY(dlg.deleteSelection());
        QVERIFY(deleted.wait(20000));
        QCOMPARE(libraryIds(files_).count(first), size_t{0});
        QCOMPARE(libraryIds(files_).size(), left.size() - 1);
        expectListMatchesLibrary(dlg, libraryIds(files_));
        QCOMPARE(dlg.progressBar()->value(), 100);
    }

    void deleteSameRecordRunsOnAWorkerAndCancelKeepsTheRest() {
        std::vector<std::string> paths;
        for (int i = 0; i < 3000; ++i)
            paths.push_back(write(std::to_string(i) + ".sgf", sgf("P" + std::to_string(i % 1000), "W", "E")));
        (void)importGameRecords(files_, paths, {});
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.show();
        dlg.fillGameListNow(gameRowQuery({}), true);
        prompt.yesNo = {true};
        QSignalSpy deleted(&dlg, &CLibraryDlg::deleteFinished);
        QVERIFY(dlg.deleteSameRecord());
        QVERIFY(dlg.cancelButton()->isVisible());
        dlg.cancelButton()->click();
        QVERIFY(deleted.wait(20000));
        std::set<int32_t> left = libraryIds(files_);
        // The cancel leaves more than one record per player on average, so more than 1000 remain.
        QVERIFY(left.size() > 1000);
        expectListMatchesLibrary(dlg, left);
        // Every player keeps a record.
        std::set<QString> players;
        for (int r = 0; r < dlg.model().rowCount(); ++r)
            players.insert(dlg.model().index(r, kColBlack).data().toString());
        QCOMPARE(players.size(), size_t{1000});
    }
};

QTEST_MAIN(LibraryDlgWorkTest)
#include "library_dlg_work_test.moc"
