// vanto-cli library import PATH... [--item ID] [--teach [--keywords TEXT]]
// [--latest]: record files, folders (their whole tree) and index files
// (".igo", recognised by their first line) into a library.
#include <filesystem>
#include <iostream>

#include "base/file_reader.h"
#include "cli/json_writer.h"
#include "cli/library_commands.h"
#include "library/index_file.h"
#include "library/library_import.h"
#include "record/format_detect.h"

namespace vanto::cli {
namespace {

const LibrarySubcommand& importCommand();

// Reads only as many bytes as the signature has; a shorter or unreadable file is not an index
// file, so it is imported as a record file.
bool isIndexFile(const std::string& path) {
    Result<std::string> start = readFileStart(path, kIndexFileSignature.size());
    return start && *start == kIndexFileSignature;
}

// The file list of the arguments, in their order.
Result<std::vector<std::string>> fileList(const std::vector<std::string>& paths) {
    // Folders expand to their whole tree and index files to the paths they list; other paths pass
    // through unchanged. The first missing path or bad index file fails the whole list, so nothing
    // is imported.
    std::vector<std::string> list;
    for (const std::string& path : paths) {
        std::error_code ec;
        // Error codes are passed so that filesystem errors give false instead of throwing; a path
        // whose status cannot be read then counts as missing.
        if (std::filesystem::is_directory(path, ec)) {
            std::vector<std::string> tree = library::listFolderTree(path);
            list.insert(list.end(), tree.begin(), tree.end());
        } else if (!std::filesystem::exists(path, ec)) {
            return fail(path + ": no such file or folder");
        } else if (isIndexFile(path)) {
            Result<std::vector<std::string>> listed = library::readIndexFileList(path);
            if (!listed) return fail(listed.reason());
            list.insert(list.end(), listed->begin(), listed->end());
        } else {
            list.push_back(path);
        }
    }
    return list;
}

int runImport(const LibraryContext& context, CliArgs& args) {
    library::ImportOptions options;
    // The flags are taken first so that positionals() does not report them as unknown.
    const bool teach = args.takeFlag("--teach");
    options.latest = args.takeFlag("--latest");
    // --item must be a whole int32_t number, or the run stops with a usage error.
    if (auto item = args.takeValue("--item")) {
        const std::optional<int32_t> id = parseId(*item);
        if (!id) return libraryUsage(importCommand(), "--item needs a number");
        options.item = *id;
    }
    if (auto keywords = args.takeValue("--keywords")) options.keywords = *keywords;
    const std::vector<std::string> paths = args.positionals();
    if (!args.error().empty()) return libraryUsage(importCommand(), args.error());
    if (paths.empty()) return libraryUsage(importCommand(), "PATH expected");
    // --keywords is accepted only with --teach, and --latest only without it.
    if (!teach && !options.keywords.empty())
        return libraryUsage(importCommand(), "--keywords goes with --teach");
    if (teach && options.latest) return libraryUsage(importCommand(), "--latest is for the game library");
    // "Load lastest" files its records under item 0.
    if (options.latest) options.item = 0;

    // Paths are expanded only after all argument checks pass.
    Result<std::vector<std::string>> list = fileList(paths);
    if (!list) return badInput(list.reason());
    // The same file list and options go to either the teach import or the game import.
    Result<library::ImportReport> report = teach ? library::importTeachRecords(context.files, *list, options)
                                                 : library::importGameRecords(context.files, *list, options);
    if (!report) return badInput(report.reason());
    JsonWriter json;
    // "imported" counts the new ids that are listed below; "skipped" comes from the import report.
    json.beginObject()
        .field("imported", static_cast<long long>(report->ids.size()))
        .field("skipped", static_cast<long long>(report->skipped))
        .key("ids")
        .beginArray();
    for (int32_t id : report->ids) json.value(id);
    json.endArray().endObject();
    std::cout << json.str() << "\n";
    return kDone;
}

const LibrarySubcommand& importCommand() {
    static const LibrarySubcommand command{
        "import", "import PATH... [--item ID] [--teach [--keywords TEXT]] [--latest]", runImport};
    return command;
}

const LibraryRegistrar kImport{importCommand()};

}  // namespace
}  // namespace vanto::cli
