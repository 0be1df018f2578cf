/*
 * Turns a CVariationTree into text for test comparisons. dumpTree walks the items in preorder
 * without recursion, printing one indented line per item. canonicalTree instead rewrites each
 * game's sequence so that an inline continuation and the variation items beside it become the same
 * {a|b|} group however they are laid out, letting trees from different writes compare equal.
 * dumpGameInfo lists the board size and every non-empty header field, and canonicalTree includes
 * it for each game.
 */
#include "tree_dump.h"

#include <vector>

namespace vanto::test {

namespace {

// A short tag per item kind for dump lines; ? is returned only for a value outside the listed
// kinds.
const char* kindName(ItemKind kind) {
    switch (kind) {
        case ItemKind::Root: return "root";
        case ItemKind::Game: return "game";
        case ItemKind::Variation: return "var";
        case ItemKind::DiagramMark: return "mark";
        case ItemKind::Point: return "point";
        case ItemKind::Node: return "node";
    }
    return "?";
}

}  // namespace

std::string dumpTree(const CVariationTree& tree, bool withNodes) {
    std::string out;
    // A tree without a root dumps as an empty string.
    if (tree.root() == kNoItem) return out;
    // The comment stored under id 0 is printed on the root line.
    out += "root c=" + tree.commentOf(0) + "\n";
    int depth = 1;
    // Preorder walk: descend to the first child if any, otherwise move to the next sibling,
    // climbing through parents that are last among their siblings; depth sets the indent of two
    // spaces per level.
    for (ItemHandle item = tree.firstGame(); item != kNoItem;) {
        out.append(static_cast<size_t>(depth) * 2, ' ');
        const ItemKind kind = tree.kind(item);
        out += kindName(kind);
        if (kind == ItemKind::Point) {
            const ElementRecord e = tree.decode(item);
            out += " t" + std::to_string(e.type) + " " + std::to_string(e.x) + "," + std::to_string(e.y);
            const std::string name = tree.nodeName(item);
            // n= is printed, possibly empty, also when the item's text contains a colon.
            if (!name.empty() || tree.text(item).find(':') != std::string::npos) out += " n=" + name;
            if (e.pointType() == PointType::Label) out += " l=" + tree.labelOf(tree.idOf(item));
            const std::string comment = tree.commentOf(tree.idOf(item));
            if (!comment.empty()) out += " c=" + comment;
            // Node boundaries other than the usual (a move begins a node).
            if (withNodes && tree.startsNode(item) != e.isMove()) out += tree.startsNode(item) ? " ;" : " &";
        } else {
            out += " '" + tree.text(item) + "'";
            if (kind == ItemKind::DiagramMark) out += " d=" + std::to_string(tree.data(item));
            if (kind == ItemKind::Game || kind == ItemKind::Node) {
                const std::string comment = tree.commentOf(tree.idOf(item));
                if (!comment.empty()) out += " c=" + comment;
            }
        }
        // Only games, points and nodes are looked up for kept properties; variations, marks and
        // the root are skipped.
        const bool hasId = kind == ItemKind::Game || kind == ItemKind::Point || kind == ItemKind::Node;
        if (hasId && !tree.keptProperties(tree.idOf(item)).empty())
            out += " p=" + std::string(tree.keptProperties(tree.idOf(item)));
        out += "\n";
        if (tree.hasChildren(item)) {
            ++depth;
            item = tree.firstChild(item);
            continue;
        }
        // Climb while the item is last among its siblings; reaching the root ends the walk, since
        // games are the root's children and nothing follows the last game.
        while (item != kNoItem && tree.nextSibling(item) == kNoItem) {
            item = tree.parent(item);
            --depth;
            if (item == tree.root()) item = kNoItem;
        }
        if (item != kNoItem) item = tree.nextSibling(item);
    }
    return out;
}

namespace {

// One token per non-variation item, ended by a semicolon: marks give text and data, nodes only
// their kept properties, points type, coordinates and any non-empty extras.
std::string pointLine(const CVariationTree& tree, ItemHandle item) {
    std::string out;
    if (tree.kind(item) == ItemKind::DiagramMark)
        return "mark '" + tree.text(item) + "' " + std::to_string(tree.data(item)) + ";";
    const std::string kept(tree.keptProperties(tree.idOf(item)));
    if (tree.kind(item) == ItemKind::Node) return "node p=" + kept + ";";
    const ElementRecord e = tree.decode(item);
    out += "t" + std::to_string(e.type) + "@" + std::to_string(e.x) + "," + std::to_string(e.y);
    if (!kept.empty()) out += " p=" + kept;
    const std::string name = tree.nodeName(item);
    if (!name.empty()) out += " n=" + name;
    if (e.pointType() == PointType::Label) out += " l=" + tree.labelOf(tree.idOf(item));
    const std::string comment = tree.commentOf(tree.idOf(item));
    if (!comment.empty()) out += " c=" + comment;
    return out + ";";
}

// Deep records nest 1,200 levels; the test stack copes with that.
std::string canonicalSequence(const CVariationTree& tree, ItemHandle first) {
    std::string out;
    // Items are appended in order until the first variation item, where the rest of the sequence
    // turns into one group and the function returns.
    for (ItemHandle c = first; c != kNoItem;) {
        if (tree.kind(c) != ItemKind::Variation) {
            out += pointLine(tree, c);
            c = tree.nextSibling(c);
            continue;
        }
        std::vector<std::string> alternatives;
        ItemHandle rest = c;
        std::vector<ItemHandle> variations;
        // Collect the run of adjacent variation items; rest ends on the first item after them, the
        // inline continuation.
        while (rest != kNoItem && tree.kind(rest) == ItemKind::Variation) {
            variations.push_back(rest);
            rest = tree.nextSibling(rest);
        }
        // The continuation comes first, then each variation in tree order.
        if (rest != kNoItem) alternatives.push_back(canonicalSequence(tree, rest));
        for (ItemHandle v : variations) {
            std::string text = tree.text(v);
            // Variations with the default text Variation get no name prefix, so only explicit
            // names count.
            std::string alt = text == "Variation" ? "" : "N=" + text + ";";
            alternatives.push_back(alt + canonicalSequence(tree, tree.firstChild(v)));
        }
        // Empty alternatives are dropped, and a single remaining one is inlined: B[aa] followed by
        // W[bb] and one empty variation gives no braces.
        std::erase(alternatives, std::string());
        if (alternatives.size() == 1) return out + alternatives.front();
        out += "{";
        for (const auto& a : alternatives) out += a + "|";
        return out + "}";
    }
    return out;
}

}  // namespace

std::string canonicalTree(const CVariationTree& tree) {
    std::string out;
    bool first = true;
    for (ItemHandle game = tree.firstGame(); game != kNoItem; game = tree.nextSibling(game)) {
        // Only the first game takes the id 0 comment; later games show just their own.
        std::string comment = first ? tree.commentOf(0) : std::string();
        comment += tree.commentOf(tree.idOf(game));
        const std::string text = tree.text(game);
        // Names beginning with Game Record print empty, so a default name such as Game Record7
        // compares equal to no name.
        out += "game " + (text.starts_with("Game Record") ? std::string() : text) + " c=" + comment;
        out += " info=" + dumpGameInfo(tree.gameInfoOf(game)) +
               " p=" + std::string(tree.keptProperties(tree.idOf(game))) + "\n  ";
        out += canonicalSequence(tree, tree.firstChild(game)) + "\n";
        first = false;
    }
    return out;
}

std::string dumpGameInfo(const GameInfo& info) {
    std::string out = "SZ=" + std::to_string(info.boardSize);
    for (const auto& field : gameInfoHeaderFields()) {
        // Each header field is read through its pointer to member and printed under its SGF
        // identifier; empty ones are left out.
        const std::string& v = info.*field.member;
        if (!v.empty()) out += std::string(" ") + field.sgfId + "=" + v;
    }
    return out;
}

}  // namespace vanto::test
