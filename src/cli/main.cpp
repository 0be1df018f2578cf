// vanto-cli: the headless front end over Vanto's core.
#include <algorithm>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/cli_command.h"

namespace {

// Lists every command in commandTable, sorted by name, each with its synopsis and summary.
void printHelp() {
    using vanto::cli::commandTable;
    std::cout << "vanto-cli " << VANTO_VERSION
              << ": read, convert, replay, score and render Go records\n\n"
                 "usage: vanto-cli [--version | --help] COMMAND [ARGS...]\n\n"
                 "commands:\n";
    // auto deduces a value, so the sort below reorders a copy and leaves the table itself
    // untouched.
    auto commands = commandTable();
    std::sort(commands.begin(), commands.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const auto& c : commands) {
        std::string synopsis = c.synopsis;
        // Pads short synopses to 40 columns so the summaries line up; a longer synopsis is kept
        // whole and pushes its summary to the right.
        if (synopsis.size() < 40) synopsis.resize(40, ' ');
        std::cout << "  " << synopsis << " " << c.summary << "\n";
    }
    std::cout << "\nExit codes: 0 done, 1 usage error, 2 unreadable or bad input.\n"
                 "Results go to standard output (JSON where structured), messages to standard error.\n";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vanto::cli;
    // argv[0] is dropped, so args holds only what the user typed.
    std::vector<std::string> args(argv + 1, argv + argc);
    // Without arguments the help is printed but the exit is a usage error, unlike an explicit
    // --help, which ends with kDone.
    if (args.empty()) {
        printHelp();
        return kUsage;
    }
    const std::string& first = args.front();
    if (first == "--version" || first == "-V") {
        std::cout << "vanto-cli " << VANTO_VERSION << "\n";
        return kDone;
    }
    if (first == "--help" || first == "-h" || first == "help") {
        printHelp();
        return kDone;
    }
    // The first command whose name equals the first argument runs; the loop never looks at any
    // other command.
    for (const auto& command : commandTable()) {
        if (command.name != first) continue;
        CliArgs rest(std::vector<std::string>(args.begin() + 1, args.end()));
        // A --help among the command's arguments prints its usage and details without running the
        // command.
        if (rest.takeFlag("--help")) {
            std::cout << "usage: vanto-cli " << command.synopsis << "\n" << command.summary << "\n";
            if (command.details) std::cout << command.details();
            return kDone;
        }
        // Running out of memory on a huge input ends in a message, never an abort.
        try {
            return command.run(rest);
        } catch (const std::bad_alloc&) {
            printError(first + ": not enough memory for this input");
        } catch (const std::length_error&) {
            printError(first + ": the input is too large");
        }
        // Either memory failure ends with the bad-input code; any other exception leaves main
        // unhandled.
        return kBadInput;
    }
    // Reached only when no command name matched.
    printError("unknown command '" + first + "' (see vanto-cli --help)");
    return kUsage;
}
