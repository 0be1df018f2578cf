#pragma once
// Where the tests find their input.

#include <filesystem>
#include <optional>
#include <string>

namespace vanto::test {

// A record of the shared stress corpus; nullopt when the corpus is absent
// (tests then skip).
std::optional<std::filesystem::path> corpusFile(const std::string& name);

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
