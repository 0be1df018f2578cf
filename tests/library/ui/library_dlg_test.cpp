// The library window against a library the store built in a temporary data
// folder: the worker fill, sorting, the filter, cell edits read back from
// SQLite, deletions, duplicates, opening records, Next Record and saving
// back into the row.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <fstream>

#include "library/game_list_fill.h"
#include "library/item_criteria.h"
#include "library/library_import.h"
#include "library/library_records.h"
#include "library/library_schema.h"
#include "library/ui/game_list_model.h"
#include "library/ui/library_dlg.h"
#include "record/game_record.h"
#include "record/variation_tree.h"
#include "support/scripted_prompt.h"

using namespace vanto;
using namespace vanto::library;
using vanto::library_ui::CLibraryDlg;

namespace {

// Builds a full record. The date and moves can vary so that tests can make near-copies, such as
// the same game with another date separator and more moves.
std::string sgf(const std::string& black, const std::string& white, const std::string& event,
                const std::string& date = "2024-01-01", const std::string& moves = ";B[pd];W[dp]") {
    return "(;GM[1]FF[4]SZ[19]EV[" + event + "]DT[" + date + "]PB[" + black + "]PW[" + white + "]RE[B+R]" +
           moves + ")";
}

// Counts the stored rows that match filter by walking them all. The callback returns true to keep
// going, and the walk's result is discarded.
int countRows(const LibraryFiles& files, const GameRowFilter& filter = {}) {
    int n = 0;
    (void)forEachGameRow(files, filter, [&](const SgfLibRow&) {
        ++n;
        return true;
    });
    return n;
}

// Returns the row with that id and stops the walk at the first match by returning false. With no
// match it returns a default row.
SgfLibRow rowOf(const LibraryFiles& files, int32_t id) {
    SgfLibRow found;
    (void)forEachGameRow(files, {}, [&](const SgfLibRow& row) {
        if (row.nId != id) return true;
        found = row;
        return false;
    });
    return found;
}

GameRowFilter inItem(int32_t item) {
    GameRowFilter filter;
    filter.item = item;
    return filter;
}

}  // namespace

