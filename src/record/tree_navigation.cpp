/*
 * Computes from a CVariationTree where the navigation commands go, where new items are inserted,
 * what a delete removes, and adds game and variation items; only addMainBranch and addSubBranch
 * change the tree, everything else only reads it. A node is a run of sibling point items, and
 * nodeOwner and nodeEnd find its first and last item; most steps begin or end at those bounds.
 * forEachContinuation scans what follows a node's end and feeds firstContinuation, continuations
 * and, through them, lastPosition and alternativesAt, which pairs them with lineBack. The
 * functions keep no state between calls, so they may be called in any order.
 */
#include "record/tree_navigation.h"

#include <algorithm>

namespace vanto::nav {

// Only a point item whose decoded x and y are both nonzero counts; a decoded 0 in either
// coordinate gives false, and so does kNoItem.
bool hasPoint(const CVariationTree& tree, ItemHandle item) {
    if (item == kNoItem || !tree.isPointItem(item)) return false;
    const ElementRecord r = tree.decode(item);
    return r.x != 0 && r.y != 0;
}

// Both move tests go through hasPoint, so a point item with a zero coordinate is neither a move
// nor a non-move point.
bool isMove(const CVariationTree& tree, ItemHandle item) {
    return hasPoint(tree, item) && tree.decode(item).isMove();
}

bool isNonMovePoint(const CVariationTree& tree, ItemHandle item) {
    return hasPoint(tree, item) && !tree.decode(item).isMove();
}

bool isGame(const CVariationTree& tree, ItemHandle item) {
    return item != kNoItem && tree.kind(item) == ItemKind::Game;
}

bool isVariation(const CVariationTree& tree, ItemHandle item) {
    return item != kNoItem && tree.kind(item) == ItemKind::Variation;
}

// The item itself counts; an ancestor of kNoItem is never matched, because the loop stops before
// testing it.
bool isWithin(const CVariationTree& tree, ItemHandle item, ItemHandle ancestor) {
    for (ItemHandle i = item; i != kNoItem; i = tree.parent(i)) {
        if (i == ancestor) return true;
    }
    return false;
}

namespace {

// A point that belongs to the node before it.
bool continuesNode(const CVariationTree& tree, ItemHandle item) {
    return tree.kind(item) == ItemKind::Point && !tree.startsNode(item);
}

}  // namespace

// Invalid items and kNoItem come back unchanged. Example: siblings [move A, mark B, label C] where
// only A starts a node; from C the loop steps back to B, then to A, and stops there because A
// starts the node.
ItemHandle nodeOwner(const CVariationTree& tree, ItemHandle item) {
    if (item == kNoItem || !tree.isValid(item)) return item;
    const ItemKind kind = tree.kind(item);
    if (kind != ItemKind::Point) return item;
    ItemHandle owner = item;
    while (continuesNode(tree, owner)) {
        const ItemHandle before = tree.prevSibling(owner);
        if (before == kNoItem) {
            // The game's first items are the game's own node.
            const ItemHandle parent = tree.parent(owner);
            // Within a variation, a leading run with nothing before it is owned by its own first
            // item.
            return tree.kind(parent) == ItemKind::Game ? parent : owner;
        }
        if (!continuesNode(tree, before) && tree.kind(before) != ItemKind::Point &&
            tree.kind(before) != ItemKind::Node)
            return owner;  // after a variation or a diagram mark
        owner = before;
    }
    return owner;
}

// For a game, the end is the last of the continuing points at the start of its children, or the
// game itself when its first child starts a node or it has no children.
ItemHandle nodeEnd(const CVariationTree& tree, ItemHandle item) {
    if (item == kNoItem || !tree.isValid(item)) return item;
    const ItemKind kind = tree.kind(item);
    ItemHandle end = item;
    if (kind == ItemKind::Game) {
        for (ItemHandle c = tree.firstChild(item); c != kNoItem && continuesNode(tree, c);
             c = tree.nextSibling(c))
            end = c;
        return end;
    }
    if (kind != ItemKind::Point && kind != ItemKind::Node) return item;
    for (ItemHandle next = tree.nextSibling(end); next != kNoItem && continuesNode(tree, next);
         next = tree.nextSibling(next))
        end = next;
    return end;
}

namespace {

bool isRootOrNone(const CVariationTree& tree, ItemHandle item) {
    return item == kNoItem || item == tree.root();
}

// The item the walk steps to after item.
ItemHandle walkStep(const CVariationTree& tree, ItemHandle item, const WalkOptions& options) {
    // With showVariation only siblings are followed, so a variation item is passed as a whole
    // instead of entered.
    return options.showVariation ? tree.nextSibling(item) : tree.nextInWalk(item);
}

// Passes over variation items (and their contents) when the next-move steps
// skip variations.
ItemHandle skipVariations(const CVariationTree& tree, ItemHandle item, const WalkOptions& options) {
    // Climbing stops below the root, so a variation that ends the last game's sequence gives
    // kNoItem.
    if (!options.noShowVariation) return item;
    while (item != kNoItem && isVariation(tree, item)) {
        ItemHandle next = tree.nextSibling(item);
        if (next == kNoItem) {
            // Nothing follows in this sequence: climb like the tree walk.
            ItemHandle up = tree.parent(item);
            while (next == kNoItem && up != kNoItem && up != tree.root()) {
                next = tree.nextSibling(up);
                up = tree.parent(up);
            }
        }
        item = next;
    }
    return item;
}

// Walks forward from b to the last item of the next node.
ItemHandle walkNode(const CVariationTree& tree, ItemHandle b, const WalkOptions& options,
                    bool siblingsOnly) {
    // Gathers items up to, but not including, the second move. Example: [setup S, move M1, mark K,
    // move M2] from S gives K. When movesShown is 0 the first move stops the walk, so [S, M1]
    // gives S and a move at b gives b.
    ItemHandle last = b;
    bool movePassed = false;
    for (ItemHandle item = b; item != kNoItem;) {
        // A non-point item after b ends the node before it; a non-point at b is the result itself.
        if (!hasPoint(tree, item)) {
            if (item == b) last = b;  // a game or variation item is shown as it is
            break;
        }
        if (isMove(tree, item)) {
            if (movePassed || options.movesShown == 0) break;
            movePassed = true;
        }
        last = item;
        item = siblingsOnly ? tree.nextSibling(item) : walkStep(tree, item, options);
        if (!siblingsOnly) item = skipVariations(tree, item, options);
    }
    return last;
}

// The start of the variation and comment searches.
ItemHandle searchStart(const CVariationTree& tree, ItemHandle selection) {
    // The search starts from this item but never matches it, since searchSiblings begins at its
    // neighbour.
    if (isRootOrNone(tree, selection)) {
        const ItemHandle game = tree.firstGame();
        return game == kNoItem ? kNoItem : tree.firstChild(game);
    }
    if (isGame(tree, selection)) return tree.firstChild(selection);
    return selection;
}

// Only the item's own id is looked up in the comment map.
bool hasOwnComment(const CVariationTree& tree, ItemHandle item) {
    // Variation items carry no id of their own; id 0 is the game comment.
    const uint32_t id = tree.idOf(item);
    return id != 0 && !tree.commentOf(id).empty();
}

template <typename Pred>
ItemHandle searchSiblings(const CVariationTree& tree, ItemHandle start, bool forward, Pred pred) {
    if (start == kNoItem) return kNoItem;
    for (ItemHandle i = forward ? tree.nextSibling(start) : tree.prevSibling(start); i != kNoItem;
         i = forward ? tree.nextSibling(i) : tree.prevSibling(i)) {
        if (pred(i)) return i;
    }
    return kNoItem;
}

}  // namespace

// A move selection, or one next to a non-point, steps to its previous sibling. A non-move point
// belongs to the move before it, so that node is skipped too. Example: [M1, M2, mark K] from K
// gives M1; from M2 also M1. The first item of a sequence, or one preceded only by non-move
// points, gives the parent.
ItemHandle previousPosition(const CVariationTree& tree, ItemHandle selection) {
    if (isRootOrNone(tree, selection)) return kNoItem;
    const ItemHandle b = tree.prevSibling(selection);
    if (b == kNoItem) return tree.parent(selection);
    if (!(hasPoint(tree, selection) && hasPoint(tree, b) && !isMove(tree, selection))) return b;
    ItemHandle cur = b;
    while (isNonMovePoint(tree, cur)) {
        cur = tree.prevSibling(cur);
        if (cur == kNoItem) return tree.parent(selection);
    }
    const ItemHandle before = tree.prevSibling(cur);
    return before != kNoItem ? before : tree.parent(cur);
}

// Starting from nodeEnd means two items of one node give the same next position.
ItemHandle nextPosition(const CVariationTree& tree, ItemHandle selection, const WalkOptions& options) {
    if (selection == kNoItem) return kNoItem;
    ItemHandle b = kNoItem;
    // Game items step into their own sequence, never across to the next game.
    const bool structural = selection == tree.root() || isGame(tree, selection);
    // Every item of a node shows the whole node: the step leaves the node.
    const ItemHandle from = selection == tree.root() ? selection : nodeEnd(tree, selection);
    if (options.showVariation && !structural && tree.nextSibling(from) != kNoItem) {
        b = tree.nextSibling(from);
    } else {
        b = tree.nextInWalk(from);
    }
    b = skipVariations(tree, b, options);
    if (b == kNoItem) return kNoItem;
    return walkNode(tree, b, options, false);
}

// A game or variation that is last among its siblings steps into its first child. walkNode stays
// among siblings, so the result never leaves that sequence.
ItemHandle downPosition(const CVariationTree& tree, ItemHandle selection, const WalkOptions& options) {
    if (isRootOrNone(tree, selection)) return kNoItem;
    ItemHandle b = tree.nextSibling(selection);
    const bool branch = isGame(tree, selection) || isVariation(tree, selection);
    if (branch && tree.hasChildren(selection) && b == kNoItem) b = tree.firstChild(selection);
    if (b == kNoItem) return kNoItem;
    return walkNode(tree, b, options, true);
}

// The loop runs at most itemCount()+1 times, so a walk that keeps finding continuations cannot run
// forever. Each step takes firstContinuation, which prefers the line's own next move over
// variations; the result is the end of the last node reached.
ItemHandle lastPosition(const CVariationTree& tree, ItemHandle selection) {
    ItemHandle cur = selection;
    if (cur == kNoItem || cur == tree.root()) cur = tree.firstGame();
    if (cur == kNoItem) return kNoItem;
    // A tree has finitely many items: the walk cannot go on longer.
    for (size_t steps = 0; steps <= tree.itemCount(); ++steps) {
        const ItemHandle next = firstContinuation(tree, cur);
        if (next == kNoItem) break;
        cur = next;
    }
    return nodeEnd(tree, cur);
}

ItemHandle previousVariation(const CVariationTree& tree, ItemHandle selection) {
    return searchSiblings(tree, searchStart(tree, selection), false,
                          [&](ItemHandle i) { return isVariation(tree, i); });
}

ItemHandle nextVariation(const CVariationTree& tree, ItemHandle selection) {
    return searchSiblings(tree, searchStart(tree, selection), true,
                          [&](ItemHandle i) { return isVariation(tree, i); });
}

ItemHandle previousComment(const CVariationTree& tree, ItemHandle selection) {
    return searchSiblings(tree, searchStart(tree, selection), false,
                          [&](ItemHandle i) { return hasOwnComment(tree, i); });
}

ItemHandle nextComment(const CVariationTree& tree, ItemHandle selection) {
    return searchSiblings(tree, searchStart(tree, selection), true,
                          [&](ItemHandle i) { return hasOwnComment(tree, i); });
}

// Example: children [S, M1, K, M2, M3] with n = 2 gives M2; with n = 0 gives S, the item before
// M1. When the first child is a move, n = 0 gives the game item. Any n below 1 acts as 0, and too
// large an n gives the last child.
ItemHandle itemAtMove(const CVariationTree& tree, int n) {
    const ItemHandle game = tree.firstGame();
    if (game == kNoItem) return tree.root();
    ItemHandle before = game;
    int count = 0;
    for (ItemHandle i = tree.firstChild(game); i != kNoItem; i = tree.nextSibling(i)) {
        if (isMove(tree, i) && ++count > n) return before;
        if (count >= n && n > 0) return i;
        before = i;
    }
    return before;
}

// Climbs from the selection to the item directly under the first game and returns the item after
// it, or that item when it is last; a direct child of the game, or an item outside the first game,
// gives none.
ItemHandle mainDiagram(const CVariationTree& tree, ItemHandle selection) {
    const ItemHandle game = tree.firstGame();
    if (isRootOrNone(tree, selection) || selection == game || game == kNoItem) return kNoItem;
    if (tree.parent(selection) == game) return kNoItem;
    ItemHandle outer = selection;
    while (outer != kNoItem && tree.parent(outer) != game) outer = tree.parent(outer);
    if (outer == kNoItem) return kNoItem;  // not inside the first game
    const ItemHandle next = tree.nextSibling(outer);
    return next != kNoItem ? next : outer;
}

// Children of the root, childless games and variations, and expanded ones get the new item as
// their first child. A collapsed branch that has children, like any other item, gets it after
// itself in its parent.
InsertionPoint insertionPoint(const CVariationTree& tree, ItemHandle s) {
    const ItemHandle p = s == kNoItem ? kNoItem : tree.parent(s);
    if (s == kNoItem || s == tree.root() || p == kNoItem) return {tree.firstGame(), kInsertFirst};
    if (p == tree.root()) return {s, kInsertFirst};
    const bool branch = isGame(tree, s) || isVariation(tree, s);
    if (branch && (!tree.hasChildren(s) || tree.isExpanded(s))) return {s, kInsertFirst};
    return {p, s};
}

// Unlike insertionPoint, an expanded variation gets the new variation beside it, never inside it.
InsertionPoint variationPoint(const CVariationTree& tree, ItemHandle s) {
    const ItemHandle p = s == kNoItem ? kNoItem : tree.parent(s);
    if (s == kNoItem || s == tree.root() || p == kNoItem) return {tree.firstGame(), kInsertFirst};
    if (p == tree.root()) return {s, kInsertFirst};
    return {p, s};
}

namespace {

// Calls take(item) for the moves that may follow the node shown at the
// selection: the first move of each variation branching there, then the
// line's own next move (which ends the search); take returns false to stop.
template <typename Take>
void forEachContinuation(const CVariationTree& tree, ItemHandle selection, Take take) {
    // The scan starts after nodeEnd; for an expanded or empty variation, insertionPoint makes it
    // start at that variation's first child. Non-move points and diagram marks between are passed
    // over. In a variation, only a move before any nested variation counts. The main move's return
    // value is ignored, because it ends the search anyway.
    if (selection == kNoItem || !tree.isValid(selection)) return;
    const InsertionPoint at = insertionPoint(tree, nodeEnd(tree, selection));
    if (at.parent == kNoItem) return;
    ItemHandle i =
        at.insertAfter == kInsertFirst ? tree.firstChild(at.parent) : tree.nextSibling(at.insertAfter);
    for (; i != kNoItem; i = tree.nextSibling(i)) {
        if (isVariation(tree, i)) {
            // The first move of the alternative, past any setup it starts with.
            for (ItemHandle c = tree.firstChild(i); c != kNoItem; c = tree.nextSibling(c)) {
                if (isVariation(tree, c)) break;
                if (isMove(tree, c)) {
                    if (!take(c, false)) return;
                    break;
                }
            }
            continue;
        }
        if (isMove(tree, i)) {
            take(i, true);
            return;
        }
    }
}

}  // namespace

// A main move overwrites what a variation stored. Example: V1 with first move a, V2 with b, then
// main move m gives m; without m it gives a.
ItemHandle firstContinuation(const CVariationTree& tree, ItemHandle selection) {
    ItemHandle first = kNoItem;
    forEachContinuation(tree, selection, [&](ItemHandle item, bool main) {
        if (main || first == kNoItem) first = item;
        return true;
    });
    return first;
}

// The main move is put in front although it is found last. The example above gives [m, a, b].
std::vector<ItemHandle> continuations(const CVariationTree& tree, ItemHandle selection) {
    std::vector<ItemHandle> found;
    forEachContinuation(tree, selection, [&](ItemHandle item, bool main) {
        if (main) found.insert(found.begin(), item);
        else found.push_back(item);
        return true;
    });
    return found;
}

// Starts from the node's owner, so any item of a node gives the same answer. The result is the
// item just before that node, not the first item of the previous node. A game's own first node has
// none.
ItemHandle lineBack(const CVariationTree& tree, ItemHandle selection) {
    if (isRootOrNone(tree, selection) || !tree.isValid(selection)) return kNoItem;
    ItemHandle item = nodeOwner(tree, selection);
    if (isGame(tree, item)) return kNoItem;
    // Alternatives standing before the item and diagram marks are not on
    // the line; the first item of a variation goes back to where it branches.
    for (;;) {
        ItemHandle before = tree.prevSibling(item);
        while (before != kNoItem && (isVariation(tree, before) || tree.kind(before) == ItemKind::DiagramMark))
            before = tree.prevSibling(before);
        if (before != kNoItem) return before;
        const ItemHandle parent = tree.parent(item);
        if (parent == kNoItem || parent == tree.root()) return kNoItem;
        // Reached only when the item is first among the game's children, so stepping back lands on
        // the game item.
        if (isGame(tree, parent)) return parent;
        item = parent;
    }
}

// The owner must be one of the moves returned by continuations; a node that begins with setup
// stones, or a diagram mark, is not, and the result is then empty. Example: continuations [m, a,
// b] with owner a gives current 1.
Alternatives alternativesAt(const CVariationTree& tree, ItemHandle selection) {
    Alternatives found;
    if (isRootOrNone(tree, selection) || !tree.isValid(selection)) return found;
    const ItemHandle owner = nodeOwner(tree, selection);
    const ItemHandle before = lineBack(tree, selection);
    if (before == kNoItem) return found;
    found.moves = continuations(tree, before);
    const auto at = std::find(found.moves.begin(), found.moves.end(), owner);
    if (at == found.moves.end()) {
        found.moves.clear();
        return found;
    }
    found.current = static_cast<size_t>(at - found.moves.begin());
    return found;
}

// Items in a game's own first node are removed one by one, because their owner is the game item.
// When the removal would take every child of a variation or of a game other than the first, the
// parent is removed instead.
DeletePlan planDelete(const CVariationTree& tree, ItemHandle s) {
    DeletePlan plan;
    const ItemHandle game = tree.firstGame();
    if (isRootOrNone(tree, s) || s == game) return plan;
    // A point goes with its whole node: the move and its marks, setup and
    // labels. The items of a game's own node go one by one.
    ItemHandle first = s, last = s;
    const ItemKind kind = tree.kind(s);
    if (kind == ItemKind::Point || kind == ItemKind::Node) {
        const ItemHandle owner = nodeOwner(tree, s);
        if (owner != kNoItem && tree.kind(owner) != ItemKind::Game) {
            first = owner;
            last = nodeEnd(tree, s);
        }
    }
    plan.needsConfirmation = tree.nextSibling(last) != kNoItem;
    plan.remove = first;
    plan.last = last;
    const ItemHandle p = tree.parent(first);
    plan.selectAfter = tree.prevSibling(first);
    // With nothing before it, the parent is selected, or the first game when there is no parent.
    if (plan.selectAfter == kNoItem) plan.selectAfter = p != kNoItem ? p : game;
    const bool onlyChildren = tree.prevSibling(first) == kNoItem && tree.nextSibling(last) == kNoItem;
    if (onlyChildren && p != kNoItem && p != tree.root() && p != game) {
        plan.remove = plan.last = p;
        plan.selectAfter = tree.prevSibling(p) != kNoItem ? tree.prevSibling(p) : tree.parent(p);
    }
    return plan;
}

// Creates the root first when the tree has none, and expands it so the new game is visible.
ItemHandle addMainBranch(CVariationTree& tree) {
    if (tree.root() == kNoItem) tree.addRoot();
    const ItemHandle game = tree.addGame("Game Record", kInsertLast);
    tree.setExpanded(tree.root(), true);
    return game;
}

// For a game selection, s is passed to addGame where addMainBranch passes kInsertLast; any other
// item gets a variation after it, under its own parent.
ItemHandle addSubBranch(CVariationTree& tree, ItemHandle s) {
    if (isRootOrNone(tree, s)) return kNoItem;
    if (isGame(tree, s)) return tree.addGame("Game Record", s);
    return tree.addVariation(tree.parent(s), s);
}

}  // namespace vanto::nav
