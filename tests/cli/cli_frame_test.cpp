/*
 * Checks the frame: the exact version line, a help text that names exit codes, and exit 1 for an
 * empty or unknown command.
 */
#include <gtest/gtest.h>

#include "support/test_paths.h"

namespace vanto::test {
namespace {

TEST(CliFrame, VersionAndHelp) {
    auto version = runCli("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "vanto-cli 8.74\n");

    auto help = runCli("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Exit codes"), std::string::npos);
}

TEST(CliFrame, UsageErrorsExitWithOne) {
    EXPECT_EQ(runCli("").exitCode, 1);
    auto unknown = runCli("no-such-command");
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.err.find("unknown command"), std::string::npos);
}

}  // namespace
}  // namespace vanto::test
