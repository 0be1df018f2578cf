#pragma once
// Where the tests find their input.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vanto::test {

// The folder of the shared stress corpus, there or not.
std::filesystem::path corpusDir();

// A record of the shared stress corpus; nullopt when it is absent (the test
// then skips with missingCorpus's message).
std::optional<std::filesystem::path> corpusFile(const std::string& name);

// Why a corpus test cannot run: "" when the corpus folder and every named
// record are there, otherwise a message naming the missing paths, for
// GTEST_SKIP.
std::string missingCorpus(const std::vector<std::string>& names = {});

// A fixture of tests/data.
std::filesystem::path dataFile(const std::string& name);

std::string readFile(const std::filesystem::path& path);

// A fresh empty folder for one test.
std::filesystem::path scratchDir(const std::string& name);

// Runs vanto-cli with the arguments; returns the exit code and what it printed.
struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};
CliResult runCli(const std::string& arguments);

}  // namespace vanto::test
