#pragma once
// Next-move hints: the moves a record has after the position shown (the
// next move of the line and the first moves of the variations branching
// there), drawn on the board as translucent stones a click follows.

#include <vector>

#include "record/point_text.h"

namespace vanto {

struct MoveHint {
    Point point;
    int colour = 0;   // kColourBlack or kColourWhite
    char letter = 0;  // 'A', 'B'... when there is more than one; 0 for a lone hint
    bool operator==(const MoveHint&) const = default;
};

}  // namespace vanto
