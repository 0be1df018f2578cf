/*
 * Tests MoveList, the one-based list of points that format readers fill. It also tests
 * addHandicapStones and buildTreeFromMoveList, which turns a list into a tree with one game.
 * Entries carry their own number and point type, and readOk goes false again when the list is
 * emptied. Handicap stones are black setup points in a fixed order, and building a tree keeps
 * passes but drops points off the board.
 */
#include <gtest/gtest.h>

#include <vector>

#include "record/move_list.h"

namespace vanto {
namespace {

// Entries run from 1 to count(), so this gives the points in the order they were added.
std::vector<Point> pointsOf(const MoveList& list) {
    std::vector<Point> points;
    for (int i = 1; i <= list.count(); ++i) points.push_back({list.at(i).x, list.at(i).y});
    return points;
}

TEST(MoveList, HoldsEveryEntryInOrderNumberedFromOne) {
    MoveList list;
    EXPECT_FALSE(list.readOk());
    std::vector<Point> added;
    // The points walk the board row by row, so i = 20 gives (2, 2); odd i are white, so entry 2500
    // (i = 2499) is a white move.
    for (int i = 0; i < 2500; ++i) {
        added.push_back({i % 19 + 1, i / 19 % 19 + 1});
        list.add(added.back().x, added.back().y, i % 2 ? PointType::WhiteMove : PointType::BlackMove);
    }
    EXPECT_EQ(list.count(), 2500);
    EXPECT_TRUE(list.readOk());
    EXPECT_EQ(pointsOf(list), added);
    EXPECT_EQ(list.at(1).number, 1);
    EXPECT_EQ(list.at(2500).number, 2500);
    EXPECT_EQ(list.at(2500).pointType(), PointType::WhiteMove);
    // Dropping the entries empties the list and makes readOk false again, as before the first add.
    list.dropEntries();
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.readOk());
    list.add(3, 3, PointType::AddBlack);
    EXPECT_EQ(list.at(1).number, 1);  // numbering starts again
}

// h is the handicap asked for; points are the stones expected, in order.
struct HandicapCase {
    int h;
    HandicapLayout layout;
    std::vector<Point> points;
};

TEST(MoveList, StandardHandicapStones) {
    const std::vector<Point> four = {{4, 4}, {16, 4}, {4, 16}, {16, 16}};
    auto with = [&](std::vector<Point> more) {
        std::vector<Point> p = four;
        p.insert(p.end(), more.begin(), more.end());
        return p;
    };
    // Handicaps 0 and 1 place no stone. For 3, HsText takes (16, 16) where Standard takes (4, 4).
    // From 5 to 9 the side and centre points join the four corners, and 200 gives the same nine
    // points as 9.
    const std::vector<HandicapCase> cases = {
        {0, HandicapLayout::Standard, {}},
        {1, HandicapLayout::Standard, {}},
        {2, HandicapLayout::Standard, {{16, 4}, {4, 16}}},
        {3, HandicapLayout::Standard, {{16, 4}, {4, 16}, {4, 4}}},
        {3, HandicapLayout::HsText, {{16, 4}, {4, 16}, {16, 16}}},
        {4, HandicapLayout::Standard, four},
        {5, HandicapLayout::Standard, with({{10, 10}})},
        {6, HandicapLayout::Standard, with({{4, 10}, {16, 10}})},
        {7, HandicapLayout::Standard, with({{10, 4}, {10, 16}, {10, 10}})},
        {8, HandicapLayout::Standard, with({{10, 4}, {10, 16}, {4, 10}, {16, 10}})},
        {9, HandicapLayout::Standard, with({{10, 4}, {10, 16}, {4, 10}, {16, 10}, {10, 10}})},
        {200, HandicapLayout::Standard, with({{10, 4}, {10, 16}, {4, 10}, {16, 10}, {10, 10}})},
    };
    for (const HandicapCase& c : cases) {
        MoveList list;
        addHandicapStones(list, c.h, c.layout);
        EXPECT_EQ(pointsOf(list), c.points) << "handicap " << c.h;
        // Each handicap stone must be a black setup point, not a move.
        for (int i = 1; i <= list.count(); ++i) EXPECT_EQ(list.at(i).pointType(), PointType::AddBlack);
    }
}

TEST(MoveList, BecomesOneGameKeepingPassesAndSkippingPointsOffTheBoard) {
    MoveList list;
    list.info.blackPlayer = "Lee";
    // Handicap 2 in the default layout puts stones at (16, 4) and (4, 16), named Q16 and D4 below.
    addHandicapStones(list, 2);
    list.add(3, 3, PointType::WhiteMove);
    // (0, 5) and (20, 5) lie off a 19 board and are dropped; (50, 50) is kept as a pass.
    list.add(0, 5, PointType::BlackMove);
    list.add(20, 5, PointType::BlackMove);
    list.add(50, 50, PointType::BlackMove);  // a pass
    list.add(19, 19, PointType::BlackMove);

    CVariationTree tree;
    tree.gameInfo().boardSize = 9;  // a previous record's size must not leak into the texts
    tree.addRoot();
    tree.addGame("old");
    // The tree already holds a root and a game named old; after the build only one game remains,
    // with id 2.
    buildTreeFromMoveList(list, tree);

    ASSERT_TRUE(tree.root());
    EXPECT_EQ(tree.text(tree.root()), "Game Information");
    ItemHandle game = tree.firstGame();
    EXPECT_EQ(tree.text(game), "Game Record");
    EXPECT_EQ(tree.nextSibling(game), kNoItem);
    EXPECT_EQ(tree.idOf(game), 2u);
    std::vector<std::string> texts;
    for (ItemHandle i = tree.firstChild(game); i; i = tree.nextSibling(i)) texts.push_back(tree.text(i));
    // On a 19 board (3, 3) is C17 and (19, 19) is T1; a 9 board would have dropped T1.
    EXPECT_EQ(texts, (std::vector<std::string>{"Q16", "D4", "C17", "pass", "T1"}));
    EXPECT_EQ(tree.typeOf(tree.firstChild(game)), PointType::AddBlack);
    EXPECT_EQ(tree.gameInfo().blackPlayer, "Lee");
}

TEST(MoveList, EmptyListGivesOneGameWithoutMoves) {
    MoveList list;
    CVariationTree tree;
    buildTreeFromMoveList(list, tree);
    // Even an empty list yields a game, so firstGame is set.
    ASSERT_TRUE(tree.firstGame());
    EXPECT_FALSE(tree.hasChildren(tree.firstGame()));
}

}  // namespace
}  // namespace vanto
