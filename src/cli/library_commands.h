#pragma once
// vanto-cli library: the subcommands over the game and teaching libraries
// of the data folder in use ($VANTO_DATA_DIR, or --data DIR before the
// subcommand). Each subcommand lives in one of the cmd_library_*.cpp files
// and registers itself in libraryCommandTable().

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "library/library_files.h"

namespace vanto::cli {

struct LibraryContext {
    std::filesystem::path dataDir;
    library::LibraryFiles files;
};

struct LibrarySubcommand {
    std::string name;
    std::string synopsis;  // after "library "
    std::function<int(const LibraryContext&, CliArgs&)> run;
};

std::vector<LibrarySubcommand>& libraryCommandTable();

struct LibraryRegistrar {
    explicit LibraryRegistrar(LibrarySubcommand command) {
        libraryCommandTable().push_back(std::move(command));
    }
};

// Prints "usage: vanto-cli library SYNOPSIS" and the message; returns kUsage.
int libraryUsage(const LibrarySubcommand& command, const std::string& message);
// A record or item id; nullopt (and a usage message) for anything else.
std::optional<int32_t> parseId(const std::string& text);
// The record id given as the only positional argument; nullopt (with
// exitCode set by the usage message) otherwise.
std::optional<int32_t> oneRecordId(const LibrarySubcommand& command, CliArgs& args, int& exitCode);
// A failure of the core: the reason on stderr, kBadInput.
int badInput(const std::string& reason);

}  // namespace vanto::cli
