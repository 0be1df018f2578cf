/*
 * Runs vanto-cli for the tests and turns a non-zero exit or unparsable output into a recorded test
 * failure with a null result.
 */
#include "cli/cli_json.h"

#include <gtest/gtest.h>

namespace vanto::test {

Json cliJson(const std::string& arguments) {
    const CliResult r = runCli(arguments);
    if (r.exitCode != 0) {
        ADD_FAILURE() << "vanto-cli " << arguments << "\nexited with " << r.exitCode << "\nstderr: " << r.err
                      << "\nstdout: " << r.out;
        return nullptr;
    }
    // With allow_exceptions false, bad output returns a discarded value instead of throwing, so
    // the check below can report it with the command.
    Json json = Json::parse(r.out, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        ADD_FAILURE() << "vanto-cli " << arguments << "\nprinted no single JSON document:\n" << r.out;
        return nullptr;
    }
    return json;
}

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace vanto::test
