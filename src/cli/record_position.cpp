#include "cli/record_position.h"

#include <charconv>
#include <vector>

#include "cli/cli_command.h"
#include "record/game_record.h"
#include "record/tree_navigation.h"

namespace vanto::cli {

bool loadRecord(const std::string& path, CVariationTree& tree, std::string* why) {
    CGameRecord record(tree);
    const ReadOutcome outcome = record.readForDisplay(path);
    if (!outcome.ok) {
        *why = path + ": " + (outcome.reason.empty() ? "not a record file" : outcome.reason);
        return false;
    }
    if (tree.root() == kNoItem) {
        *why = path + ": no game in the record";
        return false;
    }
    return true;
}

ItemHandle lastItemOfFirstGame(const CVariationTree& tree) {
    const ItemHandle game = tree.firstGame();
    if (game == kNoItem) return tree.root();
    return tree.hasChildren(game) ? tree.lastChild(game) : game;
}

std::optional<int> parseCount(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<ItemHandle> itemAtPath(const CVariationTree& tree, const std::string& path, std::string* why) {
    ItemHandle item = tree.root();
    if (item == kNoItem) {
        *why = "the record has no items";
        return std::nullopt;
    }
    size_t start = 0;
    while (start < path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        const std::optional<int> index = parseCount(path.substr(start, slash - start));
        if (!index) {
            *why = "item path '" + path + "' is not a list of child indices such as 0/5/2";
            return std::nullopt;
        }
        ItemHandle child = tree.firstChild(item);
        for (int i = 0; i < *index && child != kNoItem; ++i) child = tree.nextSibling(child);
        if (child == kNoItem) {
            *why = "no item " + path + " in the record";
            return std::nullopt;
        }
        item = child;
        start = slash + 1;
    }
    return item;
}

std::string pathOfItem(const CVariationTree& tree, ItemHandle item) {
    std::vector<int> indices;
    for (ItemHandle it = item; it != kNoItem && it != tree.root(); it = tree.parent(it)) {
        int index = 0;
        for (ItemHandle s = tree.prevSibling(it); s != kNoItem; s = tree.prevSibling(s)) ++index;
        indices.push_back(index);
    }
    std::string text;
    for (auto i = indices.rbegin(); i != indices.rend(); ++i) {
        if (!text.empty()) text += '/';
        text += std::to_string(*i);
    }
    return text;
}

std::optional<Point> parsePointArgument(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const std::optional<int> x = parseCount(text.substr(0, comma));
    const std::optional<int> y = parseCount(text.substr(comma + 1));
    if (!x || !y || *x < 1 || *y < 1) return std::nullopt;
    return Point{*x, *y};
}

int chooseTarget(const CVariationTree& tree, const TargetChoice& choice, ItemHandle* target, std::string* why) {
    if (choice.move && choice.item) {
        *why = "give either --move or --item, not both";
        return kUsage;
    }
    if (choice.move) {
        const std::optional<int> n = parseCount(*choice.move);
        if (!n) {
            *why = "--move needs a move number (0 or more)";
            return kUsage;
        }
        *target = nav::itemAtMove(tree, *n);
        return kDone;
    }
    if (choice.item) {
        for (size_t start = 0; start < choice.item->size();) {
            size_t slash = choice.item->find('/', start);
            if (slash == std::string::npos) slash = choice.item->size();
            if (!parseCount(choice.item->substr(start, slash - start))) {
                *why = "--item needs child indices from the root, such as 0/5/2";
                return kUsage;
            }
            start = slash + 1;
        }
        const std::optional<ItemHandle> item = itemAtPath(tree, *choice.item, why);
        if (!item) return kBadInput;
        *target = *item;
        return kDone;
    }
    *target = lastItemOfFirstGame(tree);
    return kDone;
}

void positionAt(const CVariationTree& tree, ItemHandle target, BoardPosition& position, PositionState& state) {
    position.setSize(tree.boardSize());
    rebuildPosition(tree, target, RebuildOptions{}, position, state);
}

int loadPositionFor(const CliCommand& command, const std::string& file, const TargetChoice& choice,
                    CVariationTree& tree, ItemHandle& target, BoardPosition& position,
                    PositionState& state) {
    std::string why;
    if (!loadRecord(file, tree, &why)) {
        printError(why);
        return kBadInput;
    }
    if (const int code = chooseTarget(tree, choice, &target, &why); code != kDone) {
        if (code == kUsage) return usageError(command, why);
        printError(why);
        return code;
    }
    positionAt(tree, target, position, state);
    return kDone;
}

}  // namespace vanto::cli
