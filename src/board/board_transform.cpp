/*
 * Moves the point of every item in a record by one of three board symmetries. It first checks that
 * every moved point stays on its board and only then rewrites the points, so a transform changes
 * all items or none.
 */
#include "board/board_transform.h"

#include <string>

namespace vanto {

Point transformPoint(BoardTransform transform, Point p, int size) {
    switch (transform) {
        // On a board of 19 lines, (3, 4) rotates to (16, 3), flips vertically to (3, 16) and flips
        // horizontally to (17, 4).
        case BoardTransform::Rotate: return {size - p.y + 1, p.x};
        case BoardTransform::FlipVertical: return {p.x, size - p.y + 1};
        case BoardTransform::FlipHorizontal: return {size - p.x + 1, p.y};
    }
    return p;
}

namespace {

// Calls visit(item, new point, board size) for every item with a point on
// the board.
template <typename Visit>
void forEachMovedPoint(const CVariationTree& tree, BoardTransform transform, Visit visit) {
    const bool mixed = tree.mixesBoardSizes();
    const int recordSize = tree.boardSize();
    // The walk covers every item of the tree; a visitor that returns false ends it early.
    for (ItemHandle it = tree.root(); it != kNoItem; it = tree.nextInWalk(it)) {
        if (!tree.isPointItem(it)) continue;
        const ElementRecord r = tree.decode(it);
        if (r.x == 0 || r.x == kPass) continue;
        // Each game turns on its own board.
        const int size = mixed ? tree.boardSizeOf(it) : recordSize;
        if (!visit(it, transformPoint(transform, {r.x, r.y}, size), size)) return;
    }
}

}  // namespace

int transformTree(CVariationTree& tree, BoardTransform transform) {
    bool writable = true;
    forEachMovedPoint(tree, transform, [&](ItemHandle, Point to, int size) {
        writable = to.x >= 1 && to.y >= 1 && to.x <= size && to.y <= size;
        return writable;
    });
    // The first pass stopped at the first point that left its board, so the second pass runs only
    // when every point fits.
    if (!writable) return -1;
    int changed = 0;
    forEachMovedPoint(tree, transform, [&](ItemHandle it, Point to, int) {
        tree.movePoint(it, to);
        ++changed;
        return true;
    });
    return changed;
}

}  // namespace vanto
