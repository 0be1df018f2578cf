/*
 * Checks the convert command end to end. The small SGF fixture is written as VLO, NGF and SGF.
 * Each output must be named by detect under the expected format and marked recognised, and must
 * then convert back to SGF. An unknown --to value must exit with 1 and name the option.
 */
#include <gtest/gtest.h>

#include "cli/cli_json.h"

namespace vanto::test {
namespace {

// The SGF fixture through every target and back to SGF.
TEST(CliConvertFormats, EveryTargetReadsBack) {
    const auto dir = scratchDir("cli-convert-formats");
    const std::string source = dataFile("sgf/small.sgf").string();
    struct Target {
        std::string to;
        const char* format;   // what detect names the written file
    };
    for (const Target& t : {Target{"vlo", "VLO"}, Target{"ngf", "NGF"}, Target{"sgf", "SGF"}}) {
        const std::string& to = t.to;
        const std::string out = (dir / ("game." + to)).string();
        const auto r = runCli("convert " + source + " --to " + to + " -o " + out);
        ASSERT_EQ(r.exitCode, 0) << to << ": " << r.err;
        const Json detect = cliJson("detect " + out);
        EXPECT_EQ(detect.at("format"), t.format);
        EXPECT_EQ(detect.at("recognised"), true) << to;
        const std::string back = (dir / ("back-" + to + ".sgf")).string();
        // No --to here, so the .sgf output name alone picks the format, and the ";B[" of a black
        // move node shows SGF text came back.
        EXPECT_EQ(runCli("convert " + out + " -o " + back).exitCode, 0) << to;
        EXPECT_NE(readFile(back).find(";B["), std::string::npos) << to;
    }
}

TEST(CliConvertFormats, UnknownTargetIsAUsageError) {
    const auto dir = scratchDir("cli-convert-formats-bad");
    const auto r = runCli("convert " + dataFile("sgf/small.sgf").string() + " --to gif -o " +
                          (dir / "x.gif").string());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("--to"), std::string::npos);
}

}  // namespace
}  // namespace vanto::test
