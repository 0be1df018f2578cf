/*
 * Tests komi parsing, area and territory scoring, region ownership and dead-group removal on
 * BoardPosition. Most tests draw stones with drawBoard and call countScore with a komi and a flag
 * for splitting neutral points. They then check the doubled totals, the formatted texts and,
 * through ownerBoard, which colour each empty point was given after the count. The last test
 * checks that a count leaves nothing behind that upsets a later liberty search after the board
 * size changes.
 */
#include <gtest/gtest.h>

#include "board/board_ascii.h"
#include "board/board_position.h"

namespace vanto {
namespace {

using test::drawBoard;

// Region owners drawn like stones: 'X' black area, 'O' white area, '.' none.
std::vector<std::string> ownerBoard(const BoardPosition& position) {
    std::vector<std::string> rows;
    for (int y = 1; y <= position.size(); ++y) {
        std::string row;
        for (int x = 1; x <= position.size(); ++x) {
            // Stones print '.', so only empty points show an owner; a neutral empty point also
            // prints '.', and the picture cannot tell it from a stone.
            const int owner = position.colourAt(x, y) == kColourEmpty ? position.regionOwnerAt(x, y) : kColourEmpty;
            row += owner == kColourBlack ? 'X' : owner == kColourWhite ? 'O' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(ParseKomiTest, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double komi;
    };
    // Only the leading number counts: a leading space or plus sign is accepted and trailing text
    // such as "pts" is ignored. Text with no number gives 0, and so do "nan" and "inf".
    for (const Case& c : {Case{"6.5", 6.5}, Case{"", 0}, Case{"abc", 0}, Case{" 5.5", 5.5}, Case{"-3", -3},
                          Case{"+7.5", 7.5}, Case{"0.75pts", 0.75}, Case{"375", 375}, Case{".5", 0.5},
                          Case{"nan", 0}, Case{"inf", 0}}) {
        EXPECT_DOUBLE_EQ(parseKomi(c.text), c.komi) << c.text;
    }
}

TEST(CountScoreTest, EmptyBoardCountsNothing) {
    BoardPosition position;
    // A default position is 19 by 19 with no stones, so with komi 0 every total is zero and no
    // empty point gets an owner.
    const ScoreResult r = position.countScore(0, false);
    EXPECT_EQ(r.areaText, "Point:Black:0.00,White:0.00");
    EXPECT_EQ(r.territoryText, "Territory+Take:Black:0+0->0.00 White:0+0->0.00");
    EXPECT_EQ(r.blackDoubled, 0);
    EXPECT_EQ(r.whiteDoubled, 0);
    EXPECT_EQ(ownerBoard(position), std::vector<std::string>(19, std::string(19, '.')));
}

// Black owns the three left points, white two corners of four; the five
// points at the bottom right touch both.
const std::vector<std::string> kGame = {
    ". X O . .",
    "X X O . .",
    ". X O O O",
    "X X O . .",
    ". X . . .",
};

struct ScoreCase {
    const char* name;
    double komi;
    bool split;
    int bd, wd;
    const char* area;
    const char* territory;
};

class CountScoreCases : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(CountScoreCases, CountsAreaAndTerritory) {
    const ScoreCase& c = GetParam();
    BoardPosition position;
    drawBoard(position, kGame);
    // The doubled fields hold twice each side's area so that half points stay whole. Black has 7
    // stones plus 3 points and white 6 stones plus 4 points, so each side's area is 10, doubled to
    // 20. Splitting the 5 neutral points adds 2.5 to each side, giving 25.
    const ScoreResult r = position.countScore(c.komi, c.split);
    EXPECT_EQ(r.blackDoubled, c.bd);
    EXPECT_EQ(r.whiteDoubled, c.wd);
    EXPECT_EQ(r.blackTerritory, 3);
    EXPECT_EQ(r.whiteTerritory, 4);
    EXPECT_EQ(r.areaText, c.area);
    EXPECT_EQ(r.territoryText, c.territory);
    // Black owns (1,1), (1,3) and (1,5), and white owns the 2 by 2 block at the right of the first
    // two rows; the 5 neutral points and all stones print '.'.
    EXPECT_EQ(ownerBoard(position), test::stripped({"X..OO", "...OO", "X....", ".....", "X...."}));
}

// Komi is halved between the sides in both texts. With 6.5, black's area of 10 becomes
// 10-3.25=6.75 and white's becomes 13.25, or 9.25 and 15.75 once the split adds 2.5 each.
// Territory 3 becomes -0.25 and territory 4 becomes 7.25; the split flag does not change
// territory.
INSTANTIATE_TEST_SUITE_P(
    Komi, CountScoreCases,
    ::testing::Values(
        // Black 7 stones + 3 points, white 6 stones + 4 points, 5 neutral.
        ScoreCase{"NoSplit", 6.5, false, 20, 20, "Point:Black:6.75,White:13.25",
                  "Territory+Take:Black:3+0->-0.25 White:4+0->7.25"},
        ScoreCase{"SplitNeutral", 6.5, true, 25, 25, "Point:Black:9.25,White:15.75",
                  "Territory+Take:Black:3+0->-0.25 White:4+0->7.25"},
        ScoreCase{"NoKomi", 0, true, 25, 25, "Point:Black:12.50,White:12.50",
                  "Territory+Take:Black:3+0->3.00 White:4+0->4.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CountScoreTest, FullTextHasBothRules) {
    BoardPosition position;
    drawBoard(position, kGame);
    // Each rule gives a heading line and one line per side, all ended by CRLF, with the same
    // values as the SplitNeutral case.
    const ScoreResult r = position.countScore(6.5, true);
    EXPECT_EQ(r.fullText,
              "China Rule (Point, Komi) :\r\n"
              "Black Rank:9.25\r\n"
              "White Rank:15.75\r\n"
              "Japan Rule (Territory, Take, Komi) :\r\n"
              "Black Rank:3+0->-0.25\r\n"
              "White Rank:4+0->7.25\r\n");
}

TEST(CountScoreTest, OtherWordsReplaceTheEnglish) {
    BoardPosition position;
    ScoreWords words;
    words.area = "%2=W %1=B";
    // The area text may place %1 (black) and %2 (white) in either order. With komi 1 on the empty
    // board, black gets 0-0.5 and white gets 0+0.5.
    EXPECT_EQ(position.countScore(1, false, words).areaText, "0.50=W -0.50=B");
}

// The texts come out in the user's language, values where the translation
// puts them.
std::string reversedScoreTexts(const char* context, const char* english) {
    const std::string_view text = english;
    // Only texts asked for in the "Board" context are replaced; any other text, or an unmapped
    // English text, comes back unchanged.
    if (std::string_view(context) != "Board") return english;
    if (text == "Point:Black:%1,White:%2") return "W%2 B%1";
    if (text == "Black Rank:%1") return "[%1] B";
    if (text == "China Rule (Point, Komi) :") return "AREA";
    return english;
}

TEST(CountScoreTest, TextsGoThroughTheTranslator) {
    BoardPosition position;
    drawBoard(position, kGame);
    setUiTextTranslator(&reversedScoreTexts);
    const ScoreResult r = position.countScore(6.5, true);
    // The translator is cleared right after the count. The last expectation shows that the next
    // count, run without a translator, gives English again, so the texts are looked up on each
    // call.
    setUiTextTranslator(nullptr);
    EXPECT_EQ(r.areaText, "W15.75 B9.25");
    // reversedScoreTexts has no entry for the territory text, so it stays in English.
    EXPECT_EQ(r.territoryText, "Territory+Take:Black:3+0->-0.25 White:4+0->7.25");
    EXPECT_TRUE(r.fullText.starts_with("AREA\r\n[9.25] B\r\nWhite Rank:15.75\r\n")) << r.fullText;
    EXPECT_EQ(position.countScore(6.5, true).areaText, "Point:Black:9.25,White:15.75");
}

TEST(CountScoreTest, CapturesCountForTerritoryOnly) {
    BoardPosition position;
    drawBoard(position, {"O....", "X....", ".....", ".....", "....."});
    // After the capture, black has 2 stones and owns all 23 empty points. Territory counts 23
    // points plus 1 capture, which gives 24, while area counts 2 stones plus 23 points, which
    // gives 25, and ignores the capture.
    position.place(2, 1, 1, 1, PointType::BlackMove, false);  // black takes the corner stone
    const ScoreResult r = position.countScore(0, false);
    EXPECT_EQ(r.territoryText, "Territory+Take:Black:23+1->24.00 White:0+0->0.00");
    EXPECT_EQ(r.areaText, "Point:Black:25.00,White:0.00");
}

TEST(CountScoreTest, LargestBoardCountsEveryPoint) {
    BoardPosition position;
    // A 29 by 29 board has 841 points, so the one black stone owns the other 840, and the doubled
    // area is 2*841=1682, with both far corners black.
    position.setSize(29);
    position.place(15, 15, 1, 1, PointType::BlackMove, false);
    const ScoreResult r = position.countScore(0, false);
    EXPECT_EQ(r.blackTerritory, 840);
    EXPECT_EQ(r.blackDoubled, 2 * 841);
    EXPECT_EQ(position.regionOwnerAt(1, 1), kColourBlack);
    EXPECT_EQ(position.regionOwnerAt(29, 29), kColourBlack);
}

TEST(RemoveDeadGroupTest, DeadWhiteStonesBecomeBlackTerritory) {
    // The four white stones inside black's area are dead: one click removes
    // them all, the two apart as well, since empty points join them.
    const std::vector<std::string> board = {
        ". O . X . .",
        "O O . X . .",
        ". . . X . .",
        ". O . X . .",
        "X X X X . .",
        ". . . . . .",
    };
    BoardPosition position;
    drawBoard(position, board);
    // One call at (2,2) removes all four white stones, including the one at (2,4) that touches
    // none of them, because the dead group is gathered through empty points too. Black is credited
    // with the 4 captures.
    position.removeDeadGroup(2, 2);
    EXPECT_EQ(position.blackCaptures(), 4);
    EXPECT_EQ(position.whiteCaptures(), 0);
    EXPECT_EQ(test::asciiBoard(position),
              test::stripped({"...X..", "...X..", "...X..", "...X..", "XXXX..", "......"}));
    EXPECT_EQ(position.numberAt(2, 2), 0);
    const ScoreResult r = position.countScore(0, true);
    // 36 points less 8 black stones leaves 28, and every one of them is black; the 4 captures are
    // not included in blackTerritory.
    EXPECT_EQ(r.blackTerritory, 28);
    EXPECT_EQ(ownerBoard(position),
              test::stripped({"XXX.XX", "XXX.XX", "XXX.XX", "XXX.XX", "....XX", "XXXXXX"}));
}

TEST(RemoveDeadGroupTest, BlackGroupGoesToWhiteAndEmptyPointDoesNothing) {
    BoardPosition position;
    drawBoard(position, {"X.O", ".XO", "OOO"});
    position.removeDeadGroup(2, 1);  // empty: nothing
    EXPECT_EQ(position.whiteCaptures(), 0);
    // A point off the board changes nothing.
    position.removeDeadGroup(50, 50);
    // Both black stones go, though they touch only diagonally, because the empty points (2,1) and
    // (1,2) join them; white is credited with 2.
    position.removeDeadGroup(1, 1);
    EXPECT_EQ(position.whiteCaptures(), 2);
    EXPECT_EQ(test::asciiBoard(position), test::stripped({"..O", "..O", "OOO"}));
}

}  // namespace
}  // namespace vanto

namespace vanto {
namespace {

TEST(CountScoreTest, CountingLeavesNoTraceForLaterCaptures) {
    // A count marks every point visited. Going to a smaller board and back
    // must not leave old flags that hide a stone from the liberty search.
    BoardPosition position;
    position.place(10, 10, 1, 1, PointType::BlackMove, false);
    position.countScore(0, false);
    position.setSize(9);
    position.groupHasLiberty(1, 1);
    std::vector<std::string> rows(19, std::string(19, '.'));
    rows[9] = "..........X........";
    rows[10] = ".........XOO.......";
    drawBoard(position, rows);
    // White at (11,11) and (12,11) still has liberties at (12,10), (13,11) and (12,12), so black
    // at (11,12) must leave the white stone at (11,11) in place.
    EXPECT_FALSE(position.place(11, 12, 1, 1, PointType::BlackMove, false));
    EXPECT_EQ(position.colourAt(11, 11), kColourWhite);
}

}  // namespace
}  // namespace vanto
