// Position search: the move index of a record, the pattern matched in the
// eight orientations, ordered and unordered, and the index kept beside the
// game library (written at import, built for libraries and rows without it,
// built again for records saved back).
#include <gtest/gtest.h>

#include <atomic>

#include "library/library_connection.h"
#include "library/library_records.h"
#include "library/move_index.h"
#include "library/move_index_store.h"
#include "library/position_pattern.h"
#include "library_fixture.h"
#include "support/marked_ui_text.h"

namespace vanto::library {
namespace {

using test::LibraryFixture;

IndexedMove B(int x, int y) { return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), true}; }
IndexedMove W(int x, int y) { return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), false}; }

// SGF moves ";B[pd];W[dp]..." of the given stones.
std::string sgfMoves(const std::vector<IndexedMove>& moves) {
    std::string out;
    for (const IndexedMove& m : moves) {
        out += m.black ? ";B[" : ";W[";
        out += static_cast<char>('a' + m.x - 1);
        out += static_cast<char>('a' + m.y - 1);
        out += ']';
    }
    return out;
}

std::string sgfOf(const std::vector<IndexedMove>& moves, const std::string& black = "Black") {
    return test::sgfGame(black, "White", "Cup", "2024-01-01", sgfMoves(moves));
}

PositionPattern patternOf(const std::vector<IndexedMove>& stones, PatternOptions options = {}) {
    Result<PositionPattern> p = PositionPattern::make(stones, options);
    EXPECT_TRUE(p) << (p ? "" : p.reason());
    return *p;
}

PatternOptions unordered(int steps, bool noBlack = false, bool noWhite = false) {
    PatternOptions o;
    o.noMatchOrder = true;
    o.searchSteps = steps;
    o.noMatchBlack = noBlack;
    o.noMatchWhite = noWhite;
    return o;
}

// A game opening: star points, an approach and a reply.
const std::vector<IndexedMove> kOpening{B(16, 4), W(4, 16), B(16, 17), W(4, 4), B(3, 14), W(6, 17)};

std::vector<IndexedMove> oriented(const std::vector<IndexedMove>& moves, int symmetry) {
    std::vector<IndexedMove> out;
    for (const IndexedMove& m : moves) out.push_back(orientMove(m, symmetry));
    return out;
}

TEST(PositionPattern, AnOpeningIsFoundInEachOfTheEightOrientations) {
    std::vector<IndexedMove> game = kOpening;
    game.insert(game.end(), {B(10, 10), W(11, 3)});
    // The eight images are all different: no orientation stands in for another.
    for (int a = 0; a < 8; ++a) {
        for (int b = a + 1; b < 8; ++b) EXPECT_NE(oriented(kOpening, a), oriented(kOpening, b)) << a << b;
    }
    for (int sym = 0; sym < 8; ++sym) {
        const std::vector<IndexedMove> entered = oriented(kOpening, sym);
        EXPECT_TRUE(patternOf(entered).matches(game)) << "symmetry " << sym;
        EXPECT_TRUE(patternOf(entered, unordered(6)).matches(game)) << "symmetry " << sym;
    }
    // A stone of the other colour on the same point is no match.
    std::vector<IndexedMove> recoloured = kOpening;
    recoloured[2].black = false;
    EXPECT_FALSE(patternOf(recoloured).matches(game));
    EXPECT_FALSE(patternOf(recoloured, unordered(500)).matches(game));
}

TEST(PositionPattern, OrderIsRespectedUnlessNoMatchOrder) {
    // The same six stones reached in another order.
    const std::vector<IndexedMove> game{B(16, 17), W(4, 4), B(16, 4), W(4, 16), B(3, 14), W(6, 17)};
    EXPECT_FALSE(patternOf(kOpening).matches(game));
    EXPECT_TRUE(patternOf(kOpening, unordered(6)).matches(game));
    // Ordered: the game's first n moves, not any n moves.
    std::vector<IndexedMove> later{W(10, 10)};
    later.insert(later.end(), kOpening.begin(), kOpening.end());
    EXPECT_FALSE(patternOf(kOpening).matches(later));
    // A game shorter than the pattern never matches.
    EXPECT_FALSE(
        patternOf(kOpening).matches(std::vector<IndexedMove>(kOpening.begin(), kOpening.begin() + 5)));
}

