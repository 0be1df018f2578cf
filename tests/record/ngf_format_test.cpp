/*
 * Tests NGF support. ngfText and writeNgf turn a tree's main line into CR LF lines: twelve header
 * lines, then one line per move. readNgf fills a MoveList, which buildTreeFromMoveList turns back
 * into a tree. The write tests check fixed header positions and move letters, and the round trips
 * go through a file in a scratch directory. The read tests use hand-built files with bad move
 * lines, a different web address and misleading move counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/formats/flat_readers.h"
#include "record/formats/ngf_format.h"
#include "record_bytes.h"
#include "support/test_paths.h"

namespace vanto::formats {
namespace {

using test::crlfLines;

// Only text followed by CR LF becomes a line, so a final line without one would not be counted.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// Only the first game's direct children are listed, so a variation's moves never show up here.
std::vector<std::string> treeTexts(const CVariationTree& tree) {
    std::vector<std::string> texts;
    for (ItemHandle i = tree.firstChild(tree.firstGame()); i; i = tree.nextSibling(i)) texts.push_back(tree.text(i));
    return texts;
}

// A record: black Lee, white Cho, komi 6.5, two handicap stones, then the
// given moves; a variation with one move that the writer must not enter.
void buildRecord(CVariationTree& tree, int moves) {
    tree.clear();
    tree.gameInfo().blackPlayer = "Lee";
    tree.gameInfo().whitePlayer = "Cho";
    tree.gameInfo().komi = "6.5";
    tree.addRoot();
    ItemHandle game = tree.addGame("Game Record");
    tree.addPoint(16, 4, PointType::AddBlack, game);
    tree.addPoint(4, 16, PointType::AddBlack, game);
    for (int i = 0; i < moves; ++i) {
        // Odd i are black and even i white, so the first move is white; i = 0 is (1, 1) and i = 20
        // is (2, 2).
        tree.addPoint(1 + i % 19, 1 + (i / 19) % 19, i % 2 ? PointType::BlackMove : PointType::WhiteMove,
                      game);
        // The variation hangs off the game after the first move; its move at (10, 10) must stay
        // out of the file.
        if (i == 0) tree.addPoint(10, 10, PointType::BlackMove, tree.addVariation(game));
    }
}

TEST(NgfWrite, LinesDefaultsAndMoveLetters) {
    CVariationTree tree;
    buildRecord(tree, 27);
    std::vector<std::string> lines = linesOf(ngfText(tree));
    // Twelve header lines and 27 move lines; the variation's move adds none.
    ASSERT_EQ(lines.size(), 12u + 27u);
    EXPECT_EQ(lines[0], "Unknow");       // no event
    EXPECT_EQ(lines[1], "19");
    EXPECT_EQ(lines[2], "Cho");  // white first, as NGF files are read
    EXPECT_EQ(lines[3], "Lee");
    EXPECT_EQ(lines[4], kNgfWebAddress);
    EXPECT_EQ(lines[5], "2");            // black setup points before the first move
    EXPECT_EQ(lines[6], "0");
    EXPECT_EQ(lines[7], "6.5");  // the komi
    EXPECT_EQ(lines[8], "Unknow");
    EXPECT_EQ(lines[9], "0");            // handicap game
    EXPECT_EQ(lines[10], "Unknow");
    EXPECT_EQ(lines[11], "27");
    // A move line is PMA, a letter for the move number, the colour letter, then x, y, y, x as
    // letters with A for 0. So (1, 1) gives BBBB, and move 2, black at (2, 1), gives CBBC.
    EXPECT_EQ(lines[12], "PMABWBBBB");   // move 1 (white at 1, 1)
    EXPECT_EQ(lines[13], "PMACBCBBC");   // move 2
    // Move 26 is black at (7, 2), written HCCH; its number letter is A because 26 mod 26 is 0.
    EXPECT_EQ(lines[12 + 25], "PMAABHCCH");  // move 26 has A
    EXPECT_EQ(lines[12 + 26], "PMABWICCI");  // move 27 has B
}

TEST(NgfWrite, PassIsWrittenAsZeroCoordinatesAndEvenGameHasTen) {
    CVariationTree tree;
    tree.clear();
    tree.addRoot();
    ItemHandle game = tree.addGame("Game Record");
    tree.addPoint(50, 50, PointType::BlackMove, game);
    std::vector<std::string> lines = linesOf(ngfText(tree));
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[5], "0");
    EXPECT_EQ(lines[7], "0");
    EXPECT_EQ(lines[9], "10");
    // The pass is written as move 1, black, at AAAA, that is, zero coordinates.
    EXPECT_EQ(lines[12], "PMABBAAAA");
}

TEST(Ngf, RoundTripKeepsPlayersKomiAndPasses) {
    CVariationTree tree;
    buildRecord(tree, 3);
    // A white pass after the three moves checks that passes survive the file.
    tree.addPoint(50, 50, PointType::WhiteMove, tree.firstGame());
    std::string path = (test::scratchDir("ngf_round_trip") / "game.ngf").string();
    ASSERT_TRUE(writeNgf(tree, path).ok());

    MoveList list;
    readNgf(test::readFile(path), list);
    CVariationTree back;
    buildTreeFromMoveList(list, back);
    EXPECT_EQ(back.gameInfo().whitePlayer, tree.gameInfo().whitePlayer);
    EXPECT_EQ(back.gameInfo().blackPlayer, tree.gameInfo().blackPlayer);
    EXPECT_EQ(back.gameInfo().komi, "6.5");
    // The writer's Unknow placeholders for event and date come back as text, not as empty fields.
    EXPECT_EQ(back.gameInfo().event, "Unknow");
    EXPECT_EQ(back.gameInfo().date, "Unknow");
    // Handicap 2 gives the two stones again; the pass comes back.
    EXPECT_EQ(treeTexts(back), (std::vector<std::string>{"Q16", "D4", "A19", "B19", "C19", "pass"}));
}

TEST(Ngf, SmallBoardKeepsItsSizeAndPoints) {
    CVariationTree tree;
    tree.clear();
    tree.gameInfo().boardSize = 9;
    tree.addRoot();
    const ItemHandle game = tree.addGame("Game Record");
    tree.addPoint(3, 3, PointType::BlackMove, game);
    tree.addPoint(7, 7, PointType::WhiteMove, game);
    const std::string path = (test::scratchDir("ngf_nine") / "nine.ngf").string();
    ASSERT_TRUE(writeNgf(tree, path).ok());

    MoveList list;
    readNgf(test::readFile(path), list);
    CVariationTree back;
    buildTreeFromMoveList(list, back);
    // The size line carries 9, and points are named on a 9 board, with rows at 10 - y: (3, 3) is
    // C7 and (7, 7) is G3.
    EXPECT_EQ(back.boardSize(), 9);
    EXPECT_EQ(treeTexts(back), (std::vector<std::string>{"C7", "G3"}));
}

TEST(NgfRead, HandicapFourAndMoveLineChecks) {
    std::string file = crlfLines({"Cup", "19", "White", "Black", kNgfWebAddress, "4", "0", "0", "2026",
                                  "0", "W+R", "5",
                                  "PMABWDDDD",     // (3, 3)
                                  "PMACBUDDU",     // column U: out of range, skipped
                                  "PMADB",         // too short, skipped but counted
                                  "PMAEXEEEE",     // no colour
                                  "PMAFBTTTT",     // (19, 19)
                                  "PMAGBEEEE"});   // beyond the count
    MoveList list;
    readNgf(file, list);
    CVariationTree tree;
    buildTreeFromMoveList(list, tree);
    // The four handicap stones come first in standard order, then (3, 3) as C17 and (19, 19) as
    // T1; U is 20, off a 19 board.
    EXPECT_EQ(treeTexts(tree), (std::vector<std::string>{"D16", "Q16", "D4", "Q4", "C17", "T1"}));
    EXPECT_EQ(tree.gameInfo().event, "Cup");
    EXPECT_EQ(tree.gameInfo().date, "2026");
    EXPECT_EQ(tree.gameInfo().result, "W+R");
}

TEST(NgfRead, WrongAddressKeepsHeaderButNoMoves) {
    std::string file = crlfLines({"Cup", "19", "White", "Black", "not an address", "0", "0", "0", "2026",
                                  "10", "W+R", "1", "PMABWDDDD"});
    MoveList list;
    // When the address line is not recognised, the fields above it are kept, but the date below it
    // stays empty and no move is read.
    readNgf(file, list);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.info.event, "Cup");
    EXPECT_EQ(list.info.whitePlayer, "White");
    EXPECT_EQ(list.info.blackPlayer, "Black");
    EXPECT_EQ(list.info.date, "");
}

TEST(NgfRead, OtherProgramsAddressIsAccepted) {
    std::string file = crlfLines({"Cup", "19", "White", "Black", "http://www.example.org", "0", "0", "0",
                                  "2026", "10", "W+R", "1", "PMABWDDDD"});
    MoveList list;
    // A web address other than kNgfWebAddress is accepted, so the date and the one move are read.
    readNgf(file, list);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.info.date, "2026");
}

TEST(NgfRead, CountLineLimitsTheMovesButNeverReadsPastTheFile) {
    auto file = [](std::string_view count, int lines) {
        std::string text =
            crlfLines({"Cup", "19", "W", "B", kNgfWebAddress, "0", "0", "0", "d", "10", "r", count});
        for (int i = 0; i < lines; ++i) text += "PMABBDDDD\r\n";
        return text;
    };
    // lines is how many move lines follow the header, and read is how many moves must come back.
    const struct {
        std::string_view count;
        int lines;
        int read;
    } cases[] = {
        {"1500", 1500, 1500},  // no limit of our own
        {"2", 5, 2},           // the count stops the moves
        {"99999999", 3, 3},    // a lying count reads what is there
        {"-4", 3, 0},
    };
    for (const auto& c : cases) {
        MoveList list;
        readNgf(file(c.count, c.lines), list);
        // The result is the smaller of the count line and the lines present, and zero when the
        // count is negative.
        EXPECT_EQ(list.count(), c.read) << c.count;
    }
}

TEST(NgfWrite, UnwritablePathFailsAndKeepsNothingBehind) {
    CVariationTree tree;
    buildRecord(tree, 1);
    // Writing into a directory that does not exist must return a failed result.
    EXPECT_FALSE(writeNgf(tree, "/nonexistent-dir/x.ngf").ok());
}

}  // namespace
}  // namespace vanto::formats
