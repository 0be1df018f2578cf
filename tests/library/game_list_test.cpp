// The game result list without a window: slots, sorting, the filter,
// stepping, the duplicate grouping and the worker fill.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "library/game_list.h"
#include "library/game_list_fill.h"
#include "library_fixture.h"

namespace vanto::library {
namespace {

using test::LibraryFixture;
using test::sgfGame;

// The seven texts are set in the field order Event, Date, Black, White, Place, Result, FilePath;
// event, place and file path are left empty.
GameSlot game(int32_t id, std::string black, std::string white, std::string date = "2024-01-01",
              std::string result = "B+R", int32_t size = 100) {
    GameSlot s;
    s.id = id;
    s.size = size;
    s.texts.setAll({{}, date, black, white, {}, result, {}});
    return s;
}

// Gives the slot ids in current row order, so tests can see how sort and filter rearranged the
// rows.
std::vector<int32_t> ids(const GameList& list) {
    std::vector<int32_t> out;
    for (size_t r = 0; r < list.rowCount(); ++r) out.push_back(list.rowSlot(r).id);
    return out;
}

TEST(SlotTexts, EachTextKeepsItsBytesWhateverTheOthersDo) {
    SlotTexts texts;
    // A default-constructed SlotTexts has every field empty, from 0 up to kFieldCount.
    for (int f = 0; f < SlotTexts::kFieldCount; ++f) EXPECT_TRUE(texts.get(SlotTexts::Field(f)).empty());
    const std::string longPath(5000, 'p');
    // The fields include an empty one, UTF-8 bytes, a place holding an embedded NUL (the
    // string_view has length 3) and a 5000-byte path, so stored lengths must not depend on
    // terminators.
    texts.setAll({"Cup", "", "\xe9\xbb\x91", "W", std::string_view("a\0b", 3), "B+R", longPath});
    EXPECT_EQ(texts.get(SlotTexts::Event), "Cup");
    EXPECT_EQ(texts.get(SlotTexts::Date), "");
    EXPECT_EQ(texts.get(SlotTexts::Black), "\xe9\xbb\x91");
    EXPECT_EQ(texts.get(SlotTexts::Place), std::string_view("a\0b", 3));  // bytes as they are
    EXPECT_EQ(texts.get(SlotTexts::FilePath), longPath);

    SlotTexts copy = texts;
    texts.set(SlotTexts::Date, "2024-01-01");
    // The value comes from the same object's Result field; the Event field must still read "B+R"
    // afterwards, and the other fields must not change.
    texts.set(SlotTexts::Event, texts.get(SlotTexts::Result));  // a text of its own
    EXPECT_EQ(texts.get(SlotTexts::Event), "B+R");
    EXPECT_EQ(texts.get(SlotTexts::Date), "2024-01-01");
    EXPECT_EQ(texts.get(SlotTexts::White), "W");
    EXPECT_EQ(texts.get(SlotTexts::FilePath), longPath);
    EXPECT_EQ(copy.get(SlotTexts::Event), "Cup");  // the copy stays
    EXPECT_EQ(copy.get(SlotTexts::Date), "");
    // setAll with an empty list clears every field, not only the ones named.
    texts.setAll({});
    EXPECT_TRUE(texts.get(SlotTexts::Result).empty());
}

// Numbers below 100000 are zero-padded to five digits, and larger ones keep their last five:
// 1234567 becomes "34567".
TEST(GameList, IndexTextKeepsTheLastFiveDigits) {
    EXPECT_EQ(indexText(0), "00000");
    EXPECT_EQ(indexText(42), "00042");
    EXPECT_EQ(indexText(12345), "12345");
    EXPECT_EQ(indexText(1234567), "34567");
}

TEST(GameList, SortByIndexAfterAPlayerRestoresTheAddedOrderAndASecondClickDescends) {
    GameList list;
    list.add(game(10, "Cho", "x"));
    list.add(game(11, "Abe", "x"));
    list.add(game(12, "Bao", "x"));
    list.add(game(13, "Abe", "y"));
    // Ascending by black: the two "Abe" rows keep their added order (11 before 13), then Bao (12),
    // then Cho (10).
    list.sort(kColBlack, false);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{11, 13, 12, 10}));  // stable among equals
    // Descending reverses the distinct names, but the equal "Abe" rows still come as 11 then 13.
    list.sort(kColBlack, true);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{10, 12, 11, 13}));
    list.sort(kColIndex, false);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{10, 11, 12, 13}));
    EXPECT_EQ(list.cellText(2, kColIndex), "00002");
    // Every file path is empty, so sorting by file name leaves the added order untouched.
    list.sort(kColFileName, false);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{10, 11, 12, 13}));
}