TEST(PositionPattern, SearchStepsBoundTheUnorderedSearch) {
    std::vector<IndexedMove> game;
    for (int i = 1; i <= 10; ++i) game.push_back(i % 2 ? B(i, 1) : W(i, 19));
    game.push_back(B(10, 10));  // move 11
    const std::vector<IndexedMove> stones{B(10, 10), B(1, 1)};
    EXPECT_FALSE(patternOf(stones, unordered(10)).matches(game));
    EXPECT_TRUE(patternOf(stones, unordered(11)).matches(game));
    // Out of range values are refused, not clipped.
    EXPECT_FALSE(PositionPattern::make(stones, unordered(0)));
    EXPECT_FALSE(PositionPattern::make(stones, unordered(501)));
    EXPECT_TRUE(PositionPattern::make(stones, unordered(500)));
}

TEST(PositionPattern, NoMatchColourKeepsTheOtherColourOnlyWhenUnordered) {
    // The game has the pattern's white stones, its black stones elsewhere.
    const std::vector<IndexedMove> game{B(3, 3), W(4, 16), B(17, 17), W(4, 4)};
    const std::vector<IndexedMove> stones{B(16, 4), W(4, 16), B(16, 16), W(4, 4)};
    struct Case {
        const char* what;
        PatternOptions options;
        bool found;
    };
    PatternOptions orderedNoBlack;
    orderedNoBlack.noMatchBlack = true;
    PatternOptions orderedNoWhite;
    orderedNoWhite.noMatchWhite = true;
    const Case cases[] = {
        {"ordered, No Match Black alone has no effect", orderedNoBlack, false},
        {"ordered, No Match White alone has no effect", orderedNoWhite, false},
        {"unordered, all stones", unordered(10), false},
        {"unordered, No Match Black keeps the white stones", unordered(10, true, false), true},
        {"unordered, No Match White keeps the black stones", unordered(10, false, true), false},
        {"unordered, both checks keep every stone", unordered(10, true, true), false},
    };
    for (const Case& c : cases) EXPECT_EQ(patternOf(stones, c.options).matches(game), c.found) << c.what;
    // No Match Black while ordered: the same result as without it, also on a
    // game that matches.
    EXPECT_TRUE(patternOf(stones, orderedNoBlack).matches(stones));
    EXPECT_EQ(patternOf(stones, orderedNoBlack).kept().size(), 4u);
}

TEST(MoveIndex, SetupStonesCountAsMovesAndOnlyTheMainLineIsIndexed) {
    // Setup stones first (as the reader lists them), then the moves; the
    // variation at move 2 is not the game.
    const std::string sgf = "(;GM[1]SZ[19]AB[pd][dp]AW[dd];W[pp];B[qf](;W[nc];B[pj])(;W[cc]))";
    Result<std::vector<IndexedMove>> moves = indexedMovesOfRecord(sgf);
    ASSERT_TRUE(moves) << moves.reason();
    const std::vector<IndexedMove> expected{B(16, 4), B(4, 16), W(4, 4),  W(16, 16),
                                            B(17, 6), W(14, 3), B(16, 10)};
    EXPECT_EQ(*moves, expected);
    EXPECT_TRUE(patternOf({B(16, 4), B(4, 16), W(4, 4), W(16, 16)}).matches(*moves));
    EXPECT_FALSE(patternOf({W(3, 3)}, unordered(500)).matches(*moves));
    // The index holds at most 500 moves and survives passes and marks.
    std::string longGame = "(;GM[1]SZ[19]";
    for (int i = 0; i < 700; ++i) longGame += i % 2 ? ";W[]" : ";B[aa]TR[bb]";
    Result<std::vector<IndexedMove>> capped = indexedMovesOfRecord(longGame + ")");
    ASSERT_TRUE(capped);
    EXPECT_EQ(capped->size(), 500u);
    EXPECT_EQ(decodeMoves(encodeMoves(*capped)), *capped);
    EXPECT_FALSE(indexedMovesOfRecord("no record"));
}

