// vanto-cli convert FILE --to sgf|vlo|ngf -o OUT: reads a record of any
// format and saves it the way the program's Save commands do (SGF when
// --to is left out); "-o -" writes it to standard output.
#include <array>
#include <string>

#include "cli/cli_command.h"
#include "record/formats/ngf_format.h"
#include "record/formats/vlo_record.h"
#include "record/game_record.h"
#include "record/sgf_writer.h"

namespace vanto::cli {
namespace {

// Declared ahead so runConvert can use it for usage messages; it is defined after kRegistrar.
const CliCommand& self();

// A format name paired with the function that renders a whole tree as that format's file text.
struct Target {
    std::string_view name;
    std::string (*text)(const CVariationTree& tree);
};

constexpr std::array kTargets = {
    Target{"sgf", &sgfSaveText},
    Target{"vlo", &formats::vloFileText},
    Target{"ngf", &formats::ngfText},
};

// Linear search by exact name; an unknown name gives nullptr, which runConvert turns into a usage
// error.
const Target* targetNamed(std::string_view name) {
    for (const Target& t : kTargets) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

// Both options are taken before positionals(), so they are not flagged as unknown; -o is required
// and --to defaults to "sgf".
int runConvert(CliArgs& args) {
    const auto out = args.takeValue("-o");
    const std::string to = args.takeValue("--to").value_or("sgf");
    const auto positional = args.positionals();
    if (!args.error().empty()) return usageError(self(), args.error());
    if (positional.size() != 1 || !out) return usageError(self(), "a record file and -o OUT expected");
    const Target* target = targetNamed(to);
    if (!target) return usageError(self(), "--to takes sgf, vlo or ngf, not '" + to + "'");
    CVariationTree tree;
    CGameRecord record(tree);
    // The record reads into tree, which the chosen writer then renders; a read failure exits with
    // kBadInput before anything is written.
    if (const Result<ReadInfo> read = record.readForDisplay(positional[0]); !read) {
        printError(positional[0] + ": " + read.reason());
        return kBadInput;
    }
    if (const Status saved = writeOutput(*out, target->text(tree)); !saved) {
        printError(saved.reason());
        return kBadInput;
    }
    return kDone;
}

const CliRegistrar kRegistrar({"convert", "convert FILE [--to sgf|vlo|ngf] -o OUT|-",
                               "read a record of any format and save it as SGF, VLO or NGF", &runConvert});

// Looks up the registered entry so usage lines match the table; the static fallback still gives a
// valid reference when "convert" is not in the table.
const CliCommand& self() {
    for (const auto& c : commandTable()) {
        if (c.name == "convert") return c;
    }
    static const CliCommand none{"convert", "convert FILE [--to sgf|vlo|ngf] -o OUT|-", "", nullptr};
    return none;
}

}  // namespace
}  // namespace vanto::cli
