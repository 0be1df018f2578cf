/*
 * Tests SGF reading through CGameRecord with table-driven cases. readFile reads a text and returns
 * a dump of the tree, the game information, the item count and two tree flags. Other tests check
 * that the short path for a move right after ';' gives the same tree as the general path, then
 * cover board sizes, collections, game information, nesting, hostile input, the long-name legacy
 * reader, reading into a fresh tree or a target item, index scans, failed reads, format detection
 * and the info scan.
 */
#include <gtest/gtest.h>

#include <string>

#include "record/format_detect.h"
#include "record/game_record.h"
#include "record/sgf_info_scan.h"
#include "record/sgf_legacy_reader.h"
#include "record/sgf_reader.h"
#include "support/test_paths.h"
#include "tree_dump.h"

namespace vanto {
namespace {

using test::dumpTree;

// Holds what one read leaves behind, with the tree's branch-layout and recount flags copied out so
// they can be compared after the tree is gone.
struct Read {
    std::string dump;
    GameInfo info;
    size_t items = 0;
    bool keepLayout = false;
    bool recount = false;
};

// The name test.sgf becomes the sourcePath; a failed read records a non-fatal failure, and
// valueOr({}) then reports zero items.
Read readFile(const std::string& text) {
    CVariationTree tree;
    CGameRecord record(tree);
    const Result<ReadInfo> r = record.readBuffer(text, "test.sgf");
    EXPECT_TRUE(r.ok()) << r.reason();
    return {dumpTree(tree), tree.gameInfo(), r.valueOr({}).items, tree.keepBranchLayout,
            tree.recountVariations};
}

struct Case {
    const char* name;
    const char* text;
    const char* dump;
};

// In the dumps, coordinates start at 1 (aa is 1,1), a pass shows as 50,50, and, as the cases show,
// t1 and t0 are black and white moves and t3 an added black stone.
TEST(SgfReader, ReadsNodesAsTheTreeHoldsThem) {
    const Case cases[] = {
        {"moves on a 9 board", "(;SZ[9];B[ee];W[ff])",
         "root c=\n  game 'Game Record'\n    point t1 5,5\n    point t0 6,6\n"},
        {"passes; tt is a pass up to 19 lines", "(;B[];W[tt];B[ t t ])",
         "root c=\n  game 'Game Record'\n    point t1 50,50\n    point t0 50,50\n    point t1 50,50\n"},
        {"tt is a point on 25 lines", "(;SZ[25];B[tt];W[])",
         "root c=\n  game 'Game Record'\n    point t1 20,20\n    point t0 50,50\n"},
        {"setup and a comment of the first node belong to the game", "(;AB[aa][bb]C[two stones];W[cc])",
         "root c=\n  game 'Game Record' c=two stones\n    point t3 1,1\n    point t3 2,2\n    point t0 "
         "3,3\n"},
        {"a node's comment goes to its first item", "(;B[aa];W[bb]TR[aa]C[note];B[cc])",
         "root c=\n  game 'Game Record'\n    point t1 1,1\n    point t0 2,2 c=note\n    point t6 1,1\n"
         "    point t1 3,3\n"},
        {"a node without a point is a node item", "(;B[aa];C[think];W[bb])",
         "root c=\n  game 'Game Record'\n    point t1 1,1\n    node 'Node' c=think\n    point t0 2,2\n"},
        {"whole identifiers only: TB is no black move", "(;B[aa]TB[bb]TW[cc];W[dd])",
         "root c=\n  game 'Game Record' p=TB[bb]TW[cc]\n    point t1 1,1\n    point t0 4,4\n"},
        {"game information of a later game is no move", "(;PW[x];B[aa])(;PW[ab];W[cc])",
         "root c=\n  game 'Game Record'\n    point t1 1,1\n  game 'Game Record1'\n    point t0 3,3\n"},
        {"unknown properties are kept whole with their node", "(;XX[(;B[cc\\]]B[bb])",
         "root c=\n  game 'Game Record' p=XX[(;B[cc\\]]\n    point t1 2,2\n"},
        {"comments append", "(;B[aa]C[one]C[two];W[bb]C[x\\]y\\\\z])",
         "root c=\n  game 'Game Record' c=onetwo\n    point t1 1,1\n    point t0 2,2 c=x]y\\z\n"},
        {"comment of a game item", "(;C[about];B[aa])",
         "root c=\n  game 'Game Record' c=about\n    point t1 1,1\n"},
        {"a comment before a variation's first ';' belongs to its first node", "(;B[aa](C[v];W[bb])(;W[cc]))",
         "root c=\n  game 'Game Record'\n    point t1 1,1\n    var 'Variation'\n      point t0 2,2 c=v\n"
         "    var 'Variation'\n      point t0 3,3\n"},
        {"labels with escapes and colons", "(;B[aa]LB[bb:A][cc:x:y][dd:br\\]acket])",
         "root c=\n  game 'Game Record'\n    point t1 1,1\n    point t9 2,2 l=A\n"
         "    point t9 3,3 l=x:y\n    point t9 4,4 l=br]acket\n"},
        {"marks", "(;B[aa]MA[bb]TR[cc]SQ[dd]CR[ee]AE[aa]AW[ff])",
         "root c=\n  game 'Game Record'\n    point t1 1,1\n    point t5 2,2\n    point t6 3,3\n"
         "    point t7 4,4\n    point t8 5,5\n    point t2 1,1\n    point t4 6,6\n"},
        {"compressed point lists are rectangles", "(;SZ[9]AB[aa:bc])",
         "root c=\n  game 'Game Record'\n    point t3 1,1\n    point t3 2,1\n    point t3 1,2\n"
         "    point t3 2,2\n    point t3 1,3\n    point t3 2,3\n"},
        {"a comment inside a point list", "(;B[aa];AB[aa]C[c][bb])",
         "root c=\n  game 'Game Record'\n    point t1 1,1\n    point t3 1,1 c=c\n    point t3 2,2\n"},
        {"out-of-board points are skipped", "(;SZ[9]B[jj]AB[zz][aa])",
         "root c=\n  game 'Game Record'\n    point t3 1,1\n"},
        {"node names", "(;N[Opening];B[aa]N[Joseki](N[Side];W[bb]))",
         "root c=\n  game 'Opening'\n    point t1 1,1 n=Joseki\n    var 'Side'\n      point t0 2,2\n"},
        {"diagram mark from MN", "(;B[aa];W[bb]MN[12]N[Second])",
         "root c=\n  game 'Game Record'\n    point t1 1,1\n    mark 'Second' d=12\n    point t0 2,2\n"},
        {"MN on the first point of a sequence", "(;B[aa](;W[bb]MN[4]N[Fourth])(;W[cc]))",
         "root c=\n  game 'Game Record'\n    point t1 1,1\n    var 'Variation'\n      mark 'Fourth' d=4\n"
         "      point t0 2,2\n    var 'Variation'\n      point t0 3,3\n"},
        {"a variation that is the only continuation is the line itself", "(;B[aa](;W[bb](;B[cc](;W[dd]))))",
         "root c=\n  game 'Game Record'\n    point t1 1,1\n    point t0 2,2\n    point t1 3,3\n    point t0 "
         "4,4\n"},
        {"variations side by side stay; the only one inside the last goes into it",
         "(;B[aa](;W[bb](;B[ee]))(;W[cc](;B[dd])))",
         "root c=\n  game 'Game Record'\n    point t1 1,1\n    var 'Variation'\n      point t0 2,2\n      "
         "point t1 "
         "5,5\n    var 'Variation'\n      point t0 3,3\n      point t1 4,4\n"},
        {"a move after a variation's close leaves it standing", "(;B[aa](;W[bb]);B[cc])",
         "root c=\n  game 'Game Record'\n    point t1 1,1\n    var 'Variation'\n      point t0 2,2\n    "
         "point t1 "
         "3,3\n"},
        {"a named one stays", "(;B[aa](N[Side];W[bb]))",
         "root c=\n  game 'Game Record'\n    point t1 1,1\n    var 'Side'\n      point t0 2,2\n"},
        {"MN without a point before it is dropped with its name", "(;B[aa](MN[4]N[Fourth];W[bb]))",
         "root c=\n  game 'Game Record'\n    point t1 1,1\n    point t0 2,2\n"},
        {"RF adds a diagram mark", "(;B[aa]RF[];W[bb])",
         "root c=\n  game 'Game Record'\n    point t1 1,1\n    mark 'Turn to next diagram' d=1\n    point t0 "
         "2,2\n"},
        {"annotations stay properties, never comments", "(;B[aa]DO[]IT[ ];W[bb]GW[2]HO[2]TE[3])",
         "root c=\n  game 'Game Record' p=DO[]IT[ ]\n    point t1 1,1\n    point t0 2,2 p=GW[2]HO[2]TE[3]\n"},
        {"text before the first parenthesis is not a move", "B[aa] (;W[bb])",
         "root c=\n  game 'Game Record'\n    point t0 2,2\n"},
        {"unbalanced closing parentheses", "))(;B[aa]))(;W[bb]",
         "root c=\n  game 'Game Record'\n    point t1 1,1\n  game 'Game Record1'\n    point t0 2,2\n"},
        {"an unterminated comment runs to the end", "(;B[aa];C[cut (;W[bb]",
         "root c=\n  game 'Game Record'\n    point t1 1,1\n    node 'Node' c=cut (;W[bb\n"},
        {"old mixed-case names", "(;SiZe[9]PlayerBlack[Al];B [ee]\n;W\n[cc])",
         "root c=\n  game 'Game Record'\n    point t1 5,5\n    point t0 3,3\n"},
    };
    // The case name labels any mismatch, so a failing row can be found in the table.
    for (const auto& c : cases) {
        EXPECT_EQ(readFile(c.text).dump, c.dump) << c.name;
    }
}

// A move right after ';' is read on a short path; a blank before the
// identifier takes the general one. Both must give the same tree.
TEST(SgfReader, PlainMovesReadAsTheGeneralPathReadsThem) {
    // Beside plain moves, the list holds malformed input such as open brackets, coordinates out of
    // range, longer or mixed-case identifiers and values with blanks. The short path must give the
    // same result as the general path on bad input too.
    const char* moves[] = {
        "B[pd]",
        "W[tt]",
        "B[aa]W[ss]",
        "B[pd]N[name]",
        "B[pd]C[note]",
        "W[zz]",
        "B[Ab]",
        "W[\\]]",
        "B[p ]",
        "B[[d]",
        "W[]",
        "B[pdx]",
        "B[pd]MN[5]N[n]",
        "B[pd];W[",
        "BW[pd]",
        "B[p\td]",
        "B[pd]C[a\\]b]",
        "B[pd] C[note] ",
        "B[pd]C[x]C[y]",
        "B[pd]C[]",
        "B[pd]C[soft\\\nbreak]",
        "B[pd]CR[aa]",
        "B[pd]Co[x]",
        "B[pd]C[x]N[n]",
        "B[pd]C[a\\\\]b]",
        "B[pd]TR[aa]",
        "B[pd]TR[aa]LB[bb:A]C[x]",
        "B[pd]C[x]SQ[aa]CR[bb]MA[cc]LB[dd:D]",
        "B[pd]LB[bb:A\\]b]",
        "B[pd]LB[bb:]",
        "B[pd]TR[aa][bb]",
        "B[pd]TR[aa]TR[bb]",
        "B[pd]LB[zz:A]",
        "B[pd]TR[a]",
        "B[pd]LB[ab]",
        "B[pd]TR[tt]",
        "B[pd] TR[aa] LB[cc:x] ",
        "B[pd]TRX[aa]",
        "B[pd]AB[aa]",
        "B[pd]LB[a\\b:x]",
        "B[pd]TR[aa]C[x]C[y]",
        "B[pd]LB[aa:x]LB[bb:y]",
        "B[pd]TR[aa] [bb]",
    };
    for (const char* move : moves) {
        // The two texts differ only by a blank after each ';', and that blank is what sends the
        // reader onto the general path.
        const std::string fast = std::string("(;SZ[19];") + move + ";W[dp])";
        const std::string general = std::string("(;SZ[19]; ") + move + "; W[dp])";
        EXPECT_EQ(readFile(fast).dump, readFile(general).dump) << move;
        // Each call to readFile reads the text into a new tree, so the two counts come from
        // separate reads.
        EXPECT_EQ(readFile(fast).items, readFile(general).items) << move;
    }
}

// Long runs of moves, some with comments, marks and labels, cross the
// batches the short path reads in; every item and text lands as on the
// general path.
TEST(SgfReader, LongRunsReadAsTheGeneralPathReadsThem) {
    // 1500 moves are enough to cross the batches of the short path several times.
    std::string fast = "(;SZ[19]", general = "(;SZ[19]";
    size_t items = 0;
    for (int i = 0; i < 1500; ++i) {
        // The column comes from i % 19 and the row from i / 19 % 19; for example, i = 20 gives
        // "bb", and even i gives a black move.
        std::string move = (i % 2 ? "W[" : "B[") + std::string(1, static_cast<char>('a' + i % 19)) +
                           static_cast<char>('a' + i / 19 % 19) + "]";
        if (i % 7 == 3) move += "C[move " + std::to_string(i) + "]";
        // substr(2, 2) takes the move's own two coordinate letters, which come right after "B[" or
        // "W[", so the triangle sits on the stone just played.
        if (i % 13 == 4) move += "TR[" + move.substr(2, 2) + "]LB[aa:" + std::to_string(i) + "]";
        if (i % 29 == 6) move += "SQ[bb]CR[cc]MA[dd]";
        // Each move adds one item, TR plus LB add two and the three marks add three, while
        // comments add none; for example, i = 4 meets only the i % 13 == 4 case and gives 3 items.
        items += 1 + (i % 13 == 4 ? 2 : 0) + (i % 29 == 6 ? 3 : 0);
        if (i % 97 == 5) move += "C[x\\]y]";
        // A newline every 300 moves puts line breaks between some of the nodes.
        if (i % 300 == 299) move += "\n";
        fast += ";" + move;
        general += "; " + move;
    }
    fast += ")";
    general += ")";
    const Read a = readFile(fast), b = readFile(general);
    EXPECT_EQ(a.items, items);
    EXPECT_EQ(a.items, b.items);
    EXPECT_EQ(a.dump, b.dump);
}

// Sizes 2 to 29 are taken as written and blanks around a number are allowed. Sizes 1 and 0, a
// number too large and a value that is not a number give 19, and with two SZ properties the first
// one wins.
TEST(SgfReader, BoardSize) {
    struct SizeCase { const char* text; int size; };
    const SizeCase cases[] = {
        {"(;SZ[25])", 25}, {"(;SZ[9]SZ[30])", 9}, {"(;SZ[3])", 3}, {"(;SZ[2])", 2},
        {"(;SZ[1])", 19},  {"(;SZ[0])", 19},      {"(;SZ[29])", 29}, {"(;SZ[999999999999])", 19},
        {"(;SZ[x])", 19},  {"(;SZ[ 13 ])", 13},
    };
    for (const auto& c : cases) EXPECT_EQ(readFile(c.text).info.boardSize, c.size) << c.text;
}

TEST(SgfReader, LargestBoardsKeepEveryLine) {
    // Columns past z use the upper-case letters: A is line 27.
    const Read r = readFile("(;SZ[29];B[Ca];W[zA];B[ss])");
    EXPECT_EQ(r.dump,
              "root c=\n  game 'Game Record'\n    point t1 29,1\n    point t0 26,27\n    point t1 19,19\n");
}

// Every game of a collection has its own board size and information.
TEST(SgfReader, EachGameOfACollectionKeepsItsOwnSizeAndInformation) {
    // r.info holds the first game's information, so its size is 19 although the second game uses 9
    // lines.
    const Read r = readFile("(;SZ[19];B[ss])(;SZ[9];B[ia])");
    EXPECT_EQ(r.info.boardSize, 19);
    EXPECT_EQ(r.dump, "root c=\n  game 'Game Record'\n    point t1 19,19\n  game 'Game Record1'\n    point t1 9,1\n");

    CVariationTree tree;
    CGameRecord record(tree);
    ASSERT_TRUE(
        record.readBuffer("(;SZ[9]PB[a];B[ia]N[here];W[];AB[ab]LB[cc:A])(;SZ[13]PB[b];B[mm])(;PB[c];B[ss])")
            .ok());
    const ItemHandle first = tree.firstGame();
    const ItemHandle second = tree.nextSibling(first);
    const ItemHandle third = tree.nextSibling(second);
    EXPECT_EQ(tree.gameInfoOf(first).boardSize, 9);
    EXPECT_EQ(tree.gameInfoOf(second).boardSize, 13);
    EXPECT_EQ(tree.gameInfoOf(third).boardSize, 19) << "a game without SZ is on 19 lines";
    EXPECT_EQ(tree.gameInfoOf(first).blackPlayer, "a");
    EXPECT_EQ(tree.gameInfoOf(second).blackPlayer, "b");
    EXPECT_EQ(tree.gameInfoOf(third).blackPlayer, "c");
    // The games use 9, 13 and 19 lines, so the tree reports mixed board sizes.
    EXPECT_TRUE(tree.mixesBoardSizes());
    // Points keep their places; their texts follow their game's board.
    const ItemHandle named = tree.firstChild(first);
    // On 9 lines, ia is column 9, which is J because the column letters skip I, and top row 1,
    // which is counted as 9 from the bottom; the node name follows a colon.
    EXPECT_EQ(tree.text(named), "J9:here");
    // mm on 13 lines is column 13, letter N, and bottom row 1; ss on 19 lines is likewise T1.
    EXPECT_EQ(tree.text(tree.firstChild(second)), "N1");
    EXPECT_EQ(tree.text(tree.firstChild(third)), "T1");
    // The last item of the first game, a setup or label item after the moves, still reports that
    // game's 9 lines.
    EXPECT_EQ(tree.boardSizeOf(tree.lastChild(first)), 9);
}

TEST(SgfReader, GameInformation) {
    // The escaped bracket in GN is unescaped, the two GC values are joined, an empty EV stays
    // empty, and the second game's GN does not reach r.info.
    const Read r = readFile(
        "(;GN[A\\]B]PB[Black]PW[White]GC[one]GC[two]EV[]KM[6.5]RE[B+R]PC[here]"
        ";B[aa])(;GN[second]PB[other])");
    EXPECT_EQ(r.info.recordName, "A]B");
    EXPECT_EQ(r.info.blackPlayer, "Black");
    EXPECT_EQ(r.info.whitePlayer, "White");
    EXPECT_EQ(r.info.background, "onetwo");
    EXPECT_EQ(r.info.event, "");
    EXPECT_EQ(r.info.komi, "6.5");
    EXPECT_EQ(r.info.place, "here");
    EXPECT_EQ(r.info.sourcePath, "test.sgf");
    // A doubled backslash reads as one backslash.
    EXPECT_EQ(readFile("(;GN[A\\\\B])").info.recordName, "A\\B");
}

// The 20000-character comment holds escaped brackets around B[bb] and SZ[9], so neither may become
// a move or a board size; only the two real moves count, and the comment comes back unescaped.
TEST(SgfReader, LongCommentsAreReadWholeAndNotScanned) {
    std::string body(20000, 'x');
    const Read r = readFile("(;B[aa]C[" + body + "B[bb\\]SZ[9\\]];W[cc])");
    body += "B[bb]SZ[9]";
    EXPECT_EQ(r.items, 2u);
    EXPECT_EQ(r.info.boardSize, 19);
    EXPECT_NE(r.dump.find("c=" + body + "\n"), std::string::npos);
}

// VF with an empty value sets the recount flag, while VF[1] leaves it off.
TEST(SgfReader, FlagsAndLayout) {
    EXPECT_TRUE(readFile("(;VF[];B[aa])").recount);
    EXPECT_FALSE(readFile("(;VF[1];B[aa])").recount);
    struct LayoutCase { const char* text; bool keep; };
    // In this table, branch layout is kept only when the first variation branches itself, no move
    // follows the variations, there are at most three of them and no RF appears.
    const LayoutCase cases[] = {
        {"(;B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee]))", true},
        {"(;B[aa](;W[bb];B[cc])(;W[ee]))", false},                 // first variation holds no variations
        {"(;B[aa];W[bb])", false},                                 // no variation
        {"(;B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee]);B[ff])", false}, // a move after the variations
        {"(;(;W[bb](;B[cc])(;B[dd]))(;W[ee])(;W[ff])(;W[gg]))", false},  // four variations only
        {"(;(;W[bb](;B[cc])(;B[dd]))(;W[ee])(;W[ff]))", true},
        {"(;RF[]B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee]))", false},
    };
    for (const auto& c : cases) EXPECT_EQ(readFile(c.text).keepLayout, c.keep) << c.text;
    std::string big = "(;B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee]))";
    // A 60000-character comment at the start turns off the layout that the same record keeps
    // without it.
    big.insert(2, "C[" + std::string(60000, 'x') + "]");
    EXPECT_FALSE(readFile(big).keepLayout);
}

// 200000 opening parentheses with no closing ones must not exhaust the stack; the single move
// still reads.
TEST(SgfReader, DeepNestingAndHostileInput) {
    std::string deep = "(;" + std::string(200000, '(');
    deep += ";B[aa]";
    CVariationTree tree;
    CGameRecord record(tree);
    EXPECT_EQ(record.readBuffer(deep).valueOr({}).items, 1u);
    // 200,000 nested variations, each the only continuation: one move.
    EXPECT_EQ(tree.itemCount(), 3u);
    std::string brackets = "(;";
    // Each "C[\" begins a comment whose backslash escapes the next character, so the text never
    // closes; the read still succeeds, with no items.
    for (int i = 0; i < 100000; ++i) brackets += "C[\\";
    EXPECT_EQ(readFile(brackets).items, 0u);
}

TEST(SgfReader, SetupOnlyRecordsCountTheirItems) {
    EXPECT_EQ(readFile("(;AB[aa][bb])").items, 2u);
}

TEST(SgfLegacyReader, ReadsLongNamesWhenTheFileReaderFindsNothing) {
    // Long names give stones, a move and a label, while playerwhite[dd] places nothing; the
    // newline in the comment comes back as CRLF.
    const Read r = readFile("(;addblack[aa][bb]comment[one\ntwo]black[cc]playerwhite[dd]letter[ee:A])");
    EXPECT_EQ(r.dump,
              "root c=\n  game 'Game Record'\n    point t3 1,1\n    point t3 2,2 c=one\r\ntwo\n"
              "    point t1 3,3\n    point t9 5,5 l=A\n");
}

TEST(SgfLegacyReader, NeverRunsOverFilesOfTodaysForm) {
    // The file has FF[4] and short names, so the long names inside its comment must not be read as
    // stones or labels.
    const Read r = readFile("(;SZ[19]FF[4]C[letter[dd:x\\] black[cc\\]])");
    EXPECT_EQ(r.items, 0u);
    EXPECT_EQ(r.dump, "root c=\n  game 'Game Record' c=letter[dd:x] black[cc]\n");
}

TEST(SgfLegacyReader, KeepsTheFileReadersTreeWhenItFindsNothing) {
    // When the legacy reader finds no items, the tree and the game information of the file reader
    // stay.
    const Read r = readFile("(;GN[names only]C[just a comment])");
    EXPECT_EQ(r.items, 0u);
    EXPECT_EQ(r.dump, "root c=\n  game 'Game Record' c=just a comment\n");
    EXPECT_EQ(r.info.recordName, "names only");
}

TEST(SgfTextReader, FreshTree) {
    CVariationTree tree;
    CGameRecord record(tree);
    record.gameInfo().blackPlayer = "caller";
    // readText returns the count of items it added and takes the board size from the text, but not
    // the game information: GN is ignored and the caller's blackPlayer stays.
    const size_t items = record.readText("(;GN[ignored]SZ[13]C[top](C[v])(;B[aa]))");
    EXPECT_EQ(items, 1u);
    EXPECT_EQ(tree.gameInfo().blackPlayer, "caller");
    EXPECT_EQ(tree.gameInfo().recordName, "");
    EXPECT_EQ(tree.boardSize(), 13);
    // A property written in a variation without a node makes one.
    EXPECT_EQ(dumpTree(tree),
              "root c=\n  game 'Game Record' c=top\n    var 'Variation'\n      node 'Node' c=v\n"
              "    var 'Variation'\n      point t1 1,1\n");
}

// The board size and event set before clear() are still there after the read, and item 0 is the
// root, which takes the game comment.
TEST(SgfTextReader, IntoATargetItem) {
    CVariationTree tree;
    tree.gameInfo().boardSize = 9;
    tree.gameInfo().event = "kept";
    tree.clear();
    tree.addRoot();
    const ItemHandle game = tree.addGame("Game Record");
    tree.addPoint(1, 1, PointType::BlackMove, game);
    tree.setComment(0, "game comment");
    CGameRecord record(tree);
    // Read into the game item, the first game's move follows the existing point, its variations
    // and the second game become variations, and SZ[19] is ignored: 4 items in all.
    const size_t items = record.readText("(;SZ[19]W[bb]C[x](;B[cc])(;B[dd]))(;W[ee])", game);
    EXPECT_EQ(items, 4u);
    EXPECT_EQ(tree.boardSize(), 9);
    EXPECT_EQ(tree.gameInfo().event, "kept");
    EXPECT_EQ(tree.commentOf(0), "game comment");
    EXPECT_EQ(dumpTree(tree),
              "root c=game comment\n  game 'Game Record'\n    point t1 1,1\n    point t0 2,2 c=x\n"
              "    var 'Variation'\n      point t1 3,3\n    var 'Variation'\n      point t1 4,4\n"
              "    var 'Variation'\n      point t0 5,5\n");
}

TEST(SgfTextReader, PointTargetsTakeNothing) {
    CVariationTree tree;
    CGameRecord first(tree);
    first.readText("(;B[aa])");
    const std::string before = dumpTree(tree);
    const ItemHandle move = tree.firstChild(tree.firstGame());
    CGameRecord record(tree);
    // A point item cannot take a text: the call adds nothing and the tree stays unchanged.
    EXPECT_EQ(record.readText("(;W[bb])", move), 0u);
    EXPECT_EQ(dumpTree(tree), before);
}

TEST(GameRecord, IndexScanLeavesTheTree) {
    CVariationTree tree;
    CGameRecord record(tree);
    // indexScan fills in the game information without building a tree, and sets hasComments when a
    // C property is present. It fails on a record that has no game information and on text that is
    // not SGF.
    const Result<ReadInfo> r = record.indexScan("(;GN[Indexed]EV[Cup]C[x];B[aa])", "lib.sgf");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(record.gameInfo().recordName, "Indexed");
    EXPECT_TRUE(record.gameInfo().hasComments);
    EXPECT_EQ(tree.root(), kNoItem);
    EXPECT_FALSE(record.indexScan("(;B[aa])").ok());
    EXPECT_FALSE(record.indexScan("no go here").ok());
}

TEST(GameRecord, FailuresLeaveTheTreeUntouched) {
    CVariationTree tree;
    CGameRecord first(tree);
    ASSERT_TRUE(first.readBuffer("(;B[aa])").ok());
    const std::string before = dumpTree(tree);
    const auto dir = test::scratchDir("game-record");
    struct FailCase { std::string path; std::string bytes; bool write; };
    // The cases are a file that does not exist, a file too short to be a record and plain text;
    // each must fail with a reason and leave the earlier tree exactly as it was.
    const FailCase cases[] = {
        {(dir / "missing.sgf").string(), "", false},
        {(dir / "short.sgf").string(), "(;", true},
        {(dir / "other.txt").string(), "just some text, nothing of Go", true},
    };
    for (const auto& c : cases) {
        if (c.write) {
            FILE* f = std::fopen(c.path.c_str(), "wb");
            std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
            std::fclose(f);
        }
        CGameRecord record(tree);
        const Result<ReadInfo> r = record.readForDisplay(c.path);
        EXPECT_FALSE(r.ok()) << c.path;
        EXPECT_FALSE(r.reason().empty());
        EXPECT_EQ(dumpTree(tree), before);
    }
}

TEST(FormatDetect, Codes) {
    struct DetectCase {
        std::string bytes;
        FormatCode code;
    };
    // "(;" alone is too little, while a property found anywhere is enough. The same record counts
    // as SGF after 190 blanks but not after 250, so the search for a marker stops somewhere
    // between the two.
    const DetectCase cases[] = {
        {"", FormatCode::Unrecognised},
        {"(;", FormatCode::Unrecognised},
        {"(;B", FormatCode::Sgf},
        {"xx SZ[19]", FormatCode::Sgf},
        {"EV[x]", FormatCode::Sgf},
        {";W[aa]", FormatCode::Sgf},
        {"plain text here", FormatCode::Unrecognised},
        {std::string(250, ' ') + "(;B[aa])", FormatCode::Unrecognised},
        {std::string(190, ' ') + "(;B[aa])", FormatCode::Sgf},
    };
    for (const auto& c : cases) EXPECT_EQ(detectFormat(c.bytes), c.code) << c.bytes;
}

TEST(SgfInfoScan, ReadsTheIndexFields) {
    GameInfo info;
    // The first game's GN is kept, but EV from the later game replaces "e" while its empty PB does
    // not replace "b"; a C property anywhere sets hasComments.
    EXPECT_TRUE(scanSgfGameInfo("(;GN[g]EV[e]DT[d]RE[r]PC[p]PB[b]PW[w]TB[aa];B[aa]C[x])(;EV[later]PB[])", info));
    EXPECT_EQ(info.recordName, "g");
    EXPECT_EQ(info.event, "later");
    EXPECT_EQ(info.blackPlayer, "b");
    EXPECT_TRUE(info.hasComments);
    GameInfo old;
    EXPECT_TRUE(scanSgfGameInfo("(;gamename[Old]result[W+2];black[aa])", old));
    EXPECT_EQ(old.recordName, "Old");
    EXPECT_EQ(old.result, "W+2");
    EXPECT_FALSE(old.hasComments);
    GameInfo none;
    // A record with no game information property makes the scan return false.
    EXPECT_FALSE(scanSgfGameInfo("(;B[aa])", none));
}

}  // namespace
}  // namespace vanto