TEST(PositionPattern, MovesAreParsedFromTheirText) {
    Result<std::vector<IndexedMove>> moves = parsePatternMoves("B:Q16 w:d4,  AB:C3 AW:T19");
    ASSERT_TRUE(moves) << moves.reason();
    EXPECT_EQ(*moves, (std::vector<IndexedMove>{B(16, 4), W(4, 16), B(3, 17), W(19, 1)}));
    for (const char* bad : {"Q16", "X:Q16", "B:I5", "B:Q20", "B:Z1", "B:", "B:pass"})
        EXPECT_FALSE(parsePatternMoves(bad)) << bad;
}

TEST(PositionPattern, MistakesInTheTextAreToldInTheUsersLanguage) {
    const vanto::test::MarkedUiText translated;
    EXPECT_EQ(parsePatternMoves("X:Q16").reason(), "⟦unknown colour in \"X:Q16\" (B, W, AB or AW)⟧");
    EXPECT_EQ(parsePatternMoves("B:I5").reason(), "⟦not a point of the 19-line board: \"B:I5\"⟧");
}

// --- the index beside the library ------------------------------------------

std::vector<int32_t> find(const LibraryFixture& f, const std::vector<IndexedMove>& stones,
                          PatternOptions options = {}) {
    Result<SearchReport> report = findGames(f.files, patternOf(stones, options), {"ORDER BY nId", {}});
    EXPECT_TRUE(report) << (report ? "" : report.reason());
    return report ? report->matches : std::vector<int32_t>{};
}

int64_t indexRows(const LibraryFixture& f) {
    Result<SqliteDb> db = openGameLibrary(f.files);
    Result<int64_t> n = db->queryInt("SELECT COUNT(*) FROM main.SgfMoves", -1);
    return n ? *n : -1;
}

std::string tableColumns(const LibraryFixture& f) {
    Result<SqliteDb> db = openGameLibrary(f.files);
    SqliteStatement st =
        db->prepare("SELECT group_concat(name || ':' || type, ',') FROM pragma_table_info('SgfLib')");
    return st.step() ? st.columnBytes(0) : "";
}

