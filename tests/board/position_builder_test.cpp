/*
 * Tests rebuildPosition, which replays the items on the path to a target item into a BoardPosition
 * and a PositionState. The Rebuilt helper sizes a fresh board from the sketch and runs one rebuild
 * from a given incoming state. The cases cover move numbering, captures, marks, ko, variations,
 * diagram bases, the show-next and show-variation options, where training starts, the colour to
 * play, and a long random game whose rebuild at each item must match live move-by-move play.
 */
#include "board/position_builder.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "board/board_ascii.h"
#include "board/tree_sketch.h"

namespace vanto {
namespace {

using test::asciiBoard;
using test::stripped;
using test::TreeSketch;

// Rebuilds at an item of a sketch with a board of the sketch's size.
struct Rebuilt {
    // The incoming state is moved in, so a test can preset fields the rebuild reads, such as the
    // earlier move number that becomes previousMoveNumber.
    explicit Rebuilt(const TreeSketch& sketch, ItemHandle target, const RebuildOptions& options = {},
                     PositionState start = {}) : state(std::move(start)) {
        position.setSize(sketch.tree.boardSize());
        rebuildPosition(sketch.tree, target, options, position, state);
    }
    // Each path item's number as stored in state.path: a move number, -1 for setup and marks, 0
    // for moves before a recounted variation.
    std::vector<int> numbers() const {
        std::vector<int> out;
        for (size_t i = 0; i < state.path.size(); ++i) out.push_back(state.path[i].number);
        return out;
    }
    BoardPosition position;
    PositionState state;
};

// The numbers of the path items, the final move number, the colour of the first move and the
// colour to play for one sketch.
struct NumberingCase {
    const char* name;
    const char* sketch;
    std::vector<int> numbers;
    int moveNumber;
    int firstColour;
    int colourToPlay;
};

class NumberingTest : public ::testing::TestWithParam<NumberingCase> {};

TEST_P(NumberingTest, NumbersTheMovesOfThePath) {
    const NumberingCase& c = GetParam();
    const TreeSketch sketch(c.sketch, 9);
    const Rebuilt r(sketch, sketch.last());
    EXPECT_EQ(r.numbers(), c.numbers);
    EXPECT_EQ(r.state.moveNumber, c.moveNumber);
    EXPECT_EQ(r.state.firstColour, c.firstColour);
    EXPECT_EQ(r.state.colourToPlay, c.colourToPlay);
}

constexpr int W = kColourWhite;
constexpr int B = kColourBlack;

// Moves count from 1, and a second move of the same colour skips a number so the first mover keeps
// the odd numbers (B B gives 1, 3; W W B gives 1, 3, 4). Setup stones and marks get -1 and a pass
// takes a number. Erasing a move's stone takes that move off the count, so after B, W and the
// erase the next black move is 3. Erasing a setup stone or an empty point changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Path, NumberingTest,
    ::testing::Values(
        NumberingCase{"BlackThenBlackSkipsANumber", "B:aa B:bb", {1, 3}, 3, B, W},
        NumberingCase{"WhiteStarts", "W:aa B:bb", {1, 2}, 2, W, W},
        NumberingCase{"WhiteTwiceThenBlack", "W:aa W:bb B:cc", {1, 3, 4}, 4, W, W},
        NumberingCase{"SetupAndMarksAreNotMoves", "AB:aa B:bb TR:bb W:cc", {-1, 1, -1, 2}, 2, B, B},
        NumberingCase{"PassCountsAsAMove", "B:aa W:pass B:cc", {1, 2, 3}, 3, B, W},
        NumberingCase{"EraseOfAMoveTakesItsNumberBack", "B:aa W:bb AE:bb B:cc", {1, 2, -1, 3}, 3, B, W},
        NumberingCase{"EraseOfASetupStoneDoesNot", "AB:aa AE:aa B:cc", {-1, -1, 1}, 1, B, W},
        NumberingCase{"EraseOfAnEmptyPointDoesNot", "AE:aa B:cc W:dd", {-1, 1, 2}, 2, B, B}),
    [](const auto& info) { return std::string(info.param.name); });

// Black's 3 at ba captures the white stone at aa. That leaves 1,1 empty with no number and counts
// one capture for black, and lastMove records move 4 at ee with its item id.
TEST(PositionBuilderTest, ReplaysCapturesAndCountsThem) {
    const TreeSketch sketch("B:ab W:aa B:ba W:ee", 5);
    const Rebuilt r(sketch, sketch.last());
    EXPECT_EQ(asciiBoard(r.position), stripped({".X...", "X....", ".....", ".....", "....O"}));
    EXPECT_EQ(r.position.blackCaptures(), 1);
    EXPECT_EQ(r.position.numberAt(2, 1), 3);
    EXPECT_EQ(r.position.numberAt(1, 1), 0);
    EXPECT_EQ(r.state.lastMove,
              (ElementRecord{5, 5, 4, r.state.path.back().id, typeValue(PointType::WhiteMove)}));
}

// With displayDeadStone the captured white stone stays on the board and neither side counts a
// capture.
TEST(PositionBuilderTest, DisplayDeadStoneKeepsCapturedStones) {
    const TreeSketch sketch("B:ab W:aa B:ba", 5);
    RebuildOptions options;
    options.displayDeadStone = true;
    const Rebuilt r(sketch, sketch.last(), options);
    EXPECT_EQ(asciiBoard(r.position), stripped({"OX...", "X....", ".....", ".....", "....."}));
    EXPECT_EQ(r.position.blackCaptures(), 0);
    EXPECT_EQ(r.position.whiteCaptures(), 0);
}

// The triangle at cc still shows at the setup item that follows it, but it is gone once the next
// move, W:bb, is replayed.
TEST(PositionBuilderTest, MarksLastUntilTheNextMove) {
    const TreeSketch sketch("B:aa TR:cc AB:dd#s W:bb#w", 9);
    EXPECT_EQ(Rebuilt(sketch, sketch.at("s")).position.markAt(3, 3), typeValue(PointType::MarkTriangle));
    EXPECT_EQ(Rebuilt(sketch, sketch.at("w")).position.markAt(3, 3), kNoMark);
}

// Right after black's ko capture at cb, white may not retake at bb; with a mark item after the
// capture the retake is legal.
TEST(PositionBuilderTest, AMarkAfterAKoCaptureAllowsTheRetake) {
    // Black takes the ko at bb by playing cb.
    const char* setup = "AB:ba AB:ab AB:bc AW:ca AW:bb AW:db AW:cc ";
    const TreeSketch plain(std::string(setup) + "B:cb", 5);
    Rebuilt atCapture(plain, plain.last());
    EXPECT_TRUE(atCapture.position.isIllegal(2, 2, 0, 0, PointType::WhiteMove, false));
    const TreeSketch marked(std::string(setup) + "B:cb TR:ee", 5);
    Rebuilt atMark(marked, marked.last());
    EXPECT_FALSE(atMark.position.isIllegal(2, 2, 0, 0, PointType::WhiteMove, false));
}

// Targeting the root or the game item replays no path, so the board stays empty and moveNumber is
// 0, while the incoming 7 moves into previousMoveNumber. firstColour and colourToPlay come from
// the game's first move, W:aa, not from the incoming black, and lastMove is set to a black move.
TEST(PositionBuilderTest, RootAndGameItemTakeTheFirstMovesColour) {
    const TreeSketch sketch("AB:cc W:aa B:bb", 9);
    for (ItemHandle target : {sketch.tree.root(), sketch.game}) {
        PositionState before;
        before.firstColour = B;
        before.moveNumber = 7;
        const Rebuilt r(sketch, target, {}, before);
        EXPECT_EQ(r.state.firstColour, W);
        EXPECT_EQ(r.state.colourToPlay, W);
        EXPECT_EQ(r.state.lastMove.pointType(), PointType::BlackMove);
        EXPECT_EQ(r.state.moveNumber, 0);
        EXPECT_EQ(r.state.previousMoveNumber, 7);
        EXPECT_TRUE(r.state.path.empty());
        EXPECT_EQ(asciiBoard(r.position), std::vector<std::string>(9, "........."));
    }
}

// With kNoItem as target nothing is replayed: moveNumber is 0 and aa stays empty.
TEST(PositionBuilderTest, NoTargetLeavesAnEmptyBoard) {
    const TreeSketch sketch("B:aa", 9);
    const Rebuilt r(sketch, kNoItem);
    EXPECT_EQ(r.state.moveNumber, 0);
    EXPECT_EQ(r.position.colourAt(1, 1), kColourEmpty);
}

// Both paths number 1 to 4, but only the variation's board has cc and only the main line's has ee.
// Without recount mode variationBase stays 0.
TEST(PositionBuilderTest, VariationPathLeavesTheMainLine) {
    const TreeSketch sketch("B:aa W:bb (#v B:cc W:dd#vd ) B:ee W:ff#ff", 9);
    const Rebuilt inVariation(sketch, sketch.at("vd"));
    EXPECT_EQ(inVariation.numbers(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(inVariation.position.colourAt(3, 3), kColourBlack);
    EXPECT_EQ(inVariation.position.colourAt(5, 5), kColourEmpty);
    EXPECT_EQ(inVariation.state.variationBase, 0);
    const Rebuilt mainLine(sketch, sketch.at("ff"));
    EXPECT_EQ(mainLine.numbers(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(mainLine.position.colourAt(3, 3), kColourEmpty);
    EXPECT_EQ(mainLine.position.colourAt(5, 5), kColourBlack);
}

// With recountVariations, moves before the innermost variation get number 0 and variationBase is
// their count, while the variation's own moves keep their numbers (3, 4). On the main line the
// base is 0, and with recount off it is 0 everywhere.
TEST(PositionBuilderTest, RecountModeNumbersFromTheInnermostVariation) {
    struct Case {
        const char* sketch;
        std::vector<int> numbers;
        int variationBase;
    };
    for (const Case& c : {Case{"B:aa W:bb ( B:cc W:dd#t ) B:ee", {0, 0, 3, 4}, 2},
                          Case{"B:aa ( W:bb ( B:cc#t ) )", {0, 0, 3}, 2},
                          Case{"B:aa W:bb#t", {1, 2}, 0}}) {
        SCOPED_TRACE(c.sketch);
        TreeSketch sketch(c.sketch, 9);
        sketch.tree.recountVariations = true;
        const Rebuilt r(sketch, sketch.at("t"));
        EXPECT_EQ(r.numbers(), c.numbers);
        EXPECT_EQ(r.state.variationBase, c.variationBase);
        sketch.tree.recountVariations = false;
        EXPECT_EQ(Rebuilt(sketch, sketch.at("t")).state.variationBase, 0);
    }
}

// DM:1 after two moves gives diagramBase 2 and start number 1, both at the mark and after it; the
// item before the mark keeps base 0.
TEST(PositionBuilderTest, DiagramMarkSetsTheDiagramBase) {
    const TreeSketch sketch("B:aa W:bb DM:1#dm B:cc W:dd#d", 9);
    const Rebuilt after(sketch, sketch.at("d"));
    EXPECT_EQ(after.state.diagramBase, 2);
    EXPECT_EQ(after.state.diagramStartNumber, 1);
    const Rebuilt at(sketch, sketch.at("dm"));
    EXPECT_EQ(at.state.diagramBase, 2);
    const Rebuilt before(sketch, sketch.items[1]);
    EXPECT_EQ(before.state.diagramBase, 0);
}

// With showVariation, targeting the variation's first item keeps it as target but replays on to
// the variation's last item, shownItem. That puts B:dd on the board and makes moveNumber 3.
TEST(PositionBuilderTest, ShowVariationStepsIntoTheLastChild) {
    const TreeSketch sketch("B:aa ( W:bb ) (#v2 W:cc B:dd#last )", 9);
    RebuildOptions options;
    options.showVariation = true;
    const Rebuilt r(sketch, sketch.at("v2"), options);
    EXPECT_EQ(r.state.target, sketch.at("v2"));
    EXPECT_EQ(r.state.shownItem, sketch.at("last"));
    EXPECT_EQ(r.state.moveNumber, 3);
    EXPECT_EQ(r.position.colourAt(4, 4), kColourBlack);
}

// From aa the candidates are the first move of each branch, variations first and the main line
// last. The second variation's leading mark is passed over, so its candidate is W:cc. Only
// showNext in the normal replay mode also puts them on the board as white stones. Training lists
// them without placing them, another view mode lists none, and moveNumber stays 1 in every case.
TEST(PositionBuilderTest, ShowNextListsAndPlacesTheCandidates) {
    const TreeSketch sketch("B:aa#a ( W:bb#x ) ( TR:ee W:cc#y ) W:dd#main B:ee", 9);
    struct Case {
        const char* name;
        bool showNext, training, normalMode;
        size_t candidates;
        bool placed;
    };
    for (const Case& c : {Case{"show next", true, false, true, 3, true},
                          Case{"training only lists", false, true, true, 3, false},
                          Case{"other view mode", true, false, false, 0, false},
                          Case{"neither", false, false, true, 0, false}}) {
        SCOPED_TRACE(c.name);
        RebuildOptions options;
        options.showNext = c.showNext;
        options.training = c.training;
        options.normalReplayMode = c.normalMode;
        const Rebuilt r(sketch, sketch.at("a"), options);
        ASSERT_EQ(r.state.nextCandidates.size(), c.candidates);
        if (c.candidates == 3) {
            EXPECT_EQ(r.state.nextCandidates[0].item, sketch.at("x"));
            EXPECT_EQ(r.state.nextCandidates[1].item, sketch.at("y"));
            EXPECT_EQ(r.state.nextCandidates[2].item, sketch.at("main"));
            EXPECT_EQ(r.state.nextCandidates[2].record.x, 4);
        }
        EXPECT_EQ(r.position.colourAt(2, 2) == kColourWhite, c.placed);
        EXPECT_EQ(r.position.colourAt(4, 4) == kColourWhite, c.placed);
        EXPECT_EQ(r.state.moveNumber, 1);
    }
    // At the game item the only candidate is the first move, aa.
    RebuildOptions showNext;
    showNext.showNext = true;
    const Rebuilt atGame(sketch, sketch.game, showNext);
    ASSERT_EQ(atGame.state.nextCandidates.size(), 1u);
    EXPECT_EQ(atGame.state.nextCandidates[0].item, sketch.at("a"));
}

// In training the target moves to where the user starts. It is the last setup item when the user
// plays black, the first side or both sides, and black's first move when the user plays white.
// When moves were already shown (moveNumber 5), it is the mark after that move. In each case the
// setup stone at cc is on the board.
TEST(PositionBuilderTest, TrainingStartsAtTheUsersFirstMove) {
    const TreeSketch sketch("AB:cc AW:dd#setup B:aa#first TR:aa#mark W:bb", 9);
    struct Case {
        const char* name;
        ItemHandle target;
        int side;
        int shownBefore;
        ItemHandle expected;
    };
    const ItemHandle root = sketch.tree.root();
    for (const Case& c : {Case{"black plays first", sketch.game, kTrainBlack, 0, sketch.at("setup")},
                          Case{"first side", root, kTrainFirst, 0, sketch.at("setup")},
                          Case{"both sides", root, kTrainBoth, 0, sketch.at("setup")},
                          Case{"white: black's move is played", root, kTrainWhite, 0, sketch.at("first")},
                          Case{"white, moves shown before", sketch.game, kTrainWhite, 5, sketch.at("mark")}}) {
        SCOPED_TRACE(c.name);
        RebuildOptions options;
        options.training = true;
        options.trainingSide = c.side;
        PositionState before;
        before.moveNumber = c.shownBefore;
        const Rebuilt r(sketch, c.target, options, before);
        EXPECT_EQ(r.state.target, c.expected);
        EXPECT_EQ(r.position.colourAt(3, 3), kColourBlack);
    }
    // Without setup stones the start is the game item itself.
    const TreeSketch plain("B:aa W:bb", 9);
    RebuildOptions options;
    options.training = true;
    options.trainingSide = kTrainBlack;
    EXPECT_EQ(Rebuilt(plain, plain.tree.root(), options).state.target, plain.game);
}

// When the path holds no move, the next move in the tree decides (W:cc gives white). With no move
// at all, the colour to play is the opposite of the incoming lastMove's colour.
TEST(ColourToPlayTest, LooksAheadWhenNoMoveWasPlayed) {
    const TreeSketch sketch("AB:aa AW:bb#s W:cc", 9);
    EXPECT_EQ(Rebuilt(sketch, sketch.at("s")).state.colourToPlay, W);
    const TreeSketch noMoves("AB:aa#s", 9);
    PositionState before;
    before.lastMove.type = typeValue(PointType::BlackMove);
    EXPECT_EQ(Rebuilt(noMoves, noMoves.at("s"), {}, before).state.colourToPlay, W);
    before.lastMove.type = typeValue(PointType::WhiteMove);
    EXPECT_EQ(Rebuilt(noMoves, noMoves.at("s"), {}, before).state.colourToPlay, B);
}

// Once a move has been played, exchangeMove flips colourToPlay and leaves lastMove and
// firstColour. At the root, before any move, it flips firstColour as well.
TEST(ColourToPlayTest, ExchangeMoveSwapsSides) {
    const TreeSketch sketch("B:aa W:bb", 9);
    Rebuilt played(sketch, sketch.last());
    EXPECT_EQ(played.state.colourToPlay, B);
    exchangeMove(played.state);
    EXPECT_EQ(played.state.colourToPlay, W);
    EXPECT_EQ(played.state.lastMove.pointType(), PointType::BlackMove);
    EXPECT_EQ(played.state.firstColour, B);

    Rebuilt atRoot(sketch, sketch.tree.root());
    exchangeMove(atRoot.state);
    EXPECT_EQ(atRoot.state.firstColour, W);
    EXPECT_EQ(atRoot.state.colourToPlay, W);
}

// firstMoveColour looks forward from an item in tree order, so from s the variation's W:bb comes
// first. It gives black for the second game's setup, which no move follows, and for kNoItem.
TEST(FirstMoveColourTest, WalksForwardInTreeOrder) {
    const TreeSketch sketch("AB:aa#s ( W:bb ) B:cc GAME AW:dd#g2", 9);
    EXPECT_EQ(firstMoveColour(sketch.tree, sketch.at("s")), W);
    EXPECT_EQ(firstMoveColour(sketch.tree, sketch.at("g2")), B);
    EXPECT_EQ(firstMoveColour(sketch.tree, kNoItem), B);
}

// After a rebuild at the first move and then at the second, save slot 1 holds the earlier
// position: bb empty, aa numbered 1 and previousMoveNumber 1.
TEST(PositionBuilderTest, SlotOneHoldsThePreviousPosition) {
    const TreeSketch sketch("B:aa W:bb", 9);
    BoardPosition position;
    position.setSize(9);
    PositionState state;
    rebuildPosition(sketch.tree, sketch.items[0], {}, position, state);
    rebuildPosition(sketch.tree, sketch.items[1], {}, position, state);
    EXPECT_EQ(position.previousPointAt(2, 2).colour, kColourEmpty);
    EXPECT_EQ(position.previousPointAt(1, 1).number, 1);
    EXPECT_EQ(position.colourAt(2, 2), kColourWhite);
    EXPECT_EQ(state.previousMoveNumber, 1);
}

// A long game played move by move agrees with the rebuild at every item.
TEST(PositionBuilderTest, RebuildAgreesWithMoveByMoveReplay) {
    // For 9, 19 and 29 lines a seeded stream proposes points and skips occupied or illegal ones.
    // It stops at 400 played moves or 20000 tries, and adds each played move to the sketch's game
    // with its board and capture counts.
    for (int size : {9, 19, 29}) {
        SCOPED_TRACE(size);
        TreeSketch sketch("", size);
        BoardPosition live;
        live.setSize(size);
        std::vector<std::vector<std::string>> boards;
        std::vector<std::pair<int, int>> captures;
        uint32_t seed = 99u + static_cast<uint32_t>(size);
        int colour = B;
        for (int tries = 0; boards.size() < 400 && tries < 20000; ++tries) {
            // A 32-bit linear congruential step whose unsigned overflow wraps; x and y come from
            // different bit ranges of the seed.
            seed = seed * 1664525u + 1013904223u;
            const int x = static_cast<int>((seed >> 8) % static_cast<uint32_t>(size)) + 1;
            const int y = static_cast<int>((seed >> 18) % static_cast<uint32_t>(size)) + 1;
            const PointType move = moveOfColour(colour);
            if (live.colourAt(x, y) != kColourEmpty || live.isIllegal(x, y, 0, 0, move, false)) continue;
            live.place(x, y, 0, 0, move, false);
            sketch.items.push_back(sketch.tree.addPoint(x, y, move, sketch.game));
            boards.push_back(asciiBoard(live));
            captures.emplace_back(live.blackCaptures(), live.whiteCaptures());
            colour = 1 - colour;
        }
        BoardPosition rebuilt;
        rebuilt.setSize(size);
        PositionState state;
        for (size_t i = 0; i < boards.size(); ++i) {
            // One PositionState is carried through every rebuild, and each rebuild must still
            // match the live board, the captures and a move number of i + 1.
            rebuildPosition(sketch.tree, sketch.items[i], {}, rebuilt, state);
            ASSERT_EQ(asciiBoard(rebuilt), boards[i]) << "move " << i + 1;
            ASSERT_EQ(std::make_pair(rebuilt.blackCaptures(), rebuilt.whiteCaptures()), captures[i]);
            ASSERT_EQ(state.moveNumber, static_cast<int>(i) + 1);
        }
        // Requires the random game to have captured at least one stone, so that capture replay was
        // really exercised.
        EXPECT_GT(captures.back().first + captures.back().second, 0);
    }
}

}  // namespace
}  // namespace vanto
