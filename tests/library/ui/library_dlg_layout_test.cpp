// The library window's Index tab with its type-ahead, the left part hidden
// and shown, the splitter clamp, the column widths, the comment pictures,
// drops onto the directory tree and the Create Item Index dialog.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <fstream>

#include "app/go_set_ini.h"
#include "library/game_list_layout.h"
#include "library/item_criteria.h"
#include "library/library_import.h"
#include "library/library_records.h"
#include "library/library_schema.h"
#include "library/ui/game_list_model.h"
#include "library/ui/library_dlg.h"
#include "library/ui/record_icons.h"
#include "library/ui/tree_drag_data.h"
#include "support/scripted_prompt.h"

using namespace vanto;
using namespace vanto::library;
using vanto::library_ui::CLibraryDlg;
namespace fs = std::filesystem;

namespace {

// Builds a one-move record with a fixed event and date. The extra text goes into the root node, so
// "C[note]" gives that record a root comment.
std::string sgf(const std::string& black, const std::string& white, const std::string& extra = "") {
    return "(;GM[1]SZ[19]EV[Cup]DT[2024]PB[" + black + "]PW[" + white + "]" + extra + ";B[pd])";
}

// Reads the Black cell of every listed row and sorts the names, so the checks hold whatever order
// the fill left the rows in.
QStringList blacks(CLibraryDlg& dlg) {
    QStringList out;
    for (int r = 0; r < dlg.model().rowCount(); ++r) out << dlg.model().index(r, kColBlack).data().toString();
    out.sort();
    return out;
}

// Sends a drag-enter and then a drop at the centre of the target node. visualItemRect gives
// viewport coordinates, which is why both events go to the viewport rather than to the tree
// itself.
void dropOn(QTreeWidget* tree, QTreeWidgetItem* target, QMimeData* data) {
    QVERIFY(target);
    const QPoint at = tree->visualItemRect(target).center();
    // A drop goes to the widget that took the drag in.
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree->viewport(), &enter);
    // The drop is sent only after the tree accepted the enter, so a tree that refuses the MIME
    // type fails here instead of quietly ignoring the drop.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree->viewport(), &drop);
}

// Matches names exactly and recursively. With several hits the first wins, and no hit gives null,
// which dropOn then rejects.
QTreeWidgetItem* findNode(QTreeWidget* tree, const QString& name) {
    const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

}  // namespace

// Drives the dialog against a real library built fresh for each test function, under a subfolder
// named after that function.
class LibraryDlgLayoutTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    LibraryFiles files_;
    // Numbers the written record files and keeps counting across test functions.
    int written_ = 0;

    fs::path root() const { return fs::path(dir_.path().toStdString()) / QTest::currentTestFunction(); }
    // Writes each record to its own .sgf file under root()/records and imports the whole batch in
    // one call, filed under item.
    void import(const std::vector<std::string>& records, int32_t item) {
        std::vector<std::string> paths;
        for (const std::string& r : records) {
            const fs::path path = root() / "records" / (std::to_string(written_++) + ".sgf");
            fs::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << r;
            paths.push_back(path.string());
        }
        ImportOptions options;
        options.item = item;
        QVERIFY(importGameRecords(files_, paths, options));
    }
    // Returns at once when no fill is running. A fill that has already ended would not emit
    // fillFinished again, so the spy would time out after ten seconds.
    static void waitFill(CLibraryDlg& dlg) {
        if (!dlg.fillBusy()) return;
        QSignalSpy done(&dlg, &CLibraryDlg::fillFinished);
        QVERIFY(done.wait(10000));
    }

