#pragma once
// Navigation and shape-changing algorithms of the game tree: where the next
// position is, where a new item goes, what a delete removes and which item is
// selected afterwards. They only compute and edit the tree; selecting the
// result and showing the position is the board editor's job.

#include <vector>

#include "record/variation_tree.h"

namespace vanto {

// The flags of the board view that change how "next" walks.
struct WalkOptions {
    bool showVariation = false;    // step along siblings; variation items are shown whole
    bool noShowVariation = false;  // next-move steps pass over variation items
    int movesShown = 0;            // moves on the board at the selection
};

// Where a new item goes: under parent, after insertAfter (or kInsertFirst).
struct InsertionPoint {
    ItemHandle parent = kNoItem;
    ItemHandle insertAfter = kInsertFirst;
};

// What Delete Node or Branch removes and what it selects afterwards.
struct DeletePlan {
    // The items from remove through last (its siblings): a whole node, or
    // one item that is no point.
    ItemHandle remove = kNoItem;
    ItemHandle last = kNoItem;
    ItemHandle selectAfter = kNoItem;
    bool needsConfirmation = false;  // items follow the selection
};

namespace nav {

// True for an item that decodes to a point (a pass included).
bool hasPoint(const CVariationTree& tree, ItemHandle item);
bool isMove(const CVariationTree& tree, ItemHandle item);
// A point item that is a setup stone, mark or label.
bool isNonMovePoint(const CVariationTree& tree, ItemHandle item);
bool isGame(const CVariationTree& tree, ItemHandle item);
bool isVariation(const CVariationTree& tree, ItemHandle item);
// True when item lies inside ancestor's subtree (or is ancestor).
bool isWithin(const CVariationTree& tree, ItemHandle item, ItemHandle ancestor);

// A node of the record is a run of items (see variation_tree.h). Its owner
// is the item that begins it (the game item for a game's first node); its
// end is its last item, the one whose position shows the whole node. For
// other items (the root, variations, diagram marks) both are the item.
ItemHandle nodeOwner(const CVariationTree& tree, ItemHandle item);
ItemHandle nodeEnd(const CVariationTree& tree, ItemHandle item);

// The item "Previous Move" selects, or none when nothing happens.
ItemHandle previousPosition(const CVariationTree& tree, ItemHandle selection);
// The item "Next Move" selects, or none when there is no next position.
ItemHandle nextPosition(const CVariationTree& tree, ItemHandle selection, const WalkOptions& options);
// The Down key of the tree pane: the next position among the siblings.
ItemHandle downPosition(const CVariationTree& tree, ItemHandle selection, const WalkOptions& options);
// "Last Move": the end of the line through the selection, taking the first
// continuation at each branch, within the selection's game (the first game
// from the root).
ItemHandle lastPosition(const CVariationTree& tree, ItemHandle selection);

// Previous and next variation item, previous and next commented item, in the
// sequence of the selection (the root stands for the first game's first
// child, a game item for its own first child).
ItemHandle previousVariation(const CVariationTree& tree, ItemHandle selection);
ItemHandle nextVariation(const CVariationTree& tree, ItemHandle selection);
ItemHandle previousComment(const CVariationTree& tree, ItemHandle selection);
ItemHandle nextComment(const CVariationTree& tree, ItemHandle selection);

// The item at move n ("Jump to # Move", the command line's --move): in the
// first game's own sequence, the item at which the count of moves reaches n,
// or its last child when the game has fewer moves. For n = 0 the item just
// before the first move (the setup stones shown, no move yet). The game item
// when the game has no items, the root when there is no game.
ItemHandle itemAtMove(const CVariationTree& tree, int n);
// "Turn to Main Diagram": leave all variations of the first game, or none.
ItemHandle mainDiagram(const CVariationTree& tree, ItemHandle selection);

// Where a new point item goes when placed after the selection.
InsertionPoint insertionPoint(const CVariationTree& tree, ItemHandle selection);
// Where a new variation item goes when placed after the selection.
InsertionPoint variationPoint(const CVariationTree& tree, ItemHandle selection);

// The moves that may follow the node shown at the selection: the next move
// of its line first, then the first move of each variation that branches
// there, in order.
std::vector<ItemHandle> continuations(const CVariationTree& tree, ItemHandle selection);
// The first of them: the next move of the line, else the first variation's.
ItemHandle firstContinuation(const CVariationTree& tree, ItemHandle selection);

// Stepping along the line through the selection (the arrow keys). The
// position before the node shown at the selection: the previous node of
// its line, the branch point for the first move of a variation, the game
// item for the game's first node; none at the start of a game.
ItemHandle lineBack(const CVariationTree& tree, ItemHandle selection);
// The moves that could stand where the selection's node stands (the
// continuations of the position before it, see continuations()), and the
// index of the selection's own among them; empty at the start of a game.
struct Alternatives {
    std::vector<ItemHandle> moves;
    size_t current = 0;
};
Alternatives alternativesAt(const CVariationTree& tree, ItemHandle selection);

// The plan of Delete Node or Branch; remove is none when the item may not be
// deleted (none, the root, the first game item).
DeletePlan planDelete(const CVariationTree& tree, ItemHandle selection);

// "Add Main Branch": a new game item as the root's last child.
ItemHandle addMainBranch(CVariationTree& tree);
// "Add Sub Branch": a game item after a game item, else a variation item
// after the selection. None for no selection or the root.
ItemHandle addSubBranch(CVariationTree& tree, ItemHandle selection);

}  // namespace nav
}  // namespace vanto
