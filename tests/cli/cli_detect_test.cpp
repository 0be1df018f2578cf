/*
 * Checks the detect command's JSON report for SGF text, GL binary and plain text. A missing file
 * must exit with 2, and a call without a file with 1.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "cli/cli_json.h"

namespace vanto::test {
namespace {

std::string writeScratch(const std::string& name, const std::string& bytes) {
    auto path = scratchDir("cli_detect") / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

TEST(CliDetect, ReportsCodeAndName) {
    struct Case {
        const char* file;
        std::string bytes;
        int code;
        const char* format;
        bool recognised;
    };
    const Case cases[] = {
        {"a.txt", "(;SZ[19];B[pd])", 10, "SGF", true},
        {"b.bin", "GL" + std::string(40, '\0'), 5, "GL binary", true},
        {"c.txt", "hello there, world", 21, "unrecognised", false},
    };
    for (const Case& c : cases) {
        const std::string path = writeScratch(c.file, c.bytes);
        const Json expected = {
            {"file", path}, {"code", c.code}, {"format", c.format}, {"recognised", c.recognised}};
        // The whole object is compared, so an extra or missing field in the report fails the case,
        // and the file field must echo the path as given.
        EXPECT_EQ(cliJson("detect " + path), expected) << c.file;
    }
}

TEST(CliDetect, MissingFileAndUsage) {
    EXPECT_EQ(runCli("detect /nonexistent/file.sgf").exitCode, 2);
    EXPECT_EQ(runCli("detect").exitCode, 1);
}

}  // namespace
}  // namespace vanto::test
