#include <gtest/gtest.h>

#include "support/test_paths.h"

namespace vanto::test {
namespace {

// The SGF fixture through every target and back to SGF.
TEST(CliConvertFormats, EveryTargetReadsBack) {
    const auto dir = scratchDir("cli-convert-formats");
    const std::string source = dataFile("sgf/small.sgf").string();
    for (std::string to : {"vlo", "ngf", "sgf"}) {
        const std::string out = (dir / ("game." + to)).string();
        const auto r = runCli("convert " + source + " --to " + to + " -o " + out);
        ASSERT_EQ(r.exitCode, 0) << to << ": " << r.err;
        const auto detect = runCli("detect " + out);
        EXPECT_NE(detect.out.find(to == "vlo" ? "\"VLO\"" : to == "ngf" ? "\"NGF\"" : "\"SGF\""),
                  std::string::npos)
            << detect.out;
        const std::string back = (dir / ("back-" + to + ".sgf")).string();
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
