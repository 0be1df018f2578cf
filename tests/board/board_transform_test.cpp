/*
 * Tests transformTree on variation trees built by TreeSketch. Single items are placed at a named
 * point, transformed, and their text compared with the expected name. Whole records are rotated
 * four times or flipped twice and must walk back to their starting texts. A rotated 5-line record
 * is replayed to check the board drawing, a moved triangle and the capture count, and a 29-line
 * record checks columns past Z.
 */
#include "board/board_transform.h"

#include <gtest/gtest.h>

#include "board/board_ascii.h"
#include "board/position_builder.h"
#include "board/tree_sketch.h"

namespace vanto {
namespace {

using test::TreeSketch;

// Collects every item's text in walk order from the root, so one vector comparison covers points
// and node names across the whole tree.
std::vector<std::string> allTexts(const CVariationTree& tree) {
    std::vector<std::string> texts;
    for (ItemHandle it = tree.root(); it != kNoItem; it = tree.nextInWalk(it)) texts.push_back(tree.text(it));
    return texts;
}

TEST(BoardTransformTest, MovesNamedPoints) {
    struct Case {
        BoardTransform transform;
        const char* from;
        const char* to;
    };
    // Rotate carries A19 to T19 and T19 to T1, a quarter turn from corner to corner. Each flip
    // changes only one coordinate: D4 to D16 vertically, D4 to Q4 horizontally. A name after ':'
    // travels with the point, a bare trailing ':' is dropped, and pass stays pass.
    for (const Case& c :
         {Case{BoardTransform::Rotate, "A19", "T19"}, Case{BoardTransform::Rotate, "T19", "T1"},
          Case{BoardTransform::Rotate, "D4", "D16"}, Case{BoardTransform::FlipVertical, "D4", "D16"},
          Case{BoardTransform::FlipHorizontal, "D4", "Q4"},
          Case{BoardTransform::FlipHorizontal, "Q16:Joseki", "D16:Joseki"},
          Case{BoardTransform::FlipVertical, "K10:", "K10"}, Case{BoardTransform::Rotate, "pass", "pass"}}) {
        SCOPED_TRACE(c.from);
        TreeSketch sketch("B:aa", 19);
        const ItemHandle item = sketch.last();
        // The point is set before the text so the transform has coordinates to move, not just a
        // string.
        sketch.tree.movePoint(item, decodePointText(c.from, 19));
        sketch.tree.setText(item, c.from);  // the node name after ':'
        transformTree(sketch.tree, c.transform);
        EXPECT_EQ(sketch.tree.text(item), c.to);
    }
}

TEST(BoardTransformTest, FourRotationsOrTwoFlipsRestoreTheRecord) {
    TreeSketch sketch("AB:cd TR:cd B:pd ( W:dp LB:ee ) DM:1 W:pass B:qq GAME W:ab", 19);
    sketch.tree.setNodeName(sketch.items[2], "Attack");
    const auto before = allTexts(sketch.tree);
    // Each of the four turns must report the same seven changed items.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(transformTree(sketch.tree, BoardTransform::Rotate), 7);
    EXPECT_EQ(allTexts(sketch.tree), before);
    for (BoardTransform flip : {BoardTransform::FlipVertical, BoardTransform::FlipHorizontal}) {
        transformTree(sketch.tree, flip);
        // One flip has to change something, so the round trip back to `before` proves more than a
        // no-op.
        EXPECT_NE(allTexts(sketch.tree), before);
        transformTree(sketch.tree, flip);
        EXPECT_EQ(allTexts(sketch.tree), before);
    }
}

TEST(BoardTransformTest, RotatedRecordShowsTheRotatedPosition) {
    TreeSketch sketch("B:ab W:aa B:ba AW:ce TR:ce", 5);
    BoardPosition position;
    position.setSize(5);
    PositionState state;
    rebuildPosition(sketch.tree, sketch.last(), {}, position, state);
    EXPECT_EQ(test::asciiBoard(position), test::stripped({".X...", "X....", ".....", ".....", "..O.."}));
    transformTree(sketch.tree, BoardTransform::Rotate);
    rebuildPosition(sketch.tree, sketch.last(), {}, position, state);
    EXPECT_EQ(test::asciiBoard(position), test::stripped({"...X.", "....X", "O....", ".....", "....."}));
    EXPECT_EQ(position.markAt(1, 3), typeValue(PointType::MarkTriangle));
    // White's stone at aa, taken by black at ab and ba, is still one capture after the turn.
    EXPECT_EQ(position.blackCaptures(), 1);
}

TEST(BoardTransformTest, ColumnsBeyondZTurnOnTheLargestBoard) {
    // On 29 lines the columns after Z carry the characters that follow Z in
    // their text, so every point can be named and four turns restore it.
    TreeSketch sketch("B:ee B:eb", 29);
    const auto before = allTexts(sketch.tree);
    // Both moves carry points, so one turn reports 2. Three more turns complete the circle.
    EXPECT_EQ(transformTree(sketch.tree, BoardTransform::Rotate), 2);
    EXPECT_NE(allTexts(sketch.tree), before);
    for (int i = 0; i < 3; ++i) transformTree(sketch.tree, BoardTransform::Rotate);
    EXPECT_EQ(allTexts(sketch.tree), before);
}

}  // namespace
}  // namespace vanto
