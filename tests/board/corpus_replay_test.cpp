// Real records through the rebuild: every item of every stress record, and
// long games replayed move by move against the rebuild at each item.

#include <gtest/gtest.h>

#include <cctype>

#include "board/board_ascii.h"
#include "board/position_builder.h"
#include "record/game_record.h"
#include "support/test_paths.h"

namespace vanto {
namespace {

// Returns false when the corpus file is absent. Otherwise the result is whether readForDisplay
// reported success.
bool readRecord(const std::string& name, CVariationTree& tree) {
    const auto path = test::corpusFile(name);
    if (!path) return false;
    CGameRecord record(tree);
    return record.readForDisplay(path->string()).ok();
}

class CorpusRecord : public ::testing::TestWithParam<const char*> {};

TEST_P(CorpusRecord, RebuildsAtEveryItem) {
    CVariationTree tree;
    // A missing corpus file skips the case instead of failing it.
    if (!test::corpusFile(GetParam())) GTEST_SKIP() << test::missingCorpus({GetParam()});
    ASSERT_TRUE(readRecord(GetParam(), tree));
    BoardPosition position;
    position.setSize(tree.boardSize());
    PositionState state;
    RebuildOptions showAll;
    showAll.showNext = true;
    size_t items = 0;
    // `items` counts walk steps. Odd steps rebuild with showNext set, so both option sets are
    // exercised across the record.
    for (ItemHandle it = tree.root(); it != kNoItem; it = tree.nextInWalk(it), ++items) {
        rebuildPosition(tree, it, (items % 2) ? showAll : RebuildOptions{}, position, state);
        // Every rebuilt state must have a non-negative move number and one of the two colours to
        // play.
        ASSERT_GE(state.moveNumber, 0);
        ASSERT_TRUE(state.colourToPlay == kColourBlack || state.colourToPlay == kColourWhite);
        ASSERT_GE(position.blackCaptures(), 0);
    }
    // More than one item shows the record was read past its root.
    EXPECT_GT(items, 1u);
    // Scoring the last rebuilt position only has to complete. Komi is parsed from the game info
    // text.
    position.countScore(parseKomi(tree.gameInfo().komi), true);
}

INSTANTIATE_TEST_SUITE_P(
    Stress, CorpusRecord,
    ::testing::Values("collection-1000.sgf", "deep-variations.sgf", "wide-variations.sgf", "long-comments.sgf",
                      "markup-19x19.sgf", "passes-9x9.sgf", "passes-13x13.sgf", "passes-19x19.sgf",
                      "passes-25x25.sgf", "problem-1-9x9.sgf", "problem-2-13x13.sgf", "problem-3-19x19.sgf",
                      "problem-4-25x25.sgf", "problem-5-19x19.sgf", "problem-6-9x9.sgf",
                      "problem-compressed-9x9.sgf", "problem-noliberty-9x9.sgf", "random-9x9.sgf",
                      "random-13x13.sgf", "random-19x19.sgf", "random-25x25.sgf", "setup-midgame-9x9.sgf",
                      "ff3-longnames-9x9.sgf"),
    [](const auto& info) {
        std::string name;
        // Test names keep the file name up to its first dot, with any non-alphanumeric character
        // turned to '_'. For example, problem-1-9x9.sgf becomes problem_1_9x9.
        for (const char* c = info.param; *c && *c != '.'; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

class LongGame : public ::testing::TestWithParam<const char*> {};

// A line of the first game (its own sequence, entering the first variation
// wherever one stands) placed item by item on one position agrees with the
// rebuild from the root at each of its items.
TEST_P(LongGame, MoveByMoveAgreesWithTheRebuild) {
    CVariationTree tree;
    if (!test::corpusFile(GetParam())) GTEST_SKIP() << test::missingCorpus({GetParam()});
    ASSERT_TRUE(readRecord(GetParam(), tree));
    const ItemHandle game = tree.firstGame();
    ASSERT_NE(game, kNoItem);
    BoardPosition live, rebuilt;
    live.setSize(tree.boardSize());
    rebuilt.setSize(tree.boardSize());
    PositionState state;
    int moves = 0;
    // On a Variation item the walk descends into its first child and never returns to that
    // variation's siblings. Otherwise it moves to the next sibling, so one line is followed.
    for (ItemHandle it = tree.firstChild(game); it != kNoItem;) {
        if (tree.kind(it) == ItemKind::Variation) {
            it = tree.firstChild(it);
            continue;
        }
        const ItemHandle item = it;
        // The walk advances before the point check, so skipped non-point items cannot stall the
        // loop.
        it = tree.nextSibling(it);
        if (!tree.isPointItem(item)) continue;
        const ElementRecord r = tree.decode(item);
        // Placed with number 0: only the drawn boards and capture counts are compared, not
        // numbering.
        live.place(ElementRecord{r.x, r.y, 0, r.id, r.type}, false);
        if (r.isMove()) ++moves;
        rebuildPosition(tree, item, {}, rebuilt, state);
        ASSERT_EQ(test::asciiBoard(rebuilt), test::asciiBoard(live)) << "after move " << moves;
        ASSERT_EQ(rebuilt.blackCaptures(), live.blackCaptures());
        ASSERT_EQ(rebuilt.whiteCaptures(), live.whiteCaptures());
    }
    // The line must be long and include at least one capture, so capture handling on both
    // positions is really compared.
    EXPECT_GT(moves, 40);
    EXPECT_GT(live.blackCaptures() + live.whiteCaptures(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, LongGame,
    ::testing::Values("random-9x9.sgf", "random-13x13.sgf", "random-19x19.sgf", "random-25x25.sgf",
                      "deep-variations.sgf"),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param; *c && *c != '.'; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(CorpusNumbering, EraseAfterMovesTakesTheNumberBack) {
    // W[ee] B[ec] W[ce], then AE on the setup stone cc and on move 1 at ee,
    // AW[aa], B[gc] W[cg].
    CVariationTree tree;
    if (!test::corpusFile("setup-midgame-9x9.sgf")) GTEST_SKIP() << test::missingCorpus({"setup-midgame-9x9.sgf"});
    ASSERT_TRUE(readRecord("setup-midgame-9x9.sgf", tree));
    BoardPosition position;
    position.setSize(9);
    PositionState state;
    // Rebuilding at the game's last child shows the whole record after the erasures and the added
    // white stone.
    rebuildPosition(tree, tree.lastChild(tree.firstGame()), {}, position, state);
    EXPECT_EQ(test::asciiBoard(position), test::stripped({"O........", ".........", "....X.X..", ".........",
                                                           "..O......", ".........", "..O...X..", ".........",
                                                           "........."}));
    // The record opens with W[ee], so white is the first colour.
    EXPECT_EQ(state.firstColour, kColourWhite);
    // Black's gc carries 4 and White's cg 5, and after White's last move Black is to play.
    EXPECT_EQ(position.numberAt(7, 3), 4);
    EXPECT_EQ(position.numberAt(3, 7), 5);
    EXPECT_EQ(state.moveNumber, 5);
    EXPECT_EQ(state.colourToPlay, kColourBlack);
}

}  // namespace
}  // namespace vanto
