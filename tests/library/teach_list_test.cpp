// The teaching list's commands on real Teach rows: marks, titles, the order
// within an item, cut and paste between items, and export to files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "library/library_records.h"
#include "library/teach_list.h"
#include "library/teach_records.h"
#include "library_fixture.h"

namespace vanto::library {
namespace {

using test::LibraryFixture;
using test::sgfGame;

// Adds helpers to LibraryFixture that import titled records into a teaching item, read back the
// item's titles in listing order, and build a TeachList from the rows as they are stored now.
struct TeachFixture : LibraryFixture {
    explicit TeachFixture(const std::string& name) : LibraryFixture(name) {}

    // Imports one record per title into the item; their ids in order.
    std::vector<int32_t> add(int32_t item, const std::vector<std::string>& titles) {
        std::vector<std::string> paths;
        for (const std::string& title : titles)
            paths.push_back(write(title + std::to_string(item) + ".sgf", sgfGame("A", "B", title)));
        ImportOptions options;
        options.item = item;
        Result<ImportReport> report = importTeachRecords(files, paths, options);
        // A failed import throws with its reason, so the test stops there instead of going on with
        // no ids.
        if (!report) throw std::runtime_error(report.reason());
        return report->ids;
    }

    std::vector<std::string> titlesOf(int32_t item) const {
        std::vector<std::string> titles;
        const Result<std::vector<TeachRow>> rows = teachRowsOfItem(files, item);
        for (const TeachRow& row : *rows) titles.push_back(row.chTitle);
        return titles;
    }

