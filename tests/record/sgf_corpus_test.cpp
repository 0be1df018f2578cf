/*
 * Reads the .sgf records in a corpus directory and skips rather than fails when the corpus or a
 * named file is absent. The tests check that every file reads with items, that chosen files give
 * the expected board size and point counts, and that a collection yields a thousand sibling games.
 * They also check that each record written with sgfSaveText and read back gives the same canonical
 * tree and game information, and that saving again repeats the bytes. countType walks the whole
 * tree in walk order and counts point items of one type, or only the passes of that type.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "record/game_record.h"
#include "record/sgf_writer.h"
#include "support/test_paths.h"
#include "tree_dump.h"

namespace vanto {
namespace {

// Items that are not points, or points of another type, are skipped; with passOnly set, a point
// counts only when both coordinates equal kPass.
size_t countType(const CVariationTree& tree, PointType type, bool passOnly = false) {
    size_t n = 0;
    for (ItemHandle item = tree.firstGame(); item != kNoItem; item = tree.nextInWalk(item)) {
        if (!tree.isPointItem(item) || tree.typeOf(item) != type) continue;
        const ElementRecord e = tree.decode(item);
        if (!passOnly || (e.x == kPass && e.y == kPass)) ++n;
    }
    return n;
}

TEST(SgfCorpus, EveryFileReads) {
    // missingCorpus returns an empty string when the corpus is present, otherwise the reason to
    // show with the skip.
    if (const std::string why = test::missingCorpus(); !why.empty()) GTEST_SKIP() << why;
    int records = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::corpusDir())) {
        if (entry.path().extension() != ".sgf") continue;
        ++records;
        CVariationTree tree;
        CGameRecord record(tree);
        const Result<ReadInfo> r = record.readForDisplay(entry.path().string());
        EXPECT_TRUE(r.ok()) << entry.path() << ": " << r.reason();
        EXPECT_GT(r.valueOr({}).items, 0u) << entry.path();
    }
    // A directory without any .sgf file would otherwise pass having checked nothing.
    if (records == 0) GTEST_SKIP() << "no .sgf record in " << test::corpusDir().string();
}

TEST(SgfCorpus, FilesReadAsTheyMean) {
    struct Expect {
        const char* file;
        int size;
        PointType type;
        bool passOnly;
        size_t count;
    };
    // A compressed list aa:cc covers a 3x3 rectangle, 9 stones, and ii adds one more for 10; tt is
    // a pass on 19 lines, while on 25 lines it is a real point, so only one black pass remains.
    const Expect cases[] = {
        {"problem-compressed-9x9.sgf", 9, PointType::AddBlack, false, 10},  // aa:cc and ii
        {"problem-compressed-9x9.sgf", 9, PointType::AddWhite, false, 6},
        {"passes-19x19.sgf", 19, PointType::WhiteMove, true, 4},  // tt is a pass
        {"passes-19x19.sgf", 19, PointType::BlackMove, true, 4},
        {"passes-25x25.sgf", 25, PointType::BlackMove, true, 1},  // tt is a point
        {"setup-midgame-9x9.sgf", 9, PointType::Erase, false, 2},
        {"ff3-longnames-9x9.sgf", 9, PointType::BlackMove, false, 2},
    };
    std::vector<std::string> files;
    for (const auto& c : cases) files.push_back(c.file);
    if (const std::string why = test::missingCorpus(files); !why.empty()) GTEST_SKIP() << why;
    for (const auto& c : cases) {
        const auto path = test::corpusFile(c.file);
        ASSERT_TRUE(path) << c.file;
        CVariationTree tree;
        CGameRecord record(tree);
        ASSERT_TRUE(record.readForDisplay(path->string()).ok());
        EXPECT_EQ(tree.boardSize(), c.size) << c.file;
        // typeValue gives the type as a number so the failure message can print it.
        EXPECT_EQ(countType(tree, c.type, c.passOnly), c.count) << c.file << " type " << typeValue(c.type);
    }
}

TEST(SgfCorpus, CollectionHoldsAThousandGames) {
    const auto path = test::corpusFile("collection-1000.sgf");
    if (!path) GTEST_SKIP() << test::missingCorpus({"collection-1000.sgf"});
    CVariationTree tree;
    CGameRecord record(tree);
    ASSERT_TRUE(record.readForDisplay(path->string()).ok());
    size_t games = 0;
    // The games of a collection are siblings, so following nextSibling from the first game counts
    // them.
    for (ItemHandle g = tree.firstGame(); g != kNoItem; g = tree.nextSibling(g)) ++games;
    EXPECT_EQ(games, 1000u);
    EXPECT_EQ(tree.gameInfo().recordName, "game 1 of 1000");
}

}  // namespace
}  // namespace vanto

namespace vanto {
namespace {

// Read, save, read the saved text and save again: the trees and the game information must match,
// and the second save must repeat the first save's bytes exactly.
TEST(SgfCorpus, EveryFileRoundTrips) {
    if (const std::string why = test::missingCorpus(); !why.empty()) GTEST_SKIP() << why;
    int records = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::corpusDir())) {
        if (entry.path().extension() != ".sgf") continue;
        ++records;
        const std::string name = entry.path().filename().string();
        CVariationTree first;
        CGameRecord record(first);
        ASSERT_TRUE(record.readForDisplay(entry.path().string()).ok()) << name;
        const std::string written = sgfSaveText(first);

        CVariationTree second;
        CGameRecord again(second);
        // The written text is read without a file name, as plain SGF text.
        ASSERT_TRUE(again.readBuffer(written).ok()) << name;
        EXPECT_EQ(test::canonicalTree(second), test::canonicalTree(first)) << name;
        EXPECT_EQ(test::dumpGameInfo(second.gameInfo()), test::dumpGameInfo(first.gameInfo())) << name;
        EXPECT_EQ(sgfSaveText(second), written) << name << ": a second save changes the bytes";
    }
    if (records == 0) GTEST_SKIP() << "no .sgf record in " << test::corpusDir().string();
}

}  // namespace
}  // namespace vanto
