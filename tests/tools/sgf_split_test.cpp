// Splitting SGF collections and uniting the pieces again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/atomic_file.h"
#include "record/game_record.h"
#include "support/test_paths.h"
#include "tools/sgf_split.h"

namespace vanto::tools {
namespace {

namespace fs = std::filesystem;

// One table row: the input text, the games expected from it, and the unclosed remainder, which is
// empty when every game closes.
struct SplitCase {
    const char* what;
    std::string input;
    std::vector<std::string> games;
    std::string tail;
};

TEST(SplitSgfText, CutsAtTheCloseOfEachGame) {
    // The rows cover the scan rules: parentheses count only outside [ ] values, a backslash
    // escapes the next character inside a value, white space between games is dropped, and other
    // leading text stays with the next game.
    const std::vector<SplitCase> cases = {
        {"two games back to back", "(;GM[1];B[aa])(;GM[1];W[bb])", {"(;GM[1];B[aa])", "(;GM[1];W[bb])"}, ""},
        {"line breaks between games go with neither",
         "(;B[aa])\r\n\r\n(;W[bb])\n",
         {"(;B[aa])", "(;W[bb])"},
         ""},
        {"variations stay inside their game",
         "(;B[aa](;W[bb])(;W[cc]))(;B[dd])",
         {"(;B[aa](;W[bb])(;W[cc]))", "(;B[dd])"},
         ""},
        {"unbalanced parenthesis in a comment",
         "(;C[look :) here (])(;C[((]B[aa])",
         {"(;C[look :) here (])", "(;C[((]B[aa])"},
         ""},
        {"escaped bracket keeps the value open",
         "(;C[a \\] still ) inside])(;B[aa])",
         {"(;C[a \\] still ) inside])", "(;B[aa])"},
         ""},
        {"escaped backslash ends before the bracket", "(;C[dir\\\\](;B[aa]))", {"(;C[dir\\\\](;B[aa]))"}, ""},
        {"text before a game goes with it", "header text (;B[aa])", {"header text (;B[aa])"}, ""},
        {"an unclosed game is reported", "(;B[aa])\n(;W[bb](;B[cc])", {"(;B[aa])"}, "(;W[bb](;B[cc])"},
        {"a value never closed is reported", "(;B[aa])(;C[oops)", {"(;B[aa])"}, "(;C[oops)"},
        {"nothing but space", " \r\n ", {}, ""},
    };
    for (const SplitCase& c : cases) {
        SgfPieces pieces = splitSgfText(c.input);
        EXPECT_EQ(pieces.games, c.games) << c.what;
        EXPECT_EQ(pieces.unclosedTail, c.tail) << c.what;
        // When there is a tail, unclosedOffset must point at its start in the input; in the "an
        // unclosed game" row that is offset 9, past the 8-byte first game and the line break.
        if (!c.tail.empty()) {
            EXPECT_EQ(c.input.substr(pieces.unclosedOffset), c.tail) << c.what;
        }
    }
}

TEST(NaturalOrder, NumbersCompareByValue) {
    EXPECT_TRUE(naturalLess("g2.sgf", "g10.sgf"));
    EXPECT_FALSE(naturalLess("g10.sgf", "g2.sgf"));
    // The letters differ first here, so the numbers are never compared.
    EXPECT_TRUE(naturalLess("g9.sgf", "h0.sgf"));
    EXPECT_TRUE(naturalLess("a.sgf", "a0.sgf"));
    EXPECT_FALSE(naturalLess("x1.sgf", "x1.sgf"));
}

// The number of games a file reads as.
size_t gamesIn(const std::string& path) {
    // Counts top-level games after a full read, so a piece holding a stray extra game, or one that
    // fails to read, shows as a count other than 1.
    CVariationTree tree;
    CGameRecord record(tree);
    Result<ReadInfo> read = record.readForDisplay(path);
    EXPECT_TRUE(read.ok()) << path << ": " << read.reason();
    size_t games = 0;
    for (ItemHandle item = tree.firstGame(); item != kNoItem; item = tree.nextSibling(item)) ++games;
    return games;
}

TEST(SplitAndUnite, CollectionRoundTripsGameByGame) {
    std::string collection;
    // Odd games carry two variations and end in CRLF, even games end in LF, and every game has ")"
    // inside a comment, so the split must ignore parentheses in values.
    for (int i = 0; i < 30; ++i) {
        collection += "(;GM[1]SZ[19]GN[game " + std::to_string(i) + "]C[a ) in a comment];B[pd];W[dp]";
        collection += i % 2 ? "(;B[dd])(;B[pp]))\r\n" : ")\n";
    }
    const fs::path dir = test::scratchDir("split_round_trip");
    ASSERT_TRUE(writeFileAtomically((dir / "all.sgf").string(), collection).ok());

    // Pieces are named from the prefix "all" plus a number from 0, giving all0.sgf through
    // all29.sgf.
    Result<SplitReport> split = splitSgfFile((dir / "all.sgf").string(), (dir / "pieces").string(), "all");
    ASSERT_TRUE(split.ok()) << split.reason();
    ASSERT_EQ(split->written.size(), 30U);
    EXPECT_EQ(fs::path(split->written[0]).filename(), "all0.sgf");
    EXPECT_EQ(fs::path(split->written[29]).filename(), "all29.sgf");
    for (const std::string& piece : split->written) EXPECT_EQ(gamesIn(piece), 1U) << piece;

    const std::string united = (dir / "pieces" / "united.sgf").string();
    Result<UniteReport> unite = uniteSgfFolder((dir / "pieces").string(), united);
    ASSERT_TRUE(unite.ok()) << unite.reason();
    EXPECT_EQ(unite->united.size(), 30U);
    // Comparing the split games ignores the separators, which differ; equality also checks game
    // order, which holds only if the pieces are read in natural order (all2 before all10).
    EXPECT_EQ(splitSgfText(test::readFile(united)).games, splitSgfText(collection).games);

    // Uniting again skips the collection it writes, which lies in the folder.
    Result<UniteReport> again = uniteSgfFolder((dir / "pieces").string(), united);
    ASSERT_TRUE(again.ok()) << again.reason();
    EXPECT_EQ(again->united.size(), 30U);
    EXPECT_EQ(splitSgfText(test::readFile(united)).games.size(), 30U);
}

TEST(SplitAndUnite, ThousandGameCorpusCollection) {
    // Skips when the corpus folder or this record is absent, so machines without the shared corpus
    // still pass.
    if (const std::string missing = test::missingCorpus({"collection-1000.sgf"}); !missing.empty())
        GTEST_SKIP() << missing;
    const std::string source = test::corpusFile("collection-1000.sgf")->string();
    const fs::path dir = test::scratchDir("split_corpus");
    size_t calls = 0;
    Result<SplitReport> split = splitSgfFile(source, (dir / "p").string(), "c", [&](size_t, size_t) {
        ++calls;
        return true;
    });
    ASSERT_TRUE(split.ok()) << split.reason();
    ASSERT_EQ(split->written.size(), 1000U);
    // The progress callback is called once per written game.
    EXPECT_EQ(calls, 1000U);
    EXPECT_TRUE(split->unclosedTail.empty());
    // Only four pieces are read back: the first, the second, one in the middle and the last.
    for (size_t n : {size_t{0}, size_t{1}, size_t{499}, size_t{999}})
        EXPECT_EQ(gamesIn(split->written[n]), 1U);

    const std::string united = (dir / "united.sgf").string();
    ASSERT_TRUE(uniteSgfFolder((dir / "p").string(), united).ok());
    EXPECT_EQ(splitSgfText(test::readFile(united)).games, splitSgfText(test::readFile(source)).games);
    // Reading the united file as a record checks that it parses as 1000 games, not only that it
    // splits.
    EXPECT_EQ(gamesIn(united), 1000U);
}

// Every stress record splits into whole games that hold all its bytes but
// the white space between games.
TEST(SplitSgfText, StressRecordsLoseNothing) {
    // No names are given, so only the corpus folder itself must exist.
    if (const std::string missing = test::missingCorpus(); !missing.empty()) GTEST_SKIP() << missing;
    for (const auto& entry : fs::directory_iterator(test::corpusDir())) {
        if (entry.path().extension() != ".sgf") continue;
        const std::string bytes = test::readFile(entry.path());
        const SgfPieces pieces = splitSgfText(bytes);
        EXPECT_TRUE(pieces.unclosedTail.empty()) << entry.path();
        EXPECT_FALSE(pieces.games.empty()) << entry.path();
        size_t at = 0;
        for (const std::string& game : pieces.games) {
            // Searching on from the end of the previous game checks that the games come in order
            // and do not overlap.
            const size_t found = bytes.find(game, at);
            ASSERT_NE(found, std::string::npos) << entry.path();
            // Only white space may lie between games, so no other byte is lost.
            EXPECT_EQ(bytes.find_first_not_of(" \t\r\n", at), found) << entry.path();
            at = found + game.size();
        }
        // After the last game, only white space may remain.
        EXPECT_EQ(bytes.find_first_not_of(" \t\r\n", at), std::string::npos) << entry.path();
    }
}

TEST(SplitSgfFile, RefusesToReplaceItsSourceAndReportsTheUnclosedTail) {
    const fs::path dir = test::scratchDir("split_guard");
    // The third game never closes; its text starts at byte 16, after two 8-byte games.
    ASSERT_TRUE(writeFileAtomically((dir / "g0.sgf").string(), "(;B[aa])(;W[bb])(;B[cc]").ok());
    // The target is the source's own folder, and the first piece would be named g0.sgf like the
    // source, so the call must fail before writing any piece.
    Result<SplitReport> same = splitSgfFile((dir / "g0.sgf").string(), dir.string(), "g");
    EXPECT_FALSE(same.ok());
    EXPECT_EQ(test::readFile(dir / "g0.sgf"), "(;B[aa])(;W[bb])(;B[cc]");
    EXPECT_FALSE(fs::exists(dir / "g1.sgf"));

    Result<SplitReport> other = splitSgfFile((dir / "g0.sgf").string(), (dir / "out").string(), "g");
    ASSERT_TRUE(other.ok()) << other.reason();
    EXPECT_EQ(other->written.size(), 2U);
    EXPECT_EQ(other->unclosedTail, "(;B[cc]");
    EXPECT_EQ(other->unclosedOffset, 16U);
    // The unclosed game is reported, not written as a third piece.
    EXPECT_FALSE(fs::exists(dir / "out" / "g2.sgf"));
}

TEST(SplitSgfFile, NoGameOrNoFileFailsWithoutWriting) {
    const fs::path dir = test::scratchDir("split_nothing");
    // A file holding only an unclosed game yields no game and counts as a failure.
    ASSERT_TRUE(writeFileAtomically((dir / "open.sgf").string(), "(;B[aa]").ok());
    EXPECT_FALSE(splitSgfFile((dir / "open.sgf").string(), (dir / "out").string(), "x").ok());
    EXPECT_FALSE(splitSgfFile((dir / "missing.sgf").string(), (dir / "out").string(), "x").ok());
    EXPECT_FALSE(fs::exists(dir / "out" / "x0.sgf"));
}

TEST(UniteSgfFolder, CancelLeavesTheTargetAsItWas) {
    const fs::path dir = test::scratchDir("unite_cancel");
    ASSERT_TRUE(writeFileAtomically((dir / "a.sgf").string(), "(;B[aa])").ok());
    ASSERT_TRUE(writeFileAtomically((dir / "b.SGF").string(), "(;B[bb])").ok());
    ASSERT_TRUE(writeFileAtomically((dir / "notes.txt").string(), "not a record").ok());
    // The folder named sub.sgf and the upper-case .SGF file show that only regular files are taken
    // and that the extension matches regardless of case.
    fs::create_directory(dir / "sub.sgf");
    const fs::path target = dir / "out" / "all.sgf";
    fs::create_directory(dir / "out");
    ASSERT_TRUE(writeFileAtomically(target.string(), "old").ok());
    Result<UniteReport> cancelled =
        uniteSgfFolder(dir.string(), target.string(), [](size_t, size_t) { return false; });
    ASSERT_TRUE(cancelled.ok());
    EXPECT_TRUE(cancelled->cancelled);
    EXPECT_EQ(test::readFile(target), "old");

    Result<UniteReport> done = uniteSgfFolder(dir.string(), target.string());
    ASSERT_TRUE(done.ok()) << done.reason();
    // Each game is followed by CRLF; notes.txt and the folder are left out.
    EXPECT_EQ(test::readFile(target), "(;B[aa])\r\n(;B[bb])\r\n");
    // A source folder that does not exist fails the call.
    EXPECT_FALSE(uniteSgfFolder((dir / "out" / "none").string(), target.string()).ok());
}

}  // namespace
}  // namespace vanto::tools