    // The list is built fresh from storage, so tests that change rows directly see those changes
    // in the next list.
    TeachList listOf(int32_t item) const {
        TeachList list;
        list.assign(*teachRowsOfItem(files, item));
        return list;
    }
};

std::string readFile(const std::filesystem::path& path) {
    // The file is read in binary so its bytes can be compared exactly with the stored record.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(TeachRecords, MarksToggleAndSetAndAreWrittenAtOnce) {
    TeachFixture f("teach_marks");
    const int32_t id = f.add(10, {"p"}).front();
    // Two clicks on the bookmark leave it as it was.
    EXPECT_EQ(setTeachMark(f.files, id, TeachMark::BookMark, std::nullopt)->BookMark, 1);
    EXPECT_EQ(setTeachMark(f.files, id, TeachMark::BookMark, std::nullopt)->BookMark, 0);
    EXPECT_EQ(loadTeachRow(f.files, id)->BookMark, 0);
    // Opening sets the read mark; setting it again keeps it.
    ASSERT_TRUE(setTeachMark(f.files, id, TeachMark::Read, true));
    ASSERT_TRUE(setTeachMark(f.files, id, TeachMark::Read, true));
    // Setting Read leaves BookMark at the 0 that the two toggles left.
    const TeachRow row = *loadTeachRow(f.files, id);
    EXPECT_EQ(row.Readed, 1);
    EXPECT_EQ(row.BookMark, 0);
    // The record bytes are untouched by a row update.
    EXPECT_EQ(*loadRecord(f.files, LibraryKind::Teach, id), sgfGame("A", "B", "p"));
    // nDataLength stays equal to the byte size of the record text.
    EXPECT_EQ(row.nDataLength, static_cast<int32_t>(sgfGame("A", "B", "p").size()));
}

TEST(TeachRecords, UpdatesOfAMissingRowFailAndChangeNothing) {
    TeachFixture f("teach_missing");
    const int32_t id = f.add(10, {"p"}).front();
    ASSERT_TRUE(deleteRecord(f.files, LibraryKind::Teach, id));
    // Once the row is gone, a mark, a title or a move on its id each returns failure.
    EXPECT_FALSE(setTeachMark(f.files, id, TeachMark::Read, std::nullopt));
    EXPECT_FALSE(setTeachTitle(f.files, id, "x"));
    EXPECT_FALSE(moveTeachRecord(f.files, id, true));
}

TEST(TeachRecords, TitleAndKeyWordsAreCutAtTheirBytesWithoutSplittingACharacter) {
    TeachFixture f("teach_texts");
    const int32_t id = f.add(10, {"p"}).front();
    const std::string title = std::string(101, 'x') + "\xe6\xbc\xa2\xe6\xbc\xa2\xe6\xbc\xa2\xe6\xbc\xa2";
    // 101 ASCII bytes and 4 three-byte characters: 113 bytes, all kept.
    EXPECT_EQ(setTeachTitle(f.files, id, title)->chTitle, title);
    // 199 ASCII bytes plus a three-byte character make 202 bytes. The stored title is the 199
    // bytes alone, because the character that would cross the limit is dropped whole, not split.
    const std::string longTitle(199, 't');
    EXPECT_EQ(setTeachTitle(f.files, id, longTitle + "\xe6\xbc\xa2")->chTitle, longTitle);
    const std::string remark(48, 'k');
    // The remark works the same way: 48 bytes plus a three-byte character come back as the 48
    // bytes.
    EXPECT_EQ(setTeachRemark(f.files, id, remark + "\xe6\xbc\xa2")->chRemark, remark);
    // Reloading shows that the cut values are the stored ones and not only the ones returned.
    EXPECT_EQ(loadTeachRow(f.files, id)->chRemark, remark);
    EXPECT_EQ(loadTeachRow(f.files, id)->chTitle, longTitle);
}

TEST(TeachList, MoveDownOnTheLastRowIsRefusedAndTheNewOrderOutlivesListingAgain) {
    TeachFixture f("teach_move");
    const std::vector<int32_t> ids = f.add(10, {"one", "two", "three"});
    f.add(11, {"other"});
    TeachList list = f.listOf(10);
    ASSERT_EQ(list.size(), 3u);
    // A move is allowed only for a single selected row that has a neighbour in that direction. The
    // last row cannot go down, the first cannot go up, and an empty selection is refused.
    EXPECT_FALSE(list.canMove({2}, false));
    EXPECT_FALSE(list.canMove({0}, true));
    EXPECT_FALSE(list.canMove({0, 1}, false));  // exactly one row
    EXPECT_FALSE(list.canMove({}, false));
    EXPECT_TRUE(list.canMove({1}, false));
    // move itself refuses the same case that canMove rejects.
    EXPECT_FALSE(list.move(f.files, 2, false));

    // The two rows' nIndex values are saved before the move, because the move exchanges them in
    // storage, and that exchange is what keeps the new order when the item is listed again.
    const int32_t index1 = list.row(1).nIndex;
    const int32_t index2 = list.row(2).nIndex;
    Result<size_t> now = list.move(f.files, 1, false);
    ASSERT_TRUE(now);
    EXPECT_EQ(*now, 2u);  // the moved record is selected where it went
    EXPECT_EQ(list.row(2).nId, ids[1]);
    EXPECT_EQ(list.row(1).nId, ids[2]);
    EXPECT_EQ(loadTeachRow(f.files, ids[1])->nIndex, index2);
    EXPECT_EQ(loadTeachRow(f.files, ids[2])->nIndex, index1);
    EXPECT_EQ(f.titlesOf(10), (std::vector<std::string>{"one", "three", "two"}));

    // And back up to the top through the command-line path.
    ASSERT_TRUE(moveTeachRecord(f.files, ids[1], true));
    // Two moves up from the bottom: "two" first passes "three" and then "one", ending at the top.
    ASSERT_TRUE(moveTeachRecord(f.files, ids[1], true));
    EXPECT_EQ(f.titlesOf(10), (std::vector<std::string>{"two", "one", "three"}));
    // At the top a move up fails, and at the bottom a move down fails.
    EXPECT_FALSE(moveTeachRecord(f.files, ids[1], true));
    EXPECT_FALSE(moveTeachRecord(f.files, ids[2], false));
    // The other item is unchanged, so a move only swaps places within its own item.
    EXPECT_EQ(f.titlesOf(11), (std::vector<std::string>{"other"}));
}

TEST(TeachList, RecordsWithEqualIndexesStillChangePlaces) {
    TeachFixture f("teach_move_ties");
    const std::vector<int32_t> ids = f.add(10, {"one", "two"});
    // Imported rows start with nIndex equal to their id, so this gives both rows the same nIndex.
    ASSERT_TRUE(updateTeachRow(f.files, ids[1], [&](TeachRow& r) { r.nIndex = ids[0]; }));
    // Even with equal indexes the listing still shows "one" first.
    ASSERT_EQ(f.titlesOf(10), (std::vector<std::string>{"one", "two"}));
    // Swapping two equal nIndex values would change nothing, yet the rows must still trade places.
    ASSERT_TRUE(moveTeachRecord(f.files, ids[0], false));
    EXPECT_EQ(f.titlesOf(10), (std::vector<std::string>{"two", "one"}));
    // The window's list the same way.
    ASSERT_TRUE(updateTeachRow(f.files, ids[1], [&](TeachRow& r) { r.nIndex = ids[0]; }));
    ASSERT_TRUE(updateTeachRow(f.files, ids[0], [&](TeachRow& r) { r.nIndex = ids[0]; }));
    TeachList list = f.listOf(10);
    ASSERT_EQ(list.row(0).nId, ids[0]);
    ASSERT_TRUE(list.move(f.files, 1, true));
    EXPECT_EQ(list.row(0).nId, ids[1]);
    EXPECT_EQ(f.titlesOf(10), (std::vector<std::string>{"two", "one"}));
}

TEST(TeachList, PasteIntoTheSameItemChangesNothingAndLeavesTheCutPending) {
    TeachFixture f("teach_paste_same");
    f.add(10, {"a", "b"});
    TeachList list = f.listOf(10);
    TeachCut cut = cutRecords(list, {1, 0});
    EXPECT_TRUE(cut.pending);
    EXPECT_EQ(cut.ids, (std::vector<int32_t>{list.row(0).nId, list.row(1).nId}));  // top to bottom
    // Pasting back into the item the records came from moves nothing. It reports stopped and keeps
    // the cut pending, so the cut can still be pasted somewhere else.
    Result<TeachPasteReport> pasted = pasteRecords(f.files, cut, 10);
    ASSERT_TRUE(pasted);
    EXPECT_TRUE(pasted->stopped);
    EXPECT_TRUE(pasted->moved.empty());
    EXPECT_TRUE(cut.pending);
    EXPECT_EQ(f.titlesOf(10), (std::vector<std::string>{"a", "b"}));
}

TEST(TeachList, PasteFilesTheRecordsUnderTheItemByTheirOldIndex) {
    TeachFixture f("teach_paste");
    const std::vector<int32_t> first = f.add(10, {"a", "b", "c"});
    f.add(11, {"x"});
    const std::vector<int32_t> later = f.add(11, {"y"});
    TeachList list = f.listOf(10);
    // The cut takes "a" and "c"; "c" is then deleted before the paste.
    TeachCut cut = cutRecords(list, {0, 2});
    ASSERT_TRUE(deleteRecord(f.files, LibraryKind::Teach, first[2]));  // gone since the cut: skipped
    std::vector<int> progress;
    // Progress arrives as percentages, and the last report is 100.
    Result<TeachPasteReport> pasted = pasteRecords(f.files, cut, 11, [&](int p) { progress.push_back(p); });
    ASSERT_TRUE(pasted);
    EXPECT_FALSE(pasted->stopped);
    ASSERT_EQ(pasted->moved.size(), 1u);
    EXPECT_EQ(pasted->moved[0].nId, first[0]);
    EXPECT_EQ(pasted->moved[0].nClassId, 11);
    EXPECT_EQ(pasted->moved[0].nIndex, first[0]);  // nIndex kept
    EXPECT_FALSE(cut.pending);
    EXPECT_EQ(progress.back(), 100);
    // Only "a" moves. Item 10 keeps "b", and the paste clears the pending cut.
    EXPECT_EQ(f.titlesOf(10), (std::vector<std::string>{"b"}));
    // Item 11 lists by nIndex, so "a", which keeps its old index (its id), comes before "x" and
    // "y", whose ids are later.
    EXPECT_EQ(f.titlesOf(11), (std::vector<std::string>{"a", "x", "y"}));
    EXPECT_GT(later[0], first[0]);
    // A second paste has nothing pending.
    EXPECT_TRUE(pasteRecords(f.files, cut, 10)->moved.empty());
}

TEST(TeachList, ExportNamesHoldNoCharacterAFileNameCannot) {
    const std::pair<const char*, const char*> cases[] = {
        {"a/b:c", "a b c.sgf"},
        {"x\\y*z<w>?|\"q", "x y z w    q.sgf"},
        {"line\nbreak", "line break.sgf"},
        {"", "7.sgf"},
        {" / ", "7.sgf"},
        {"\xe6\xad\xbb\xe6\xb4\xbb", "\xe6\xad\xbb\xe6\xb4\xbb.sgf"},
    };
    for (const auto& [title, name] : cases) EXPECT_EQ(teachExportName(title, 7), name) << title;
}

TEST(TeachList, ExportNeverReplacesAFile) {
    TeachFixture f("teach_export");
    const std::vector<int32_t> ids = f.add(10, {"p", "q", "r"});
    ASSERT_TRUE(setTeachTitle(f.files, ids[0], "life/death: 1"));
    ASSERT_TRUE(setTeachTitle(f.files, ids[1], "life/death: 1"));
    ASSERT_TRUE(setTeachTitle(f.files, ids[2], "kept"));
    const auto folder = f.root / "out";
    std::filesystem::create_directories(folder);
    { std::ofstream(folder / "kept.sgf") << "mine"; }
    // Id 999 has no row and is listed as skipped. The written paths follow the order of the ids
    // that were given.
    Result<TeachExportReport> report = exportTeachRecords(f.files, {ids[0], 999, ids[1], ids[2]}, folder);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->skipped, std::vector<int32_t>{999});
    ASSERT_EQ(report->written.size(), 3u);
    // "life/death: 1" becomes "life death  1" with two spaces, because the colon and the space
    // after it each give one.
    EXPECT_EQ(report->written[0], folder / "life death  1.sgf");
    // A name that is already taken gets " (2)", both against a file written earlier in the same
    // export and against a file that was already there.
    EXPECT_EQ(report->written[1], folder / "life death  1 (2).sgf");
    EXPECT_EQ(report->written[2], folder / "kept (2).sgf");
    // The file that was already there keeps its own bytes.
    EXPECT_EQ(readFile(folder / "kept.sgf"), "mine");
    EXPECT_EQ(readFile(report->written[0]), sgfGame("A", "B", "p"));
    EXPECT_EQ(readFile(report->written[1]), sgfGame("A", "B", "q"));
    // A target folder that does not exist makes the whole export fail.
    EXPECT_FALSE(exportTeachRecords(f.files, {ids[0]}, folder / "missing"));
}

TEST(TeachRecords, SearchesTakeTheirTextLiterallyAndItemDeletionTakesItsRecords) {
    TeachFixture f("teach_search");
    const std::vector<int32_t> ids = f.add(10, {"p", "q", "r"});
    f.add(11, {"s"});
    ASSERT_TRUE(setTeachTitle(f.files, ids[0], "100% O'Neil"));
    ASSERT_TRUE(setTeachTitle(f.files, ids[1], "1000 O'Neil"));
    ASSERT_TRUE(setTeachRemark(f.files, ids[2], "ko_fight"));
    ASSERT_TRUE(setTeachRemark(f.files, ids[1], "koXfight"));
    const auto idsOf = [&](const TableQuery& q) {
        std::vector<int32_t> out;
        const Result<std::vector<TeachRow>> rows = teachRowsOf(f.files, q);
        for (const TeachRow& row : *rows) out.push_back(row.nId);
        return out;
    };
    // % is matched as itself and not as a wildcard. "1000 O'Neil" contains "00" but not "0%", so
    // only the first title matches, and the quote mark does not break the query.
    EXPECT_EQ(idsOf(teachTitleQuery("0%", false)), std::vector<int32_t>{ids[0]});
    EXPECT_EQ(idsOf(teachTitleQuery("O'Neil", false)), (std::vector<int32_t>{ids[0], ids[1]}));
    // With the flag set the whole title must equal the text: "O'Neil" alone matches nothing, while
    // the full title matches its own row.
    EXPECT_EQ(idsOf(teachTitleQuery("O'Neil", true)), std::vector<int32_t>{});
    EXPECT_EQ(idsOf(teachTitleQuery("1000 O'Neil", true)), std::vector<int32_t>{ids[1]});
    // The underscore is literal too, so "ko_fight" matches and "koXfight" does not.
    EXPECT_EQ(idsOf(teachKeyWordsQuery("o_f")), std::vector<int32_t>{ids[2]});
    // Empty keyword text matches all four rows across both items.
    EXPECT_EQ(idsOf(teachKeyWordsQuery("")).size(), 4u);

    // Deleting item 10 reports its three records removed and leaves item 11 as it was.
    EXPECT_EQ(*deleteTeachItemRecords(f.files, 10), 3u);
    EXPECT_TRUE(f.titlesOf(10).empty());
    EXPECT_EQ(f.titlesOf(11), std::vector<std::string>{"s"});
}

// Runs only when the corpus is present. Every imported record must list, survive a move and export
// byte for byte.
TEST(TeachList, EveryCorpusRecordIsListedMovedAndExportedWhole) {
    if (const std::string why = test::missingCorpus(); !why.empty()) GTEST_SKIP() << why;
    TeachFixture f("teach_corpus");
    ImportOptions options;
    options.item = 10;
    Result<ImportReport> report =
        importTeachRecords(f.files, listFolderTree(test::corpusDir().string()), options);
    ASSERT_TRUE(report);
    ASSERT_GE(report->ids.size(), 20u);
    TeachList list;
    list.assign(*teachRowsOfItem(f.files, 10));
    ASSERT_EQ(list.size(), report->ids.size());
    ASSERT_TRUE(list.move(f.files, 0, false));
    const auto folder = f.root / "corpus_out";
    std::filesystem::create_directories(folder);
    Result<TeachExportReport> exported = exportTeachRecords(f.files, report->ids, folder);
    ASSERT_TRUE(exported);
    EXPECT_TRUE(exported->skipped.empty());
    ASSERT_EQ(exported->written.size(), report->ids.size());
    // written[i] belongs to ids[i], so each exported file is compared with the stored bytes of its
    // own record.
    for (size_t i = 0; i < report->ids.size(); ++i)
        EXPECT_EQ(readFile(exported->written[i]), *loadRecord(f.files, LibraryKind::Teach, report->ids[i]));
}

}  // namespace
}  // namespace vanto::library
