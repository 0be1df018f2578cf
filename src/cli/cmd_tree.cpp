// vanto-cli tree FILE: the game tree of a record as JSON.
#include <iostream>
#include <string>

#include "cli/cli_command.h"
#include "cli/json_writer.h"
#include "record/game_record.h"
#include "record/sgf_text.h"

namespace vanto::cli {
namespace {

const char* kindName(ItemKind kind) {
    switch (kind) {
        case ItemKind::Root: return "root";
        case ItemKind::Game: return "game";
        case ItemKind::Variation: return "variation";
        case ItemKind::DiagramMark: return "diagramMark";
        case ItemKind::Point: return "point";
        case ItemKind::Node: return "node";
    }
    return "point";
}

void writeGameInfo(JsonWriter& json, const GameInfo& info) {
    json.key("gameInfo").beginObject();
    json.field("boardSize", info.boardSize);
    for (const auto& field : gameInfoHeaderFields()) json.field(field.sgfId, info.*field.member);
    json.endObject();
}

void writeItemFields(JsonWriter& json, const CVariationTree& tree, ItemHandle item) {
    const ItemKind kind = tree.kind(item);
    const ElementRecord e = tree.decode(item);
    json.field("kind", kindName(kind)).field("text", tree.text(item));
    json.field("data", static_cast<long long>(tree.data(item)));
    const bool hasId = kind == ItemKind::Game || kind == ItemKind::Point || kind == ItemKind::Node;
    json.field("id", hasId ? static_cast<long long>(tree.idOf(item)) : 0LL).field("x", e.x).field("y", e.y).field("type", e.type);
    // Texts as a reader sees them: soft line breaks are no breaks.
    json.field("comment", hasId || kind == ItemKind::Root
                              ? withoutSoftBreaks(tree.commentOf(hasId ? tree.idOf(item) : 0))
                              : "");
    json.field("label", kind == ItemKind::Point && e.pointType() == PointType::Label
                            ? tree.labelOf(tree.idOf(item))
                            : "");
    // The properties of its node the tree keeps as they were read.
    json.field("properties", hasId ? tree.keptProperties(tree.idOf(item)) : std::string());
    if (kind == ItemKind::Game) writeGameInfo(json, tree.gameInfoOf(item));
}

// Depth-first without recursion: records nest more than a thousand deep.
void writeTree(JsonWriter& json, const CVariationTree& tree) {
    const ItemHandle root = tree.root();
    if (root == kNoItem) {
        json.null();
        return;
    }
    ItemHandle item = root;
    for (;;) {
        json.beginObject();
        writeItemFields(json, tree, item);
        json.key("children").beginArray();
        if (tree.hasChildren(item)) {
            item = tree.firstChild(item);
            continue;
        }
        // Close finished items until one has a next sibling.
        for (;;) {
            json.endArray().endObject();
            if (item == root) return;
            if (tree.nextSibling(item) != kNoItem) {
                item = tree.nextSibling(item);
                break;
            }
            item = tree.parent(item);
        }
    }
}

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
    JsonWriter json(pretty);
    json.beginObject();
    json.field("file", positional[0]).field("format", codeValue(read->format));
    json.field("items", static_cast<long long>(read->items));
    writeGameInfo(json, tree.gameInfo());
    json.field("recountVariations", tree.recountVariations);
    json.field("keepBranchLayout", tree.keepBranchLayout);
    json.key("tree");
    writeTree(json, tree);
    json.endObject();
    std::cout << json.str() << "\n";
    return kDone;
}

const CliRegistrar kRegistrar({"tree", "tree FILE [--pretty]", "print a record's game tree and game information as JSON",
                               &runTree});

}  // namespace
}  // namespace vanto::cli
