// vanto-cli library init | backup | load | compact | update | check: the
// first-run copy and the upkeep of the library files.
#include <iostream>

#include "app/data_folders.h"
#include "app/library_seed.h"
#include "cli/json_writer.h"
#include "cli/library_commands.h"
#include "library/library_maintenance.h"

namespace vanto::cli {
namespace {

using library::LibraryKind;

// --teach selects the teach library, otherwise the game library; each command takes it first so
// positionals() does not reject it.
LibraryKind kindOf(CliArgs& args) {
    return args.takeFlag("--teach") ? LibraryKind::Teach : LibraryKind::Game;
}

// The positional arguments when there are exactly `count`.
std::optional<std::vector<std::string>> exactly(const LibrarySubcommand& command, CliArgs& args, size_t count,
                                                int& exitCode) {
    // The shared check for fixed-arity subcommands: a leftover option is reported before a wrong
    // count, and on failure exitCode is set and nullopt returned.
    std::vector<std::string> rest = args.positionals();
    if (!args.error().empty() || rest.size() != count) {
        exitCode = libraryUsage(command, args.error().empty() ? "wrong number of arguments" : args.error());
        return std::nullopt;
    }
    return rest;
}

// Prints {"done": what}, adding "detail" only when it is not empty.
void printDone(const char* what, const std::string& detail = {}) {
    JsonWriter json;
    json.beginObject().field("done", what);
    if (!detail.empty()) json.field("detail", detail);
    json.endObject();
    std::cout << json.str() << "\n";
}

// Declared ahead so each run function can pass its own descriptor to exactly and libraryUsage.
const LibrarySubcommand& initCommand();
const LibrarySubcommand& backupCommand();
const LibrarySubcommand& loadCommand();
const LibrarySubcommand& compactCommand();
const LibrarySubcommand& updateCommand();
const LibrarySubcommand& checkCommand();

int runInit(const LibraryContext& context, CliArgs& args) {
    int exitCode = kDone;
    if (!exactly(initCommand(), args, 0, exitCode)) return exitCode;
    // After the copy, all three library files must exist as regular files even when nothing was
    // copied, so a failed seed is reported as bad input.
    const bool copied = prepareLibraryFiles(resourceFolder(), context.dataDir);
    std::error_code ec;
    for (const auto& path : {context.files.gameIndex(), context.files.gameData(), context.files.teach()}) {
        if (!std::filesystem::is_regular_file(path, ec)) {
            return badInput(path.string() + " is missing: the seed libraries were not found in " +
                            resourceFolder().string());
        }
    }
    JsonWriter json;
    json.beginObject().field("copied", copied).field("folder", context.files.folder.string()).endObject();
    std::cout << json.str() << "\n";
    return kDone;
}

int runBackup(const LibraryContext& context, CliArgs& args) {
    const LibraryKind kind = kindOf(args);
    int exitCode = kDone;
    auto rest = exactly(backupCommand(), args, 1, exitCode);
    if (!rest) return exitCode;
    // The folder is passed on as given and echoed in the done message.
    if (Status s = library::backupLibrary(context.files, kind, rest->at(0)); !s) return badInput(s.reason());
    printDone("backup", rest->at(0));
    return kDone;
}

int runLoad(const LibraryContext& context, CliArgs& args) {
    const LibraryKind kind = kindOf(args);
    int exitCode = kDone;
    auto rest = exactly(loadCommand(), args, 1, exitCode);
    if (!rest) return exitCode;
    // load takes a folder and appends the fixed file name for the kind; e.g. "old" with --teach
    // gives "old/GoTeach.dat".
    const std::filesystem::path file =
        std::filesystem::path(rest->at(0)) / (kind == LibraryKind::Game ? "GoDb.dat" : "GoTeach.dat");
    if (Status s = library::loadLibrary(context.files, kind, file); !s) return badInput(s.reason());
    printDone("load", file.string());
    return kDone;
}

int runCompact(const LibraryContext& context, CliArgs& args) {
    const LibraryKind kind = kindOf(args);
    int exitCode = kDone;
    if (!exactly(compactCommand(), args, 0, exitCode)) return exitCode;
    // Compaction also gets the resource folder; its failure reason is prefixed with "Failed: ".
    if (Status s = library::compactLibrary(context.files, kind, resourceFolder()); !s) {
        return badInput("Failed: " + s.reason());
    }
    printDone("compact", library::libraryName(kind));
    return kDone;
}

// update takes no --teach; a single run reports teach additions and game imports together.
int runUpdate(const LibraryContext& context, CliArgs& args) {
    int exitCode = kDone;
    auto rest = exactly(updateCommand(), args, 1, exitCode);
    if (!rest) return exitCode;
    Result<library::UpdateReport> report = library::updateLibrary(context.files, rest->at(0));
    if (!report) return badInput(report.reason());
    JsonWriter json;
    json.beginObject()
        .field("teachAdded", static_cast<long long>(report->teachAdded))
        .field("teachKnown", static_cast<long long>(report->teachKnown))
        .field("imported", static_cast<long long>(report->games.ids.size()))
        .field("skipped", static_cast<long long>(report->games.skipped))
        .key("ids")
        .beginArray();
    for (int32_t id : report->games.ids) json.value(id);
    json.endArray().endObject();
    std::cout << json.str() << "\n";
    return kDone;
}

int runCheck(const LibraryContext& context, CliArgs& args) {
    int exitCode = kDone;
    if (!exactly(checkCommand(), args, 0, exitCode)) return exitCode;
    Result<library::CheckReport> report = library::checkLibraries(context.files);
    if (!report) return badInput(report.reason());
    JsonWriter json;
    json.beginObject()
        .field("ok", report->ok())
        .field("gameRecords", static_cast<long long>(report->gameRecords))
        .field("gameData", static_cast<long long>(report->gameData))
        .field("teachRecords", static_cast<long long>(report->teachRecords))
        .key("problems")
        .beginArray();
    for (const auto& problem : report->problems) json.value(problem);
    json.endArray().endObject();
    std::cout << json.str() << "\n";
    // The JSON report is printed even when there are problems; the run then adds a stderr message
    // and exits kBadInput.
    if (!report->ok()) {
        printError("the libraries have problems");
        return kBadInput;
    }
    return kDone;
}

// Function-local statics give each descriptor one address, shared by the run functions and the
// registrars below.
const LibrarySubcommand& initCommand() {
    static const LibrarySubcommand c{"init", "init", runInit};
    return c;
}
const LibrarySubcommand& backupCommand() {
    static const LibrarySubcommand c{"backup", "backup DIR [--teach]", runBackup};
    return c;
}
const LibrarySubcommand& loadCommand() {
    static const LibrarySubcommand c{"load", "load DIR [--teach]", runLoad};
    return c;
}
const LibrarySubcommand& compactCommand() {
    static const LibrarySubcommand c{"compact", "compact [--teach]", runCompact};
    return c;
}
const LibrarySubcommand& updateCommand() {
    static const LibrarySubcommand c{"update", "update FILE", runUpdate};
    return c;
}
const LibrarySubcommand& checkCommand() {
    static const LibrarySubcommand c{"check", "check", runCheck};
    return c;
}

// The registrations run during static initialisation and copy the descriptors into the library
// command table.
const LibraryRegistrar kInit{initCommand()};
const LibraryRegistrar kBackup{backupCommand()};
const LibraryRegistrar kLoad{loadCommand()};
const LibraryRegistrar kCompact{compactCommand()};
const LibraryRegistrar kUpdate{updateCommand()};
const LibraryRegistrar kCheck{checkCommand()};

}  // namespace
}  // namespace vanto::cli
