// The library window's position search: "Advanced" beside the filter, the
// list narrowed to the games holding the pattern in any orientation, for
// library rows (through the move index, built for rows that lack it) and
// for the file rows of an index file; the library itself untouched.
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "library/library_connection.h"
#include "library/library_import.h"
#include "library/library_records.h"
#include "library/library_schema.h"
#include "library/ui/game_list_model.h"
#include "library/ui/library_dlg.h"
#include "support/scripted_prompt.h"
#include "tools/ui/try_play_window.h"

using namespace vanto;
using namespace vanto::library;
using vanto::library_ui::CLibraryDlg;

namespace {

// Builds a record for the given black player and move text; the event, date and white player are
// the same in every record.
std::string sgf(const std::string& black, const std::string& moves) {
    return "(;GM[1]FF[4]SZ[19]EV[Cup]DT[2024]PB[" + black + "]PW[W]RE[B+R]" + moves + ")";
}

// Parses the stone list and builds the pattern. The test inputs are written to parse, so the
// results are used without checks.
PositionPattern pattern(const std::string& moves, PatternOptions options = {}) {
    Result<std::vector<IndexedMove>> stones = parsePatternMoves(moves);
    Result<PositionPattern> p = PositionPattern::make(*stones, options);
    return *p;
}

// Black player names in the order the list shows them, which is compared against the expected
// match order.
QStringList blacks(CLibraryDlg& dlg) {
    QStringList out;
    for (int r = 0; r < dlg.model().rowCount(); ++r) out << dlg.model().index(r, kColBlack).data().toString();
    return out;
}

}  // namespace

class LibraryPositionSearchTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Creates any missing folders under records and returns the path for import or index listing.
    std::string write(const std::string& name, const std::string& bytes) {
        const std::string path = dir_.filePath("records/" + QString::fromStdString(name)).toStdString();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

private slots:
    void libraryRowsAreNarrowedThroughTheIndex() {
        const LibraryFiles files = LibraryFiles::inDataDir(dir_.filePath("data").toStdString());
        std::filesystem::create_directories(files.folder);
        QVERIFY(createLibraryFile(files.gameIndex(), LibraryFileKind::GameIndex));
        QVERIFY(createLibraryFile(files.gameData(), LibraryFileKind::GameData));
        ImportOptions options;
        options.item = 12;
        // Same plays the pattern as written. Mirrored plays it reflected. Transposed places the
        // same stones in a different order. Other places none of them.
        QVERIFY(importGameRecords(files,
                                  {write("a.sgf", sgf("Same", ";B[pd];W[dp];B[pp]")),
                                   write("b.sgf", sgf("Mirrored", ";B[dd];W[pp];B[dp]")),
                                   write("c.sgf", sgf("Transposed", ";B[pp];W[dp];B[pd]")),
                                   write("d.sgf", sgf("Other", ";B[qq];W[dd]"))},
                                  options));
        {
            // A library from before the index: it is built on the way.
            Result<SqliteDb> db = openGameLibrary(files);
            // With the move index table gone, narrowToPattern must build the index for these rows
            // before it can search.
            QVERIFY(db->exec("DROP TABLE main.SgfMoves"));
        }
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files, prompt);
        QVERIFY(dlg.advancedButton());
        QCOMPARE(dlg.advancedButton()->text(), QString("Advanced"));
        dlg.fillGameListNow(gameRowQuery({}), true);
        QCOMPARE(dlg.model().rowCount(), 4);

        // With the move order kept, only Same and Mirrored match, and they stay in list order.
        QCOMPARE(dlg.narrowToPattern(pattern("B:Q16 W:D4 B:Q4")), std::optional<size_t>(2));
        QCOMPARE(blacks(dlg), (QStringList{"Same", "Mirrored"}));
        // The first search narrowed the list, so the full list is filled again before the second
        // search.
        dlg.fillGameListNow(gameRowQuery({}), true);
        PatternOptions unordered;
        unordered.noMatchOrder = true;
        unordered.searchSteps = 3;
        // Letting the moves match in any order brings in Transposed as well.
        QCOMPARE(dlg.narrowToPattern(pattern("B:Q16 W:D4 B:Q4", unordered)), std::optional<size_t>(3));
        QCOMPARE(blacks(dlg), (QStringList{"Same", "Mirrored", "Transposed"}));
        // The library keeps every record.
        int rows = 0;
        // The callback always returns true, so every row is visited; the pattern searches deleted
        // nothing.
        QVERIFY(forEachGameRow(files, {}, [&](const SgfLibRow&) { return ++rows > 0; }));
        QCOMPARE(rows, 4);
    }

    void advancedAsksForThePatternOnABoardAndCancelKeepsTheList() {
        const LibraryFiles files = LibraryFiles::inDataDir(dir_.filePath("data3").toStdString());
        std::filesystem::create_directories(files.folder);
        QVERIFY(createLibraryFile(files.gameIndex(), LibraryFileKind::GameIndex));
        QVERIFY(createLibraryFile(files.gameData(), LibraryFileKind::GameData));
        QVERIFY(importGameRecords(
            files,
            {write("e.sgf", sgf("Star", ";B[pd];W[dd]")), write("f.sgf", sgf("Komoku", ";B[qd];W[dd]"))},
            {}));
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files, prompt);
        dlg.fillGameListNow(gameRowQuery({}), true);
        // The pattern window is modal: it is answered from the event loop.
        const auto answer = [](bool search) {
            QTimer::singleShot(0, [search] {
                auto* window = qobject_cast<tools_ui::TryPlayWindow*>(QApplication::activeModalWidget());
                QVERIFY(window);
                QVERIFY(window->patternMode());
                QVERIFY(window->session().play(16, 4));
                QVERIFY(window->session().play(4, 4));
                QTest::mouseClick(search ? window->searchButton() : window->findChild<QPushButton*>("cancel"),
                                  Qt::LeftButton);
            });
        };
        answer(false);
        QTest::mouseClick(dlg.advancedButton(), Qt::LeftButton);
        // A cancelled pattern leaves the list as it was.
        QCOMPARE(dlg.model().rowCount(), 2);
        answer(true);
        QTest::mouseClick(dlg.advancedButton(), Qt::LeftButton);
        // The two stones placed on the board select only the Star game.
        QCOMPARE(blacks(dlg), (QStringList{"Star"}));
    }

    void fileRowsOfAnIndexFileAreReadAndUnreadableOnesGo() {
        const LibraryFiles files = LibraryFiles::inDataDir(dir_.filePath("data2").toStdString());
        std::filesystem::create_directories(files.folder);
        QVERIFY(createLibraryFile(files.gameIndex(), LibraryFileKind::GameIndex));
        QVERIFY(createLibraryFile(files.gameData(), LibraryFileKind::GameData));
        const std::string a = write("files/a.sgf", sgf("Rotated", ";B[dp];W[pd];B[pp]"));
        write("files/b.sgf", sgf("Elsewhere", ";B[aa];W[bb]"));
        // The record is cut off. It may or may not be listed, but it can never match.
        write("files/c.sgf", "(;PB[Broken]EV[x]");
        const std::string folder = std::filesystem::path(a).parent_path().string() + "/";
        const std::string index = dir_.filePath("files.igo").toStdString();
        // The index file gives a header line, the folder, a subfolder line and one file name per
        // line, separated by CRLF.
        std::ofstream(index, std::ios::binary) << "VanteloKifuStudio\r\n"
                                               << folder << "\r\nfiles/\r\na.sgf\r\nb.sgf\r\nc.sgf";
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files, prompt);
        QVERIFY(dlg.listIndexFile(QString::fromStdString(index), true));
        const int listed = dlg.model().rowCount();
        // At least the two readable files are listed. The broken one may be dropped at listing
        // time, so the count is not fixed.
        QVERIFY(listed >= 2);
        // Of the listed files, only Rotated holds the pattern in some orientation.
        QCOMPARE(dlg.narrowToPattern(pattern("B:Q16 W:D4 B:Q4")), std::optional<size_t>(1));
        QCOMPARE(blacks(dlg), (QStringList{"Rotated"}));
    }
};

QTEST_MAIN(LibraryPositionSearchTest)
#include "library_position_search_test.moc"
