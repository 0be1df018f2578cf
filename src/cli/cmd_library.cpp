// vanto-cli library [--data DIR] SUBCOMMAND ...: dispatches to the library
// subcommands (cmd_library_*.cpp).
#include <charconv>
#include <iostream>

#include "app/data_folders.h"
#include "cli/library_commands.h"

namespace vanto::cli {

// Function-local static, built on first call, so it exists whenever a subcommand is first added
// during static initialisation.
std::vector<LibrarySubcommand>& libraryCommandTable() {
    static std::vector<LibrarySubcommand> table;
    return table;
}

// Unlike usageError, the message is always printed, even when empty.
int libraryUsage(const LibrarySubcommand& command, const std::string& message) {
    printError(message);
    std::cerr << "usage: vanto-cli library " << command.synopsis << "\n";
    return kUsage;
}

// Parses the whole text as an int32_t: "12" gives 12, while "12x", "", " 12" and out-of-range
// values give nullopt.
std::optional<int32_t> parseId(const std::string& text) {
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Sets exitCode only on failure, and returns nullopt then; the caller returns exitCode in that
// case.
std::optional<int32_t> oneRecordId(const LibrarySubcommand& command, CliArgs& args, int& exitCode) {
    const std::vector<std::string> rest = args.positionals();
    if (!args.error().empty() || rest.size() != 1) {
        exitCode = libraryUsage(command, args.error().empty() ? "one ID expected" : args.error());
        return std::nullopt;
    }
    std::optional<int32_t> id = parseId(rest[0]);
    if (!id) exitCode = libraryUsage(command, "ID must be a number: " + rest[0]);
    return id;
}

int badInput(const std::string& reason) {
    printError(reason);
    return kBadInput;
}

// Declared ahead so runLibrary in the anonymous namespace can call it; it is defined at namespace
// scope below.
int runLibraryArguments(std::vector<std::string> args);

namespace {

int runLibrary(CliArgs& args) { return runLibraryArguments(args.takeAll()); }

// Lists the subcommands in registration order; the same text serves as the "details" of "library
// --help".
std::string subcommandLines() {
    std::string text = "subcommands:\n";
    for (const auto& c : libraryCommandTable()) text += "  library " + c.synopsis + "\n";
    return text;
}

CliCommand libraryCommand() {
    return {"library", "library [--data DIR] SUBCOMMAND ...",
            "the game and teaching libraries: init, import, list, show, export, delete, dir, backup, load, "
            "compact, update, check (JSON)",
            runLibrary, subcommandLines};
}

const CliRegistrar kRegistrar{libraryCommand()};

}  // namespace

// "--data DIR" is recognised only as the very first argument; otherwise dataFolder() is used. The
// library files are derived from that folder before dispatch.
int runLibraryArguments(std::vector<std::string> args) {
    LibraryContext context;
    context.dataDir = dataFolder();
    if (!args.empty() && args.front() == "--data") {
        if (args.size() < 2) {
            printError("--data needs a folder");
            return kUsage;
        }
        context.dataDir = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    context.files = library::LibraryFiles::inDataDir(context.dataDir);
    // With no subcommand the help is printed and the exit is kUsage; an explicit "--help" exits
    // kDone.
    if (args.empty() || args.front() == "--help") {
        std::cout << "usage: vanto-cli library [--data DIR] SUBCOMMAND ...\n" << subcommandLines();
        return args.empty() ? kUsage : kDone;
    }
    for (const auto& command : libraryCommandTable()) {
        if (command.name != args.front()) continue;
        CliArgs rest(std::vector<std::string>(args.begin() + 1, args.end()));
        // "--help" anywhere among the subcommand's arguments is handled before the subcommand
        // runs.
        if (rest.takeFlag("--help")) {
            std::cout << "usage: vanto-cli library " << command.synopsis << "\n";
            return kDone;
        }
        // The first entry with a matching name runs; later duplicates are never reached.
        return command.run(context, rest);
    }
    printError("unknown library subcommand '" + args.front() + "' (see vanto-cli library --help)");
    return kUsage;
}

}  // namespace vanto::cli
