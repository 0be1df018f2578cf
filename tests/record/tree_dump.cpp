#include "tree_dump.h"

namespace vanto::test {

namespace {

const char* kindName(ItemKind kind) {
    switch (kind) {
        case ItemKind::Root: return "root";
        case ItemKind::Game: return "game";
        case ItemKind::Variation: return "var";
        case ItemKind::DiagramMark: return "mark";
        case ItemKind::Point: return "point";
    }
    return "?";
}

}  // namespace

std::string dumpTree(const CVariationTree& tree) {
    std::string out;
    if (tree.root() == kNoItem) return out;
    out += "root c=" + tree.commentOf(0) + "\n";
    int depth = 1;
    for (ItemHandle item = tree.firstGame(); item != kNoItem;) {
        out.append(static_cast<size_t>(depth) * 2, ' ');
        const ItemKind kind = tree.kind(item);
        out += kindName(kind);
        if (kind == ItemKind::Point) {
            const ElementRecord e = tree.decode(item);
            out += " t" + std::to_string(e.type) + " " + std::to_string(e.x) + "," + std::to_string(e.y);
            const std::string name = tree.nodeName(item);
            if (!name.empty() || tree.text(item).find(':') != std::string::npos) out += " n=" + name;
            if (e.type == kLabel) out += " l=" + tree.labelOf(tree.idOf(item));
            const std::string comment = tree.commentOf(tree.idOf(item));
            if (!comment.empty()) out += " c=" + comment;
        } else {
            out += " '" + tree.text(item) + "'";
            if (kind == ItemKind::DiagramMark) out += " d=" + std::to_string(tree.data(item));
            if (kind == ItemKind::Game) {
                const std::string comment = tree.commentOf(tree.idOf(item));
                if (!comment.empty()) out += " c=" + comment;
            }
        }
        out += "\n";
        if (tree.hasChildren(item)) {
            ++depth;
            item = tree.firstChild(item);
            continue;
        }
        while (item != kNoItem && tree.nextSibling(item) == kNoItem) {
            item = tree.parent(item);
            --depth;
            if (item == tree.root()) item = kNoItem;
        }
        if (item != kNoItem) item = tree.nextSibling(item);
    }
    return out;
}

std::string dumpGameInfo(const GameInfo& info) {
    std::string out = "SZ=" + std::to_string(info.boardSize);
    for (const auto& field : gameInfoHeaderFields()) {
        const std::string& v = info.*field.member;
        if (!v.empty()) out += std::string(" ") + field.sgfId + "=" + v;
    }
    return out;
}

}  // namespace vanto::test
