/*
 * Checks vanto-cli render from the outside. Malformed options end with exit 1 and the usage line.
 * An unreadable record or an unwritable output ends with exit 2. A good record drawn at a chosen
 * move gives a PNG whose header holds the requested width and height, and the JSON summary reports
 * the same size, the move and the board size.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "cli/cli_json.h"

namespace vanto::test {
namespace {

// Width and height from a PNG's header; {0, 0} when it is not a PNG.
[[maybe_unused]] std::pair<int, int> pngSize(const std::string& bytes) {
    // At least 24 bytes and the eight-byte PNG signature, so both size fields are present.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    auto be32 = [&](size_t at) {
        int v = 0;
        for (size_t i = 0; i < 4; ++i) v = v * 256 + static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    // Width and height sit big-endian at offsets 16 and 20 of the IHDR chunk.
    return {be32(16), be32(20)};
}

TEST(CliRender, UsageErrors) {
    const auto dir = scratchDir("cli-render-usage");
    const std::string out = (dir / "out.png").string();
    struct Case { std::string args; const char* why; };
    const Case cases[] = {
        {"render", "no file"},
        {"render game.sgf", "no output"},
        {"render game.sgf -o " + out + " --size 10x10", "size too small"},
        {"render game.sgf -o " + out + " --size wide", "size malformed"},
        {"render game.sgf -o " + out + " --style 3", "unknown style"},
        {"render game.sgf -o " + out + " --board 0", "no such board pattern"},
        {"render game.sgf -o " + out + " --frobnicate", "unknown option"},
    };
    // Each case must exit with 1 and print the render usage line.
    for (const auto& c : cases) {
        const auto result = runCli(c.args);
        EXPECT_EQ(result.exitCode, 1) << c.why;
        EXPECT_NE(result.err.find("usage: vanto-cli render"), std::string::npos) << c.why;
    }
}

TEST(CliRender, UnreadableRecordExitsWithTwo) {
    const auto dir = scratchDir("cli-render-unreadable");
    const auto result = runCli("render " + (dir / "missing.sgf").string() + " -o " + (dir / "out.png").string());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_FALSE(result.err.empty());
    // No output file is left behind when the record cannot be read.
    EXPECT_FALSE(std::ifstream(dir / "out.png").good());
}

#if __has_include("record/game_record.h")
TEST(CliRender, DrawsTheBoardAtAMove) {
    const auto dir = scratchDir("cli-render-game");
    const auto sgf = dir / "game.sgf";
    std::ofstream(sgf) << "(;GM[1]SZ[9];B[cc];W[gg];B[cg]LB[ee:A]TR[cc];W[gc])";
    const auto png = dir / "out.png";
    const Json expected = {{"output", png.string()}, {"width", 320},   {"height", 300},
                           {"item", "0/2"},          {"moveNumber", 3}, {"boardSize", 9}};
    EXPECT_EQ(cliJson("render " + sgf.string() + " --move 3 --size 320x300 --coordinates -o " + png.string()),
              expected);
    // The PNG header must carry the requested 320x300, matching the summary.
    EXPECT_EQ(pngSize(readFile(png)), (std::pair<int, int>{320, 300}));

    // A missing output directory ends with exit 2.
    const auto unwritable = runCli("render " + sgf.string() + " -o " + (dir / "no/such/dir/out.png").string());
    EXPECT_EQ(unwritable.exitCode, 2);
}
#endif

}  // namespace
}  // namespace vanto::test
