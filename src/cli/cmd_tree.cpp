// vanto-cli tree FILE: the game tree of a record as JSON.
#include <iostream>
#include <string>

#include "cli/cli_command.h"
#include "cli/json_writer.h"
#include "cli/tree_json.h"
#include "record/game_record.h"

namespace vanto::cli {
namespace {

const CliCommand& self() {
    for (const auto& c : commandTable()) {
        if (c.name == "tree") return c;
    }
    static const CliCommand none{"tree", "tree FILE [--pretty]", "", nullptr};
    return none;
}

int runTree(CliArgs& args) {
    const bool pretty = args.takeFlag("--pretty");
    const auto positional = args.positionals();
    if (!args.error().empty()) return usageError(self(), args.error());
    if (positional.size() != 1) return usageError(self(), "one record file expected");
    CVariationTree tree;
    CGameRecord record(tree);
    const Result<ReadInfo> read = record.readForDisplay(positional[0]);
    if (!read) {
        printError(positional[0] + ": " + read.reason());
        return kBadInput;
    }
    // Written as it is made: a record of a million moves makes hundreds of
    // megabytes of JSON.
    JsonWriter json(pretty, std::cout);
    writeTreeDocument(json, positional[0], *read, tree);
    json.finish();
    std::cout << "\n";
    std::cout.flush();
    if (!std::cout) {
        printError("cannot write to standard output");
        return kBadInput;
    }
    return kDone;
}

const CliRegistrar kRegistrar({"tree", "tree FILE [--pretty]", "print a record's game tree and game information as JSON",
                               &runTree});

}  // namespace
}  // namespace vanto::cli
