#include "board/changed_points.h"

#include <gtest/gtest.h>

#include "board/board_ascii.h"

namespace vanto {
namespace {

// Replays moves (x, y) alternately black and white, numbered from 1.
void play(BoardPosition& pos, const std::vector<Point>& moves) {
    int n = 0;
    for (const Point& p : moves) {
        ++n;
        pos.place(p.x, p.y, n, n, n % 2 == 1 ? PointType::BlackMove : PointType::WhiteMove, false);
    }
}

// The rebuild as the view does it: save the old position, replay from empty.
void rebuild(BoardPosition& pos, const std::vector<Point>& moves) {
    pos.saveSlot1();
    pos.reset();
    play(pos, moves);
}

TEST(ChangedPoints, OneStepForwardRepaintsTheNewStoneAndTheOldLastMove) {
    BoardPosition pos;
    pos.setSize(9);
    const std::vector<Point> moves{{3, 3}, {7, 7}, {3, 7}};
    rebuild(pos, {moves.begin(), moves.end() - 1});
    rebuild(pos, moves);
    const auto changed = changedPoints(pos, {2, 3, 1000000, {7, 7}, {3, 7}});
    EXPECT_EQ(changed, (std::vector<Point>{{3, 7}, {7, 7}}));  // row by row
}

TEST(ChangedPoints, CaptureAndStepBack) {
    BoardPosition pos;
    pos.setSize(5);
    // Black captures the white stone at (2, 1) with the move at (3, 1).
    const std::vector<Point> moves{{1, 1}, {2, 1}, {2, 2}, {5, 5}, {3, 1}};
    rebuild(pos, {moves.begin(), moves.end() - 1});
    rebuild(pos, moves);
    EXPECT_EQ(pos.colourAt(2, 1), kColourEmpty);
    auto changed = changedPoints(pos, {4, 5, 1000000, {5, 5}, {3, 1}});
    EXPECT_EQ(changed, (std::vector<Point>{{2, 1}, {3, 1}, {5, 5}}));
    // And back: the captured stone returns.
    rebuild(pos, {moves.begin(), moves.end() - 1});
    changed = changedPoints(pos, {5, 4, 1000000, {3, 1}, {5, 5}});
    EXPECT_EQ(changed, (std::vector<Point>{{2, 1}, {3, 1}, {5, 5}}));
}

TEST(ChangedPoints, RecentMoveLimitAndMarks) {
    BoardPosition pos;
    pos.setSize(9);
    const std::vector<Point> moves{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    rebuild(pos, {moves.begin(), moves.end() - 1});
    rebuild(pos, moves);
    // Only the last two moves are numbered: move 2 loses its number.
    auto changed = changedPoints(pos, {3, 4, 2, {3, 3}, {4, 4}});
    EXPECT_EQ(changed, (std::vector<Point>{{2, 2}, {3, 3}, {4, 4}}));

    // A mark added on the same move changes only that point.
    pos.saveSlot1();
    pos.reset();
    play(pos, moves);
    pos.place(1, 1, -1, 77, PointType::MarkTriangle, false);
    changed = changedPoints(pos, {4, 4, 1000000, {4, 4}, {4, 4}});
    EXPECT_EQ(changed, (std::vector<Point>{{1, 1}, {4, 4}}));
}

TEST(ChangedPoints, NothingChangedOnlyTheLastMove) {
    BoardPosition pos;
    const std::vector<Point> moves{{4, 4}, {16, 16}};
    rebuild(pos, moves);
    rebuild(pos, moves);
    EXPECT_EQ(changedPoints(pos, {2, 2, 1000000, {16, 16}, {16, 16}}), (std::vector<Point>{{16, 16}}));
    EXPECT_TRUE(changedPoints(pos, {2, 2, 1000000, {}, {}}).empty());
}

}  // namespace
}  // namespace vanto
