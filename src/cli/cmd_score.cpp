// vanto-cli score FILE [--move N] [--split-neutral] [--dead x,y ...]: the
// count of the position after the dead groups are taken off.

#include <iostream>

#include "cli/cli_command.h"
#include "cli/record_position.h"

namespace vanto::cli {
namespace {

int runScore(CliArgs& args);

const CliCommand kScore{"score", "score FILE [--move N | --item PATH] [--split-neutral] [--dead x,y ...]",
                        "counts area and territory after removing the dead groups at the points", runScore};
const CliRegistrar registrar(kScore);

int runScore(CliArgs& args) {
    TargetChoice choice{args.takeValue("--move"), args.takeValue("--item")};
    const bool split = args.takeFlag("--split-neutral");
    // --dead may repeat; every value is collected in the order given.
    const std::vector<std::string> deadTexts = args.takeValues("--dead");
    const std::vector<std::string> files = args.positionals();
    if (!args.error().empty()) return usageError(kScore, args.error());
    if (files.size() != 1) return usageError(kScore, "give one record file");
    std::vector<Point> dead;
    // All points are parsed before the record is read, so a malformed point is a usage error and
    // the file is never opened.
    for (const std::string& text : deadTexts) {
        const std::optional<Point> p = parsePointArgument(text);
        if (!p) return usageError(kScore, "--dead takes points as x,y counted from 1 (x from the left, y from the top)");
        dead.push_back(*p);
    }

    CVariationTree tree;
    ItemHandle target = kNoItem;
    BoardPosition position;
    PositionState state;
    if (const int code = loadPositionFor(kScore, files[0], choice, tree, target, position, state); code != kDone)
        return code;
    for (const Point& p : dead) {
        // The board size is known only after loading, so the upper bound is checked here. For
        // example, 20,3 on a 19-line board prints "--dead 20,3 is off the 19-line board" and
        // returns kBadInput.
        if (p.x > position.size() || p.y > position.size()) {
            printError("--dead " + std::to_string(p.x) + "," + std::to_string(p.y) + " is off the " +
                       std::to_string(position.size()) + "-line board");
            return kBadInput;
        }
        // Groups are removed one point at a time, in argument order, before the count.
        position.removeDeadGroup(p.x, p.y);
    }
    // Only the full text of the count is printed, with no trailing newline.
    std::cout << position.countScore(parseKomi(tree.gameInfo().komi), split).fullText;
    return kDone;
}

}  // namespace
}  // namespace vanto::cli
