/*
 * Writes a loaded variation tree as one JSON object: file metadata and game information first,
 * then the whole tree as nested objects. Each nested object holds one item's fields and a
 * "children" array. writeTree walks the tree without recursion, using its parent and sibling
 * links. An item's object and array stay open until its subtree is done, so the JSON nesting
 * follows the walk. writeItemFields chooses by item kind which of id, comment, label and
 * properties carry real values.
 */
#include "cli/tree_json.h"

#include <string>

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
    // Fallback for a kind value outside the enumerators listed.
    return "point";
}

void writeGameInfo(JsonWriter& json, const GameInfo& info) {
    json.key("gameInfo").beginObject();
    json.field("boardSize", info.boardSize);
    // One field per header, named by its SGF id and read through a member pointer.
    for (const auto& field : gameInfoHeaderFields()) json.field(field.sgfId, info.*field.member);
    json.endObject();
}

void writeItemFields(JsonWriter& json, const CVariationTree& tree, ItemHandle item) {
    const ItemKind kind = tree.kind(item);
    const ElementRecord e = tree.decode(item);
    json.field("kind", kindName(kind)).field("text", tree.text(item));
    json.field("data", static_cast<long long>(tree.data(item)));
    // Only game, point and node items carry an id; the others write 0 and empty texts.
    const bool hasId = kind == ItemKind::Game || kind == ItemKind::Point || kind == ItemKind::Node;
    json.field("id", hasId ? static_cast<long long>(tree.idOf(item)) : 0LL)
        .field("x", e.x)
        .field("y", e.y)
        .field("type", e.type);
    // Texts as a reader sees them: soft line breaks are no breaks.
    json.field("comment", hasId || kind == ItemKind::Root
                              ? withoutSoftBreaks(tree.commentOf(hasId ? tree.idOf(item) : 0))
                              : "");
    json.field("label", kind == ItemKind::Point && e.pointType() == PointType::Label
                            ? tree.labelOf(tree.idOf(item))
                            : "");
    // The properties of its node the tree keeps as they were read.
    json.field("properties", hasId ? tree.keptProperties(tree.idOf(item)) : std::string_view());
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
        // Descends while leaving this item's object and children array open, to be closed when its
        // subtree is finished.
        if (tree.hasChildren(item)) {
            item = tree.firstChild(item);
            continue;
        }
        // Close finished items until one has a next sibling.
        for (;;) {
            // Closes the current item's children array and its object.
            json.endArray().endObject();
            // Stopping at the root keeps the walk inside the root's subtree and closes the
            // outermost object last.
            if (item == root) return;
            if (tree.nextSibling(item) != kNoItem) {
                item = tree.nextSibling(item);
                break;
            }
            // Every child of the parent has now been written, so the next pass closes the parent's
            // array and object too.
            item = tree.parent(item);
        }
    }
}

}  // namespace

void writeTreeDocument(JsonWriter& json, std::string_view file, const ReadInfo& read,
                       const CVariationTree& tree) {
    json.beginObject();
    json.field("file", file).field("format", codeValue(read.format));
    json.field("items", static_cast<long long>(read.items));
    writeGameInfo(json, tree.gameInfo());
    json.field("recountVariations", tree.recountVariations);
    json.field("keepBranchLayout", tree.keepBranchLayout);
    json.key("tree");
    writeTree(json, tree);
    json.endObject();
}

}  // namespace vanto::cli
