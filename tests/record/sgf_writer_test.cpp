/*
 * Tests the SGF writer by reading SGF text into a CVariationTree through CGameRecord, or building
 * a tree item by item, then comparing the output of sgfHeader, sgfFullText, sgfSaveText,
 * sgfBranchText, the clipboard helpers and sgfFlatText with expected strings. Round-trip checks
 * read, write and read again, then compare the two trees through the canonical and game-info dumps
 * of tree_dump, so differences in how variation items are laid out do not count. Further tests
 * cover repeated properties in one node, output that must save to identical bytes, file saving
 * that leaves the old file when a write fails, and inputs large enough that recursion or quadratic
 * scanning would show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "record/game_record.h"
#include "record/sgf_reader.h"
#include "record/formats/vlo_record.h"
#include "record/sgf_writer.h"
#include "support/test_paths.h"
#include "tree_dump.h"

namespace vanto {
namespace {

namespace fs = std::filesystem;
using test::dumpTree;

// Reads SGF text into a fresh heap tree; a failed read is reported along with the text, but the
// tree is still returned so the caller can go on comparing whatever was read.
std::unique_ptr<CVariationTree> read(const std::string& text) {
    auto tree = std::make_unique<CVariationTree>();
    CGameRecord record(*tree);
    EXPECT_TRUE(record.readBuffer(text).ok()) << text;
    return tree;
}

// A tree built item by item: one game on a 19 board.
struct Built {
    CVariationTree tree;
    ItemHandle game;
    // Clears the tree, then adds the root and one game item named Game Record; points added with
    // game as parent form that game's sequence.
    Built() {
        tree.clear();
        tree.addRoot();
        game = tree.addGame("Game Record");
    }
};

TEST(SgfWriter, Header) {
    GameInfo info;
    info.blackPlayer = "Black";
    info.whitePlayer = "White";
    // With only the players set, the header holds SZ, FF[4], PB and PW; the board size defaults to
    // 19 and always comes first.
    EXPECT_EQ(sgfHeader(info), "(;SZ[19]FF[4]PB[Black]PW[White]");
    info.recordName = "a]b\\c";
    info.background = "bg";
    info.copyright = "cp";
    info.boardSize = 9;
    EXPECT_EQ(sgfHeader(info), "(;SZ[9]FF[4]GN[a\\]b\\\\c]GC[bg]PB[Black]PW[White]CP[cp]");
}

TEST(SgfWriter, BuiltTreesWriteExactly) {
    {
        Built b;
        // Coordinates are 1-based letters: x 4 is d and y 16 is p, so (4,16) writes dp.
        b.tree.addPoint(4, 16, PointType::BlackMove, b.game);
        b.tree.addPoint(16, 4, PointType::WhiteMove, b.game);
        EXPECT_EQ(sgfFullText(b.tree), "(;SZ[19]FF[4];B[dp];W[pd])");
    }
    {
        Built b;
        const ItemHandle move = b.tree.addPoint(4, 4, PointType::BlackMove, b.game);
        // Two AddBlack points after the move stay in its node and share one AB identifier:
        // AB[aa][bb], written after the move's comment.
        b.tree.addPoint(1, 1, PointType::AddBlack, b.game);
        b.tree.addPoint(2, 2, PointType::AddBlack, b.game);
        b.tree.comments().add(b.tree.idOf(move), "a]b\\c");
        // A point outside the 19 board, (50,50), is written as the empty move W[].
        b.tree.addPoint(50, 50, PointType::WhiteMove, b.game);
        EXPECT_EQ(sgfFullText(b.tree), "(;SZ[19]FF[4];B[dd]C[a\\]b\\\\c]AB[aa][bb];W[])");
    }
    {
        Built b;
        b.tree.gameInfo().boardSize = 25;
        // On a 25 board, (20,25) writes ty: t is the 20th letter and y the 25th.
        b.tree.addPoint(20, 25, PointType::BlackMove, b.game);
        // The label at (25,1) writes ya, with its text after a colon and escaped like a comment.
        const ItemHandle label = b.tree.addPoint(25, 1, PointType::Label, b.game);
        b.tree.setLabel(b.tree.idOf(label), "x]y");
        EXPECT_EQ(sgfFullText(b.tree), "(;SZ[25]FF[4];B[ty]LB[ya:x\\]y])");
    }
}

struct TextCase {
    const char* name;
    const char* in;
    const char* out;
};

TEST(SgfWriter, FullTextRestructuresTheMainLine) {
    // Each case is written with sgfFullText, which puts the inline continuation first at each
    // branch and then the variations in order; a variation holding only names is dropped, tt
    // becomes an empty move, every game gets its own SZ and FF, and a later game named Game Record
    // plus a number writes no N[].
    const TextCase cases[] = {
        {"main line continues before its variations", "(;B[aa](;W[bb])(;W[cc];B[dd]))",
         "(;SZ[19]FF[4]B[aa](;W[bb])(;W[cc];B[dd]))"},
        {"variations between moves", "(;B[aa](;W[ee])(;W[bb]);W[cc];B[dd])",
         "(;SZ[19]FF[4]B[aa](;W[cc];B[dd])(;W[ee])(;W[bb]))"},
        {"two levels", "(;B[aa](;W[ee]);W[bb](;B[ff]);B[cc])",
         "(;SZ[19]FF[4]B[aa](;W[bb](;B[cc])(;B[ff]))(;W[ee]))"},
        {"a comment keeps its parentheses", "(;;B[aa]C[(a) () b])", "(;SZ[19]FF[4];B[aa]C[(a) () b])"},
        {"a variation of setup points starts a node", "(;B[aa](AB[bb];W[cc])(;W[dd]))",
         "(;SZ[19]FF[4]B[aa](;AB[bb];W[cc])(;W[dd]))"},
        {"names and comments", "(;N[My game]C[game c];B[aa]N[Joseki]C[x](;N[Side];W[bb])(;N[Node]W[cc]))",
         "(;SZ[19]FF[4]C[game c]N[My game];B[aa]C[x]N[Joseki](;N[Side];W[bb])(;W[cc]N[Node]))"},
        {"a name within a point list repeats the identifier", "(;B[aa];AB[aa]N[n]AB[bb][cc])",
         "(;SZ[19]FF[4]B[aa];AB[aa]N[n]AB[bb][cc])"},
        {"diagram marks", "(;B[aa];W[bb]MN[12]N[Second];B[cc])",
         "(;SZ[19]FF[4]B[aa];W[bb]MN[12]N[Second];B[cc])"},
        {"a variation with a name and nothing else is left out", "(;B[aa](N[C](N[x](;))))",
         "(;SZ[19]FF[4]B[aa])"},
        {"tt passes are written empty", "(;;B[tt];W[])", "(;SZ[19]FF[4];B[];W[])"},
        {"every game has its own first node", "(;B[aa])(;AB[bb])(;SZ[9]GN[x])",
         "(;SZ[19]FF[4]B[aa])(;SZ[19]FF[4]AB[bb])(;SZ[9]FF[4]GN[x])"},
        {"names of later games", "(;B[aa])(;N[Game Record7];B[bb])(;N[Named];B[cc])",
         "(;SZ[19]FF[4]B[aa])(;SZ[19]FF[4];B[bb])(;SZ[19]FF[4]N[Named];B[cc])"},
        {"escaped game information", "(;GN[a\\]b]PC[c\\\\d];B[aa])",
         "(;SZ[19]FF[4]GN[a\\]b]PC[c\\\\d];B[aa])"},
    };
    for (const auto& c : cases) {
        auto tree = read(c.in);
        EXPECT_EQ(sgfFullText(*tree), c.out) << c.name;
    }
}

TEST(SgfWriter, BranchAndLayoutText) {
    auto tree = read("(;C[top]B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee]))");
    EXPECT_TRUE(tree->keepBranchLayout);
    const ItemHandle game = tree->firstGame();
    // The branch text is the game's sequence without the SZ and FF that sgfSaveText adds.
    EXPECT_EQ(sgfBranchText(*tree, game), "(;C[top]B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee]))");
    EXPECT_EQ(sgfSaveText(*tree), "(;SZ[19]FF[4]C[top]B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee]))");
    // The root is not a branch, so its clipboard text is empty.
    EXPECT_EQ(clipboardBranchText(*tree, tree->root()), "");
    // The game's first child is B[aa]; its next sibling is the first variation item, so this
    // clipboard text starts at W[bb].
    const ItemHandle firstVariation = tree->nextSibling(tree->firstChild(game));
    EXPECT_EQ(clipboardBranchText(*tree, firstVariation), "(;W[bb](;B[cc])(;B[dd]))");
    // The clipboard's whole-record text is identical to sgfFullText.
    EXPECT_EQ(clipboardSgfText(*tree), sgfFullText(*tree));
}

TEST(SgfWriter, MainLineFirstReadsBackAsOneSequence) {
    auto tree = read("(;B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee]))");
    const std::string text = sgfMainLineFirstText(*tree);
    // Here each variation comes before the main line continues: after B[aa] the alternative W[ee],
    // then W[bb] on the main line, and the same one level down with B[dd] before B[cc].
    EXPECT_EQ(text, "(;SZ[19]FF[4]B[aa](;W[ee]);W[bb](;B[dd]);B[cc])");
    CVariationTree normal;
    CGameRecord record(normal);
    record.readText(text);
    // Read back, the variation items sit between moves in one sequence; black moves dump as t1 and
    // white as t0, with 1-based coordinates, so W[ee] is point t0 5,5.
    EXPECT_EQ(dumpTree(normal),
              "root c=\n  game 'Game Record'\n    point t1 1,1\n    var 'Variation'\n      point t0 5,5\n"
              "    point t0 2,2\n    var 'Variation'\n      point t1 4,4\n    point t1 3,3\n");
}

// Read, write, read: the same tree; writing again gives the same bytes.
void expectRoundTrip(const std::string& text, const std::string& label) {
    auto first = read(text);
    const std::string written = sgfSaveText(*first);
    auto second = read(written);
    // canonicalTree ignores how variation items are laid out, since the writer may reorder
    // branches.
    EXPECT_EQ(test::canonicalTree(*second), test::canonicalTree(*first)) << label << "\n" << written;
    EXPECT_EQ(test::dumpGameInfo(second->gameInfo()), test::dumpGameInfo(first->gameInfo())) << label;
    // The recountVariations flag must survive the round trip as well.
    EXPECT_EQ(second->recountVariations, first->recountVariations) << label;
    // Writing the reread tree must give exactly the bytes of the first write.
    EXPECT_EQ(sgfSaveText(*second), written) << label;
    // sgfFullText is a fixed point too: reading its output and writing again changes nothing.
    EXPECT_EQ(sgfFullText(*read(sgfFullText(*second))), sgfFullText(*second)) << label;
}

TEST(SgfWriter, RoundTrips) {
    // Cases cover game information, marks, labels whose text holds colons, 25 and 29 boards whose
    // coordinates use capital letters, repeated comments, several games, empty VF and RF, and
    // named diagram marks.
    const char* texts[] = {
        "(;SZ[9]GN[x]PB[b]PW[w]KM[6.5]C[gc];B[ee]C[first]N[Start];W[cc]AB[aa]AW[bb]AE[dd]"
        "MA[ff]TR[gg]SQ[hh]CR[ii]LB[ab:A][ba:long label]C[after];B[])",
        "(;B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee]))",
        "(;B[aa](;W[ee])(;W[bb]);W[cc];B[dd](;W[ff]))",
        "(;SZ[25];B[yy];W[tt];B[ay]LB[yy:corner])",
        "(;SZ[29];B[CC];W[Ca])",
        "(;B[aa]C[one]C[two\\]three\\\\]BM[1]TE[2];W[bb]MN[3]N[Mark];B[cc])(;SZ[13];B[mm])",
        "(;AB[aa]C[c][bb]N[n]AW[cc]LB[dd:x:y]N[m][ee:q];W[ff])",
        "(;B[aa](;W[bb])(;W[cc])(;W[dd])(;W[ee]))",
        "(;VF[];B[aa](;W[bb]RF[];B[cc]))",
        "(;N[named](;N[v1];B[aa])(;N[v2]AB[bb]))",
        "(;B[aa](;W[bb]MN[4]N[Fourth];B[cc]MN[5]N[Fifth]))",
    };
    int n = 0;
    // The case index labels failures, since the texts themselves are long.
    for (const char* t : texts) expectRoundTrip(t, "case " + std::to_string(n++));
}

// Properties repeated in one node: a point listed again (also through a
// compressed list) is one item per list type, names replace each other,
// comments join, labels and kept properties stay as they are.
TEST(SgfWriter, RepeatedPropertiesInOneNode) {
    // AB[aa:bb] is a compressed rectangle giving aa, ba, ab, bb in that order, and cc:dd and dd:cc
    // yield the same four points; N[] and joined C[] end up before the move, and unknown XX
    // properties are written before the labels.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"(;AB[aa:bb]AB[aa:bb]AB[ab]TR[aa][aa]AW[aa])", "(;SZ[19]FF[4]AB[aa][ba][ab][bb]TR[aa]AW[aa])"},
        {"(;B[aa];AB[cc:dd][dd:cc];AB[cc])", "(;SZ[19]FF[4]B[aa];AB[cc][dc][cd][dd];AB[cc])"},
        {"(;B[aa]N[x]N[y]N[z])", "(;SZ[19]FF[4]N[z]B[aa])"},
        {"(;B[aa]C[x]C[y])", "(;SZ[19]FF[4]C[xy]B[aa])"},
        {"(;B[aa];W[bb]LB[cc:x][cc:y]XX[1]XX[2])", "(;SZ[19]FF[4]B[aa];W[bb]XX[1]XX[2]LB[cc:x][cc:y])"},
    };
    for (const auto& c : cases) EXPECT_EQ(sgfSaveText(*read(c.in)), c.out) << c.in;
}

// MN[] marks a diagram; only a mark with a name of its own writes N[].
TEST(SgfWriter, DiagramMarksKeepTheirNodeNames) {
    // Both texts are already in written form, one mark without a name and one with; saving must
    // return each unchanged.
    for (const char* text : {"(;SZ[19]FF[4]B[aa];W[bb];B[cc]MN[3];W[dd])",
                             "(;SZ[19]FF[4]B[aa];W[bb];B[cc]MN[3]N[Second];W[dd])"}) {
        EXPECT_EQ(sgfSaveText(*read(text)), text);
    }
}

TEST(SgfWriter, WhatWasWrittenSavesToTheSameBytes) {
    // Variations with nothing but names, a diagram mark with no point before
    // it: not kept, but the first save is final.
    const char* texts[] = {"(;(B[](RF[](", "(;(N[C](N[(](", "(;B[aa](MN[2]N[x];W[bb]))",
                           "(;((B[])(B[])))(HO[1](", "(;((;W[aa])B[]))", "(SZ[29](AB[AA]()AB[aA]",
                           "((()(;)))(N[x]C[z]", "(;(()()))((B[])B["};
    // The inputs are truncated or malformed; whatever the reader makes of them, rereading and
    // saving the first save reproduces it, and that text reproduces itself again.
    for (const char* t : texts) {
        const std::string first = sgfSaveText(*read(t));
        const std::string second = sgfSaveText(*read(first));
        EXPECT_EQ(sgfSaveText(*read(second)), second) << t;
        EXPECT_EQ(second, first) << t;
    }
}

TEST(SgfWriter, SaveReplacesTheFileOnlyWhenComplete) {
    // A per-test scratch directory; at the end the only regular file expected in it is game.sgf.
    const fs::path dir = test::scratchDir("sgf-save");
    auto tree = read("(;;B[aa];W[bb])");
    const fs::path target = dir / "game.sgf";
    {
        const Status saved = saveSgfFile(*tree, target.string());
        ASSERT_TRUE(saved.ok()) << saved.reason();
    }
    EXPECT_EQ(test::readFile(target), "(;SZ[19]FF[4];B[aa];W[bb])");
    // A save that cannot finish reports false and leaves the old file.
    const Status missing = saveSgfFile(*tree, (dir / "missing" / "game.sgf").string());
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(missing.reason().empty());
    const fs::path blocked = dir / "blocked.sgf";
    // A directory stands at the target path; the save fails and the directory with its contents
    // must stay.
    fs::create_directories(blocked / "inside");
    EXPECT_FALSE(saveSgfFile(*tree, blocked.string()).ok());
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    // Counts regular files only, so the blocked directory and the missing path do not count; any
    // leftover temporary file would make the count 2.
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1u) << "no temporary file is left behind";
    auto other = read("(;;B[cc])");
    // A second save over an existing file replaces its content completely.
    ASSERT_TRUE(saveSgfFile(*other, target.string()).ok());
    EXPECT_EQ(test::readFile(target), "(;SZ[19]FF[4];B[cc])");
    // Saving through a link replaces the file it points to.
    const fs::path link = dir / "link.sgf";
    fs::create_symlink(target, link);
    ASSERT_TRUE(saveSgfFile(*tree, link.string()).ok());
    // The link stays a link rather than being replaced by a regular file, while its target gets
    // the new text.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(test::readFile(target), "(;SZ[19]FF[4];B[aa];W[bb])");
}

TEST(SgfWriter, FlatText) {
    GameInfo info;
    info.boardSize = 9;
    IdTextMap comments;
    comments.add(7, "note]");
    // The fourth value of each entry is matched against comment ids, so the comment added for 7
    // lands on the move at (5,5).
    const std::vector<ElementRecord> entries = {
        {3, 3, 0, 5, typeValue(PointType::AddBlack)},    {4, 4, 0, 6, typeValue(PointType::AddBlack)},
        {5, 5, 0, 7, typeValue(PointType::BlackMove)},   {50, 50, 0, 8, typeValue(PointType::WhiteMove)},
        {10, 10, 0, 9, typeValue(PointType::BlackMove)}, {1, 1, 0, 10, typeValue(PointType::MarkTriangle)},
    };
    // The two AddBlack entries share one node and each move opens a new one; (50,50) writes W[],
    // the move at (10,10) on the 9 board gives no output, and the triangle mark follows in its own
    // node.
    EXPECT_EQ(sgfFlatText(info, entries, comments), "(;SZ[9]FF[4];AB[cc][dd];B[ee]C[note\\]];W[];TR[aa])");
    // Only the first 8 bytes are checked: the vloSgf line ending in CR LF.
    EXPECT_EQ(formats::vloFlatText(info, entries, comments).substr(0, 8), "vloSgf\r\n");
}

}  // namespace
}  // namespace vanto

namespace vanto {
namespace {

TEST(SgfWriter, DeepAndLargeInputsStayLinear) {
    // 100,000 nested variations: read and written without recursion.
    std::string deep = "(;";
    // Each step opens a variation holding one move and never closes it, alternating B and W, so
    // 100,000 levels stay open.
    for (int i = 0; i < 100000; ++i) deep += i % 2 ? "(;W[bb]" : "(;B[aa]";
    auto tree = std::make_unique<CVariationTree>();
    CGameRecord record(*tree);
    // valueOr({}) gives a default result when the read fails, so a failed read shows up as a wrong
    // item count.
    ASSERT_EQ(record.readBuffer(deep).valueOr({}).items, 100000u);
    const std::string full = sgfFullText(*tree);
    // Balanced parentheses show that every opened variation was closed in the output.
    EXPECT_EQ(std::count(full.begin(), full.end(), '('), std::count(full.begin(), full.end(), ')'));
    // The branch text is the full text without SZ[19]FF[4], 11 characters: the 13 of the
    // (;SZ[19]FF[4] opening less the 2 of (; that it keeps.
    EXPECT_EQ(sgfBranchText(*tree, tree->firstGame()).size(), full.size() - 13 + 2);
    // Patterns that would make a careless scanner quadratic.
    const std::string patterns[] = {
        "(;" + std::string(2000000, '['),
        "(;" + std::string(2000000, '\\'),
        "(;B" + std::string(2000000, ' '),
        [] { std::string s = "(;"; for (int i = 0; i < 300000; ++i) s += "C[\\]"; return s; }(),
        [] { std::string s = "(;"; for (int i = 0; i < 300000; ++i) s += "AB[aa]"; return s; }(),
    };
    // Each pattern is an unterminated value, a long run of escapes or spaces, or hundreds of
    // thousands of properties; the read must succeed and the save must give some text.
    for (const auto& p : patterns) {
        CVariationTree t;
        CGameRecord r(t);
        EXPECT_TRUE(r.readBuffer(p).ok());
        EXPECT_FALSE(sgfSaveText(t).empty());
    }
}

}  // namespace
}  // namespace vanto
