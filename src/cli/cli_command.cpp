/*
 * Implements the argument-taking helpers of CliArgs, the shared command table that CliRegistrar
 * fills, and the output helpers the subcommands share. A command first removes its options with
 * takeFlag, takeValue and takeValues, and then calls positionals(), which reports the first
 * leftover option through error(). Every failure assigns error_, so a later failure replaces the
 * text of an earlier one. Results go either to a file through the atomic writer or to stdout when
 * the path is "-", and messages go to stderr with the "vanto-cli: " prefix.
 */
#include "cli/cli_command.h"

#include <iostream>

#include "base/atomic_file.h"
#include "base/file_reader.h"

namespace vanto::cli {

namespace {
// A lone "-" is not an option, so it can pass as a value or positional (the stdout path of
// writeOutput); "-o" and "--to" are options.
bool looksLikeOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }
}  // namespace

// erase returns the following iterator, so the loop advances only when nothing was erased; e.g.
// {"--teach","x","--teach"} leaves {"x"} and returns true.
bool CliArgs::takeFlag(const std::string& name) {
    bool found = false;
    for (auto it = args_.begin(); it != args_.end();) {
        if (*it == name) {
            found = true;
            it = args_.erase(it);
        } else {
            ++it;
        }
    }
    return found;
}

// Only the first occurrence is taken, in either the "name value" or the "name=value" form; a
// second "--item 4" stays behind, and positionals() then reports it as an unknown option.
std::optional<std::string> CliArgs::takeValue(const std::string& name) {
    for (auto it = args_.begin(); it != args_.end(); ++it) {
        if (*it == name) {
            auto next = it + 1;
            // When the option is the last argument it is still erased, so positionals() does not
            // report it again as unknown; only error_ records the problem.
            if (next == args_.end()) {
                error_ = "option " + name + " needs a value";
                args_.erase(it);
                return std::nullopt;
            }
            std::string value = *next;
            // The option and its value are erased together as the range [it, next].
            args_.erase(it, next + 1);
            return value;
        }
        // The prefix test gives "vlo" for "--to=vlo"; "--to=" gives an empty value that still
        // counts as present.
        const std::string prefix = name + "=";
        if (it->rfind(prefix, 0) == 0) {
            std::string value = it->substr(prefix.size());
            args_.erase(it);
            return value;
        }
    }
    return std::nullopt;
}

std::vector<std::string> CliArgs::takeValues(const std::string& name) {
    std::vector<std::string> values;
    for (auto it = args_.begin(); it != args_.end();) {
        if (*it != name) {
            ++it;
            continue;
        }
        it = args_.erase(it);
        bool any = false;
        // Values are taken up to the next option-like argument, so "--dead a b c" takes all three;
        // a positional placed after them would be taken as well.
        while (it != args_.end() && !looksLikeOption(*it)) {
            values.push_back(*it);
            it = args_.erase(it);
            any = true;
        }
        // A bare occurrence sets the error, but the loop goes on, so later occurrences still
        // contribute values.
        if (!any) error_ = "option " + name + " needs a value";
    }
    return values;
}

// Only the first leftover option is named; args_ is returned by copy and left in place.
std::vector<std::string> CliArgs::positionals() {
    for (const auto& arg : args_) {
        if (looksLikeOption(arg)) {
            error_ = "unknown option " + arg;
            break;
        }
    }
    return args_;
}

// Function-local static, built on first call, so registrars constructed during static
// initialisation in other files find it ready whatever the file order.
std::vector<CliCommand>& commandTable() {
    static std::vector<CliCommand> table;
    return table;
}

void printError(const std::string& message) { std::cerr << "vanto-cli: " << message << "\n"; }

// An empty message prints only the usage line.
int usageError(const CliCommand& command, const std::string& message) {
    if (!message.empty()) printError(message);
    std::cerr << "usage: vanto-cli " << command.synopsis << "\n";
    return kUsage;
}

Result<std::string> readFileBytes(const std::string& path) { return readRegularFile(path); }

// The stream is flushed before its state is tested, so a failed write to stdout is reported here
// rather than lost.
Status writeOutput(const std::string& path, std::string_view bytes) {
    if (path != "-") return writeFileAtomically(path, bytes);
    std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::cout.flush();
    if (!std::cout) return fail("cannot write to standard output");
    return {};
}

}  // namespace vanto::cli
