#pragma once
// vanto-cli's structured output for the CLI tests: runs the program and
// reads what it printed on standard output as one JSON document, so that
// a test compares fields and whole objects, not pieces of text.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "support/test_paths.h"

namespace vanto::test {

using Json = nlohmann::json;

// Runs vanto-cli with the arguments and returns its standard output parsed
// as JSON. When the command does not exit with 0, or its output is not
// exactly one JSON document, the current test fails with the command, the
// exit code and both streams, and the result is null.
Json cliJson(const std::string& arguments);

// A path as one shell argument.
std::string quoted(const std::filesystem::path& path);

}  // namespace vanto::test
