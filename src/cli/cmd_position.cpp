// vanto-cli position FILE [--move N | --item PATH]: the board at an item as JSON.

#include <iostream>

#include "cli/cli_command.h"
#include "cli/json_writer.h"
#include "cli/record_position.h"

namespace vanto::cli {
namespace {

// Any value other than kColourBlack is named white. writeStones skips empty points before calling
// this, and colourToPlay is passed as it stands.
const char* colourName(int colour) { return colour == kColourBlack ? "black" : "white"; }

// The board's mark values are point types, besides the disc marks 12 and 13.
const char* markName(int mark) {
    // A value that is no point type gives the generic "mark", as does any point type not listed
    // below.
    const std::optional<PointType> type = pointTypeOf(mark);
    if (!type) return "mark";
    switch (*type) {
        case PointType::MarkX: return "x";
        case PointType::MarkTriangle: return "triangle";
        case PointType::MarkSquare: return "square";
        case PointType::MarkCircle: return "circle";
        case PointType::Label: return "label";
        default: return "mark";
    }
}

// Scans rows from y = 1 and, within each row, x from 1 to the board size. Stones therefore come
// out in reading order with coordinates counted from 1, each with its numberAt value.
void writeStones(JsonWriter& json, const BoardPosition& position) {
    json.key("stones").beginArray();
    for (int y = 1; y <= position.size(); ++y) {
        for (int x = 1; x <= position.size(); ++x) {
            const int colour = position.colourAt(x, y);
            if (colour == kColourEmpty) continue;
            json.beginObject().field("x", x).field("y", y).field("colour", colourName(colour));
            json.field("number", position.numberAt(x, y)).endObject();
        }
    }
    json.endArray();
}

void writeMarks(JsonWriter& json, const CVariationTree& tree, const BoardPosition& position) {
    json.key("marks").beginArray();
    for (int y = 1; y <= position.size(); ++y) {
        for (int x = 1; x <= position.size(); ++x) {
            const int mark = position.markAt(x, y);
            if (mark == kNoMark) continue;
            // Only label marks fetch text, through the item id stored at the point. Every other
            // mark gets an empty label, so each mark object has the same fields.
            const std::string label = mark == typeValue(PointType::Label)
                                          ? tree.labelOf(static_cast<uint32_t>(position.itemIdAt(x, y)))
                                          : std::string();
            json.beginObject().field("x", x).field("y", y).field("type", markName(mark));
            json.field("label", label).endObject();
        }
    }
    json.endArray();
}

void writeLastMove(JsonWriter& json, const PositionState& state) {
    json.key("lastMove");
    // Move number 0 means no move has been played, and lastMove is null.
    if (state.moveNumber == 0) {
        json.null();
        return;
    }
    const ElementRecord& m = state.lastMove;
    // A pass has both coordinates equal to kPass; its x and y are left out of the JSON.
    const bool pass = m.x == kPass && m.y == kPass;
    json.beginObject().field("pass", pass);
    if (!pass) json.field("x", m.x).field("y", m.y);
    // The colour comes from the move's point type. A move without one falls back to WhiteMove and
    // is reported as white.
    const int colour = colourOfMove(m.pointType().value_or(PointType::WhiteMove));
    json.field("colour", colourName(colour)).field("number", m.number).endObject();
}

int runPosition(CliArgs& args);

const CliCommand kPosition{"position", "position FILE [--move N | --item PATH]",
                           "the board at a move or an item: stones, marks, captures, score (JSON)", runPosition};
const CliRegistrar registrar(kPosition);

int runPosition(CliArgs& args) {
    // Both options are taken here; loadPositionFor decides which one applies.
    TargetChoice choice{args.takeValue("--move"), args.takeValue("--item")};
    const std::vector<std::string> files = args.positionals();
    if (!args.error().empty()) return usageError(kPosition, args.error());
    if (files.size() != 1) return usageError(kPosition, "give one record file");

    CVariationTree tree;
    ItemHandle target = kNoItem;
    BoardPosition position;
    PositionState state;
    // loadPositionFor fills the tree, the target, the board and the state. Any code other than
    // kDone means it has already reported the problem, and that code is returned as it is.
    if (const int code = loadPositionFor(kPosition, files[0], choice, tree, target, position, state); code != kDone)
        return code;
    // The komi is parsed from the game information. false keeps neutral points unsplit, the same
    // as score without --split-neutral.
    const ScoreResult score = position.countScore(parseKomi(tree.gameInfo().komi), false);

    JsonWriter json;
    json.beginObject();
    json.field("item", pathOfItem(tree, state.shownItem));
    json.field("size", position.size());
    writeStones(json, position);
    writeMarks(json, tree, position);
    json.field("blackCaptures", position.blackCaptures()).field("whiteCaptures", position.whiteCaptures());
    json.field("moveNumber", state.moveNumber);
    json.field("colourToPlay", colourName(state.colourToPlay));
    writeLastMove(json, state);
    json.field("areaText", score.areaText).field("territoryText", score.territoryText);
    json.endObject();
    // Unlike the other commands, no newline follows the JSON.
    std::cout << json.str();
    return kDone;
}

}  // namespace
}  // namespace vanto::cli
