/*
 * Tests pointText and decodePointText, which turn a board point into a name such as D16 and back.
 * The column is a letter that skips I, the row is counted from the bottom edge, and (50, 50) is
 * the pass.
 */
#include <gtest/gtest.h>

#include "record/point_text.h"

namespace vanto {
namespace {

TEST(PointText, ColumnLettersSkipI) {
    EXPECT_EQ(columnLetter(8), 'H');
    EXPECT_EQ(columnLetter(9), 'J');
    EXPECT_EQ(columnLetter(19), 'T');
}

TEST(PointText, TextAndDecodeAgree) {
    struct Case { Point p; int size; const char* text; };
    // Rows are size + 1 - y, so (4, 4) on a 19 board gives 16. Past Z the column letters run on:
    // column 26 gives [ and column 29 gives ^.
    const Case cases[] = {
        {{4, 4}, 19, "D16"}, {{1, 1}, 19, "A19"}, {{19, 19}, 19, "T1"},
        {{5, 5}, 9, "E5"},   {{25, 1}, 25, "Z25"}, {{50, 50}, 19, "pass"},
        {{29, 29}, 29, "^1"},  {{26, 1}, 29, "[29"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pointText(c.p, c.size), c.text);
        EXPECT_EQ(decodePointText(c.text, c.size), c.p) << c.text;
    }
}

TEST(PointText, DecodeIgnoresNodeNameAndRejectsOffBoard) {
    // Text after a colon is ignored; A25 on a 19 board and T5 on a 9 board are off the board.
    EXPECT_EQ(decodePointText("K10:Attack", 19), (Point{10, 10}));
    EXPECT_EQ(decodePointText("A25", 19), kNoPoint);
    EXPECT_EQ(decodePointText("T5", 9), kNoPoint);
    EXPECT_EQ(decodePointText("Variation", 19), kNoPoint);
    EXPECT_EQ(decodePointText("", 19), kNoPoint);
}

}  // namespace
}  // namespace vanto
