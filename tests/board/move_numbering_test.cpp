#include <gtest/gtest.h>

#include "board/move_numbering.h"

namespace vanto {
namespace {

TEST(MoveNumbering, BasesAdjustTheStoredNumber) {
    struct Case { int stored; NumberingBases bases; int shown; };
    const Case cases[] = {
        {57, {}, 57},
        {0, {}, 0},
        {-1, {}, 0},
        {57, {0, 50, 1}, 7},     // a diagram starting at 1 with base 50
        {50, {0, 50, 1}, 0},     // played before the diagram: no number
        {12, {0, 50, 1}, 0},
        {57, {0, 50, 101}, 107},
        {57, {52, 0, 0}, 5},     // re-counted variation
        {57, {52, 50, 1}, 5},    // the variation base wins
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shownMoveNumber(c.stored, c.bases), c.shown)
            << c.stored << " vb " << c.bases.variationBase << " db " << c.bases.diagramBase;
    }
}

TEST(MoveNumbering, RecentMoves) {
    EXPECT_TRUE(isRecentMove(150, 150, 1));
    EXPECT_FALSE(isRecentMove(149, 150, 1));
    EXPECT_TRUE(isRecentMove(141, 150, 10));
    EXPECT_FALSE(isRecentMove(140, 150, 10));
    EXPECT_TRUE(isRecentMove(1, 300, 1000000));
}

}  // namespace
}  // namespace vanto
