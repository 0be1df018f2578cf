#pragma once
// What the position, score and transform commands share: reading a record
// into a tree, finding the item asked for and rebuilding the position there.

#include <optional>
#include <string>

#include "base/result.h"
#include "board/board_position.h"
#include "board/position_builder.h"
#include "record/variation_tree.h"

namespace vanto::cli {

// Reads the record file into the tree; fails when it cannot be read or holds
// no game.
Status loadRecord(const std::string& path, CVariationTree& tree);

// The last item of the first game's own sequence (the game item when it has
// none, the root when there is no game).
ItemHandle lastItemOfFirstGame(const CVariationTree& tree);

// The item named by child indices from the root, as in "0/5/2"; "" is the
// root. Fails when the text is malformed or the item does not exist.
Result<ItemHandle> itemAtPath(const CVariationTree& tree, const std::string& path);

// The child indices from the root to the item, as itemAtPath reads them.
std::string pathOfItem(const CVariationTree& tree, ItemHandle item);

// A non-negative decimal number; nullopt for anything else.
std::optional<int> parseCount(const std::string& text);

// "x,y" with both from 1; nullopt when malformed.
std::optional<Point> parsePointArgument(const std::string& text);

// The target chosen by --move N or --item PATH (not both); the last item of
// the first game without either.
struct TargetChoice {
    std::optional<std::string> move;
    std::optional<std::string> item;
};
// Fails for a choice that is malformed whatever the record: both options,
// a --move that is no number, an --item that is no list of indices (a usage
// error).
Status checkTargetChoice(const TargetChoice& choice);
// The chosen item; fails for a malformed choice and for an item the record
// does not have (bad input, once the choice passed checkTargetChoice).
Result<ItemHandle> chooseTarget(const CVariationTree& tree, const TargetChoice& choice);

// Rebuilds the position at the target with the record's board size.
void positionAt(const CVariationTree& tree, ItemHandle target, BoardPosition& position, PositionState& state);

struct CliCommand;

// The steps position, score and render share: read the record, choose the
// target, rebuild the position there. Returns the exit code (kDone when all
// went well); messages are printed for the command.
int loadPositionFor(const CliCommand& command, const std::string& file, const TargetChoice& choice,
                    CVariationTree& tree, ItemHandle& target, BoardPosition& position,
                    PositionState& state);

}  // namespace vanto::cli
