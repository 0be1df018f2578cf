// The teaching side of the library window against a teaching library the
// store built in a temporary data folder: switching sides, listing an
// item, the order buttons, marks, cut and paste, export, delete, opening a
// record and saving it back into its row.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <fstream>

#include "library/add_files_list.h"
#include "library/library_import.h"
#include "library/library_records.h"
#include "library/library_schema.h"
#include "library/teach_records.h"
#include "library/ui/add_files_dlg.h"
#include "library/ui/library_dlg.h"
#include "library/ui/library_tree.h"
#include "library/ui/teach_list_model.h"
#include "library/ui/teach_side.h"
#include "library/ui/train_setting_dlg.h"
#include "library/ui/tree_drag_data.h"
#include "record/game_record.h"
#include "record/variation_tree.h"
#include "support/scripted_prompt.h"

using namespace vanto;
using namespace vanto::library;
using namespace vanto::library_ui;

namespace {

// Builds a small 9x9 SGF record whose EV property carries the given text; after import that text
// is what the Title column shows. Moves default to one black and one white move, and a caller can
// pass its own.
std::string problem(const std::string& event, const std::string& moves = ";B[ec];W[ed]") {
    return "(;GM[1]FF[4]SZ[9]EV[" + event + "]AB[cc][dc]AW[cd][dd]" + moves + ")";
}

}  // namespace

