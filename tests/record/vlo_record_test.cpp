// The own format with the game tree: written and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "record/format_detect.h"
#include "record/formats/vlo_format.h"
#include "record/formats/vlo_record.h"
#include "record/sgf_writer.h"
#include "record/game_record.h"
#include "support/test_paths.h"
#include "tree_dump.h"

namespace vanto::formats {
namespace {

using test::dumpTree;

// All 256 byte values in order, including the brackets, the backslash and the marker bytes of the
// body codec.
std::string allBytes() {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    return all;
}

// root / game [AB D16, B Q16 (comment), label, variation [W C17, triangle],
// W Q4 named "attack", diagram mark] and a second game.
void buildRecord(CVariationTree& tree, const std::string& comment) {
    // Clearing first matters because one test calls this on a tree whose record must be replaced.
    tree.clear();
    GameInfo& info = tree.gameInfo();
    info.event = "Cup";
    info.blackPlayer = "Lee";
    info.whitePlayer = "Cho";
    info.komi = "6.5";
    info.background = "line one\r\nline two";
    // The root must exist before addGame, and each addPoint hangs under the handle it is given.
    tree.addRoot();
    ItemHandle game = tree.addGame("Game Record");
    tree.addPoint(4, 4, PointType::AddBlack, game);
    ItemHandle move = tree.addPoint(16, 4, PointType::BlackMove, game);
    // Comments and labels are keyed by the item's id, not by its handle.
    tree.setComment(tree.idOf(move), comment);
    ItemHandle label = tree.addPoint(10, 10, PointType::Label, game);
    tree.setLabel(tree.idOf(label), "A");
    ItemHandle variation = tree.addVariation(game);
    tree.addPoint(3, 3, PointType::WhiteMove, variation);
    tree.addPoint(5, 5, PointType::MarkTriangle, variation);
    ItemHandle named = tree.addPoint(16, 16, PointType::WhiteMove, game);
    // Appending ":attack" to the point text names the move, as in "C7:Joseki".
    tree.setText(named, tree.text(named) + ":attack");
    // A second game forces the writer to emit a collection.
    ItemHandle second = tree.addGame("Game Record1");
    tree.addPoint(10, 10, PointType::BlackMove, second);
}

// Holds what a read left in a fresh tree, so the caller can compare it after that tree is gone.
struct ReadBack {
    std::string dump;
    GameInfo info;
    bool recount = false;
    Result<ReadInfo> outcome = fail("not read");
};

// Each call reads into its own tree, so nothing from an earlier read can leak into the result.
ReadBack readBack(const std::string& bytes) {
    CVariationTree tree;
    CGameRecord record(tree);
    ReadBack r;
    r.outcome = record.readBuffer(bytes, "back.vlo");
    r.dump = dumpTree(tree);
    r.info = tree.gameInfo();
    r.recount = tree.recountVariations;
    return r;
}

TEST(VloRecord, RoundTripKeepsTreeInformationAndRecount) {
    // Both values of recountVariations are tried, so the flag must be stored in the file and not
    // just default to one value.
    for (bool recount : {false, true}) {
        CVariationTree tree;
        buildRecord(tree, "plain");
        tree.recountVariations = recount;
        ReadBack back = readBack(vloFileText(tree));
        ASSERT_TRUE(back.outcome.ok());
        EXPECT_EQ(back.outcome->format, FormatCode::Vlo);
        EXPECT_EQ(back.dump, dumpTree(tree));
        EXPECT_EQ(back.recount, recount);
        EXPECT_EQ(test::dumpGameInfo(back.info), test::dumpGameInfo(tree.gameInfo()));
    }
}

TEST(VloRecord, CommentsWithEveryByteAndTheCompactionCharactersSurvive) {
    const std::string comments[] = {
        allBytes(),
        "\x01\x02 ];W[ ];B[ \\ ] " + std::string(12, '\x0E') + std::string(10, '\x0F') + "\x10",
        "ends in a backslash \\",
    };
    for (const std::string& comment : comments) {
        CVariationTree tree;
        buildRecord(tree, comment);
        ReadBack back = readBack(vloFileText(tree));
        EXPECT_EQ(back.dump, dumpTree(tree));
    }
}

TEST(VloRecord, GameCommentComesBackOnTheFirstGame) {
    CVariationTree tree;
    buildRecord(tree, "x");
    // After reading, the comment set on id 0 appears on the first game item, and the root's
    // comment is empty.
    tree.setComment(0, "about the game ] with a bracket");
    ReadBack back = readBack(vloFileText(tree));
    EXPECT_NE(back.dump.find("game 'Game Record' c=about the game ] with a bracket"), std::string::npos)
        << back.dump;
    EXPECT_EQ(back.dump.find("root c=about"), std::string::npos);
}

TEST(VloRecord, InformationWithoutMovesComesBack) {
    CVariationTree tree;
    tree.clear();
    GameInfo& info = tree.gameInfo();
    info.boardSize = 13;
    info.blackPlayer = "Lee";
    info.whitePlayer = "Cho";
    info.recordName = "Teaching game";
    // An LF without a CR in the background and a CRLF in the event force the escaped header.
    info.background = "first line\nsecond line";
    info.event = "Cup\r\nfinal";
    info.komi = "6.5";
    tree.addRoot();
    tree.addGame("Game Record");

    ReadBack back = readBack(vloFileText(tree));
    ASSERT_TRUE(back.outcome.ok()) << back.outcome.reason();
    // A game with no moves comes back as a root and one empty game item.
    EXPECT_EQ(back.dump, "root c=\n  game 'Game Record'\n");
    EXPECT_EQ(test::dumpGameInfo(back.info), test::dumpGameInfo(info));
    EXPECT_EQ(back.info.boardSize, 13);
}

// Five games, the first and the fourth without items, each with its own
// size and information: all five come back as they were.
TEST(VloRecord, CollectionKeepsEveryGameWithItsOwnInformation) {
    CVariationTree tree;
    tree.clear();
    tree.addRoot();
    // Sizes differ from game to game, so SZ must be kept for each game.
    const int sizes[] = {19, 13, 9, 19, 13};
    for (int i = 0; i < 5; ++i) {
        const ItemHandle game = tree.addGame(i == 0 ? "Game Record" : "Game Record" + std::to_string(i));
        GameInfo& info = tree.gameInfoOf(game);
        info = GameInfo{};
        info.boardSize = sizes[i];
        info.event = "Event " + std::to_string(i + 1);
        info.recordName = "Game " + std::to_string(i + 1);
        info.blackPlayer = "Black " + std::to_string(i + 1);
        info.place = "Place " + std::to_string(i + 1);
        info.background = "about game " + std::to_string(i + 1) + "\r\nsecond line ] with a bracket";
        // Games 0 and 3 keep only their information and get no points.
        if (i == 0 || i == 3) continue;
        tree.addPoint(3, 3, PointType::BlackMove, game);
        // Placing white on the board's last column, for example 9,1 on the 9 board, would show a
        // size mixed up between games.
        tree.addPoint(sizes[i], 1, PointType::WhiteMove, game);
    }
    // The comment goes on the second game item, so it must stay there and not move to the first.
    tree.setComment(tree.idOf(tree.nextSibling(tree.firstGame())), "second game's comment");

    ReadBack back = readBack(vloFileText(tree));
    ASSERT_TRUE(back.outcome.ok()) << back.outcome.reason();
    EXPECT_EQ(back.dump, dumpTree(tree));
    CVariationTree again;
    CGameRecord record(again);
    ASSERT_TRUE(record.readBuffer(vloFileText(tree), "back.vlo").ok());
    EXPECT_EQ(test::canonicalTree(again), test::canonicalTree(tree));
    int games = 0;
    // Counting siblings from firstGame checks that both empty games were kept.
    for (ItemHandle game = again.firstGame(); game; game = again.nextSibling(game)) ++games;
    EXPECT_EQ(games, 5);
}

// A file as earlier versions wrote it: the header holds the first game's
// information, the body the games without theirs.
TEST(VloRecord, FilesOfEarlierVersionsReadAsBefore) {
    const std::string file =
        "vloSgf\r\nCup\r\n2026\r\nLee \\n Sedol\r\nCho\r\nSeoul\r\nB+R\r\n"
        "GCfirst\r\nsecond\r\nEndGC\r\nSZ13\r\nKM6.5\r\nEnd\r\n" +
        scrambleVloBody(
            "C[about the record](;;B[cc]C[a \\] bracket];W[kk](;B[dd])(;B[ee]))(;N[Second];B[aa])");
    ReadBack back = readBack(file);
    ASSERT_TRUE(back.outcome.ok()) << back.outcome.reason();
    // Letters map to 1-based numbers, so cc becomes 3,3 and kk becomes 11,11. "\\]" reads as "]",
    // nested branches become "Variation" items, and N[Second] names the second game.
    EXPECT_EQ(back.dump,
              "root c=\n"
              "  game 'Game Record' c=about the record\n"
              "    point t1 3,3 c=a ] bracket\n"
              "    point t0 11,11\n"
              "    var 'Variation'\n"
              "      point t1 4,4\n"
              "    var 'Variation'\n"
              "      point t1 5,5\n"
              "  game 'Second'\n"
              "    point t1 1,1\n");
    // The header's "\\n" stays literal in PB, while the GC block's CRLF is kept.
    EXPECT_EQ(test::dumpGameInfo(back.info),
              "SZ=13 GC=first\r\nsecond EV=Cup DT=2026 PC=Seoul PB=Lee \\n Sedol PW=Cho KM=6.5 RE=B+R");
}

// Earlier versions wrote a record without moves as its header alone; it
// reads as one game without moves that keeps the header's information,
// whatever record was shown before.
TEST(VloRecord, HeaderAloneIsOneGameWithItsInformation) {
    const std::string file = "vloSgf\r\nCup\r\n\r\nLee\r\nCho\r\n\r\n\r\nSZ13\r\nGNName\r\nEnd\r\n";
    CVariationTree tree;
    buildRecord(tree, "previous");
    CGameRecord record(tree);
    // A header with no body still reads successfully, even though the tree held another record.
    ASSERT_TRUE(record.readBuffer(file, "old.vlo").ok());
    // The earlier record is replaced by a root and one empty game.
    EXPECT_EQ(dumpTree(tree), "root c=\n  game 'Game Record'\n");
    EXPECT_EQ(test::dumpGameInfo(tree.gameInfo()), "SZ=13 GN=Name EV=Cup PB=Lee PW=Cho");
}

TEST(VloRecord, WriteReplacesAndAFailedWriteKeepsTheOldFile) {
    auto dir = test::scratchDir("vlo_write");
    std::string path = (dir / "game.vlo").string();
    CVariationTree tree;
    buildRecord(tree, "first");
    ASSERT_TRUE(writeVlo(tree, path).ok());
    // The file written to disk holds exactly vloFileText's bytes.
    EXPECT_EQ(test::readFile(path), vloFileText(tree));
    EXPECT_EQ(readBack(test::readFile(path)).dump, dumpTree(tree));

    // The target's folder does not exist, so the write fails with a reason.
    const Status missing = writeVlo(tree, (dir / "missing" / "game.vlo").string());
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(missing.reason().empty());
    // Exactly one entry remains in the folder: the file written first, with nothing left beside
    // it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 1);  // no temporary file left behind
}

}  // namespace
}  // namespace vanto::formats

namespace vanto::formats {
namespace {

TEST(VloRecord, FlatWriterOfDiagramEditingWritesAReadableFile) {
    GameInfo info;
    info.blackPlayer = "Lee";
    IdTextMap comments;
    // Key 7 matches the fourth value of the second entry, which is that point's id.
    comments.add(7, "note ] \x01");
    const std::vector<ElementRecord> entries = {{3, 3, 0, 5, typeValue(PointType::AddBlack)},
                                                {5, 5, 0, 7, typeValue(PointType::BlackMove)},
                                                {6, 6, 0, 8, typeValue(PointType::WhiteMove)}};
    std::string file = vloFlatText(info, entries, comments);
    ReadBack back = readBack(file);
    ASSERT_TRUE(back.outcome.ok());
    // AddBlack, BlackMove and WhiteMove come back as t3, t1 and t0, and the comment with its
    // bracket and 0x01 lands on the point with id 7.
    EXPECT_EQ(back.dump,
              "root c=\n  game 'Game Record'\n    point t3 3,3\n    point t1 5,5 c=note ] \x01\n"
              "    point t0 6,6\n");
    EXPECT_EQ(back.info.blackPlayer, "Lee");
}

}  // namespace
}  // namespace vanto::formats