TEST(GameList, SortComparesBytesAndPutsTheLargerCommentFlagFirst) {
    GameList list;
    // The first byte 0xc3 is above 'z' (0x7a), so "zed" sorts first.
    GameSlot a = game(1, "\xc3\xa9t\xc3\xa9", "w");  // bytes above 0x7f sort after ASCII
    GameSlot b = game(2, "zed", "w");
    b.comments = 1;
    list.add(a);
    list.add(b);
    list.sort(kColBlack, false);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{2, 1}));
    // The rows are set back to added order first, so the order [2, 1] after the comments sort
    // comes from the comment flag, larger first, even though the sort is not descending.
    list.sort(kColIndex, false);
    list.sort(kColComments, false);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{2, 1}));
}

TEST(GameList, FilterIsCaseSensitiveOverColumnsTwoToSevenAndLeavesSlots) {
    GameList list;
    GameSlot withPlace = game(1, "Abe", "Cho");
    withPlace.texts.set(SlotTexts::Place, "Tokyo");
    withPlace.texts.set(SlotTexts::FilePath, "/records/Tokyo.sgf");  // the file name column is not searched
    list.add(withPlace);
    list.add(game(2, "tokyo", "Cho"));
    list.add(game(3, "Bao", "Dan"));
    // An empty filter shows every row.
    EXPECT_EQ(list.filter(""), 3u);
    // Only slot 1 matches: slot 2 has "tokyo" in lower case, and the file path of slot 1 is not
    // searched.
    EXPECT_EQ(list.filter("Tokyo"), 1u);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{1}));
    // Filtering hides rows but keeps every slot.
    EXPECT_EQ(list.slotCount(), 3u);
    EXPECT_EQ(list.filter("nowhere"), 0u);
}

TEST(GameList, EditedCellsShowTheNewTextAndIndexEditsAreDisplayOnly) {
    GameList list;
    list.add(game(1, "Abe", "Cho"));
    list.setCellText(0, kColEvent, "New event");
    // The index cell shows the edited text, but sorting by index still follows the slot order.
    list.setCellText(0, kColIndex, "abc");
    EXPECT_EQ(list.cellText(0, kColEvent), "New event");
    EXPECT_EQ(list.cellText(0, kColIndex), "abc");
    list.sort(kColIndex, false);  // still ordered by slot
    EXPECT_EQ(list.rowSlot(0).id, 1);
}

TEST(GameList, CopiedRowsMakeAListNumberedAfreshInTheirOrder) {
    GameList list;
    list.add(game(10, "A", "B"));
    list.add(game(11, "C", "D"));
    list.add(game(12, "E", "F"));
    // Row 2 is taken twice and row 1 not at all; the copy gets a slot for each requested row,
    // three in all.
    GameList copy = list.copyOfRows({2, 0, 2});  // a slot twice, one not at all
    ASSERT_EQ(copy.rowCount(), 3u);
    EXPECT_EQ(copy.slotCount(), 3u);
    const int32_t ids[] = {12, 10, 12};
    for (size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(copy.rowSlot(r).id, ids[r]);
        // Each copied row is numbered by its place in the copy (00000, 00001, 00002), whatever its
        // source row was.
        EXPECT_EQ(copy.cellText(r, kColIndex), indexText(static_cast<int64_t>(r)));  // numbered afresh
        EXPECT_FALSE(copy.cellText(r, kColBlack).empty());
    }
    EXPECT_EQ(list.rowCount(), 3u);  // the list itself stays
    EXPECT_EQ(list.cellText(2, kColBlack), "E");
}

