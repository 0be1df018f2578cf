// vanto-cli library find: the game-library records whose opening matches
// a pattern of stones, in any of the eight orientations of the board
// (the position search of the library window, without a window).
#include <charconv>
#include <iostream>

#include "cli/json_writer.h"
#include "cli/library_commands.h"
#include "library/move_index_store.h"
#include "library/position_pattern.h"

namespace vanto::cli {
namespace {

// Declared ahead for the usage messages in runFind; it is defined after it.
const LibrarySubcommand& findCommand();

// Flags and values are all taken before positionals(), which here serves only to refuse any
// argument that is left over.
int runFind(const LibraryContext& context, CliArgs& args) {
    library::PatternOptions options;
    options.noMatchOrder = args.takeFlag("--unordered");
    options.noMatchBlack = args.takeFlag("--no-black");
    options.noMatchWhite = args.takeFlag("--no-white");
    const std::optional<std::string> moves = args.takeValue("--moves");
    const std::optional<std::string> steps = args.takeValue("--steps");
    const std::optional<std::string> item = args.takeValue("--item");
    // positionals() is evaluated first, so error() already reflects a leftover option when it is
    // tested.
    if (!args.positionals().empty() || !args.error().empty()) {
        return libraryUsage(findCommand(), args.error().empty() ? "no argument expected" : args.error());
    }
    if (!moves) return libraryUsage(findCommand(), "--moves is needed");
    // The step count is parsed straight into options.searchSteps and must be the whole text and
    // lie within kMinSearchSteps..kMaxSearchSteps.
    if (steps) {
        const auto [end, ec] =
            std::from_chars(steps->data(), steps->data() + steps->size(), options.searchSteps);
        if (ec != std::errc() || end != steps->data() + steps->size() ||
            options.searchSteps < library::kMinSearchSteps ||
            options.searchSteps > library::kMaxSearchSteps) {
            return libraryUsage(findCommand(), "--steps needs a number from 1 to 500");
        }
    }
    library::GameRowFilter filter;
    if (item) {
        // An unparsable --item leaves filter.item empty, and that is the failure test.
        filter.item = parseId(*item);
        if (!filter.item) return libraryUsage(findCommand(), "--item needs a number");
    }
    // The moves are parsed, then required to name at least one stone, then built into a pattern;
    // each of these failures is a usage error, while only a failed search is bad input.
    Result<std::vector<library::IndexedMove>> stones = library::parsePatternMoves(*moves);
    if (!stones) return libraryUsage(findCommand(), stones.reason());
    if (stones->empty()) return libraryUsage(findCommand(), "--moves names no stone");
    Result<library::PositionPattern> pattern = library::PositionPattern::make(*stones, options);
    if (!pattern) return libraryUsage(findCommand(), pattern.reason());

    Result<library::SearchReport> report =
        library::findGames(context.files, *pattern, library::gameRowQuery(filter));
    if (!report) return badInput(report.reason());
    JsonWriter json;
    json.beginObject().key("ids").beginArray();
    // The matching ids come first, followed by the counters, each widened to long long for the
    // writer.
    for (int32_t id : report->matches) json.value(id);
    json.endArray()
        .field("examined", static_cast<long long>(report->examined))
        .field("indexed", static_cast<long long>(report->built))
        .field("unreadable", static_cast<long long>(report->unreadable))
        .endObject();
    std::cout << json.str() << "\n";
    return kDone;
}

const LibrarySubcommand& findCommand() {
    static const LibrarySubcommand command{"find",
                                           "find --moves \"B:Q16 W:D4 B:Q3 ...\" [--unordered] [--steps N] "
                                           "[--no-black] [--no-white] [--item ID]",
                                           runFind};
    return command;
}

const LibraryRegistrar kFind{findCommand()};

}  // namespace
}  // namespace vanto::cli
