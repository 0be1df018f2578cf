/*
 * Drives BoardPosition through capture, suicide, ko, mark, erase and save/restore cases on small
 * boards drawn from text rows, then compares the grid with asciiBoard. In the rows 'X' is black,
 * 'O' white and '.' empty. The character index is x and the row index is y, both counted from 1,
 * so place(2, 3, ...) touches the second character of the third row. drawBoard takes the board
 * size from the row count. isIllegal takes the same arguments as place and must leave the position
 * exactly as it found it.
 */
#include "board/board_position.h"

#include <gtest/gtest.h>

#include "board/board_ascii.h"

namespace vanto {
namespace {

using test::asciiBoard;
using test::drawBoard;
using test::stripped;

constexpr PointType kW = PointType::WhiteMove;
constexpr PointType kB = PointType::BlackMove;

// One row of the capture table: the board before, the placement of type at (x, y), the board
// expected after, place's return value and both capture counters. blackCaptures counts the stones
// black has taken, which is why WhiteGroupOfThree expects 3 and 0.
struct CaptureCase {
    const char* name;
    std::vector<std::string> before;
    int x, y;
    PointType type;
    std::vector<std::string> after;
    bool captured;
    int blackCaptures, whiteCaptures;
};

class CaptureTest : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(CaptureTest, PlaceRemovesGroupsWithoutLiberties) {
    const CaptureCase& c = GetParam();
    BoardPosition position;
    drawBoard(position, c.before);
    EXPECT_EQ(position.place(c.x, c.y, 7, 99, c.type, false), c.captured);
    EXPECT_EQ(asciiBoard(position), stripped(c.after));
    EXPECT_EQ(position.blackCaptures(), c.blackCaptures);
    EXPECT_EQ(position.whiteCaptures(), c.whiteCaptures);
    // The number 7 and item id 99 are arbitrary values that must end up on the placed stone even
    // when the placement captures.
    EXPECT_EQ(position.numberAt(c.x, c.y), 7);
    EXPECT_EQ(position.itemIdAt(c.x, c.y), 99);
}

// In CaptureBeforeSuicide, white at (1, 1) has no liberty of its own. The black stones at (2, 1)
// and (1, 2) lose their last liberty first and are removed, so the move stands with two captures.
// SetupStoneCaptures shows that an AddBlack setup stone captures just as a move does. The last
// argument names each instance after the case's name field.
INSTANTIATE_TEST_SUITE_P(Rules, CaptureTest,
                         ::testing::Values(CaptureCase{"NoCaptureWhileALibertyRemains",
                                                       {".....", ".OO..", "X..X.", ".....", "....."},
                                                       2,
                                                       3,
                                                       kB,
                                                       {".....", ".OO..", "XX.X.", ".....", "....."},
                                                       false,
                                                       0,
                                                       0},
                                           CaptureCase{"WhiteGroupOfThree",
                                                       {".XXX.", "XOOOX", ".XX..", ".....", "....."},
                                                       4,
                                                       3,
                                                       kB,
                                                       {".XXX.", "X...X", ".XXX.", ".....", "....."},
                                                       true,
                                                       3,
                                                       0},
                                           CaptureCase{"TwoGroupsCapturedByOneMove",
                                                       {"OX.XO", "OXOXO", ".O.O.", ".....", "....."},
                                                       3,
                                                       1,
                                                       kW,
                                                       {"O.O.O", "O.O.O", ".O.O.", ".....", "....."},
                                                       true,
                                                       0,
                                                       4},
                                           CaptureCase{"CornerStone",
                                                       {"O....", "X....", ".....", ".....", "....."},
                                                       2,
                                                       1,
                                                       kB,
                                                       {".X...", "X....", ".....", ".....", "....."},
                                                       true,
                                                       1,
                                                       0},
                                           CaptureCase{"SetupStoneCaptures",
                                                       {"O....", "X....", ".....", ".....", "....."},
                                                       2,
                                                       1,
                                                       PointType::AddBlack,
                                                       {".X...", "X....", ".....", ".....", "....."},
                                                       true,
                                                       1,
                                                       0},
                                           CaptureCase{"CaptureBeforeSuicide",
                                                       {".XO..", "XO...", "O....", ".....", "....."},
                                                       1,
                                                       1,
                                                       kW,
                                                       {"O.O..", ".O...", "O....", ".....", "....."},
                                                       true,
                                                       0,
                                                       2}),
                         [](const auto& info) { return std::string(info.param.name); });

// White's last placement at (2, 2) removes the black stones at (1, 1) and (1, 2), whose only
// liberty was that point. Their numbers go back to 0, and koCount equals the two stones taken, as
// capturedByLastPlacement does.
TEST(BoardPositionTest, CapturedStonesLoseTheirNumbers) {
    BoardPosition position;
    drawBoard(position, {".....", ".....", ".....", ".....", "....."});
    position.place(1, 1, 1, 10, kB, false);
    position.place(2, 1, 2, 11, kW, false);
    position.place(1, 2, 3, 12, kB, false);
    position.place(1, 3, 4, 13, kW, false);
    position.place(5, 5, 5, 14, kB, false);
    position.place(2, 2, 6, 15, kW, false);
    EXPECT_EQ(position.colourAt(1, 1), kColourEmpty);
    EXPECT_EQ(position.numberAt(1, 1), 0);
    EXPECT_EQ(position.numberAt(1, 2), 0);
    EXPECT_EQ(position.whiteCaptures(), 2);
    EXPECT_EQ(position.capturedByLastPlacement(), 2);
    EXPECT_EQ(position.koCount(), 2);
}

// White at (5, 5) would join (4, 4), (5, 4) and (4, 5), whose last liberty is (5, 5), and it
// captures nothing, so the move is illegal. Black there takes those three stones instead. With
// skipTest true, isIllegal answers legal even for the white stone in black's eye.
TEST(BoardPositionTest, SuicideIsIllegalUnlessItCaptures) {
    // . X . . .
    // X . . . .
    // . . . X X
    // . . X O O
    // . . X O .
    const std::vector<std::string> board = {".X...", "X....", "...XX", "..XOO", "..XO."};
    struct Case {
        const char* name;
        int x, y;
        PointType type;
        bool skipTest;
        bool illegal;
    };
    for (const Case& c : {Case{"white into black's eye", 1, 1, kW, false, true},
                          Case{"black fills its own eye", 1, 1, kB, false, false},
                          Case{"white setup stone into the eye", 1, 1, PointType::AddWhite, false, true},
                          Case{"skipTest answers legal", 1, 1, kW, true, false},
                          Case{"white fills the last liberty of three", 5, 5, kW, false, true},
                          Case{"black takes the three", 5, 5, kB, false, false},
                          Case{"open point", 3, 3, kW, false, false}}) {
        SCOPED_TRACE(c.name);
        BoardPosition position;
        drawBoard(position, board);
        EXPECT_EQ(position.isIllegal(c.x, c.y, 1, 0, c.type, c.skipTest), c.illegal);
        // Whatever isIllegal answers, the stones must still be exactly as drawn.
        EXPECT_EQ(asciiBoard(position), stripped(board));
    }
}

TEST(BoardPositionTest, IsIllegalLeavesThePositionAsItWas) {
    BoardPosition position;
    drawBoard(position, {".XO..", "XO...", "O....", ".....", "....."});
    position.place(5, 5, 1, 1, kB, false);
    // Snapshot taken after an ordinary placement. The tested white stone at (1, 1) would take (2,
    // 1) and (1, 2), yet no capture count, number or mark may remain afterwards.
    const auto before = asciiBoard(position);
    EXPECT_FALSE(position.isIllegal(1, 1, 2, 2, kW, false));  // takes two black stones
    EXPECT_EQ(asciiBoard(position), before);
    EXPECT_EQ(position.whiteCaptures(), 0);
    EXPECT_EQ(position.numberAt(1, 1), 0);
    EXPECT_EQ(position.markAt(1, 1), kNoMark);
}

// Black takes a ko, white may not retake at once.
//   . X O .        . X O .
//   X O . O   ->   X . X O
//   . X O .        . X O .
const std::vector<std::string> kKo = {".XO..", "XO.O.", ".XO..", ".....", "....."};

// Black at (3, 2) takes the single white stone at (2, 2), so koCount is 1 and koPoint holds (2,
// 2). White may not retake there at once, neither as a move nor as an AddWhite setup stone.
TEST(KoTest, ImmediateRetakeIsIllegal) {
    BoardPosition position;
    drawBoard(position, kKo);
    EXPECT_TRUE(position.place(3, 2, 1, 1, kB, false));
    EXPECT_EQ(position.koCount(), 1);
    EXPECT_EQ(position.koPoint().x, 2);
    EXPECT_EQ(position.koPoint().y, 2);
    EXPECT_TRUE(position.isIllegal(2, 2, 2, 2, kW, false));
    EXPECT_TRUE(position.isIllegal(2, 2, 2, 2, PointType::AddWhite, false));  // a white setup stone neither
}

// A second placement clears the ko even when it puts no stone on the board: a mark, a pass at (50,
// 50), or an Erase item at (0, 0).
TEST(KoTest, AnyLaterPlacementClearsTheKo) {
    struct Between {
        const char* name;
        int x, y;
        PointType type;
    };
    for (const Between& b :
         {Between{"move elsewhere", 5, 5, kW}, Between{"triangle mark", 5, 5, PointType::MarkTriangle},
          Between{"pass", 50, 50, kW}, Between{"item without point", 0, 0, PointType::Erase}}) {
        SCOPED_TRACE(b.name);
        BoardPosition position;
        drawBoard(position, kKo);
        position.place(3, 2, 1, 1, kB, false);
        position.place(b.x, b.y, 2, 2, b.type, false);
        EXPECT_EQ(position.koCount(), 0);
        EXPECT_FALSE(position.isIllegal(2, 2, 3, 3, kW, false));
    }
}

TEST(KoTest, RetakeCapturingSeveralStonesIsLegal) {
    // The black stone that takes joins two more: the retake takes three
    // stones, which is no ko.
    BoardPosition position;
    drawBoard(position, {".XO..", "XO.O.", "OXXO.", ".OO..", "....."});
    // After the capture at (2, 2), the black stones (3, 2), (3, 3) and (2, 3) have (2, 2) as their
    // only liberty. The retake is therefore legal although koCount is 1 and koPoint is (2, 2).
    EXPECT_TRUE(position.place(3, 2, 1, 1, kB, false));
    EXPECT_EQ(position.koCount(), 1);
    EXPECT_FALSE(position.isIllegal(2, 2, 2, 2, kW, false));
    position.place(2, 2, 2, 2, kW, false);
    EXPECT_EQ(position.whiteCaptures(), 3);
}

TEST(KoTest, CaptureOfTwoStonesMakesNoKo) {
    // Black at (4, 1) takes two stones and stands in atari: white may take
    // it back at once.
    BoardPosition position;
    drawBoard(position, {"XOO.O", ".XXO.", ".....", ".....", "....."});
    EXPECT_TRUE(position.place(4, 1, 1, 1, kB, false));
    // Two stones taken give koCount 2. The retake at (3, 1), which captures the lone black stone
    // at (4, 1), is not blocked.
    EXPECT_EQ(position.koCount(), 2);
    EXPECT_FALSE(position.isIllegal(3, 1, 2, 2, kW, false));
    EXPECT_TRUE(position.place(3, 1, 2, 2, kW, false));
    EXPECT_EQ(asciiBoard(position), stripped({"X.O.O", ".XXO.", ".....", ".....", "....."}));
}

// isIllegal only tests a point without placing anything, so unlike place it leaves the ko at (2,
// 2) in force.
TEST(KoTest, TestingAnotherPointKeepsTheKo) {
    BoardPosition position;
    drawBoard(position, kKo);
    position.place(3, 2, 1, 1, kB, false);
    EXPECT_FALSE(position.isIllegal(5, 5, 2, 2, kW, false));
    EXPECT_TRUE(position.isIllegal(2, 2, 2, 2, kW, false));
}

// The ko binds only the side that lost the stone: black may fill (2, 2) with a move or with a
// setup stone.
TEST(KoTest, TakerMayFillTheKoPoint) {
    BoardPosition position;
    drawBoard(position, kKo);
    position.place(3, 2, 1, 1, kB, false);
    EXPECT_FALSE(position.isIllegal(2, 2, 2, 2, kB, false));
    EXPECT_FALSE(position.isIllegal(2, 2, 2, 2, PointType::AddBlack, false));
}

// Marks carry number -1, leave the point's colour empty and store their item id. They survive
// setup stones, Erase and a pass at (50, 50). The white move at (1, 1), a stone on the board,
// clears both marks.
TEST(BoardPositionTest, MarksLastUntilTheNextMove) {
    BoardPosition position;
    position.setSize(9);
    position.place(3, 3, 1, 5, kB, false);
    position.place(4, 4, -1, 6, PointType::MarkTriangle, false);
    position.place(5, 5, -1, 7, PointType::Label, false);
    EXPECT_EQ(position.markAt(4, 4), typeValue(PointType::MarkTriangle));
    EXPECT_EQ(position.itemIdAt(4, 4), 6);
    EXPECT_EQ(position.colourAt(4, 4), kColourEmpty);
    position.place(6, 6, -1, 8, PointType::AddBlack, false);  // setup stones keep the marks
    position.place(7, 7, -1, 9, PointType::Erase, false);     // so does AE
    position.place(50, 50, 2, 10, kW, false);  // a pass changes nothing
    EXPECT_EQ(position.markAt(4, 4), typeValue(PointType::MarkTriangle));
    EXPECT_EQ(position.markAt(5, 5), typeValue(PointType::Label));
    position.place(1, 1, 2, 11, kW, false);
    EXPECT_EQ(position.markAt(4, 4), kNoMark);
    EXPECT_EQ(position.markAt(5, 5), kNoMark);
}

// A record carries its type as a plain number (records also come from the
// peer): a number that names no point type leaves the point alone; 12 and 13
// put the disc marks; the point types place as the typed calls do.
TEST(BoardPositionTest, RecordsPlaceByTheNumberOfTheirType) {
    BoardPosition position;
    position.setSize(9);
    for (int type : {-1, 10, 11, 14, 1000}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(position.place(ElementRecord{3, 3, 1, 5, type}, false));
        EXPECT_FALSE(position.isIllegal(ElementRecord{3, 3, 1, 5, type}, false));
        EXPECT_EQ(position.colourAt(3, 3), kColourEmpty);
        EXPECT_EQ(position.markAt(3, 3), kNoMark);
        EXPECT_EQ(position.itemIdAt(3, 3), 0);
    }
    position.place(ElementRecord{4, 4, -1, 6, 12}, false);
    position.place(ElementRecord{5, 5, -1, 7, 13}, false);
    EXPECT_EQ(position.markAt(4, 4), 12);
    EXPECT_EQ(position.markAt(5, 5), 13);
    // A black move arriving as a record clears the disc marks, just as the typed call would.
    position.place(ElementRecord{3, 3, 1, 8, typeValue(PointType::BlackMove)}, false);
    EXPECT_EQ(position.colourAt(3, 3), kColourBlack);
    EXPECT_EQ(position.markAt(4, 4), kNoMark);
}

// Erasing (2, 1) returns false, empties the point and stores number -1. The black stone at (1, 1)
// stays, and no capture is counted.
TEST(BoardPositionTest, EraseEmptiesThePointWithoutCapturing) {
    BoardPosition position;
    drawBoard(position, {"XO...", "O....", ".....", ".....", "....."});
    EXPECT_FALSE(position.place(2, 1, -1, 3, PointType::Erase, false));
    EXPECT_EQ(position.colourAt(2, 1), kColourEmpty);
    EXPECT_EQ(position.numberAt(2, 1), -1);
    EXPECT_EQ(position.colourAt(1, 1), kColourBlack);
}

// With the last argument true, black at (2, 1) takes the white corner stone's last liberty. Even
// so, place returns false, the white stone stays and blackCaptures stays 0.
TEST(BoardPositionTest, DisplayDeadStoneKeepsCapturedStones) {
    BoardPosition position;
    drawBoard(position, {"O....", "X....", ".....", ".....", "....."});
    EXPECT_FALSE(position.place(2, 1, 1, 1, kB, true));
    EXPECT_EQ(position.colourAt(1, 1), kColourWhite);
    EXPECT_EQ(position.blackCaptures(), 0);
}

// On 9 x 9, any x or y outside 1..9 is ignored by place and answered legal by isIllegal.
// groupHasLiberty reports a liberty there, and the grid stays empty.
TEST(BoardPositionTest, PointsOffTheBoardAreIgnored) {
    BoardPosition position;
    position.setSize(9);
    for (auto [x, y] : {std::pair{50, 50}, {0, 0}, {10, 3}, {3, 10}, {-1, 4}, {31, 31}}) {
        EXPECT_FALSE(position.place(x, y, 1, 1, kB, false));
        EXPECT_FALSE(position.isIllegal(x, y, 1, 1, kB, false));
        EXPECT_TRUE(position.groupHasLiberty(x, y).hasLiberty);
    }
    EXPECT_EQ(asciiBoard(position), std::vector<std::string>(9, "........."));
}

// Rows and columns 0 and size + 1 form a border that reports black. Points beyond the border give
// the empty defaults: no colour, no mark, item id 0 and no region owner.
TEST(BoardPositionTest, QueriesAnswerDefaultsOutsideTheBoard) {
    BoardPosition position;
    position.setSize(9);
    EXPECT_EQ(position.colourAt(0, 5), kColourBlack);   // border
    EXPECT_EQ(position.colourAt(10, 10), kColourBlack);
    EXPECT_EQ(position.colourAt(11, 5), kColourEmpty);
    EXPECT_EQ(position.colourAt(-3, 5), kColourEmpty);
    EXPECT_EQ(position.colourAt(100, 100), kColourEmpty);
    EXPECT_EQ(position.markAt(0, 1), kNoMark);
    EXPECT_EQ(position.numberAt(10, 1), -1);
    EXPECT_EQ(position.numberAt(0, 0), 0);
    EXPECT_EQ(position.previousMarkAt(10, 1), kNoMark);
    EXPECT_EQ(position.itemIdAt(-1, 40), 0);
    EXPECT_EQ(position.regionOwnerAt(40, 1), kColourEmpty);
}

// Requested sizes are clamped into 2..29, for example 0 becomes 2 and 30 becomes 29. The border
// that reports black moves to the new size + 1 each time.
TEST(BoardPositionTest, SizeIsKeptBetweenTwoAndTwentyNine) {
    BoardPosition position;
    for (auto [asked, got] : {std::pair{0, 2}, {1, 2}, {2, 2}, {13, 13}, {29, 29}, {30, 29}, {-5, 2}}) {
        position.setSize(asked);
        EXPECT_EQ(position.size(), got);
        EXPECT_EQ(position.colourAt(got + 1, got + 1), kColourBlack);
    }
}

// reset clears stones, numbers and capture counts but keeps the item ids on the points, here 42 at
// (2, 1).
TEST(BoardPositionTest, ResetKeepsItemIdsAndClearsCaptures) {
    BoardPosition position;
    drawBoard(position, {"O....", "X....", ".....", ".....", "....."});
    position.place(2, 1, 1, 42, kB, false);
    position.reset();
    EXPECT_EQ(position.colourAt(2, 1), kColourEmpty);
    EXPECT_EQ(position.numberAt(2, 1), 0);
    EXPECT_EQ(position.itemIdAt(2, 1), 42);
    EXPECT_EQ(position.blackCaptures(), 0);
}

// The two slots hold separate snapshots. Slot 2, taken after black's capture, brings back koCount
// 1 and blackCaptures 1, and it drops the later white stone and square mark. Slot 1 then restores
// the drawn grid. previousPointAt still shows (2, 2) white and (3, 2) empty, as they were before
// the capture.
TEST(BoardPositionTest, SaveSlotsRestoreGridAndCounters) {
    BoardPosition position;
    drawBoard(position, kKo);
    position.saveSlot1();
    position.place(3, 2, 5, 8, kB, false);
    EXPECT_EQ(position.previousPointAt(2, 2).colour, kColourWhite);
    EXPECT_EQ(position.previousPointAt(3, 2).colour, kColourEmpty);
    position.saveSlot2();
    position.place(5, 5, 6, 9, kW, false);
    position.place(1, 1, -1, 10, PointType::MarkSquare, false);
    position.restoreSlot2();
    EXPECT_EQ(position.koCount(), 1);
    EXPECT_EQ(position.blackCaptures(), 1);
    EXPECT_EQ(position.colourAt(5, 5), kColourEmpty);
    EXPECT_EQ(position.markAt(1, 1), kNoMark);
    position.restoreSlot1();
    EXPECT_EQ(asciiBoard(position), stripped(kKo));
}

// copyFrom takes the size, the grid, the capture counts and the move numbers from a.
TEST(BoardPositionTest, CopyFromTakesStonesAndCaptures) {
    BoardPosition a;
    drawBoard(a, kKo);
    a.place(3, 2, 1, 1, kB, false);
    BoardPosition b;
    b.copyFrom(a);
    EXPECT_EQ(b.size(), 5);
    EXPECT_EQ(asciiBoard(b), asciiBoard(a));
    EXPECT_EQ(b.blackCaptures(), 1);
    EXPECT_EQ(b.numberAt(3, 2), 1);
}

TEST(BoardPositionTest, BiggestBoardCapturesAWholeBoardGroup) {
    // 29 lines: white fills every point but one; black takes all 840 stones.
    BoardPosition position;
    // 29 x 29 gives 841 points. Leaving (15, 15) empty makes one white group of 840 stones with
    // that single liberty. White there would be suicide, while black there captures the whole
    // group.
    position.setSize(29);
    for (int x = 1; x <= 29; ++x) {
        for (int y = 1; y <= 29; ++y) {
            if (x != 15 || y != 15) position.place(x, y, -1, 0, PointType::AddWhite, true);
        }
    }
    EXPECT_FALSE(position.isIllegal(15, 15, 1, 1, kB, false));
    EXPECT_TRUE(position.isIllegal(15, 15, 1, 1, kW, false));
    EXPECT_TRUE(position.place(15, 15, 1, 1, kB, false));
    EXPECT_EQ(position.blackCaptures(), 840);
    EXPECT_EQ(position.colourAt(1, 1), kColourEmpty);
    EXPECT_EQ(position.colourAt(29, 29), kColourEmpty);
    EXPECT_EQ(position.koCount(), 840);
}

// The white stones (1, 1), (2, 1) and (2, 2) have no empty neighbour, so the result reports no
// liberty with count 3. groupPoint(0) is the starting point (2, 2). The black stone at (1, 2) has
// (1, 3) empty.
TEST(BoardPositionTest, GroupHasLibertyFillsTheGroupList) {
    BoardPosition position;
    drawBoard(position, {"OOX..", "XOX..", ".X...", ".....", "....."});
    const auto result = position.groupHasLiberty(2, 2);
    EXPECT_FALSE(result.hasLiberty);
    EXPECT_EQ(result.count, 3);
    EXPECT_EQ(position.groupPoint(0).x, 2);
    EXPECT_EQ(position.groupPoint(0).y, 2);
    EXPECT_TRUE(position.groupHasLiberty(1, 2).hasLiberty);
}

}  // namespace
}  // namespace vanto