TEST(GameList, StepsReportTopBottomAndNothingForShortLists) {
    struct Case {
        size_t rows;
        std::optional<size_t> selected;
        bool next;
        RecordStep::Kind kind;
        size_t row;
    };
    // A single row gives Nothing; with no selection, or selection 7 in three rows, the result is
    // Nothing as well; next from the last row gives Bottom; previous from the first row gives Top;
    // from row 1 the step moves to row 2 or row 0.
    const Case cases[] = {
        {1, 0, true, RecordStep::Kind::Nothing, 0}, {3, std::nullopt, true, RecordStep::Kind::Nothing, 0},
        {3, 2, true, RecordStep::Kind::Bottom, 2},  {3, 0, false, RecordStep::Kind::Top, 0},
        {3, 1, true, RecordStep::Kind::Moved, 2},   {3, 1, false, RecordStep::Kind::Moved, 0},
        {3, 7, true, RecordStep::Kind::Nothing, 0},
    };
    for (const Case& c : cases) {
        const RecordStep step = stepRecord(c.rows, c.selected, c.next);
        EXPECT_EQ(step.kind, c.kind) << c.rows << " rows";
        // The row is checked only for Moved steps.
        if (step.kind == RecordStep::Kind::Moved) {
            EXPECT_EQ(step.row, c.row);
        }
    }
}

TEST(GameList, SameRecordKeyIgnoresDateSeparatorsAndSpaces) {
    // "2024-01/02 x" and "20240102x" match once separators and spaces are dropped; spaces in names
    // and the result ("B + R") are dropped too.
    EXPECT_EQ(sameRecordKey(game(0, "A b", "C", "2024-01/02 x", "B+R")),
              sameRecordKey(game(0, "Ab", "C ", "20240102x", "B + R")));
    EXPECT_NE(sameRecordKey(game(0, "Ab", "C")), sameRecordKey(game(0, "Ab", "D")));
    // A slot with every field empty has an empty key.
    EXPECT_TRUE(sameRecordKey(game(0, "", "", "", "")).empty());
}

TEST(GameList, SameRecordGroupsListOnlyDuplicatesLedByTheFirstThenFromTheLastBack) {
    GameList list;
    list.add(game(0, "A", "B"));                // slot 0: group 1 leader
    list.add(game(1, "C", "D"));                // slot 1: single
    list.add(game(2, "A", "B", "2024.01.01"));  // slot 2: same as 0
    list.add(game(3, "", "", "", ""));          // slot 3: empty key
    list.add(game(4, "", "", "", ""));          // slot 4: empty key, never a match
    list.add(game(5, "A ", "B"));               // slot 5: same as 0
    list.add(game(6, "E", "F"));                // slot 6
    list.add(game(7, "E", "F"));                // slot 7
    // The slot 0 group lists its leader and then its matches from the last back (5, then 2); the
    // slot 6 group follows. Slot 1 stands alone and is not listed, and the empty keys of slots 3
    // and 4 never group.
    const std::vector<int> groups = sameRecordGroups(list, list.rows());
    EXPECT_EQ(groups, (std::vector<int>{0, 5, 2, 6, 7}));
    // The third argument picks which slots take part; when it refuses every slot there are no
    // groups.
    EXPECT_TRUE(sameRecordGroups(list, list.rows(), [](int) { return false; }).empty());
}