TEST(MoveIndexStore, ImportWritesTheIndexAndSearchFindsGamesInAnyOrientation) {
    LibraryFixture f("search_import");
    const std::vector<std::string> paths{
        f.write("a.sgf", sgfOf(kOpening)),                     // 0
        f.write("b.sgf", sgfOf(oriented(kOpening, 5))),        // 1: mirrored
        f.write("c.sgf", sgfOf({B(4, 4), W(16, 16)})),         // 2
        f.write("d.sgf", "(;GM[1]SZ[19]AB[pd]AW[dp];B[pq])"),  // 3: setup stones
        f.write("e.sgf", sgfOf(oriented(kOpening, 3)))};       // 4: rotated
    EXPECT_EQ(f.import(paths).ids.size(), 5u);
    EXPECT_EQ(indexRows(f), 5);
    EXPECT_EQ(find(f, kOpening), (std::vector<int32_t>{0, 1, 4}));
    EXPECT_EQ(find(f, oriented(kOpening, 6)), (std::vector<int32_t>{0, 1, 4}));
    // The setup stones of record 3 count as its first two moves.
    EXPECT_EQ(find(f, {B(16, 4), W(4, 16), B(16, 17)}), (std::vector<int32_t>{0, 1, 3, 4}));
    // Record 2 holds the same two moves mirrored.
    EXPECT_EQ(find(f, {B(16, 4), W(4, 16)}), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    // The rows of an item only.
    Result<SearchReport> some =
        findGamesAmong(f.files, patternOf(kOpening), std::vector<int32_t>{1, 2, 3, 99});
    ASSERT_TRUE(some);
    EXPECT_EQ(some->matches, (std::vector<int32_t>{1}));
    EXPECT_EQ(some->built, 0u);
}

TEST(MoveIndexStore, AnOldLibraryGetsItsIndexBuiltAndKeepsItsTables) {
    LibraryFixture f("search_old_library");
    f.import({f.write("a.sgf", sgfOf(kOpening)), f.write("b.sgf", "(;GM[1]SZ[19]EV[x];B[qq]XX[kept])"),
              f.write("c.sgf", sgfOf(oriented(kOpening, 2)))});
    const std::string columns = tableColumns(f);
    {
        // A library made before the index: no SgfMoves table.
        Result<SqliteDb> db = openGameLibrary(f.files);
        ASSERT_TRUE(db->exec("DROP TABLE main.SgfMoves"));
    }
    Result<std::string> before = loadRecord(f.files, LibraryKind::Game, 1);
    Result<SearchReport> first = findGames(f.files, patternOf(kOpening), {"ORDER BY nId", {}});
    ASSERT_TRUE(first) << first.reason();
    EXPECT_EQ(first->matches, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(first->built, 3u);
    // The second search reads the index only.
    Result<SearchReport> second = findGames(f.files, patternOf(kOpening), {"ORDER BY nId", {}});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->matches, first->matches);
    EXPECT_EQ(second->built, 0u);
    EXPECT_EQ(tableColumns(f), columns);
    EXPECT_EQ(*loadRecord(f.files, LibraryKind::Game, 1), *before);
}

TEST(MoveIndexStore, ARecordSavedBackOrDeletedIsSearchedAsItIsNow) {
    LibraryFixture f("search_save_back");
    f.import({f.write("a.sgf", sgfOf(kOpening)), f.write("b.sgf", sgfOf({W(1, 1)}))});
    ASSERT_EQ(find(f, kOpening), (std::vector<int32_t>{0}));
    // Record 1 gets the opening; record 0 loses it (same byte count, other moves).
    ASSERT_TRUE(saveBackRecord(f.files, LibraryKind::Game, 1, sgfOf(kOpening)));
    std::vector<IndexedMove> changed = kOpening;
    changed[5] = W(7, 17);
    ASSERT_TRUE(saveBackRecord(f.files, LibraryKind::Game, 0, sgfOf(changed)));
    EXPECT_EQ(find(f, kOpening), (std::vector<int32_t>{1}));
    ASSERT_TRUE(deleteRecord(f.files, LibraryKind::Game, 1));
    EXPECT_EQ(find(f, kOpening), (std::vector<int32_t>{}));
    // A new record taking the id of the deleted one is indexed afresh.
    f.import({f.write("c.sgf", sgfOf(oriented(kOpening, 7)))});
    EXPECT_EQ(find(f, kOpening), (std::vector<int32_t>{1}));
}

TEST(MoveIndexStore, UnreadableRecordsNeverMatchAndCancelStops) {
    LibraryFixture f("search_unreadable");
    f.import({f.write("a.sgf", sgfOf(kOpening))});
    {
        Result<SqliteDb> db = openGameLibrary(f.files);
        // Bytes the reader cannot read, put there by another program.
        ASSERT_TRUE(db->exec("UPDATE data.SgfData SET Data=x'00' WHERE nId=0; DELETE FROM main.SgfMoves"));
    }
    Result<SearchReport> empty = findGames(f.files, patternOf({}), {"ORDER BY nId", {}});
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->matches.empty());
    EXPECT_EQ(empty->unreadable, 1u);

    std::atomic<bool> cancel{true};
    SearchControl control;
    control.cancel = &cancel;
    Result<SearchReport> stopped = findGames(f.files, patternOf(kOpening), {"ORDER BY nId", {}}, control);
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(stopped->cancelled);
}

TEST(MoveIndexStore, EveryCorpusRecordIsIndexedWithoutHarm) {
    if (const std::string why = test::missingCorpus(); !why.empty()) GTEST_SKIP() << why;
    LibraryFixture f("search_corpus");
    const std::vector<std::string> files = listFolderTree(test::corpusDir().string());
    const ImportReport imported = f.import(files);
    ASSERT_FALSE(imported.ids.empty());
    size_t progressCalls = 0;
    SearchControl control;
    control.progress = [&](const SearchProgress& p) {
        ++progressCalls;
        EXPECT_LE(p.done, p.total);
    };
    Result<SearchReport> all =
        findGames(f.files, patternOf({}, unordered(500)), {"ORDER BY nId", {}}, control);
    ASSERT_TRUE(all) << all.reason();
    EXPECT_EQ(all->matches.size() + all->unreadable, imported.ids.size());
    EXPECT_EQ(progressCalls, imported.ids.size());
    // The built index equals the one the import wrote.
    Result<SearchReport> rebuilt = buildMoveIndex(f.files);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->built, 0u);
}

}  // namespace
}  // namespace vanto::library