private slots:
    // Starts from empty index, data and teach files and a game directory. In it "(" opens a class,
    // ")" closes it, and a name followed by a number is an item with that id. Games holds the
    // class Pros (Honinbo 10, honda 11), the item Meijin 12 and the empty class Empty.
    void init() {
        QVERIFY(dir_.isValid());
        files_ = LibraryFiles::inDataDir(root() / "data");
        fs::create_directories(files_.folder);
        QVERIFY(createLibraryFile(files_.gameIndex(), LibraryFileKind::GameIndex));
        QVERIFY(createLibraryFile(files_.gameData(), LibraryFileKind::GameData));
        QVERIFY(createLibraryFile(files_.teach(), LibraryFileKind::Teach));
        QVERIFY(
            saveDirectory(files_, LibraryKind::Game,
                          LibraryDirectory::parse("(Games\r\n(Pros\r\nHoninbo\r\n10\r\nhonda\r\n11\r\n)\r\n"
                                                  "Meijin\r\n12\r\n(Empty\r\n)\r\n)\r\n")));
    }

    // The Index tab lists items only, three here. Typing selects the first item whose name begins
    // with the text, and that selection starts a fill of its records.
    void indexTypeAheadListsTheFirstItemBeginningWithTheText() {
        import({sgf("A", "B"), sgf("C", "D")}, 10);
        import({sgf("E", "F")}, 11);
        test::ScriptedPrompt prompt;
        const fs::path ini = root() / "GoSet.ini";
        CLibraryDlg dlg(files_, prompt, ini);
        dlg.reloadDirectory();
        QCOMPARE(dlg.sideTabs()->tabText(1), QString("Index"));
        QCOMPARE(dlg.indexList()->count(), 3);
        QCOMPARE(dlg.indexList()->item(2)->text(), QString("Meijin"));

        // "hon" fits both Honinbo and honda. Row 0 shows that Honinbo was chosen, and item 10
        // holds the records with Black A and C.
        QTest::keyClicks(dlg.indexCombo()->lineEdit(), "hon");
        waitFill(dlg);
        QCOMPARE(dlg.indexList()->currentRow(), 0);  // Honinbo before honda
        QCOMPARE(dlg.currentItem(), 10);
        QCOMPARE(blacks(dlg), (QStringList{"A", "C"}));
        QTest::keyClick(dlg.indexCombo()->lineEdit(), 'd');  // "hond": letter case ignored
        waitFill(dlg);
        QCOMPARE(dlg.currentItem(), 11);
        QCOMPARE(blacks(dlg), (QStringList{"E"}));
        QTest::keyClick(dlg.indexCombo()->lineEdit(), 'x');  // no item: nothing listed
        waitFill(dlg);
        QCOMPARE(dlg.indexList()->currentRow(), -1);
        QCOMPARE(dlg.model().rowCount(), 0);

        // Choosing an entry lists it and keeps the name in the history.
        dlg.chooseIndexEntry(0);
        waitFill(dlg);
        QCOMPARE(dlg.model().rowCount(), 2);
        QCOMPARE(dlg.indexCombo()->itemText(0), QString("Honinbo"));
        // The history goes to the ini file given to the constructor, under DbIndex.
        QCOMPARE(GoSetIni(ini).readList("DbIndex", 20), (std::vector<std::string>{"Honinbo"}));

        // A new item shows in the index at once.
        dlg.selectNode({2});
        // Path {2} from the root is the class Empty. Adding the new item makes the index grow from
        // three entries to four.
        dlg.newItem();
        QCOMPARE(dlg.indexList()->count(), 4);
    }

    // Hiding swaps which of the two tool buttons is visible. Showing again puts the splitter
    // within one handle width of a quarter of its width, near 300 for a splitter about 1200 wide.
    void leftPartHidesAndComesBackAQuarterWideAndTheSplitterKeepsClear() {
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.resize(1200, 700);
        dlg.show();
        // The window must be exposed so that button visibility and splitter geometry are real.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* hide = dlg.findChild<QToolButton*>("hideLeft");
        auto* show = dlg.findChild<QToolButton*>("showLeft");
        hide->click();
        QVERIFY(!dlg.leftShown());
        QVERIFY(show->isVisible());
        QVERIFY(!hide->isVisible());
        show->click();
        QVERIFY(dlg.leftShown());
        QVERIFY(qAbs(dlg.splitterPosition() - dlg.splitter()->width() / 4) <= dlg.splitter()->handleWidth());

        // Positions too near either edge are clamped. 5 becomes kSplitterMargin, and the full
        // width is pulled back so that at least kSplitterMargin stays on the right.
        dlg.setSplitterPosition(5);
        QCOMPARE(dlg.splitterPosition(), kSplitterMargin);
        dlg.setSplitterPosition(dlg.splitter()->width());
        QVERIFY(dlg.splitter()->width() - dlg.splitterPosition() >= kSplitterMargin);

        // The columns follow the list's width.
        const auto widths = gameColumnWidths(dlg.gameView()->viewport()->width());
        // Checks every column against gameColumnWidths for the viewport's current width, one
        // column at a time.
        for (int c = 0; c < kGameColumnCount; ++c)
            QCOMPARE(dlg.gameView()->columnWidth(c), widths[static_cast<size_t>(c)]);
    }

    // A record with a root C[] comment gets the marked picture in the comments column, and one
    // without gets the plain picture. Icons are compared by cacheKey, which means the same
    // underlying icon data.
    void commentedRowsShowTheirPicture() {
        import({sgf("A", "B", "C[note]"), sgf("C", "D")}, 10);
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.fillGameListNow(gameRowQuery({}), true);
        const auto icon = [&](int row) {
            return dlg.model().index(row, kColComments).data(Qt::DecorationRole).value<QIcon>().cacheKey();
        };
        QCOMPARE(icon(0), library_ui::recordIcon(library_ui::kIconMarked).cacheKey());
        QCOMPARE(icon(1), library_ui::recordIcon(library_ui::kIconPlain).cacheKey());
        // The marked picture must also render at 16x14, so it cannot be an empty icon.
        QVERIFY(!library_ui::recordIcon(library_ui::kIconMarked).pixmap(16, 14).isNull());
    }

    // Uses a shown dialog because the drops go through the real tree viewport.
    void dropsMoveNodesAndFileRows() {
        import({sgf("A", "B"), sgf("C", "D")}, 0);
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.reloadDirectory();
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.fillGameListNow(gameRowQuery({}), true);

        // Both rows dragged onto Meijin are filed under it.
        QMimeData* rows = dlg.model().mimeData({dlg.model().index(0, 1), dlg.model().index(1, 2)});
        // The two indexes lie in different columns and in rows 0 and 1, and the MIME data carries
        // both rows.
        dropOn(dlg.directoryTree(), findNode(dlg.directoryTree(), "Meijin"), rows);
        // The MIME data was never handed to a QDrag, so the test still owns it and deletes it.
        delete rows;
        // Counting the stored rows filed under item 12 (Meijin) proves that the drop was written
        // to the library and not only to the view.
        GameRowFilter under;
        under.item = 12;
        int filed = 0;
        (void)forEachGameRow(files_, under, [&](const SgfLibRow&) { return ++filed, true; });
        QCOMPARE(filed, 2);

        // Meijin dragged onto the class Pros moves into it; onto honda, into honda's class too.
        auto* node = new QMimeData;
        // The node payload is the node's position among the root's children: Pros 0, Meijin 1,
        // Empty 2.
        node->setData(library_ui::kDirectoryNodeMime, "1");  // Meijin
        dropOn(dlg.directoryTree(), findNode(dlg.directoryTree(), "Pros"), node);
        delete node;
        Result<LibraryDirectory> saved = loadDirectory(files_, LibraryKind::Game);
        QVERIFY(saved);
        // Pros now holds Honinbo, honda and Meijin, with the dropped node appended last.
        QCOMPARE(saved->root().children[0].children.size(), size_t{3});
        QCOMPARE(QString::fromStdString(saved->root().children[0].children[2].name), QString("Meijin"));
        auto* empty = new QMimeData;
        empty->setData(library_ui::kDirectoryNodeMime, "1");  // the class Empty, now second
        // A drop on an item goes into that item's class. Empty therefore lands after Meijin in
        // Pros, and the root is left with Pros alone.
        dropOn(dlg.directoryTree(), findNode(dlg.directoryTree(), "honda"), empty);
        delete empty;
        saved = loadDirectory(files_, LibraryKind::Game);
        QCOMPARE(saved->root().children.size(), size_t{1});
        QCOMPARE(QString::fromStdString(saved->root().children[0].children[3].name), QString("Empty"));
    }

    // The modal dialog is answered by a zero-delay timer queued just before editItemCriteria. The
    // timer fires once the dialog's own event loop runs.
    void createItemIndexDialogGivesTheCriteriasMatches() {
        import({sgf("Cho Chikun", "X"), sgf("Y", "ChoChikun"), sgf("Cho", "Chikun"), sgf("O'Brien", "Z")}, 0);
        import({sgf("Filed", "Here")}, 10);
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.reloadDirectory();
        dlg.selectNode({0, 0});  // Honinbo, item 10
        // Picks And or Or by the radio button's text and fills the line edits named
        // criteria_<line>. Lines that are not given keep what the dialog opened with, so earlier
        // texts are cleared with empty strings.
        const auto answer = [](std::vector<std::pair<int, QString>> fields, bool orConnector) {
            QTimer::singleShot(0, [fields, orConnector] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                const auto radios = dialog->findChildren<QRadioButton*>();
                for (QRadioButton* r : radios)
                    if (r->text() == (orConnector ? "Or" : "And")) r->setChecked(true);
                for (const auto& [line, text] : fields)
                    dialog->findChild<QLineEdit*>(QString("criteria_%1").arg(line))->setText(text);
                dialog->accept();
            });
        };
        answer({{0, "Cho Chikun"}}, false);  // player, with a space
        dlg.editItemCriteria();
        // Criteria are stored per item id.
        Result<ItemCriteria> stored = loadItemCriteria(files_, 10);
        QVERIFY(stored);
        QCOMPARE(QString::fromStdString(stored->player), QString("Cho Chikun"));
        // The listing holds the records filed under item 10 plus those the criteria match. Those
        // are Cho Chikun as Black and Y, whose White is ChoChikun, but not Cho against Chikun.
        QVERIFY(dlg.listItem(10, true));
        waitFill(dlg);
        QCOMPARE(blacks(dlg), (QStringList{"Cho Chikun", "Filed", "Y"}));

        // And: black and white both; an apostrophe is a plain character.
        answer({{0, ""}, {1, "O'Brien"}, {2, "Z"}}, false);
        dlg.editItemCriteria();
        QVERIFY(dlg.listItem(10, true));
        waitFill(dlg);
        // Only O'Brien against Z matches both names, and Filed stays as the filed record.
        QCOMPARE(blacks(dlg), (QStringList{"Filed", "O'Brien"}));

        // Only one of the pairing fields: no pairing clause, only the filed record.
        answer({{1, ""}, {2, ""}, {3, "Cho"}}, true);
        dlg.editItemCriteria();
        QVERIFY(dlg.listItem(10, true));
        waitFill(dlg);
        QCOMPARE(blacks(dlg), (QStringList{"Filed"}));
    }
};

QTEST_MAIN(LibraryDlgLayoutTest)
#include "library_dlg_layout_test.moc"
