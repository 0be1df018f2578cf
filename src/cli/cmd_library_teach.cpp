// vanto-cli library teach-move | teach-mark | teach-file: the teaching
// list's order, marks and filing for one record, through the same row
// operations as the library window.
#include <iostream>

#include "cli/json_writer.h"
#include "cli/library_commands.h"
#include "library/library_records.h"
#include "library/teach_records.h"

namespace vanto::cli {
namespace {

using library::TeachRow;

// A narrower row than the list command writes: no remark and no data length, only the fields these
// commands can change or need to identify a row.
void writeRow(JsonWriter& json, const TeachRow& row) {
    json.beginObject()
        .field("nId", row.nId)
        .field("nClassId", row.nClassId)
        .field("nIndex", row.nIndex)
        .field("Readed", row.Readed != 0)
        .field("BookMark", row.BookMark != 0)
        .field("chTitle", row.chTitle)
        .endObject();
}

// Declared ahead for oneRecordId and libraryUsage in the run functions.
const LibrarySubcommand& moveCommand();
const LibrarySubcommand& markCommand();
const LibrarySubcommand& fileCommand();

int runMove(const LibraryContext& context, CliArgs& args) {
    // Both flags are taken before the id is read. The up == down test then rejects giving neither
    // as well as giving both.
    const bool up = args.takeFlag("--up");
    const bool down = args.takeFlag("--down");
    int exitCode = kDone;
    const std::optional<int32_t> id = oneRecordId(moveCommand(), args, exitCode);
    if (!id) return exitCode;
    if (up == down) return libraryUsage(moveCommand(), "one of --up and --down is needed");
    // The result holds the row that moved and the neighbour it traded places with; both are
    // printed so the new order can be seen.
    auto moved = library::moveTeachRecord(context.files, *id, up);
    if (!moved) return badInput(moved.reason());
    JsonWriter json;
    json.beginObject().key("moved");
    writeRow(json, moved->first);
    json.key("swappedWith");
    writeRow(json, moved->second);
    json.endObject();
    std::cout << json.str() << "\n";
    return kDone;
}

int runMark(const LibraryContext& context, CliArgs& args) {
    const bool read = args.takeFlag("--read");
    const bool bookmark = args.takeFlag("--bookmark");
    const bool on = args.takeFlag("--on");
    const bool off = args.takeFlag("--off");
    int exitCode = kDone;
    const std::optional<int32_t> id = oneRecordId(markCommand(), args, exitCode);
    if (!id) return exitCode;
    // read == bookmark rules out naming neither mark and naming both.
    if (read == bookmark) return libraryUsage(markCommand(), "one of --read and --bookmark is needed");
    if (on && off) return libraryUsage(markCommand(), "--on and --off exclude each other");
    // With neither --on nor --off the value is nullopt, which setTeachMark receives as no value
    // given.
    const std::optional<bool> value = on    ? std::optional<bool>(true)
                                      : off ? std::optional<bool>(false)
                                            : std::nullopt;
    auto row = library::setTeachMark(context.files, *id,
                                     read ? library::TeachMark::Read : library::TeachMark::BookMark, value);
    if (!row) return badInput(row.reason());
    JsonWriter json;
    writeRow(json, *row);
    std::cout << json.str() << "\n";
    return kDone;
}

int runFile(const LibraryContext& context, CliArgs& args) {
    // Taken before oneRecordId so the item text is not mistaken for the record id.
    const std::optional<std::string> itemText = args.takeValue("--item");
    int exitCode = kDone;
    const std::optional<int32_t> id = oneRecordId(fileCommand(), args, exitCode);
    if (!id) return exitCode;
    // The id is validated first, then the presence of --item, then its number.
    if (!itemText) return libraryUsage(fileCommand(), "--item ITEM is needed");
    const std::optional<int32_t> item = parseId(*itemText);
    if (!item) return libraryUsage(fileCommand(), "--item needs a number");
    // Records are filed under items of the teaching directory only.
    Result<library::LibraryDirectory> dir =
        library::loadDirectory(context.files, library::LibraryKind::Teach);
    if (!dir) return badInput(dir.reason());
    if (!dir->findItem(*item)) return badInput("the teaching directory has no item " + std::to_string(*item));
    auto row = library::setTeachItem(context.files, *id, *item);
    if (!row) return badInput(row.reason());
    JsonWriter json;
    writeRow(json, *row);
    std::cout << json.str() << "\n";
    return kDone;
}

const LibrarySubcommand& moveCommand() {
    static const LibrarySubcommand command{"teach-move", "teach-move ID --up|--down", runMove};
    return command;
}
const LibrarySubcommand& markCommand() {
    static const LibrarySubcommand command{"teach-mark", "teach-mark ID --read|--bookmark [--on|--off]",
                                           runMark};
    return command;
}
const LibrarySubcommand& fileCommand() {
    static const LibrarySubcommand command{"teach-file", "teach-file ID --item ITEM", runFile};
    return command;
}

// Namespace-scope registrars hand the three teaching subcommands to LibraryRegistrar before main
// runs.
const LibraryRegistrar kMove{moveCommand()};
const LibraryRegistrar kMark{markCommand()};
const LibraryRegistrar kFile{fileCommand()};

}  // namespace
}  // namespace vanto::cli
