#pragma once
// The subcommand framework of vanto-cli: each subcommand registers itself
// from its own file with a CliRegistrar, and main() dispatches by name.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace vanto::cli {

enum ExitCode : int {
    kDone = 0,       // the command did its work
    kUsage = 1,      // wrong arguments
    kBadInput = 2,   // unreadable or bad input
};

// The arguments after the subcommand's name. Commands take their options out
// one by one; whatever remains must be positional.
class CliArgs {
public:
    explicit CliArgs(std::vector<std::string> args) : args_(std::move(args)) {}

    // True when the flag was present (all occurrences are removed).
    bool takeFlag(const std::string& name);
    // The value after the option; nullopt when absent. Sets error() when the
    // option is present without a value.
    std::optional<std::string> takeValue(const std::string& name);
    // Every value of an option that may repeat; "--dead a --dead b" and
    // "--dead a b" both give {a, b}: an occurrence takes every argument up to
    // the next option, so such options go after the positional arguments.
    std::vector<std::string> takeValues(const std::string& name);

    // What is left once the options are taken; sets error() for a leftover
    // option (anything that starts with "-" and is longer than "-").
    std::vector<std::string> positionals();

    const std::string& error() const { return error_; }
    // Every argument left, as given (for commands with their own subcommands).
    std::vector<std::string> takeAll() { return std::move(args_); }

private:
    std::vector<std::string> args_;
    std::string error_;
};

struct CliCommand {
    std::string name;
    std::string synopsis;   // e.g. "tree FILE"
    std::string summary;    // one line for --help
    std::function<int(CliArgs&)> run;
    // More lines for "COMMAND --help" (the subcommands of a command); may be empty.
    std::function<std::string()> details = {};
};

std::vector<CliCommand>& commandTable();

struct CliRegistrar {
    explicit CliRegistrar(CliCommand command) { commandTable().push_back(std::move(command)); }
};

// Messages go to stderr; results to stdout.
void printError(const std::string& message);
// Prints "usage: vanto-cli SYNOPSIS" to stderr and returns kUsage.
int usageError(const CliCommand& command, const std::string& message);

// Reads a whole regular file; fails with the reason when it cannot be read
// (a folder, a device, a pipe, a file over the size limit are refused).
Result<std::string> readFileBytes(const std::string& path);

// Writes an output file through the atomic writer, or to standard output
// when the path is "-".
Status writeOutput(const std::string& path, std::string_view bytes);

}  // namespace vanto::cli
