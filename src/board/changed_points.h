#pragma once
// The points a view must repaint after a rebuild of the position: those whose
// stone, number, mark or label changed, compared with save slot 1 (the
// position before the rebuild), plus the old and the new last move.

#include <vector>

#include "board/board_position.h"
#include "board/move_numbering.h"
#include "record/point_text.h"

namespace vanto {

struct RebuildChange {
    int oldMoveNumber = 0;   // current move number before the rebuild
    int newMoveNumber = 0;   // and after it
    int recentMoves = 1000000;
    Point oldLastMove;       // last move before and after; (0, 0) for none
    Point newLastMove;
};

std::vector<Point> changedPoints(const BoardPosition& position, const RebuildChange& change);

}  // namespace vanto
