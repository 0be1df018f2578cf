#pragma once
// The three geometric transforms of a whole record: a quarter turn clockwise
// ("&Rotate Board"), top and bottom exchanged ("&Vertical Rotate Board") and
// left and right exchanged ("&Horizontal Rotate Board"). Every item that
// carries a point in its text gets the new point; a node name after ':' is
// kept; passes and items without a point stay as they are.

#include "record/variation_tree.h"

namespace vanto {

enum class BoardTransform {
    Rotate,          // x' = size - y + 1, y' = x
    FlipVertical,    // y' = size - y + 1
    FlipHorizontal,  // x' = size - x + 1
};

// The point a transform moves (x, y) to on a board of `size` lines.
Point transformPoint(BoardTransform transform, Point p, int size);

// Rewrites the point of every item of the tree; returns how many changed,
// or -1 when some new point could not be named by an item text (then
// nothing changes: no item loses its point).
// The caller rebuilds the position at the current item afterwards.
int transformTree(CVariationTree& tree, BoardTransform transform);

}  // namespace vanto
