/*
 * Reads a Go record into a variation tree, turns a --move or --item choice into one item of that
 * tree and rebuilds the board position at that item. Choices are checked twice. checkTargetChoice
 * rejects text that is malformed whatever the record holds, which loadPositionFor reports as a
 * usage error. chooseTarget fails when the record lacks the item, which is reported as bad input.
 * Item paths are slash-separated child indices from the root; itemAtPath reads them and pathOfItem
 * writes them in the same form.
 */
#include "cli/record_position.h"

#include <charconv>
#include <vector>

#include "cli/cli_command.h"
#include "record/game_record.h"
#include "record/tree_navigation.h"

namespace vanto::cli {

Status loadRecord(const std::string& path, CVariationTree& tree) {
    CGameRecord record(tree);
    const Result<ReadInfo> read = record.readForDisplay(path);
    // An empty reason from the reader is replaced by a generic message, so the user always sees
    // why the file was refused.
    if (!read) return fail(path + ": " + (read.reason().empty() ? "not a record file" : read.reason()));
    if (tree.root() == kNoItem) return fail(path + ": no game in the record");
    return {};
}

ItemHandle lastItemOfFirstGame(const CVariationTree& tree) {
    const ItemHandle game = tree.firstGame();
    if (game == kNoItem) return tree.root();
    return tree.hasChildren(game) ? tree.lastChild(game) : game;
}

std::optional<int> parseCount(const std::string& text) {
    int value = 0;
    // from_chars takes no leading '+' or whitespace; "-3" parses but is refused by value < 0, "5x"
    // fails the end check and an overflowing number or "" sets an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

Result<ItemHandle> itemAtPath(const CVariationTree& tree, const std::string& path) {
    ItemHandle item = tree.root();
    if (item == kNoItem) return fail("the record has no items");
    size_t start = 0;
    // The empty path skips the loop and yields the root; "0/" reads as "0", while "0//1" or "/0"
    // hits an empty segment that parseCount refuses.
    while (start < path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        const std::optional<int> index = parseCount(path.substr(start, slash - start));
        if (!index) return fail("item path '" + path + "' is not a list of child indices such as 0/5/2");
        ItemHandle child = tree.firstChild(item);
        // For "0/2" the walk takes the root's first child, then that child's third child; running
        // out of siblings leaves kNoItem.
        for (int i = 0; i < *index && child != kNoItem; ++i) child = tree.nextSibling(child);
        if (child == kNoItem) return fail("no item " + path + " in the record");
        item = child;
        start = slash + 1;
    }
    return item;
}

std::string pathOfItem(const CVariationTree& tree, ItemHandle item) {
    std::vector<int> indices;
    // Each level contributes the count of its previous siblings; the root contributes nothing, so
    // the root's path is "".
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
    // Both coordinates count from 1, so "0,3", "3" or "3,x" give nullopt; nothing here bounds them
    // by the board size.
    if (!x || !y || *x < 1 || *y < 1) return std::nullopt;
    return Point{*x, *y};
}

Status checkTargetChoice(const TargetChoice& choice) {
    if (choice.move && choice.item) return fail("give either --move or --item, not both");
    if (choice.move && !parseCount(*choice.move)) return fail("--move needs a move number (0 or more)");
    if (choice.item) {
        // The same segment rules as itemAtPath, so a path accepted here can later fail only
        // because the record lacks that item.
        for (size_t start = 0; start < choice.item->size();) {
            size_t slash = choice.item->find('/', start);
            if (slash == std::string::npos) slash = choice.item->size();
            if (!parseCount(choice.item->substr(start, slash - start))) {
                return fail("--item needs child indices from the root, such as 0/5/2");
            }
            start = slash + 1;
        }
    }
    return {};
}

Result<ItemHandle> chooseTarget(const CVariationTree& tree, const TargetChoice& choice) {
    if (Status checked = checkTargetChoice(choice); !checked) return fail(checked.reason());
    // parseCount cannot give nullopt here, because checkTargetChoice has just accepted this text.
    if (choice.move) return nav::itemAtMove(tree, *parseCount(*choice.move));
    if (choice.item) return itemAtPath(tree, *choice.item);
    return lastItemOfFirstGame(tree);
}

void positionAt(const CVariationTree& tree, ItemHandle target, BoardPosition& position, PositionState& state) {
    // The size is set first so the rebuilt position has the record's board dimensions.
    position.setSize(tree.boardSize());
    rebuildPosition(tree, target, RebuildOptions{}, position, state);
}

int loadPositionFor(const CliCommand& command, const std::string& file, const TargetChoice& choice,
                    CVariationTree& tree, ItemHandle& target, BoardPosition& position,
                    PositionState& state) {
    if (const Status loaded = loadRecord(file, tree); !loaded) {
        printError(loaded.reason());
        return kBadInput;
    }
    // Checked before chooseTarget so a malformed choice ends as a usage error, not as bad input.
    if (const Status checked = checkTargetChoice(choice); !checked)
        return usageError(command, checked.reason());
    const Result<ItemHandle> chosen = chooseTarget(tree, choice);
    if (!chosen) {
        printError(chosen.reason());
        return kBadInput;
    }
    // target and position are written only once the whole chain has succeeded.
    target = *chosen;
    positionAt(tree, target, position, state);
    return kDone;
}

}  // namespace vanto::cli
