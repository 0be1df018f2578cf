#include "board/board_transform.h"

#include <string>

namespace vanto {

Point transformPoint(BoardTransform transform, Point p, int size) {
    switch (transform) {
        case BoardTransform::Rotate: return {size - p.y + 1, p.x};
        case BoardTransform::FlipVertical: return {p.x, size - p.y + 1};
        case BoardTransform::FlipHorizontal: return {size - p.x + 1, p.y};
    }
    return p;
}

namespace {

// Calls visit(item, new point) for every item with a point on the board.
template <typename Visit>
void forEachMovedPoint(const CVariationTree& tree, BoardTransform transform, Visit visit) {
    const int size = tree.boardSize();
    for (ItemHandle it = tree.root(); it != kNoItem; it = tree.nextInWalk(it)) {
        if (!tree.isPointItem(it)) continue;
        const ElementRecord r = tree.decode(it);
        if (r.x == 0 || r.x == kPass) continue;
        if (!visit(it, transformPoint(transform, {r.x, r.y}, size))) return;
    }
}

}  // namespace

int transformTree(CVariationTree& tree, BoardTransform transform) {
    const int size = tree.boardSize();
    bool writable = true;
    forEachMovedPoint(tree, transform, [&](ItemHandle, Point to) {
        writable = decodePointText(pointText(to, size), size) == to;
        return writable;
    });
    if (!writable) return -1;
    int changed = 0;
    forEachMovedPoint(tree, transform, [&](ItemHandle it, Point to) {
        const std::string old = tree.text(it);
        std::string text = pointText(to, size);
        if (const auto colon = old.find(':'); colon != std::string::npos) text += old.substr(colon);
        tree.setText(it, text);
        ++changed;
        return true;
    });
    return changed;
}

}  // namespace vanto
