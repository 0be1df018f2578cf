/*
 * Compares each point of the rebuilt position with its saved earlier state. It collects, row by
 * row, the points whose stone, mark, label or number differs, plus the old and new last move.
 */
#include "board/changed_points.h"

namespace vanto {

namespace {

bool onBoard(Point p, int size) { return p.x >= 1 && p.y >= 1 && p.x <= size && p.y <= size; }

bool pointChanged(const BoardPosition& pos, int x, int y, const RebuildChange& c) {
    const PreviousPoint before = pos.previousPointAt(x, y);
    const int colour = pos.colourAt(x, y);
    if (before.colour != colour) return true;
    const int mark = pos.markAt(x, y);
    if (pos.previousMarkAt(x, y) != mark) return true;
    // A label keeps its mark kind but may carry another text.
    if (mark == 9 && before.itemId != pos.itemIdAt(x, y)) return true;
    // An empty point has no number, so only its stone, mark and label are compared.
    if (colour == kColourEmpty) return false;
    const int number = pos.numberAt(x, y);
    if (before.number != number) return true;
    // The stone may have crossed the limit of recent moves that get numbers.
    return c.oldMoveNumber != c.newMoveNumber && number > 0 &&
           isRecentMove(number, c.oldMoveNumber, c.recentMoves) !=
               isRecentMove(number, c.newMoveNumber, c.recentMoves);
}

}  // namespace

std::vector<Point> changedPoints(const BoardPosition& pos, const RebuildChange& c) {
    std::vector<Point> points;
    const int size = pos.size();
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            const Point p{x, y};
            // A last move of (0, 0) never matches, because the scan starts at 1; each point is
            // added at most once.
            if (pointChanged(pos, x, y, c) || p == c.oldLastMove || p == c.newLastMove) {
                if (onBoard(p, size)) points.push_back(p);
            }
        }
    }
    return points;
}

}  // namespace vanto
