/*
 * Translates between the compact test script and a CVariationTree. buildTree splits the script on
 * white space and keeps a stack of open parents: "(" pushes a new variation, ")" pops it, "#"
 * restarts the stack with a new game, and every point is added under the top of the stack.
 * scriptOfTree walks each game depth first without recursion, prints each item with itemToken, and
 * writes ")" as it climbs back out. The kTypes table serves both directions.
 */
#include "tree_script.h"

#include <cassert>
#include <optional>
#include <sstream>
#include <vector>

namespace vanto::test {

namespace {

struct TypeName {
    const char* name;
    PointType type;
};
// typeOf and nameOf both scan this table in order; a name not listed here fails the assert when
// read and is written as "?".
constexpr TypeName kTypes[] = {{"W", PointType::WhiteMove},     {"B", PointType::BlackMove},
                               {"AE", PointType::Erase},        {"AB", PointType::AddBlack},
                               {"AW", PointType::AddWhite},     {"MA", PointType::MarkX},
                               {"TR", PointType::MarkTriangle}, {"SQ", PointType::MarkSquare},
                               {"CR", PointType::MarkCircle},   {"LB", PointType::Label}};

std::optional<PointType> typeOf(std::string_view name) {
    for (const TypeName& t : kTypes) {
        if (name == t.name) return t.type;
    }
    return std::nullopt;
}

// If no entry matches, including when the optional is empty, the result is "?".
const char* nameOf(std::optional<PointType> type) {
    for (const TypeName& t : kTypes) {
        if (t.type == type) return t.name;
    }
    return "?";
}

// Because tokens split on white space, a label text cannot contain spaces.
std::vector<std::string> tokens(std::string_view script) {
    std::vector<std::string> out;
    std::istringstream in{std::string(script)};
    std::string t;
    while (in >> t) out.push_back(t);
    return out;
}

}  // namespace

ItemNames buildTree(CVariationTree& tree, std::string_view script, int boardSize) {
    ItemNames names;
    tree.gameInfo().boardSize = boardSize;
    tree.clear();
    tree.addRoot();
    // The bottom of the stack is always a game, so ")" may only pop variations, which the assert
    // below enforces.
    std::vector<ItemHandle> parents{tree.addGame("Game Record")};
    ItemHandle last = parents.back();
    for (std::string tok : tokens(script)) {
        std::string name;
        // The name is cut off first: "W:pp@w2" becomes token "W:pp" named "w2", and "(@v" becomes
        // "(" named "v". A token of only "@x" leaves nothing and names the last item.
        if (const size_t at = tok.find('@'); at != std::string::npos) {
            name = tok.substr(at + 1);
            tok = tok.substr(0, at);
        }
        if (tok == "(") {
            last = tree.addVariation(parents.back());
            parents.push_back(last);
        } else if (tok == ")") {
            assert(parents.size() > 1);
            // Closing sets last to the variation just closed, so ")@n" names that variation.
            last = parents.back();
            parents.pop_back();
        } else if (tok == "#") {
            parents.assign(1, tree.addGame("Game Record"));
            last = parents.back();
        } else if (tok.empty()) {
            // "(@name": the name belongs to the open variation.
        } else {
            const size_t colon = tok.find(':');
            assert(colon != std::string::npos);
            const std::optional<PointType> named = typeOf(tok.substr(0, colon));
            assert(named);
            // value_or keeps the code defined when asserts are compiled out; an unknown type then
            // becomes a white move.
            const PointType type = named.value_or(PointType::WhiteMove);
            // The two letters start right after the colon; in "LB:ee=A" they are "ee", '=' follows
            // at colon+3, and the text "A" starts at colon+4.
            const std::string where = tok.substr(colon + 1, 2);
            const bool pass = where == "--";
            // Letters count from 'a' = 1, so "dd" gives x = 4 and y = 4.
            const int x = pass ? kPass : where[0] - 'a' + 1;
            const int y = pass ? kPass : where[1] - 'a' + 1;
            last = tree.addPoint(x, y, type, parents.back());
            // A label with nothing after '=' gets no text.
            if (type == PointType::Label && tok.size() > colon + 4)
                tree.setLabel(tree.idOf(last), tok.substr(colon + 4));
        }
        // A later use of the same name overwrites the earlier item.
        if (!name.empty()) names[name] = last;
    }
    return names;
}

std::string itemToken(const CVariationTree& tree, ItemHandle item) {
    switch (tree.kind(item)) {
        case ItemKind::Root: return "root";
        case ItemKind::Game: return "#";
        case ItemKind::Variation: return "(";
        case ItemKind::DiagramMark: return "DM";
        case ItemKind::Node: return "node";
        // Only Point items fall through to the coordinate encoding below.
        case ItemKind::Point: break;
    }
    const ElementRecord r = tree.decode(item);
    std::string t = std::string(nameOf(r.pointType())) + ":";
    // A pass is stored as kPass in both coordinates and written back as "--".
    if (r.x == kPass && r.y == kPass) {
        t += "--";
    } else {
        t += static_cast<char>('a' + r.x - 1);
        t += static_cast<char>('a' + r.y - 1);
    }
    // The text goes after '=' so that buildTree's parse reads it back.
    if (r.pointType() == PointType::Label) t += "=" + tree.labelOf(tree.idOf(item));
    return t;
}

std::string scriptOfTree(const CVariationTree& tree) {
    std::string out;
    auto add = [&out](const std::string& t) {
        if (!out.empty()) out += ' ';
        out += t;
    };
    // An empty tree gives an empty string.
    if (tree.root() == kNoItem) return out;
    bool firstGame = true;
    for (ItemHandle g = tree.firstGame(); g != kNoItem; g = tree.nextSibling(g)) {
        if (!firstGame) add("#");
        firstGame = false;
        // Iterative walk of the game's subtree.
        ItemHandle i = tree.firstChild(g);
        while (i != kNoItem) {
            add(itemToken(tree, i));
            // The walk goes down first; a variation with children gets its ")" when the climb
            // below leaves it.
            if (tree.hasChildren(i)) {
                i = tree.firstChild(i);
                continue;
            }
            // A variation with no children is closed at once, giving "( )".
            if (tree.kind(i) == ItemKind::Variation) add(")");
            // Climb while the item is the last of its siblings; each parent left on the way up,
            // short of the game, emits ")".
            while (i != kNoItem && tree.nextSibling(i) == kNoItem) {
                i = tree.parent(i);
                if (i == g) {
                    i = kNoItem;
                    break;
                }
                add(")");
            }
            if (i != kNoItem) i = tree.nextSibling(i);
        }
    }
    return out;
}

}  // namespace vanto::test
