#pragma once
// Works out ahead, a slice at a time, the position at a far item (the end of
// a long line just opened), so that a later jump there (Last Move) finds the
// path ready instead of applying a million items while the user waits. The
// scout follows its own position along the path and hands what it kept to
// the shown position when it gets there (DocumentPosition).

#include <cstddef>
#include <vector>

#include "board/board_position.h"
#include "board/position_builder.h"
#include "board/position_trail.h"
#include "record/variation_tree.h"

namespace vanto {

class LineScout {
public:
    // Lines shorter than this are quick to reach anyway: no scout.
    static bool worthScouting(const CVariationTree& tree, ItemHandle target, size_t minimum);

    LineScout(const CVariationTree& tree, ItemHandle target, const RebuildOptions& options,
              size_t checkpointEvery);

    // Applies about `items` more items of the path. False when nothing is
    // left to do: the target is reached (done()) or the tree changed under
    // the scout, which then gives up.
    bool advance(const CVariationTree& tree, size_t items);
    bool done() const { return finished_; }

    PositionTrail& trail() { return trail_; }
    BoardPosition& position() { return position_; }
    PositionState& state() { return state_; }

private:
    CVariationTree::Revision revision_;
    std::vector<ItemHandle> path_;  // the target's game first, the target last
    size_t next_ = 0;               // the path index of the next stop
    bool finished_ = false;
    bool gaveUp_ = false;
    RebuildOptions options_;
    PositionTrail trail_;
    BoardPosition position_;
    PositionState state_;
};

}  // namespace vanto
