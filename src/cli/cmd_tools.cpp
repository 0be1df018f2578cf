// vanto-cli batch-convert, split and unite: the record tools without a
// window, on the same core calls as their dialogs.
//
//   batch-convert DIR --to sgf|ngf|vlo -o OUTDIR
//   split FILE -o DIR [--prefix NAME]
//   unite DIR -o FILE
#include <filesystem>
#include <iostream>
#include <string>

#include "cli/cli_command.h"
#include "cli/json_writer.h"
#include "tools/batch_convert.h"
#include "tools/sgf_split.h"

namespace vanto::cli {
namespace {

// Finds the registered entry so usage errors show its usage text. A name that is not in the table
// gets a static fallback whose usage is just the name and whose runner is null.
const CliCommand& commandNamed(const std::string& name) {
    for (const auto& c : commandTable()) {
        if (c.name == name) return c;
    }
    static const CliCommand none{name, name, "", nullptr};
    return none;
}

int runBatchConvert(CliArgs& args) {
    const CliCommand& self = commandNamed("batch-convert");
    const auto out = args.takeValue("-o");
    // The target format defaults to sgf when --to is not given.
    const std::string to = args.takeValue("--to").value_or("sgf");
    const auto positional = args.positionals();
    if (!args.error().empty()) return usageError(self, args.error());
    if (positional.size() != 1 || !out) return usageError(self, "a folder and -o OUTDIR expected");
    tools::TargetFormat format{};
    // targetFormatNamed fills format only for a known name; any other name is refused and quoted
    // back.
    if (!tools::targetFormatNamed(to, format))
        return usageError(self, "--to takes sgf, ngf or vlo, not '" + to + "'");
    Result<tools::BatchReport> report = tools::batchConvert(positional[0], *out, format);
    // A failure here stops the whole batch. Files that cannot be converted come back in
    // report->skipped instead.
    if (!report) {
        printError(report.reason());
        return kBadInput;
    }
    JsonWriter json;
    json.beginObject();
    json.key("converted").beginArray();
    for (const auto& c : report->converted) {
        json.beginObject().field("source", c.source).field("output", c.output).endObject();
    }
    json.endArray();
    json.key("skipped").beginArray();
    // Skipped files do not change the exit code. The command still returns kDone and adds a
    // summary on standard error after the JSON.
    for (const auto& s : report->skipped) {
        json.beginObject().field("source", s.source).field("reason", s.reason).endObject();
    }
    json.endArray();
    json.endObject();
    std::cout << json.str() << "\n";
    if (!report->skipped.empty()) printError(tools::skippedSummary(*report));
    return kDone;
}

int runSplit(CliArgs& args) {
    const CliCommand& self = commandNamed("split");
    const auto out = args.takeValue("-o");
    const auto prefix = args.takeValue("--prefix");
    const auto positional = args.positionals();
    if (!args.error().empty()) return usageError(self, args.error());
    if (positional.size() != 1 || !out) return usageError(self, "an SGF file and -o DIR expected");
    // Without --prefix, the names come from the input file's stem: games/pro.sgf gives "pro".
    const std::string name = prefix.value_or(std::filesystem::path(positional[0]).stem().string());
    Result<tools::SplitReport> report = tools::splitSgfFile(positional[0], *out, name);
    if (!report) {
        printError(report.reason());
        return kBadInput;
    }
    JsonWriter json;
    json.beginObject();
    // The count is cast to long long before it is written as a field.
    json.field("games", static_cast<long long>(report->written.size()));
    json.key("files").beginArray();
    for (const auto& f : report->written) json.value(f);
    json.endArray();
    // unclosedAt appears only when text is left after the last complete game. The JSON is printed
    // first, then the error, and the exit is kBadInput even though the games before that point
    // were written.
    if (!report->unclosedTail.empty()) {
        json.field("unclosedAt", static_cast<long long>(report->unclosedOffset));
    }
    json.endObject();
    std::cout << json.str() << "\n";
    if (!report->unclosedTail.empty()) {
        printError(positional[0] + ": the text from byte " + std::to_string(report->unclosedOffset) +
                   " on closes no game and was not written");
        return kBadInput;
    }
    return kDone;
}

int runUnite(CliArgs& args) {
    const CliCommand& self = commandNamed("unite");
    const auto out = args.takeValue("-o");
    const auto positional = args.positionals();
    if (!args.error().empty()) return usageError(self, args.error());
    if (positional.size() != 1 || !out) return usageError(self, "a folder and -o FILE expected");
    // Files that cannot be joined are listed with their reasons, but unlike batch-convert they add
    // no message on standard error and the exit stays kDone.
    Result<tools::UniteReport> report = tools::uniteSgfFolder(positional[0], *out);
    if (!report) {
        printError(report.reason());
        return kBadInput;
    }
    JsonWriter json;
    json.beginObject();
    json.key("united").beginArray();
    for (const auto& f : report->united) json.value(f);
    json.endArray();
    json.key("skipped").beginArray();
    for (const auto& [file, reason] : report->skipped) {
        json.beginObject().field("source", file).field("reason", reason).endObject();
    }
    json.endArray();
    json.endObject();
    std::cout << json.str() << "\n";
    return kDone;
}

// These entries carry the usage texts that commandNamed finds for the three commands.
const CliRegistrar kBatch({"batch-convert", "batch-convert DIR [--to sgf|ngf|vlo] -o OUTDIR",
                           "convert every record file of a folder; lists the converted and the skipped files",
                           &runBatchConvert});
const CliRegistrar kSplit({"split", "split FILE -o DIR [--prefix NAME]",
                           "cut an SGF collection into one file per game, numbered from 0", &runSplit});
const CliRegistrar kUnite({"unite", "unite DIR -o FILE", "join the SGF files of a folder into one collection",
                           &runUnite});

}  // namespace
}  // namespace vanto::cli