TEST(GameList, DeleteTheSameRecordKeepsTheLargerCopyAndTrashesFileRows) {
    GameList list;
    list.add(game(10, "A", "B", "2024", "B+R", 100));  // row 0
    list.add(game(11, "A", "B", "2024", "B+R", 300));  // row 1: larger, kept
    list.add(game(12, "C", "D", "2024", "B+R", 50));   // row 2
    list.add(game(13, "C", "D", "2024", "B+R", 50));   // row 3: equal size, row 2 kept
    GameSlot file = game(0, "A", "B", "2024", "B+R", 0);
    file.texts.set(SlotTexts::FilePath, "/records/a.sgf");
    list.add(file);  // row 4: a file row, trashed
    // Actions run from the last row back: row 4, then row 3, then row 1.
    const auto actions = sameRecordDeletions(list);
    ASSERT_EQ(actions.size(), 3u);
    // The file row matches rows 0 and 1; its action trashes the file and deletes no record.
    EXPECT_EQ(actions[0].removedRow, 4u);
    EXPECT_EQ(actions[0].trashFile, "/records/a.sgf");
    EXPECT_FALSE(actions[0].deleteRecord);
    EXPECT_EQ(actions[1].removedRow, 3u);
    // Rows 2 and 3 are both 50 bytes, so the earlier row 2 is kept and record 13 goes.
    EXPECT_EQ(actions[1].deleteRecord, 13);
    EXPECT_EQ(actions[1].keptRow, 2u);
    // Row 1 holds the larger copy (300 against 100), so record 10 of row 0 is deleted; the row
    // taken out is row 1, and slot 1 takes row 0's place.
    EXPECT_EQ(actions[2].removedRow, 1u);
    EXPECT_EQ(actions[2].deleteRecord, 10);
    EXPECT_EQ(actions[2].keptSlot, 1);
    // Applying the actions to the row-to-slot list leaves rows showing slots 1 and 2.
    EXPECT_EQ(rowsAfter(list.rows(), actions), (std::vector<int>{1, 2}));
}

TEST(GameList, DeleteTheSameRecordOverALongListTakesOnePass) {
    // 200,000 rows, none alike but the last two: a scan back from every row
    // would never end.
    GameList list;
    // Each black name is distinct, so none of these rows match one another.
    for (int i = 0; i < 200000; ++i) list.add(game(i, "P" + std::to_string(i), "W", "2024", "B+R", 10));
    // This row matches row 7 ("P7") and is larger (99 bytes against 10): record 7 is deleted, this
    // last row is removed, and row 7 then shows slot 200000.
    list.add(game(200000, "P7", "W", "2024", "B+R", 99));
    const auto actions = sameRecordDeletions(list);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].removedRow, 200000u);
    EXPECT_EQ(actions[0].keptRow, 7u);
    EXPECT_EQ(actions[0].deleteRecord, 7);
    const std::vector<int> after = rowsAfter(list.rows(), actions);
    ASSERT_EQ(after.size(), 200000u);
    EXPECT_EQ(after[7], 200000);
}

TEST(GameList, ALibraryRowMatchingAFileRowNeverDeletesARecordOfIdZero) {
    GameList list;
    GameSlot file = game(0, "A", "B");
    file.texts.set(SlotTexts::FilePath, "/records/a.sgf");
    list.add(file);
    list.add(game(7, "A", "B"));
    const auto actions = sameRecordDeletions(list);
    ASSERT_EQ(actions.size(), 1u);
    // Row 0 is a file row whose id is 0, so keeping the library row must not delete a record of
    // that id, nor trash the file.
    EXPECT_FALSE(actions[0].deleteRecord);
    EXPECT_TRUE(actions[0].trashFile.empty());
    EXPECT_EQ(actions[0].keptSlot, 1);
}

// Fills a list from a worker and waits for the end.
struct FillResult {
    // One entry per batch, so the first batch's size can be checked.
    std::vector<size_t> batchSizes;
    GameList list;
    Status status;
};