// All slots share one QTemporaryDir; only the library files are rebuilt per test, under data/<test
// name>.
class TeachSideTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Paths of the game index, game data and teaching files; init replaces them for every test.
    LibraryFiles files_;
    // Counter that gives each written record its own file name, t0.sgf, t1.sgf and so on. It never
    // resets, so names stay distinct across tests in the shared records folder.
    int written_ = 0;

    // Creates records/ if needed, writes the bytes in binary mode and returns the path. The first
    // call of a run writes records/t0.sgf.
    std::string write(const std::string& bytes) {
        const std::string path =
            dir_.filePath("records/t" + QString::number(written_++) + ".sgf").toStdString();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Writes each record to its own file and imports them all under the teaching item `item`.
    // Returns the new row ids in report order, or an empty vector when the import fails, so
    // callers that index ids[...] rely on it succeeding.
    std::vector<int32_t> import(const std::vector<std::string>& records, int32_t item) {
        std::vector<std::string> paths;
        for (const std::string& r : records) paths.push_back(write(r));
        ImportOptions options;
        options.item = item;
        Result<ImportReport> report = importTeachRecords(files_, paths, options);
        return report ? report->ids : std::vector<int32_t>{};
    }
    // Display text of the Title column in the given row.
    static QString title(CTeachSide& side, int row) {
        return side.model().index(row, kTeachColTitle).data().toString();
    }
    // Clearing first leaves exactly one selected row, which the up and down button checks depend
    // on.
    static void select(CTeachSide& side, int row) {
        side.view()->clearSelection();
        side.view()->selectRow(row);
    }

private slots:
    // Builds fresh library files for each test in a folder named after the current test function,
    // so one test's rows never show up in another's. It then writes a teaching directory whose
    // first top-level class holds the items Problems (id 10) and Lessons (id 11). The tests select
    // these by id, and the tree shows them as children 0 and 1 of that class.
    void init() {
        QVERIFY(dir_.isValid());
        files_ =
            LibraryFiles::inDataDir(dir_.filePath("data").toStdString() + "/" + QTest::currentTestFunction());
        std::filesystem::create_directories(files_.folder);
        QVERIFY(createLibraryFile(files_.gameIndex(), LibraryFileKind::GameIndex));
        QVERIFY(createLibraryFile(files_.gameData(), LibraryFileKind::GameData));
        QVERIFY(createLibraryFile(files_.teach(), LibraryFileKind::Teach));
        QVERIFY(saveDirectory(
            files_, LibraryKind::Teach,
            LibraryDirectory::parse("(Teach Library\r\nProblems\r\n10\r\nLessons\r\n11\r\n)\r\n")));
    }

    // The window opens on the game side with the position search enabled. The teach button toggles
    // to the teaching side and back.
    void teachButtonSwitchesSidesAndAnItemListsItsRecordsInOrder() {
        import({problem("one"), problem("two"), problem("three")}, 10);
        import({problem("lesson")}, 11);
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.show();
        QVERIFY(!dlg.teachSideShown());
        QVERIFY(dlg.gameView()->isVisible());
        QVERIFY(!dlg.teachSide().view()->isVisible());
        QVERIFY(dlg.advancedButton()->isEnabled());
        dlg.teachButton()->click();
        QVERIFY(dlg.teachSideShown());
        QVERIFY(!dlg.gameView()->isVisible());
        QVERIFY(dlg.teachSide().view()->isVisible());
        QVERIFY(dlg.teachSide().tree().isVisible());
        // The position search looks through game records only.
        QVERIFY(!dlg.advancedButton()->isEnabled());

        CTeachSide& side = dlg.teachSide();
        // selectItem finds the tree node by item id and reports whether it was there; selecting it
        // lists that item's rows.
        QVERIFY(side.tree().selectItem(10));
        QCOMPARE(side.currentItem(), 10);
        // Three rows for item 10, in import order; the lesson filed under item 11 is not among
        // them.
        QCOMPARE(side.model().rowCount(), 3);
        QCOMPARE(title(side, 0), QString("one"));
        QCOMPARE(title(side, 2), QString("three"));
        QCOMPARE(side.model().headerData(kTeachColTitle, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QString("Teach Title"));

        // Selecting a class empties the list and the window's mode.
        side.tree().setCurrentItem(side.tree().topLevelItem(0));
        QCOMPARE(side.model().rowCount(), 0);
        QCOMPARE(dlg.mode(), CLibraryDlg::Mode::None);

        // A second click returns to the game side and turns the position search back on.
        dlg.teachButton()->click();
        QVERIFY(!dlg.teachSideShown());
        QVERIFY(dlg.gameView()->isVisible());
        QVERIFY(dlg.advancedButton()->isEnabled());
    }

    // The up and down buttons follow the selection: down is off on the last row and up is off on
    // the first.
    void moveButtonsSwapIndexesAndTheOrderOutlivesListingAgain() {
        const std::vector<int32_t> ids = import({problem("one"), problem("two"), problem("three")}, 10);
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.showTeachSide(true);
        CTeachSide& side = dlg.teachSide();
        QVERIFY(side.tree().selectItem(10));
        select(side, 2);
        QVERIFY(!side.downButton()->isEnabled());  // the last row
        QVERIFY(side.upButton()->isEnabled());
        select(side, 0);
        QVERIFY(!side.upButton()->isEnabled());
        select(side, 1);
        QVERIFY(side.downButton()->isEnabled());
        // Row 1 ("two") moves below row 2 ("three"), and the selection follows it to row 2, so
        // down turns off again.
        side.downButton()->click();
        QCOMPARE(title(side, 1), QString("three"));
        QCOMPARE(title(side, 2), QString("two"));
        QCOMPARE(side.selectedRows(), std::vector<size_t>{2});  // the moved record stays selected
        QVERIFY(!side.downButton()->isEnabled());
        // The swap is written to the file: afterwards each of the two rows stores the other row's
        // id as its nIndex.
        QCOMPARE(loadTeachRow(files_, ids[1])->nIndex, ids[2]);
        QCOMPARE(loadTeachRow(files_, ids[2])->nIndex, ids[1]);

        // Listing another item and then item 10 again rebuilds the list from the file, so the new
        // order shows it was stored and not only held in the model.
        QVERIFY(side.tree().selectItem(11));
        QCOMPARE(side.model().rowCount(), 0);
        QVERIFY(side.tree().selectItem(10));
        QCOMPARE(title(side, 0), QString("one"));
        QCOMPARE(title(side, 1), QString("three"));
        QCOMPARE(title(side, 2), QString("two"));
    }

    void marksAndTextsAreWrittenAtOnceWhileModifyIsOn() {
        const std::vector<int32_t> ids = import({problem("one")}, 10);
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.showTeachSide(true);
        CTeachSide& side = dlg.teachSide();
        QVERIFY(side.tree().selectItem(10));
        // Emitting clicked simulates a mouse click; with the modify box off, the bookmark column
        // is left alone.
        emit side.view()->clicked(side.model().index(0, kTeachColBookMark));  // editing off: nothing
        QCOMPARE(loadTeachRow(files_, ids[0])->BookMark, int16_t{0});
        // A click on the title copies its text into the search field whether or not editing is on.
        emit side.view()->clicked(
            side.model().index(0, kTeachColTitle));  // the text goes to the search field
        QCOMPARE(dlg.filterEdit()->text(), QString("one"));
        // With modify on, cellClicked toggles the mark and writes it to the row at once; the
        // tooltip follows the stored value.
        dlg.modifyBox()->setChecked(true);
        side.cellClicked(0, kTeachColBookMark);
        QCOMPARE(loadTeachRow(files_, ids[0])->BookMark, int16_t{1});
        QCOMPARE(side.model().index(0, kTeachColBookMark).data(Qt::ToolTipRole).toString(),
                 QString("Bookmarked"));
        side.cellClicked(0, kTeachColBookMark);  // twice: as it was
        QCOMPARE(loadTeachRow(files_, ids[0])->BookMark, int16_t{0});
        side.cellClicked(0, kTeachColRead);
        QCOMPARE(loadTeachRow(files_, ids[0])->Readed, int16_t{1});
        QCOMPARE(side.model().index(0, kTeachColRead).data(Qt::ToolTipRole).toString(), QString("Read"));

        QVERIFY(side.model().flags(side.model().index(0, kTeachColTitle)) & Qt::ItemIsEditable);
        // A 250-character title is accepted, but only its first 200 characters are stored.
        QVERIFY(side.model().setData(side.model().index(0, kTeachColTitle), QString(250, 'x'), Qt::EditRole));
        QCOMPARE(loadTeachRow(files_, ids[0])->chTitle, std::string(200, 'x'));
        // A remark with a comma and an apostrophe is stored unchanged and shown back the same way.
        QVERIFY(side.model().setData(side.model().index(0, kTeachColRemark), QString("ko, O'Neil"),
                                     Qt::EditRole));
        QCOMPARE(loadTeachRow(files_, ids[0])->chRemark, std::string("ko, O'Neil"));
        QCOMPARE(side.model().index(0, kTeachColRemark).data().toString(), QString("ko, O'Neil"));
    }

    void cutAndPasteFileRecordsUnderAnotherItem() {
        const std::vector<int32_t> ids = import({problem("a"), problem("b"), problem("c")}, 10);
        import({problem("x")}, 11);
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.showTeachSide(true);
        CTeachSide& side = dlg.teachSide();
        QVERIFY(side.tree().selectItem(10));
        // Rows 0 and 2 ("a" and "c") are selected, leaving "b" behind.
        side.view()->selectRow(0);
        side.view()->selectionModel()->select(side.model().index(2, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        side.cutRecords();
        QVERIFY(side.cut().pending);
        // Pasting into the item the rows were cut from does nothing and keeps the cut pending for
        // a later paste.
        side.pasteRecords();  // into the same item: nothing, still pending
        QVERIFY(side.cut().pending);
        QCOMPARE(side.model().rowCount(), 3);
        QVERIFY(side.tree().selectItem(11));
        // Pasting under item 11 appends "a" and "c" after its own "x", refiles both rows and ends
        // the pending cut.
        side.pasteRecords();
        QVERIFY(!side.cut().pending);
        QCOMPARE(side.model().rowCount(), 3);
        QCOMPARE(title(side, 0), QString("x"));
        QCOMPARE(title(side, 1), QString("a"));
        QCOMPARE(title(side, 2), QString("c"));
        QCOMPARE(loadTeachRow(files_, ids[2])->nClassId, 11);
        // Back in item 10 only "b" is left.
        QVERIFY(side.tree().selectItem(10));
        QCOMPARE(side.model().rowCount(), 1);
        QCOMPARE(title(side, 0), QString("b"));
    }

    void rowsDroppedOnAnItemAreFiledUnderIt() {
        const std::vector<int32_t> ids = import({problem("a"), problem("b"), problem("c")}, 10);
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        // The window must be shown and sized so that the tree has real item rectangles to aim the
        // drop at.
        dlg.resize(900, 500);
        dlg.showTeachSide(true);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        CTeachSide& side = dlg.teachSide();
        QVERIFY(side.tree().selectItem(10));
        // Two of the indexes lie in row 2 (columns 2 and 3), so the payload names rows 0 and 2,
        // that is "a" and "c".
        std::unique_ptr<QMimeData> mime(side.model().mimeData(
            {side.model().index(0, 2), side.model().index(2, 2), side.model().index(2, 3)}));
        QTreeWidgetItem* lessons = side.tree().topLevelItem(0)->child(1);
        const QPoint at = side.tree().visualItemRect(lessons).center();
        // Checks that the point really hits the Lessons node before the events are sent.
        QCOMPARE(side.tree().itemAt(at), lessons);
        // As in a real drag, the drop is sent only after the enter event has been accepted.
        QDragEnterEvent enter(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(side.tree().viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(side.tree().viewport(), &drop);
        // Rows 0 and 2 are filed under item 11 in the file, "b" stays in item 10, and the open
        // list drops the moved rows.
        QCOMPARE(loadTeachRow(files_, ids[0])->nClassId, 11);
        QCOMPARE(loadTeachRow(files_, ids[1])->nClassId, 10);
        QCOMPARE(loadTeachRow(files_, ids[2])->nClassId, 11);
        QCOMPARE(side.model().rowCount(), 1);
        QCOMPARE(title(side, 0), QString("b"));
    }

    void nodesDraggedWithinTheTreeMoveAndGameRowsAreRefused() {
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.resize(900, 500);
        dlg.showTeachSide(true);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        CLibraryTree& tree = dlg.teachSide().tree();
        // With the node at the empty path selected, newClass adds a class as the third child,
        // after the two items.
        tree.selectNode({});
        tree.newClass();  // third under the root
        // Sends a drag enter and then a drop at the target's centre. It returns false without
        // dropping when the enter is refused, so a refused payload never reaches the drop handler.
        const auto dropOn = [&](QTreeWidgetItem* target, QMimeData& data) {
            const QPoint at = tree.visualItemRect(target).center();
            QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tree.viewport(), &enter);
            if (!enter.isAccepted()) return false;
            QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tree.viewport(), &drop);
            return true;
        };
        QMimeData gameRows;
        // Game rows may not be filed under a teaching item, so the enter is refused.
        gameRows.setData(library_ui::kGameRowsMime, "0");
        QVERIFY(!dropOn(tree.topLevelItem(0)->child(0), gameRows));
        QMimeData lessons;
        // A directory-node payload for the Lessons node, dropped on the new class, moves that node
        // under it.
        lessons.setData(library_ui::kDirectoryNodeMime, "1");
        QVERIFY(dropOn(tree.topLevelItem(0)->child(2), lessons));
        Result<LibraryDirectory> saved = loadDirectory(files_, LibraryKind::Teach);
        QVERIFY(saved);
        // The saved directory now has two children under the root: Problems, and the class that
        // holds Lessons (id 11).
        QCOMPARE(saved->root().children.size(), size_t{2});
        const DirectoryNode& moved = saved->root().children[1];
        QVERIFY(moved.isClass);
        QCOMPARE(moved.children.size(), size_t{1});
        QCOMPARE(moved.children[0].id, 11);
        // The tree shows it, and the item still lists its records.
        QCOMPARE(tree.topLevelItem(0)->child(1)->child(0)->text(0), QString("Lessons"));
        // The moved node keeps its id, so item 11 can still be selected and lists its rows.
        QVERIFY(tree.selectItem(11));
    }

    void exportNeverReplacesAFileAndDeleteAsksFirst() {
        // Two rows with the same title, to show how the export handles a name clash.
        const std::vector<int32_t> ids = import({problem("life/death: 1"), problem("life/death: 1")}, 10);
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.showTeachSide(true);
        CTeachSide& side = dlg.teachSide();
        QVERIFY(side.tree().selectItem(10));
        side.view()->selectAll();
        const QString out = dir_.filePath(QString("out_") + QTest::currentTestFunction());
        QVERIFY(QDir().mkpath(out));
        // The queued folder is the answer the export's folder prompt receives.
        prompt.folders.push_back(out.toStdString());
        side.exportSelection();
        // The slash and colon in the title become spaces in the file name. The second file of the
        // same name gets " (2)" instead of replacing the first.
        QFile first(out + "/life death  1.sgf");
        QFile second(out + "/life death  1 (2).sgf");
        QVERIFY(first.open(QIODevice::ReadOnly));
        QVERIFY(second.open(QIODevice::ReadOnly));
        // The exported file holds the imported bytes unchanged, and the progress bar ends at 100.
        QCOMPARE(first.readAll().toStdString(), problem("life/death: 1"));
        QCOMPARE(dlg.progressBar()->value(), 100);

        side.view()->selectRow(1);
        // Answering No to the delete question leaves both rows.
        prompt.yesNo.push_back(false);
        side.deleteSelection();
        QCOMPARE(side.model().rowCount(), 2);
        // Answering Yes removes row 1 from the list and from the file, and leaves row 0 alone.
        prompt.yesNo.push_back(true);
        side.deleteSelection();
        QCOMPARE(prompt.questions.back(), std::string("Are you sure to delete?"));
        QCOMPARE(side.model().rowCount(), 1);
        QVERIFY(!loadTeachRow(files_, ids[1]));
        QVERIFY(loadTeachRow(files_, ids[0]));
    }

    void addRecordsFromFilesAsksForKeyWordsAndListsThem() {
        import({problem("old")}, 10);
        test::ScriptedPrompt prompt;
        // The queued text is the answer to the key-words question and becomes each new row's
        // remark.
        prompt.text = "tesuji";
        CLibraryDlg dlg(files_, prompt);
        dlg.showTeachSide(true);
        CTeachSide& side = dlg.teachSide();
        const std::string a = write(problem("new a"));
        const std::string b = write(problem("new b"));
        std::vector<std::string> offered;
        // The first chooser returns the files to add. The second receives them and returns the
        // subset to import: moving index 1 across puts only the second file on the chosen side.
        side.setChoosers({[&] {
                              return std::vector<std::string>{a, b};
                          },
                          [&](std::vector<std::string> files) -> std::optional<std::vector<std::string>> {
                              offered = files;
                              AddFilesList lists(std::move(files));
                              lists.moveAcross(false, {1});  // only b goes in
                              return lists.chosen();
                          }});
        // With no item selected, addFromFiles returns before either chooser runs.
        side.addFromFiles();  // no item selected: nothing
        QVERIFY(offered.empty());
        QVERIFY(side.tree().selectItem(10));
        side.addFromFiles();
        QCOMPARE(offered, (std::vector<std::string>{a, b}));
        QCOMPARE(prompt.questions.back(), std::string("Please Input Key Words"));
        // Only "new b" is added, after the existing "old" row, with the key words as its remark.
        QCOMPARE(side.model().rowCount(), 2);
        QCOMPARE(title(side, 1), QString("new b"));
        QCOMPARE(side.model().index(1, kTeachColRemark).data().toString(), QString("tesuji"));
    }

    void initFilesIndexDialogLoadsTheRightListWhenItHasRows() {
        CAddFilesDlg dialog({"a.sgf", "b.sgf", "c.sgf"});
        QCOMPARE(dialog.leftList()->count(), 3);
        dialog.leftList()->setCurrentRow(2);
        // With row 2 current, moveAcross moves "c.sgf" to the right list.
        dialog.moveAcross(false);
        dialog.leftList()->setCurrentRow(0);
        // With row 0 current, moveSelected moves "a.sgf" one place down, so the left list reads b,
        // a.
        dialog.moveSelected(false, false);
        QCOMPARE(dialog.leftList()->item(1)->text(), QString("a.sgf"));
        QCOMPARE(dialog.rightList()->count(), 1);
        QCOMPARE(dialog.lists().chosen(), std::vector<std::string>{"c.sgf"});
        dialog.rightList()->setCurrentRow(0);
        // Once "c.sgf" is removed and the right list is empty, chosen gives the left list's files
        // in their current order.
        dialog.removeSelected(true);
        QCOMPARE(dialog.lists().chosen(), (std::vector<std::string>{"b.sgf", "a.sgf"}));
    }

    void openedRecordIsMarkedReadSteppedAndSavedBackIntoItsRow() {
        const std::vector<int32_t> ids = import({problem("one"), problem("two")}, 10);
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        std::vector<std::string> opened;
        // The opener records the bytes it is handed and reports success, so the window goes on as
        // if a record were shown.
        dlg.setTeachOpener([&](std::string bytes) {
            opened.push_back(std::move(bytes));
            return true;
        });
        dlg.showTeachSide(true);
        CTeachSide& side = dlg.teachSide();
        QVERIFY(side.tree().selectItem(10));
        // Opening row 0 passes its stored bytes unchanged, puts the window in Teach mode and marks
        // the row read in the file and in the list.
        QVERIFY(side.openRow(0));
        QCOMPARE(opened.back(), problem("one"));
        QCOMPARE(dlg.mode(), CLibraryDlg::Mode::Teach);
        QCOMPARE(loadTeachRow(files_, ids[0])->Readed, int16_t{1});
        QCOMPARE(side.model().index(0, kTeachColRead).data(Qt::ToolTipRole).toString(), QString("Read"));

        // nextRecord opens the following row. At the last row it shows a message and opens
        // nothing, so only two records were opened.
        dlg.nextRecord();
        QCOMPARE(opened.back(), problem("two"));
        dlg.nextRecord();
        QCOMPARE(prompt.messages.back(), std::string("This is bottom"));
        QCOMPARE(opened.size(), size_t{2});

        // Save puts the record into the row of the shown record.
        CVariationTree tree;
        // A changed record is parsed into a variation tree to be written back.
        CGameRecord reader(tree);
        QVERIFY(reader.readBuffer(problem("changed", ";B[ee]"), "TeachFile"));
        // The write goes to the row of the record shown last, ids[1]; row 0 keeps its bytes.
        QVERIFY(dlg.writeBackTeach(tree));
        const std::string stored = *loadRecord(files_, LibraryKind::Teach, ids[1]);
        QVERIFY(stored.find("B[ee]") != std::string::npos);
        QCOMPARE(*loadRecord(files_, LibraryKind::Teach, ids[0]), problem("one"));
        // The row gone: saying so, not pretending.
        QVERIFY(deleteRecord(files_, LibraryKind::Teach, ids[1]));
        QVERIFY(!dlg.writeBackTeach(tree));
        QVERIFY(QString::fromStdString(prompt.messages.back()).contains("its row is gone"));
    }

    void teachingTreeDeletesAnItemWithItsRecords() {
        import({problem("a"), problem("b")}, 10);
        import({problem("x")}, 11);
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.showTeachSide(true);
        CTeachSide& side = dlg.teachSide();
        QVERIFY(side.tree().selectItem(10));
        QCOMPARE(side.model().rowCount(), 2);
        // The queued Yes confirms the delete question.
        prompt.yesNo.push_back(true);
        // Deleting item 10 removes its rows as well; item 11 and its one row are kept.
        side.tree().deleteSelected();
        QCOMPARE(side.model().rowCount(), 0);
        QVERIFY(!side.tree().selectItem(10));
        QVERIFY(teachRowsOfItem(files_, 10)->empty());
        QCOMPARE(teachRowsOfItem(files_, 11)->size(), size_t{1});
        QCOMPARE(loadDirectory(files_, LibraryKind::Teach)->items().size(), size_t{1});
        // New Item takes the next free id.
        side.tree().setCurrentItem(side.tree().topLevelItem(0));
        side.tree().newItem();
        QCOMPARE(side.tree().selectedItem(), std::optional<int32_t>(12));
    }

    void indexPaneListsTheItemTypedOrChosen() {
        import({problem("a")}, 10);
        import({problem("x"), problem("y")}, 11);
        test::ScriptedPrompt prompt;
        const std::filesystem::path ini = dir_.filePath("GoSet_index.ini").toStdString();
        // This dialog takes an extra settings path, under the shared temporary folder.
        CLibraryDlg dlg(files_, prompt, ini);
        dlg.showTeachSide(true);
        CTeachSide& side = dlg.teachSide();
        // reload fills the index list with the item names in directory order.
        side.reload();
        QCOMPARE(side.indexList()->count(), 2);
        QCOMPARE(side.indexList()->item(1)->text(), QString("Lessons"));
        // Typing "les" selects Lessons even though the case differs, and lists item 11's two rows.
        // "lez" matches nothing, so the selection is cleared and the list is empty.
        side.indexTyped("les");
        QCOMPARE(side.indexList()->currentRow(), 1);
        QCOMPARE(side.currentItem(), 11);
        QCOMPARE(side.model().rowCount(), 2);
        side.indexTyped("lez");
        QCOMPARE(side.indexList()->currentRow(), -1);
        QCOMPARE(side.model().rowCount(), 0);
        // Choosing index 0 puts "Problems" in the combo, lists item 10 and keeps the name as the
        // combo's first entry.
        side.indexChosen(0);
        QCOMPARE(side.indexCombo()->currentText(), QString("Problems"));
        QCOMPARE(side.model().rowCount(), 1);
        QCOMPARE(side.indexCombo()->itemText(0), QString("Problems"));  // remembered
        // A renamed item shows under its new name.
        QVERIFY(side.tree().selectItem(10));
        // Renaming an item in the tree updates its name in the index list.
        QVERIFY(side.tree().renameSelected("Tsumego"));
        QCOMPARE(side.indexList()->item(0)->text(), QString("Tsumego"));
    }

    void trainSettingDialogShowsAndReturnsTheSettings() {
        // The three fields are training on, side 2 and the third flag on; the dialog shows them as
        // a checked box and a checked side button.
        CTrainSettingDlg dialog({true, 2, true});
        QVERIFY(dialog.trainBox()->isChecked());
        QVERIFY(dialog.sideButton(2)->isChecked());
        QCOMPARE(dialog.sideButton(3)->text(), QString("Bath"));
        dialog.sideButton(1)->setChecked(true);
        dialog.trainBox()->setChecked(false);
        // settings() reads back what is shown now; the third flag, left alone, stays true.
        QCOMPARE(dialog.settings(), (TrainingSettings{false, 1, true}));
        CTrainSettingDlg fresh({false, -1, false});
        // With side -1, no side button starts checked, and -1 comes back unchanged.
        QCOMPARE(fresh.settings().side, -1);  // no side until one is picked
    }
};

// QTEST_MAIN creates the QApplication that the widgets need. The moc include is required because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TeachSideTest)
#include "teach_side_test.moc"
