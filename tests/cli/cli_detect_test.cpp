#include <gtest/gtest.h>

#include <fstream>

#include "support/test_paths.h"

namespace vanto::test {
namespace {

std::string writeScratch(const std::string& name, const std::string& bytes) {
    auto path = scratchDir("cli_detect") / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

TEST(CliDetect, ReportsCodeAndName) {
    auto sgf = runCli("detect " + writeScratch("a.txt", "(;SZ[19];B[pd])"));
    EXPECT_EQ(sgf.exitCode, 0) << sgf.err;
    EXPECT_NE(sgf.out.find("\"code\": 10"), std::string::npos) << sgf.out;
    EXPECT_NE(sgf.out.find("\"format\": \"SGF\""), std::string::npos) << sgf.out;

    auto gl = runCli("detect " + writeScratch("b.bin", "GL" + std::string(40, '\0')));
    EXPECT_NE(gl.out.find("\"code\": 5"), std::string::npos) << gl.out;

    auto unknown = runCli("detect " + writeScratch("c.txt", "hello there, world"));
    EXPECT_EQ(unknown.exitCode, 0);
    EXPECT_NE(unknown.out.find("\"recognised\": false"), std::string::npos) << unknown.out;
}

TEST(CliDetect, MissingFileAndUsage) {
    EXPECT_EQ(runCli("detect /nonexistent/file.sgf").exitCode, 2);
    EXPECT_EQ(runCli("detect").exitCode, 1);
}

}  // namespace
}  // namespace vanto::test
