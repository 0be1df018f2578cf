// vanto-cli library list | show | export | delete | dir: the rows, the
// record bytes and the directory of a library.
#include <iostream>

#include "cli/json_writer.h"
#include "cli/library_commands.h"
#include "library/library_records.h"

namespace vanto::cli {
namespace {

using library::LibraryKind;

// Consumes the --teach flag and picks the library from it; without the flag every command here
// works on the game library. Each run function calls this first, so the flag is gone before
// positionals and errors are checked.
LibraryKind kindOf(CliArgs& args) {
    return args.takeFlag("--teach") ? LibraryKind::Teach : LibraryKind::Game;
}

// Writes one game row as a one-line JSON object under the row's own member names. bCom and bDel
// are compared with zero, so any nonzero byte reads as true.
void writeGameRow(JsonWriter& json, const library::SgfLibRow& row) {
    json.beginObject()
        .field("nId", row.nId)
        .field("chEvent", row.chEvent)
        .field("chDate", row.chDate)
        .field("chPlace", row.chPlace)
        .field("chBlack", row.chBlack)
        .field("chWhite", row.chWhite)
        .field("chRecult", row.chRecult)
        .field("nIndex", row.nIndex)
        .field("nClass", row.nClass)
        .field("bCom", row.bCom != 0)
        .field("bDel", row.bDel != 0)
        .field("nSize", row.nSize)
        .endObject();
}

// Writes one teaching row the same way; Readed and BookMark become true for any nonzero value.
void writeTeachRow(JsonWriter& json, const library::TeachRow& row) {
    json.beginObject()
        .field("nId", row.nId)
        .field("nClassId", row.nClassId)
        .field("Readed", row.Readed != 0)
        .field("BookMark", row.BookMark != 0)
        .field("nIndex", row.nIndex)
        .field("chTitle", row.chTitle)
        .field("chRemark", row.chRemark)
        .field("nDataLength", row.nDataLength)
        .endObject();
}

// Declared ahead so runList can hand its usage to libraryUsage before the definition below.
const LibrarySubcommand& listCommand();

int runList(const LibraryContext& context, CliArgs& args) {
    const LibraryKind kind = kindOf(args);
    library::GameRowFilter filter;
    // A --item text that parseId cannot read leaves filter.item empty and is rejected, so a bad
    // number never turns into "no item filter".
    if (auto item = args.takeValue("--item")) {
        filter.item = parseId(*item);
        if (!filter.item) return libraryUsage(listCommand(), "--item needs a number");
    }
    // Each text option is paired with the filter string it fills; an option that is not given
    // leaves its string empty.
    const std::pair<const char*, std::string*> texts[] = {
        {"--player", &filter.player}, {"--black", &filter.black}, {"--white", &filter.white},
        {"--event", &filter.event},   {"--date", &filter.date},   {"--place", &filter.place}};
    for (const auto& [option, target] : texts) {
        if (auto value = args.takeValue(option)) *target = *value;
    }
    // Checked only after every option has been taken, so any word left over is a stray positional.
    // A specific parse error from CliArgs is shown in place of the generic message.
    if (!args.positionals().empty() || !args.error().empty()) {
        return libraryUsage(listCommand(), args.error().empty() ? "no argument expected" : args.error());
    }
    const bool textFilter = !filter.player.empty() || !filter.black.empty() || !filter.white.empty() ||
                            !filter.event.empty() || !filter.date.empty() || !filter.place.empty();
    // The teaching walk below receives only filter.item, so text filters would be ignored without
    // a word; they are refused instead.
    if (kind == LibraryKind::Teach && textFilter) {
        return libraryUsage(listCommand(), "the teaching library is listed by --item only");
    }
    // One row per line as it is read, so a million rows never sit in memory.
    std::string separator = "\n";
    // The separator starts as a newline and becomes ",\n" after the first row. For example, two
    // rows print "[\n  {...},\n  {...}\n]\n".
    std::cout << "[";
    // Shared by both row types. It builds each row in its own writer and prints it at once, and it
    // returns true for every row it is handed.
    const auto emit = [&](const auto& row, auto writer) {
        JsonWriter json(false);
        writer(json, row);
        std::cout << separator << "  " << json.str();
        separator = ",\n";
        return true;
    };
    Status status =
        kind == LibraryKind::Game
            ? library::forEachGameRow(context.files, filter,
                                      [&](const library::SgfLibRow& row) { return emit(row, writeGameRow); })
            : library::forEachTeachRow(context.files, filter.item, [&](const library::TeachRow& row) {
                  return emit(row, writeTeachRow);
              });
    // If no row was printed, the separator is still "\n" and the output is "[]\n". The bracket is
    // closed even when the walk failed, so the array is complete before the error is reported.
    std::cout << (separator == "\n" ? "]\n" : "\n]\n");
    // A failure found partway through still leaves the rows printed so far on standard output.
    if (!status) return badInput(status.reason());
    return kDone;
}

const LibrarySubcommand& listCommand() {
    // Built on the first call; the usage text is what libraryUsage prints for this command.
    static const LibrarySubcommand command{"list",
                                           "list [--teach] [--item ID] [--player TEXT] [--black TEXT] "
                                           "[--white TEXT] [--event TEXT] [--date TEXT] "
                                           "[--place TEXT]",
                                           runList};
    return command;
}

// Declared ahead because each run function passes its own command to oneRecordId and libraryUsage.
const LibrarySubcommand& showCommand();
const LibrarySubcommand& exportCommand();
const LibrarySubcommand& deleteCommand();

int runShow(const LibraryContext& context, CliArgs& args) {
    const LibraryKind kind = kindOf(args);
    int exitCode = kDone;
    // When oneRecordId yields no id it has already set exitCode, which is returned unchanged.
    const std::optional<int32_t> id = oneRecordId(showCommand(), args, exitCode);
    if (!id) return exitCode;
    Result<std::string> bytes = library::loadRecord(context.files, kind, *id);
    if (!bytes) return badInput(bytes.reason());
    // The record's bytes go out with write rather than <<, so they are passed through exactly,
    // zero bytes included. The flush happens before the exit code is returned.
    std::cout.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    std::cout.flush();
    return kDone;
}

int runExport(const LibraryContext& context, CliArgs& args) {
    const LibraryKind kind = kindOf(args);
    // -o is taken before oneRecordId reads the rest, so the file name is no longer among the
    // arguments when the id is looked for.
    const std::optional<std::string> out = args.takeValue("-o");
    int exitCode = kDone;
    const std::optional<int32_t> id = oneRecordId(exportCommand(), args, exitCode);
    if (!id) return exitCode;
    // The id is checked first, so a missing id is reported before a missing -o.
    if (!out) return libraryUsage(exportCommand(), "-o FILE is needed");
    // Nothing is printed on standard output unless exportRecord succeeds; the JSON then confirms
    // the id and the file.
    if (Status s = library::exportRecord(context.files, kind, *id, *out); !s) return badInput(s.reason());
    JsonWriter json;
    json.beginObject().field("exported", *id).field("file", *out).endObject();
    std::cout << json.str() << "\n";
    return kDone;
}

int runDelete(const LibraryContext& context, CliArgs& args) {
    const LibraryKind kind = kindOf(args);
    int exitCode = kDone;
    const std::optional<int32_t> id = oneRecordId(deleteCommand(), args, exitCode);
    if (!id) return exitCode;
    // Only after deleteRecord succeeds is the deleted id echoed as JSON.
    if (Status s = library::deleteRecord(context.files, kind, *id); !s) return badInput(s.reason());
    JsonWriter json;
    json.beginObject().field("deleted", *id).endObject();
    std::cout << json.str() << "\n";
    return kDone;
}

const LibrarySubcommand& showCommand() {
    static const LibrarySubcommand command{"show", "show ID [--teach]", runShow};
    return command;
}
const LibrarySubcommand& exportCommand() {
    static const LibrarySubcommand command{"export", "export ID -o FILE [--teach]", runExport};
    return command;
}
const LibrarySubcommand& deleteCommand() {
    static const LibrarySubcommand command{"delete", "delete ID [--teach]", runDelete};
    return command;
}

// Recursive. A node that is not a class writes its name and id. A class node writes its children
// in order under "children", and the nesting of the JSON follows the depth of the directory.
void writeNode(JsonWriter& json, const library::DirectoryNode& node) {
    json.beginObject().field("name", node.name);
    if (!node.isClass) {
        json.field("id", node.id).endObject();
        return;
    }
    json.key("children").beginArray();
    for (const auto& child : node.children) writeNode(json, child);
    json.endArray().endObject();
}

const LibrarySubcommand& dirCommand();

int runDir(const LibraryContext& context, CliArgs& args) {
    const LibraryKind kind = kindOf(args);
    // Unlike runList, this always prints "no argument expected", even when args.error() holds a
    // more specific message.
    if (!args.positionals().empty() || !args.error().empty())
        return libraryUsage(dirCommand(), "no argument expected");
    Result<library::LibraryDirectory> dir = library::loadDirectory(context.files, kind);
    if (!dir) return badInput(dir.reason());
    JsonWriter json;
    json.beginObject().key("root");
    // An empty directory gives "root": null, while nextItemId is still reported.
    if (const library::DirectoryNode* root = dir->rootOrNull()) {
        writeNode(json, *root);
    } else {
        json.null();
    }
    json.field("nextItemId", dir->nextItemId()).endObject();
    std::cout << json.str() << "\n";
    return kDone;
}

const LibrarySubcommand& dirCommand() {
    static const LibrarySubcommand command{"dir", "dir [--teach]", runDir};
    return command;
}

// Namespace-scope registrars, built before main runs, hand each of the five subcommands to
// LibraryRegistrar.
const LibraryRegistrar kList{listCommand()};
const LibraryRegistrar kShow{showCommand()};
const LibraryRegistrar kExport{exportCommand()};
const LibraryRegistrar kDelete{deleteCommand()};
const LibraryRegistrar kDir{dirCommand()};

}  // namespace
}  // namespace vanto::cli
