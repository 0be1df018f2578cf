// vanto-cli convert FILE -o OUT.sgf: reads a record and saves it as SGF the
// way Save does.
#include <string>

#include "cli/cli_command.h"
#include "record/game_record.h"
#include "record/sgf_writer.h"

namespace vanto::cli {
namespace {

const CliCommand& self();

int runConvert(CliArgs& args) {
    const auto out = args.takeValue("-o");
    const auto positional = args.positionals();
    if (!args.error().empty()) return usageError(self(), args.error());
    if (positional.size() != 1 || !out) return usageError(self(), "a record file and -o OUT.sgf expected");
    CVariationTree tree;
    CGameRecord record(tree);
    const ReadOutcome outcome = record.readForDisplay(positional[0]);
    if (!outcome.ok) {
        printError(positional[0] + ": " + outcome.reason);
        return kBadInput;
    }
    std::string why;
    if (!saveSgfFile(tree, *out, &why)) {
        printError(why);
        return kBadInput;
    }
    return kDone;
}

const CliRegistrar kRegistrar({"convert", "convert FILE -o OUT.sgf", "read a record and save it as SGF",
                               &runConvert});

const CliCommand& self() {
    for (const auto& c : commandTable()) {
        if (c.name == "convert") return c;
    }
    static const CliCommand none{"convert", "convert FILE -o OUT.sgf", "", nullptr};
    return none;
}

}  // namespace
}  // namespace vanto::cli