// The callbacks run on the fill's worker and lock m; the done callback sets finished and notifies,
// and the caller blocks until then, so the returned list is complete.
FillResult fillAndWait(const LibraryFiles& files, const GameRowFilter& filter) {
    FillResult out;
    std::mutex m;
    std::condition_variable cv;
    bool finished = false;
    GameListFill fill;
    // start returns false when the fill refuses to begin, as the busy test shows.
    EXPECT_TRUE(fill.start(
        files, gameRowQuery(filter),
        [&](GameListFill::Batch&& batch) {
            std::lock_guard lock(m);
            out.batchSizes.push_back(batch.size());
            for (GameSlot& s : batch) out.list.add(std::move(s));
        },
        [&](const Status& s) {
            std::lock_guard lock(m);
            out.status = s;
            finished = true;
            cv.notify_all();
        }));
    std::unique_lock lock(m);
    // The predicate form still returns if the done callback ran before this wait began.
    cv.wait(lock, [&] { return finished; });
    return out;
}

TEST(GameListFill, RowsArriveWithTheirSlotDataFirstBatchSmallAndInIdOrder) {
    LibraryFixture f("game_list_fill");
    std::vector<std::string> paths;
    for (int i = 0; i < 450; ++i)
        paths.push_back(f.write("r" + std::to_string(i) + ".sgf",
                                sgfGame(i % 2 ? "O'Neil" : "Cho", "W" + std::to_string(i))));
    f.import(paths, test::inItem(12));
    FillResult all = fillAndWait(f.files, {});
    EXPECT_TRUE(all.status);
    ASSERT_EQ(all.list.rowCount(), 450u);
    // The first batch is exactly kFirstBatch rows.
    EXPECT_EQ(all.batchSizes.front(), GameListFill::kFirstBatch);
    for (size_t r = 0; r < all.list.rowCount(); ++r) {
        // The records get ids 0 to 449 in import order, and the rows arrive in that id order.
        EXPECT_EQ(all.list.rowSlot(r).id, static_cast<int32_t>(r));
        EXPECT_GT(all.list.rowSlot(r).size, 0);
    }
    GameRowFilter player;
    player.player = "O'Neil";  // an apostrophe is only a character
    EXPECT_EQ(fillAndWait(f.files, player).list.rowCount(), 225u);
    GameList direct;
    // The synchronous fillGameList must list the same 225 rows as the worker.
    EXPECT_TRUE(fillGameList(f.files, gameRowQuery(player), direct));
    EXPECT_EQ(direct.rowCount(), 225u);
}

TEST(GameListFill, ASecondStartWhileBusyIsRefusedAndStopEndsTheWorker) {
    LibraryFixture f("game_list_fill_busy");
    std::vector<std::string> paths;
    for (int i = 0; i < 300; ++i)
        paths.push_back(f.write("r" + std::to_string(i) + ".sgf", sgfGame("A", "B")));
    f.import(paths);
    std::mutex gate;
    // While the gate is held the first batch callback blocks, so the worker is certainly still
    // busy when the second start is tried.
    gate.lock();  // the first batch waits until the second start was tried
    std::atomic<size_t> rows{0};
    GameListFill fill;
    ASSERT_TRUE(fill.start(f.files, gameRowQuery({}),
                           [&](GameListFill::Batch&& batch) {
                               std::lock_guard lock(gate);
                               rows += batch.size();
                           },
                           {}));
    EXPECT_TRUE(fill.busy());
    // A start while a fill is running is refused.
    EXPECT_FALSE(fill.start(f.files, gameRowQuery({}), [](GameListFill::Batch&&) {}, {}));
    gate.unlock();
    // After the gate is released, stop returns only once the worker has ended, so busy is false
    // right after.
    fill.stop();
    EXPECT_FALSE(fill.busy());
    // Stopping may cut the fill short, so at most the 300 rows arrive.
    EXPECT_LE(rows.load(), 300u);
    EXPECT_TRUE(fill.start(f.files, gameRowQuery({}), [](GameListFill::Batch&&) {}, {}));  // free again
}

}  // namespace
}  // namespace vanto::library
