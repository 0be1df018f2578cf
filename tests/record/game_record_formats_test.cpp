// The reading entry with the formats other than SGF: detection picks the
// reader, flat formats become one game, the own format goes through the SGF
// text reader, and the library's reads scan main lines and information.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/format_detect.h"
#include "record/formats/flat_readers.h"
#include "record/formats/ngf_format.h"
#include "record/formats/vlo_format.h"
#include "record/game_record.h"
#include "record_bytes.h"
#include "support/scripted_prompt.h"
#include "tree_dump.h"

namespace vanto {
namespace {

using test::dumpTree;
using test::RecordBytes;
using namespace std::string_literals;

using RecordingPrompt = test::ScriptedPrompt;

// A tree that must survive a failed read.
void fillPrevious(CVariationTree& tree) {
    // The tree gets a recognisable event and one black move at (3, 3). A read that fails must
    // leave both in place.
    tree.clear();
    tree.gameInfo().event = "previous";
    tree.addRoot();
    tree.addPoint(3, 3, PointType::BlackMove, tree.addGame("Game Record"));
}

std::string glWithHandicapTwo() {
    RecordBytes file(228);
    file.put(0, "GL").put(100, "Lee").put(140, "Cho").put(184, {2});
    // The values (y - 1) * 20 + (x - 1) give (16, 4), (4, 16) and (3, 3). With handicap 2, the
    // first two become setup stones and the third is a white move.
    for (int v : {3 * 20 + 15, 15 * 20 + 3, 2 * 20 + 2}) file.append({v & 0xFF, v >> 8});
    return file.str();
}

TEST(GameRecordFormats, FlatFormatBecomesOneGame) {
    CVariationTree tree;
    fillPrevious(tree);
    // The old board size of 9 must be replaced by the 19 a flat format implies.
    tree.gameInfo().boardSize = 9;
    CGameRecord record(tree);
    Result<ReadInfo> r = record.readBuffer(glWithHandicapTwo(), "game.gl");
    ASSERT_TRUE(r.ok()) << r.reason();
    EXPECT_EQ(r->format, FormatCode::Gl);
    EXPECT_EQ(r->items, 3u);
    // "t3" entries are the setup stones and "t0" is the white move, all under a single "Game
    // Record" game.
    EXPECT_EQ(dumpTree(tree),
              "root c=\n"
              "  game 'Game Record'\n"
              "    point t3 16,4\n"
              "    point t3 4,16\n"
              "    point t0 3,3\n");
    EXPECT_EQ(tree.gameInfo().blackPlayer, "Lee");
    // The flat read replaces all game information, so the previous event is cleared.
    EXPECT_EQ(tree.gameInfo().event, "");
    EXPECT_EQ(tree.gameInfo().boardSize, 19);
    EXPECT_EQ(tree.gameInfo().sourcePath, "game.gl");
    EXPECT_EQ(record.moveList().count(), 3);
}

// A failed read says why and keeps the format it detected.
TEST(GameRecordFormats, UnknownAndIndexFilesLeaveTheTree) {
    struct Case {
        std::string bytes;
        FormatCode detected;
    };
    for (const Case& c :
         {Case{"just some text that is no record", FormatCode::Unrecognised},
          Case{std::string(kIndexFileSignature) + std::string(120, 'x'), FormatCode::IndexFile},
          Case{"(;", FormatCode::Unrecognised}}) {
        CVariationTree tree;
        fillPrevious(tree);
        std::string before = dumpTree(tree);
        CGameRecord record(tree);
        Result<ReadInfo> r = record.readBuffer(c.bytes, "x");
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.reason().empty());
        // Even on failure, the record keeps the format it detected.
        EXPECT_EQ(record.formatCode(), c.detected) << c.bytes;
        EXPECT_EQ(dumpTree(tree), before);
        EXPECT_EQ(tree.gameInfo().event, "previous");
    }
}

TEST(GameRecordFormats, HeaderReaderGivingUpStillShowsOneGame) {
    std::string file = "[Header]\n[Data]\nDD B  1 xx\n";
    for (int i = 0; i < 5; ++i) file += "nonsense line\n";
    CVariationTree tree;
    fillPrevious(tree);
    CGameRecord record(tree);
    RecordingPrompt prompt;
    record.setPrompt(&prompt);
    Result<ReadInfo> r = record.readBuffer(file, "h.txt");
    // The header reader gives up, yet the read succeeds: the tree becomes one empty game, and the
    // prompt gets the failure message.
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(dumpTree(tree), "root c=\n  game 'Game Record'\n");
    EXPECT_EQ(prompt.messages, (std::vector<std::string>{"Failed to read the file"}));
}

TEST(GameRecordFormats, EventTextWithSgfInsideIsSgf) {
    CVariationTree tree;
    CGameRecord record(tree);
    // Detection checks for "(;" before the EVENT start, so the SGF reader handles the text.
    Result<ReadInfo> r = record.readBuffer("EVENT\r\nx\r\ny\r\n(;B[dd])", "e.txt");
    ASSERT_TRUE(r.ok()) << r.reason();
    EXPECT_EQ(r->format, FormatCode::Sgf);
    EXPECT_EQ(dumpTree(tree), "root c=\n  game 'Game Record'\n    point t1 4,4\n");
}

TEST(GameRecordFormats, NgfThroughTheEntry) {
    std::string file = test::crlfLines({"Cup", "19", "White", "Black", formats::kNgfWebAddress, "4", "0", "0",
                                        "2026", "0", "W+R", "1", "PMABWDDDD"});
    // The padding brings the file past the length NGF detection needs; without it, the head alone
    // stays unrecognised.
    file += std::string(100, ' ');
    CVariationTree tree;
    CGameRecord record(tree);
    Result<ReadInfo> r = record.readBuffer(file, "g.ngf");
    ASSERT_TRUE(r.ok()) << r.reason();
    EXPECT_EQ(r->format, FormatCode::Ngf);
    // Handicap 4 gives four setup stones. The move line "PMABWDDDD" is then white at (3, 3), shown
    // as "t0 3,3".
    EXPECT_EQ(dumpTree(tree),
              "root c=\n  game 'Game Record'\n"
              "    point t3 4,4\n    point t3 16,4\n    point t3 4,16\n    point t3 16,16\n"
              "    point t0 3,3\n");
}

std::string vloFile(const GameInfo& info, std::string_view sgf) {
    // The own format is its header text followed by the scrambled SGF body.
    return formats::vloHeaderText(info) + formats::scrambleVloBody(sgf);
}

TEST(GameRecordFormats, OwnFormatReadsHeaderAndBody) {
    GameInfo info;
    info.event = "Cup";
    info.blackPlayer = "Lee";
    info.komi = "6.5";
    info.boardSize = 13;
    // The stored comment keeps control bytes unchanged; in the SGF body, "]" is escaped, so ";W["
    // inside the comment is not taken as a move.
    const std::string comment = "odd \x01\x02\x0E\x0F\x10 bytes ];W[ and ];B[";
    const std::string escaped = "odd \x01\x02\x0E\x0F\x10 bytes \\];W[ and \\];B[";
    std::string sgf = "C[game]VF[](;;B[dd]C[" + escaped + "];W[jj](;B[cc])(;B[kk]))";
    CVariationTree tree;
    CGameRecord record(tree);
    Result<ReadInfo> r = record.readBuffer(vloFile(info, sgf), "g.vlo");
    ASSERT_TRUE(r.ok()) << r.reason();
    EXPECT_EQ(r->format, FormatCode::Vlo);
    EXPECT_EQ(dumpTree(tree),
              "root c=\n"
              "  game 'Game Record' c=game\n"
              "    point t1 4,4 c=" + comment + "\n"
              "    point t0 10,10\n"
              "    var 'Variation'\n"
              "      point t1 3,3\n"
              "    var 'Variation'\n"
              "      point t1 11,11\n");
    // Reading the own format sets the flag that asks for the variations to be counted again.
    EXPECT_TRUE(tree.recountVariations);
    EXPECT_EQ(tree.gameInfo().event, "Cup");
    EXPECT_EQ(tree.gameInfo().blackPlayer, "Lee");
    EXPECT_EQ(tree.gameInfo().komi, "6.5");
    // The board size comes from the header, not from the SGF body.
    EXPECT_EQ(tree.boardSize(), 13);
}

TEST(GameRecordFormats, OwnFormatWithEmptyBodyReplacesTheTree) {
    CVariationTree tree;
    fillPrevious(tree);
    GameInfo info;
    info.event = "new";
    CGameRecord record(tree);
    Result<ReadInfo> r = record.readBuffer(formats::vloHeaderText(info), "e.vlo");
    EXPECT_TRUE(r.ok());
    // A header with no body still replaces the previous tree with one empty game and takes the
    // header's information.
    EXPECT_EQ(dumpTree(tree), "root c=\n  game 'Game Record'\n");
    EXPECT_EQ(tree.gameInfo().event, "new");
}

TEST(GameRecordFormats, ImportScansMainLines) {
    CVariationTree tree;
    fillPrevious(tree);
    std::string before = dumpTree(tree);
    CGameRecord sgf(tree);
    // An import read fills the record's move list and leaves the tree alone.
    Result<ReadInfo> r = sgf.readBufferForImport("(;PB[Lee]AB[aa];B[dd](;W[ee])(;W[ff]))", "a.sgf");
    ASSERT_TRUE(r.ok()) << r.reason();
    EXPECT_EQ(r->items, 4u);
    EXPECT_EQ(sgf.moveList().at(1).pointType(), PointType::AddBlack);
    // The fourth entry comes from W[ff]: column f gives x = 6.
    EXPECT_EQ(sgf.moveList().at(4).x, 6);
    EXPECT_EQ(dumpTree(tree), before);

    GameInfo info;
    info.whitePlayer = "Cho";
    CGameRecord vlo(tree);
    r = vlo.readBufferForImport(vloFile(info, "(;B[dd];W[pp])"), "a.vlo");
    ASSERT_TRUE(r.ok()) << r.reason();
    EXPECT_EQ(r->items, 2u);
    // For the own format, the information comes from the header text.
    EXPECT_EQ(vlo.gameInfo().whitePlayer, "Cho");

    CGameRecord gl(tree);
    r = gl.readBufferForImport(glWithHandicapTwo(), "a.gl");
    ASSERT_TRUE(r.ok()) << r.reason();
    EXPECT_EQ(r->items, 3u);
}

TEST(GameRecordFormats, IndexScanReadsOnlyInformation) {
    CVariationTree tree;
    fillPrevious(tree);
    std::string before = dumpTree(tree);

    CGameRecord sgf(tree);
    // An index scan fills only the game information; the comment C[x] sets `hasComments`.
    EXPECT_TRUE(sgf.indexScan("(;EV[Cup]PB[Lee];B[dd]C[x])", "a.sgf").ok());
    EXPECT_EQ(sgf.gameInfo().event, "Cup");
    EXPECT_TRUE(sgf.gameInfo().hasComments);

    GameInfo info;
    info.event = "Meijin";
    CGameRecord vlo(tree);
    EXPECT_TRUE(vlo.indexScan(vloFile(info, "(;B[dd]C[note])"), "a.vlo").ok());
    EXPECT_EQ(vlo.gameInfo().event, "Meijin");
    EXPECT_TRUE(vlo.gameInfo().hasComments);

    CGameRecord gl(tree);
    EXPECT_TRUE(gl.indexScan(glWithHandicapTwo(), "a.gl").ok());
    EXPECT_EQ(gl.gameInfo().blackPlayer, "Lee");

    CGameRecord none(tree);
    // Unrecognised bytes make the scan fail, and none of the scans change the tree.
    EXPECT_FALSE(none.indexScan("nothing", "n").ok());
    EXPECT_EQ(dumpTree(tree), before);
}

}  // namespace
}  // namespace vanto
