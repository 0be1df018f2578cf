// vanto-cli split, unite and batch-convert: the record tools round-trip a
// collection and list what they could not convert.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/cli_json.h"

namespace vanto::test {
namespace {

namespace fs = std::filesystem;

// Binary mode writes the bytes without newline translation. The temporary stream closes at the end
// of the statement, so the file is complete before runCli reads it.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(CliTools, SplitThenUniteGivesTheSameGames) {
    const fs::path dir = scratchDir("cli_tools_split");
    // The "(" inside the first game's C text and the variations of the second game must still
    // count as exactly two games.
    writeBytes(dir / "set.sgf", "(;GN[one]C[a ( in text];B[aa])\n(;GN[two];W[bb](;B[cc])(;B[dd]))\n");
    const Json split =
        cliJson("split " + quoted(dir / "set.sgf") + " -o " + quoted(dir / "parts") + " --prefix p");
    EXPECT_EQ(split["games"], 2);
    EXPECT_EQ(split["files"][0], (dir / "parts" / "p0.sgf").string());
    const Json united = cliJson("unite " + quoted(dir / "parts") + " -o " + quoted(dir / "back.sgf"));
    EXPECT_EQ(united["united"].size(), 2U);
    // The united file keeps each game's text byte for byte, but ends every game with CR LF where
    // the source used LF.
    EXPECT_EQ(readFile(dir / "back.sgf"),
              "(;GN[one]C[a ( in text];B[aa])\r\n(;GN[two];W[bb](;B[cc])(;B[dd]))\r\n");
    // cliJson already fails the test when tree cannot read the united file, so a non-null result
    // is enough here.
    const Json tree = cliJson("tree " + quoted(dir / "back.sgf"));
    EXPECT_FALSE(tree.is_null());
}

TEST(CliTools, SplitReportsAnUnclosedGameAndFailsOnNone) {
    const fs::path dir = scratchDir("cli_tools_unclosed");
    // The second game never closes. split still writes the first one as cut0.sgf, named after the
    // source stem, then exits 2 and names the problem.
    writeBytes(dir / "cut.sgf", "(;B[aa])(;W[bb]");
    const CliResult cut = runCli("split " + quoted(dir / "cut.sgf") + " -o " + quoted(dir / "out"));
    EXPECT_EQ(cut.exitCode, 2);
    EXPECT_NE(cut.err.find("closes no game"), std::string::npos) << cut.err;
    EXPECT_TRUE(fs::exists(dir / "out" / "cut0.sgf"));
    const CliResult none = runCli("split " + quoted(dir / "missing.sgf") + " -o " + quoted(dir / "out"));
    EXPECT_EQ(none.exitCode, 2);
    // Leaving out -o is a usage error, exit 1, not a file error.
    EXPECT_EQ(runCli("split " + quoted(dir / "cut.sgf")).exitCode, 1);
}

TEST(CliTools, BatchConvertListsConvertedAndSkipped) {
    const fs::path dir = scratchDir("cli_tools_batch");
    fs::create_directories(dir / "in" / "folder");
    writeBytes(dir / "in" / "a.sgf", "(;GM[1]PB[A];B[aa])");
    writeBytes(dir / "in" / "a.go", "(;GM[1]PB[B];B[bb])");
    writeBytes(dir / "in" / "bad.txt", "no record in here whatsoever");
    const Json report =
        cliJson("batch-convert " + quoted(dir / "in") + " --to ngf -o " + quoted(dir / "out"));
    // a.sgf and a.go share the stem a, so the second output becomes "a (2).ngf". The text file
    // with no record and the folder are skipped, each with a reason, in the order checked below.
    ASSERT_EQ(report["converted"].size(), 2U);
    EXPECT_EQ(report["converted"][0]["output"], (dir / "out" / "a.ngf").string());
    EXPECT_EQ(report["converted"][1]["output"], (dir / "out" / "a (2).ngf").string());
    ASSERT_EQ(report["skipped"].size(), 2U);
    EXPECT_EQ(report["skipped"][0]["source"], (dir / "in" / "bad.txt").string());
    EXPECT_EQ(report["skipped"][1]["reason"], "it is a folder");
    EXPECT_EQ(runCli("batch-convert " + quoted(dir / "in") + " --to gif -o " + quoted(dir / "x")).exitCode,
              1);
}

}  // namespace
}  // namespace vanto::test