// Runs the dialog against a library created fresh in each test function's own data folder. The
// temporary directory lives for the whole run.
class LibraryDlgTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    LibraryFiles files_;
    int written_ = 0;

    // Writes bytes to a numbered file under records/. written_ keeps counting across test
    // functions, so files from different tests never share a name in this shared folder.
    std::string write(const std::string& bytes) {
        const std::string path =
            dir_.filePath("records/r" + QString::number(written_++) + ".sgf").toStdString();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    void import(const std::vector<std::string>& records, int32_t item) {
        std::vector<std::string> paths;
        for (const std::string& r : records) paths.push_back(write(r));
        ImportOptions options;
        options.item = item;
        QVERIFY(importGameRecords(files_, paths, options));
    }
    // Waits for a fillFinished that has yet to come, so it must be called only while a fill is
    // running. processEvents then delivers the batches queued before the signal.
    static void waitFill(CLibraryDlg& dlg) {
        QSignalSpy done(&dlg, &CLibraryDlg::fillFinished);
        QVERIFY(done.wait(10000));
        QCoreApplication::processEvents();  // the last batches
    }
    static QString cell(CLibraryDlg& dlg, int row, int column) {
        return dlg.model().index(row, column).data().toString();
    }

private slots:
    // Pointing XDG_DATA_HOME at the temporary folder puts the trash there, under
    // share/Trash/files, where a later test looks for the deleted file.
    void initTestCase() {
        // Files deleted from a list go to a trash of our own.
        const QString share = dir_.filePath("share");
        QVERIFY(QDir().mkpath(share + "/Trash"));
        qputenv("XDG_DATA_HOME", share.toUtf8());
    }

    void init() {
        QVERIFY(dir_.isValid());
        // Each test function gets its own data folder, so libraries never mix between tests.
        files_ =
            LibraryFiles::inDataDir(dir_.filePath("data").toStdString() + "/" + QTest::currentTestFunction());
        std::filesystem::create_directories(files_.folder);
        QVERIFY(createLibraryFile(files_.gameIndex(), LibraryFileKind::GameIndex));
        QVERIFY(createLibraryFile(files_.gameData(), LibraryFileKind::GameData));
        QVERIFY(createLibraryFile(files_.teach(), LibraryFileKind::Teach));
    }

    // Puts 900 records in item 12, with Black cycling P0..P6, and one record in item 13. listItem
    // starts a worker fill, and a second request while it runs is refused without changing the
    // current item.
    void workerFillListsAnItemAndSortsBothWays() {
        std::vector<std::string> records;
        for (int i = 0; i < 900; ++i)
            records.push_back(sgf("P" + std::to_string(i % 7), "W", "Cup " + std::to_string(i)));
        import(records, 12);
        import({sgf("Other", "Item", "Elsewhere")}, 13);
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        QVERIFY(dlg.listItem(12, true));
        QVERIFY(!dlg.listItem(13, true));  // busy: ignored
        QCOMPARE(dlg.currentItem(), 12);
        waitFill(dlg);
        QCOMPARE(dlg.model().rowCount(), 900);
        QCOMPARE(dlg.mode(), CLibraryDlg::Mode::Game);
        // The index column is the row number padded to five digits: 0 gives 00000 and 899 gives
        // 00899.
        QCOMPARE(cell(dlg, 0, kColIndex), QString("00000"));
        QCOMPARE(cell(dlg, 899, kColIndex), QString("00899"));

        // Emitting sectionClicked directly sorts by that column. The first click sorts ascending,
        // a second click on the same column sorts descending, and the index column puts the
        // original order back.
        dlg.gameView()->horizontalHeader()->sectionClicked(kColBlack);
        QCOMPARE(cell(dlg, 0, kColBlack), QString("P0"));
        dlg.gameView()->horizontalHeader()->sectionClicked(kColBlack);  // again: descending
        QCOMPARE(cell(dlg, 0, kColBlack), QString("P6"));
        dlg.gameView()->horizontalHeader()->sectionClicked(kColIndex);
        QCOMPARE(cell(dlg, 0, kColIndex), QString("00000"));

        // The filter is a substring test, so "Cup 89" matches Cup 89 and Cup 890 to Cup 899, 11
        // rows in all.
        dlg.applyFilter("Cup 89");  // Cup 89, Cup 890 .. 899
        QCOMPARE(dlg.model().rowCount(), 11);
        dlg.applyFilter("cup");  // case-sensitive
        QCOMPARE(dlg.model().rowCount(), 0);
    }

    // Edits need the Modify box. An event of 60 characters is shown whole in the cell, while the
    // stored row keeps only its first 50.
    void editedEventCellIsStoredCutAndShownWhole() {
        import({sgf("A", "B", "Cup")}, 12);
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.fillGameListNow(gameRowQuery(inItem(12)), true);
        QCOMPARE(dlg.model().rowCount(), 1);
        const QModelIndex event = dlg.model().index(0, kColEvent);
        QVERIFY(!dlg.model().setData(event, "x", Qt::EditRole));  // not while Modify is off
        dlg.modifyBox()->setChecked(true);
        // Seventeen characters repeated four times give 68, which are cut to 60. The apostrophes
        // check that the text comes back exactly as it was given.
        const QString sixty = QString("O'Brien Memorial ").repeated(4).left(60);
        QVERIFY(dlg.model().setData(event, sixty, Qt::EditRole));
        QCOMPARE(cell(dlg, 0, kColEvent), sixty);
        // The stored value is read back through the row's id in the model's list, not through the
        // model.
        QCOMPARE(QString::fromStdString(rowOf(files_, dlg.model().list().rowSlot(0).id).chEvent),
                 sixty.left(50));
    }

    // The other-info search matches Black or White. The first record has O'Neil on both sides but
    // gives one row, and the second record gives the other row.
    void searchPaneTakesApostrophesLiterallyAndRemembersItsTexts() {
        import({sgf("O'Neil", "O'Neil", "Cup"), sgf("Cho", "O'Neil", "Cup"), sgf("Abe", "Cho", "Cup's")}, 12);
        test::ScriptedPrompt prompt;
        const std::string ini = dir_.filePath("GoSet.ini").toStdString();
        {
            CLibraryDlg dlg(files_, prompt, ini);
            dlg.otherCombo()->setEditText("O'Neil");
            dlg.searchOtherInfo();
            QCOMPARE(dlg.model().rowCount(), 2);  // black and white of the first: listed once
            // Without exact match the event text is a substring, so Cup' finds only Cup's.
            dlg.eventCombo()->setEditText("Cup'");
            dlg.searchEvent();
            QCOMPARE(dlg.model().rowCount(), 1);
            QCOMPARE(cell(dlg, 0, kColBlack), QString("Abe"));
            // With exact match only events equal to Cup count, which are the first two records.
            dlg.exactMatchBox()->setChecked(true);
            dlg.eventCombo()->setEditText("Cup");
            dlg.searchEvent();
            QCOMPARE(dlg.model().rowCount(), 2);
            dlg.eventCombo()->setEditText("nothing");
            dlg.searchEvent();  // no rows: not remembered
            QCOMPARE(dlg.model().rowCount(), 0);
        }
        CLibraryDlg again(files_, prompt, ini);
        // Only searches that listed rows were remembered, newest first: Cup, then Cup'.
        QCOMPARE(again.eventCombo()->count(), 2);
        QCOMPARE(again.eventCombo()->itemText(0), QString("Cup"));
        QCOMPARE(again.eventCombo()->itemText(1), QString("Cup'"));
        QCOMPARE(again.otherCombo()->itemText(0), QString("O'Neil"));
    }

    // With the root selected, newItem and newClass append to Games, giving Mine, the new item and
    // New Class1. Path {1} is the new item, which cannot take the name of its sibling Mine.
    void treeCommandsEditAndSaveTheDirectoryAndDeleteAnItemsRecords() {
        import({sgf("A", "B", "1"), sgf("C", "D", "2")}, 10);
        QVERIFY(saveDirectory(files_, LibraryKind::Game,
                              LibraryDirectory::parse("(Games\r\nMine\r\n10\r\n)\r\n")));
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.reloadDirectory();
        dlg.selectNode({});
        dlg.newItem();
        dlg.selectNode({});
        dlg.newClass();
        dlg.selectNode({1});
        QVERIFY(!dlg.renameSelected("Mine"));  // a sibling has it
        QVERIFY(dlg.renameSelected("Theirs"));
        // Moving up puts Theirs first. The commands save the directory themselves, since the test
        // reads it straight from the library.
        dlg.moveSelected(true);
        Result<LibraryDirectory> saved = loadDirectory(files_, LibraryKind::Game);
        QVERIFY(saved);
        QCOMPARE(saved->root().children.size(), size_t{3});
        QCOMPARE(saved->root().children[0].name, std::string("Theirs"));
        QCOMPARE(saved->root().children[2].name, std::string("New Class1"));

        // Criteria through the dialog's data, then Delete with its records.
        ItemCriteria criteria;
        criteria.black = "C";
        QVERIFY(saveItemCriteria(files_, 10, criteria));
        dlg.selectNode({1});  // Mine
        // Mine is now at {1}. Its item 10 lists both records, which were filed there at import.
        QVERIFY(dlg.listItem(10, true));
        waitFill(dlg);
        QCOMPARE(dlg.model().rowCount(), 2);
        // Gives two yes answers, one for each question Delete asks. Afterwards the records, the
        // criteria and the node are all gone.
        prompt.yesNo = {true, true};
        dlg.deleteSelected();
        QCOMPARE(countRows(files_), 0);
        QVERIFY(loadItemCriteria(files_, 10)->empty());
        QCOMPARE(loadDirectory(files_, LibraryKind::Game)->root().children.size(), size_t{2});
    }

    void rowsDroppedOnAnItemAreFiledUnderIt() {
        import({sgf("A", "B", "1"), sgf("C", "D", "2")}, 10);
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.fillGameListNow(gameRowQuery({}), true);
        // Filing {1} under item 44 moves exactly one record, the one with id 1.
        QVERIFY(dlg.fileRowsUnder({1}, 44));
        QCOMPARE(countRows(files_, inItem(44)), 1);
        QCOMPARE(rowOf(files_, 1).nClass, 44);
    }

    void deleteSelectionAsksAndDeletesTheRecords() {
        import({sgf("A", "B", "1"), sgf("C", "D", "2"), sgf("E", "F", "3")}, 12);
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.fillGameListNow(gameRowQuery({}), true);
        // A No answer leaves everything as it was. A Yes deletes on a worker and reports through
        // deleteFinished, after which the list drops the row too.
        dlg.gameView()->selectRow(0);
        prompt.yesNo = {false};
        QVERIFY(!dlg.deleteSelection());
        QCOMPARE(countRows(files_), 3);
        prompt.yesNo = {true};
        QSignalSpy deleted(&dlg, &CLibraryDlg::deleteFinished);
        QVERIFY(dlg.deleteSelection());  // on a worker
        QVERIFY(deleted.wait(10000));
        QCOMPARE(prompt.questions.back(), std::string("Are you sure to delete?"));
        QCOMPARE(countRows(files_), 2);
        QCOMPARE(dlg.model().rowCount(), 2);
        QCOMPARE(cell(dlg, 0, kColBlack), QString("C"));

        // A record that cannot be deleted keeps its row, and the user is told.
        QVERIFY(deleteRecord(files_, LibraryKind::Game, dlg.model().list().rowSlot(0).id));
        dlg.gameView()->selectRow(0);
        prompt.yesNo = {true};
        QVERIFY(dlg.deleteSelection());
        QVERIFY(deleted.wait(10000));
        QCOMPARE(dlg.model().rowCount(), 2);
        QVERIFY(prompt.messages.back().find("could not be deleted") != std::string::npos);
    }

    // Records 0 and 2 are the same game with different date separators. Record 2 has two more
    // moves, so it is the larger copy.
    void sameRecordsAreFoundAndTheLargerCopyKept() {
        import({sgf("A", "B", "1", "2024-01-01"), sgf("C", "D", "2"),
                sgf("A", "B", "1", "2024.01.01", ";B[pd];W[dp];B[dd];W[pp]"), sgf("E", "F", "3")},
               12);
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.fillGameListNow(gameRowQuery({}), true);
        QSignalSpy found(&dlg, &CLibraryDlg::sameRecordFinished);
        // The search runs on a worker and lists only the records that have a copy, two here.
        QVERIFY(dlg.searchSameRecord());  // on a worker
        QVERIFY(found.wait(10000));
        QCOMPARE(dlg.model().rowCount(), 2);
        QCOMPARE(cell(dlg, 1, kColIndex), QString("00001"));  // numbered afresh
        // Delete Same Record works on the full list again. One Yes removes the smaller copy and
        // leaves three records.
        dlg.fillGameListNow(gameRowQuery({}), true);
        prompt.yesNo = {true};
        QSignalSpy deleted(&dlg, &CLibraryDlg::deleteFinished);
        QVERIFY(dlg.deleteSameRecord());
        QVERIFY(deleted.wait(10000));
        QCOMPARE(countRows(files_), 3);
        QCOMPARE(dlg.model().rowCount(), 3);
        QCOMPARE(rowOf(files_, 0).nId, 0);  // the first, shorter copy went
        QVERIFY(rowOf(files_, 2).nSize > 0);
        GameRowFilter black;
        black.black = "A";
        QCOMPARE(countRows(files_, black), 1);
        // The remaining A-B row is record 2, which is now listed first.
        QCOMPARE(dlg.model().list().rowSlot(0).id, 2);
    }

    void openNextToTheBottomChangeAndSaveBackIntoTheRow() {
        import({sgf("A", "B", "1"), sgf("C", "D", "2")}, 12);
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        CVariationTree tree;
        int opened = 0;
        // The opener parses the bytes into tree and counts its calls. Its second member is left
        // empty.
        dlg.setOpener({[&](std::string bytes) {
                           ++opened;
                           CGameRecord reader(tree);
                           return bool(reader.readBuffer(std::move(bytes), "LibFile"));
                       },
                       {}});
        dlg.fillGameListNow(gameRowQuery({}), true);
        dlg.nextRecord();  // nothing selected: nothing happens
        QCOMPARE(opened, 0);
        // openRow(0) opens the first record. nextRecord then opens the following row, and at the
        // last row it only shows a message, so the count stays at two.
        QVERIFY(dlg.openRow(0));
        QCOMPARE(tree.gameInfo().blackPlayer, std::string("A"));
        dlg.nextRecord();
        QCOMPARE(tree.gameInfo().blackPlayer, std::string("C"));
        dlg.nextRecord();
        QCOMPARE(opened, 2);
        QCOMPARE(prompt.messages.back(), std::string("This is bottom"));
        // previousRecord walks back from row 1 to row 0 and then reports the top.
        dlg.previousRecord();
        dlg.previousRecord();
        QCOMPARE(prompt.messages.back(), std::string("This is top!"));

        // writeBack stores the changed tree into the record of the row opened last, record 0 here.
        tree.gameInfo().event = "Changed";
        QVERIFY(dlg.writeBack(tree));
        Result<std::string> stored = loadRecord(files_, LibraryKind::Game, 0);
        QVERIFY(stored && stored->find("EV[Changed]") != std::string::npos);
        // Once that record is deleted behind the dialog, writing back fails and the user is told
        // the row is gone.
        QVERIFY(deleteRecord(files_, LibraryKind::Game, 0));
        QVERIFY(!dlg.writeBack(tree));
        QVERIFY(prompt.messages.back().find("row is gone") != std::string::npos);
    }

    // Emitting itemDoubleClicked on the Mine node starts a worker fill of item 10's records.
    void directoryItemDoubleClickSendsItsRecords() {
        import({sgf("A", "B", "1")}, 10);
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        LibraryDirectory directory = LibraryDirectory::parse("(Games\r\nMine\r\n10\r\n)\r\n");
        QVERIFY(saveDirectory(files_, LibraryKind::Game, directory));
        dlg.reloadDirectory();
        const auto found = dlg.directoryTree()->findItems("Mine", Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        QSignalSpy done(&dlg, &CLibraryDlg::fillFinished);
        dlg.directoryTree()->itemDoubleClicked(found.front(), 0);
        QVERIFY(done.wait(10000));
        QCoreApplication::processEvents();
        QCOMPARE(dlg.model().rowCount(), 1);
        QCOMPARE(dlg.currentItem(), 10);
    }

    // The index file lists the record's folder, its file name and a file that does not exist. Only
    // the existing file gets a row, shown by its full path.
    void indexFileListsItsFilesAndDeletingMovesThemAway() {
        const std::string a = write(sgf("A", "B", "", "2024", ";B[pd]"));
        const std::string folder = std::filesystem::path(a).parent_path().string() + "/";
        const std::string index = dir_.filePath("list.igo").toStdString();
        std::ofstream(index, std::ios::binary)
            << "VanteloKifuStudio\r\n"
            << folder << "\r\nrecords/\r\n"
            << std::filesystem::path(a).filename().string() << "\r\nmissing.sgf";
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        // An index file that does not exist is refused.
        QVERIFY(!dlg.listIndexFile(dir_.filePath("nothing.igo"), true));
        QVERIFY(dlg.listIndexFile(QString::fromStdString(index), true));
        QCOMPARE(dlg.mode(), CLibraryDlg::Mode::Files);
        QCOMPARE(dlg.model().rowCount(), 1);
        QCOMPARE(cell(dlg, 0, kColFileName), QString::fromStdString(a));
        // In Files mode the event cell stays uneditable even with Modify on.
        dlg.modifyBox()->setChecked(true);
        QVERIFY(!(dlg.model().flags(dlg.model().index(0, kColEvent)) & Qt::ItemIsEditable));
        dlg.gameView()->selectRow(0);
        prompt.yesNo = {true};
        QSignalSpy deleted(&dlg, &CLibraryDlg::deleteFinished);
        // Deleting in Files mode moves the file into the trash set up in initTestCase instead of
        // erasing it.
        QVERIFY(dlg.deleteSelection());
        QVERIFY(deleted.wait(10000));
        QCOMPARE(dlg.model().rowCount(), 0);
        QVERIFY(!QFile::exists(QString::fromStdString(a)));
        QVERIFY(QFile::exists(dir_.filePath("share/Trash/files/") +
                              QString::fromStdString(std::filesystem::path(a).filename().string())));
    }

    // 3000 records keep the fill running long enough for close to interrupt it.
    void closingWhileAFillRunsStopsTheWorker() {
        std::vector<std::string> records;
        for (int i = 0; i < 3000; ++i) records.push_back(sgf("A", "B", std::to_string(i)));
        import(records, 12);
        test::ScriptedPrompt prompt;
        auto dlg = std::make_unique<CLibraryDlg>(files_, prompt);
        QVERIFY(dlg->fillGameList(gameRowQuery({}), true));
        dlg->close();  // hides and stops: nothing arrives afterwards
        QVERIFY(!dlg->fillBusy());
        const int rows = dlg->model().rowCount();
        QCoreApplication::processEvents();
        QCOMPARE(dlg->model().rowCount(), rows);
        // A second fill is running when the dialog is destroyed. The later processEvents must not
        // deliver batches to a model that no longer exists.
        QVERIFY(dlg->fillGameList(gameRowQuery({}), true));
        dlg.reset();  // joins the worker; queued batches die with the model
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(LibraryDlgTest)
#include "library_dlg_test.moc"
