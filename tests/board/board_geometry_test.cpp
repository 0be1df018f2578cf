#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "board/board_geometry.h"

namespace vanto {

void PrintTo(const PixelRect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace {

struct LayoutCase {
    const char* name;
    int size;
    PixelRect rect;
    LayoutKind kind;
    bool print;
    int h, w, x1, y1;
    PixelRect board;
};

TEST(BoardGeometry, LayoutKinds) {
    const LayoutCase cases[] = {
        // 600 x 600 without coordinates: the centre line on the centre.
        {"square", 19, {0, 0, 600, 600}, LayoutKind::kScreen, false, 29, 27, 57, 39, {30, 12, 570, 588}},
        // Much wider than tall: the height decides, the board stays centred.
        {"wide", 19, {0, 0, 1200, 600}, LayoutKind::kScreen, false, 29, 27, 357, 39, {330, 12, 870, 588}},
        // Tall and narrow: w from the width, h = w * 24 / 23.
        {"narrow", 19, {0, 0, 300, 900}, LayoutKind::kScreen, false, 14, 14, 24, 324, {10, 310, 290, 590}},
        // Coordinates: 3-pixel inset and margin 40.
        {"coordinates", 19, {0, 0, 600, 600}, LayoutKind::kScreenCoordinates, false, 27, 25, 75, 57, {50, 32, 550, 568}},
        // Too small for any pitch: both become 1.
        {"tiny", 19, {0, 0, 10, 10}, LayoutKind::kScreen, false, 1, 1, 6, 6, {5, 5, 5, 5}},
        {"big board", 19, {0, 0, 600, 600}, LayoutKind::kBigBoard, false, 30, 30, 30, 30, {13, 13, 587, 587}},
        {"big board narrow", 19, {0, 0, 300, 900}, LayoutKind::kBigBoard, false, 14, 14, 24, 324, {15, 315, 285, 585}},
        {"big board coordinates", 9, {0, 0, 500, 500}, LayoutKind::kBigBoardCoordinates, false, 50, 50, 50, 50, {23, 23, 477, 477}},
        // Diagram input: always 19 lines, the right side left free.
        {"diagram input", 9, {0, 0, 800, 600}, LayoutKind::kDiagramInput, false, 30, 28, 30, 30, {10, 10, 554, 590}},
        // Printing a 13 x 13 board: half + 1 = 7 and size + 1 = 14 as on screen.
        {"print 13", 13, {0, 0, 400, 400}, LayoutKind::kScreen, true, 27, 25, 50, 38, {25, 13, 375, 387}},
        // Printing with coordinates: inset first, then centred on half the
        // inset right and bottom edges.
        {"print 13 coordinates", 13, {0, 0, 400, 400}, LayoutKind::kScreenCoordinates, true, 25, 23, 60, 48,
         {37, 25, 359, 371}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBoardGeometry g(c.size);
        if (c.print) {
            g.layoutForPrint(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom, c.kind);
        } else {
            g.layout(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom, c.kind);
        }
        EXPECT_EQ(g.rowPitch(), c.h);
        EXPECT_EQ(g.columnPitch(), c.w);
        EXPECT_EQ(g.x1(), c.x1);
        EXPECT_EQ(g.y1(), c.y1);
        EXPECT_EQ(g.boardRect(), c.board);
        EXPECT_EQ(g.layoutRect(), c.rect);
        EXPECT_EQ(g.stoneRadius(), static_cast<int>(c.w * 0.49));
        EXPECT_EQ(g.stoneBox(), (PixelRect{c.x1 - g.stoneRadius(), c.y1 - g.stoneRadius(),
                                          c.x1 + g.stoneRadius(), c.y1 + g.stoneRadius()}));
    }
}

TEST(BoardGeometry, CentreLineOnTheRectangleCentre) {
    CBoardGeometry g;
    g.layout(0, 0, 600, 600, LayoutKind::kScreen);
    EXPECT_EQ(g.centreX(10), 300);
    EXPECT_EQ(g.centreY(10), 300);
    EXPECT_EQ(g.stoneBoxAt(10, 10), (PixelRect{300 - 13, 300 - 13, 300 + 13, 300 + 13}));
}

TEST(BoardGeometry, PointHitAndPixelToPoint) {
    CBoardGeometry g;
    g.layout(0, 0, 600, 600, LayoutKind::kScreen);
    // x1 = 57, y1 = 39, r = 13, board (30, 12) - (570, 588).
    struct Case { int px, py; bool hit; Point point; };
    const Case cases[] = {
        {57, 39, true, {1, 1}},
        {35, 39, true, {1, 1}},     // left of the first stone box, still on the board
        {29, 39, false, {1, 1}},    // left of the board
        {30, 12, true, {1, 1}},     // board left and top are inclusive
        {300, 300, true, {10, 10}},
        {556, 576, true, {19, 19}},
        {569, 587, false, {19, 19}}, // on the board but past the last stone box row and column
        {570, 300, false, {19, 10}}, // board right is exclusive
        {590, 700, false, {19, 19}}, // a drag beyond the last line is clamped
        {-50, -50, false, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
        EXPECT_EQ(g.pointHit(c.px, c.py), c.hit);
        EXPECT_EQ(g.pixelToPoint(c.px, c.py), c.point);
    }
}

TEST(BoardGeometry, ZeroPitchStillMapsPixels) {
    CBoardGeometry g;
    g.layout(0, 0, 0, 0, LayoutKind::kScreen);
    EXPECT_EQ(g.rowPitch(), 1);
    EXPECT_EQ(g.columnPitch(), 1);
    EXPECT_EQ(g.pixelToPoint(1000, 1000), (Point{19, 19}));
    EXPECT_FALSE(g.pointHit(1000, 1000));
}

TEST(BoardGeometry, SetSizeTakesEffectAtTheNextLayout) {
    CBoardGeometry g;
    g.setSize(9);
    EXPECT_EQ(g.size(), 9);
    g.layout(0, 0, 600, 600, LayoutKind::kScreen);
    // h = 580 / 10 = 58, w = 55; the middle line (5) on the centre.
    EXPECT_EQ(g.rowPitch(), 58);
    EXPECT_EQ(g.columnPitch(), 55);
    EXPECT_EQ(g.centreX(5), 300);
    EXPECT_EQ(g.centreY(5), 300);
    EXPECT_EQ(g.pixelToPoint(599, 599), (Point{9, 9}));
}

TEST(BoardGeometry, ScreenLayoutKindFromSwitches) {
    EXPECT_EQ(screenLayoutKind(false, false), LayoutKind::kScreen);
    EXPECT_EQ(screenLayoutKind(true, false), LayoutKind::kScreenCoordinates);
    EXPECT_EQ(screenLayoutKind(false, true), LayoutKind::kBigBoard);
    EXPECT_EQ(screenLayoutKind(true, true), LayoutKind::kBigBoardCoordinates);
}

TEST(StoneDiameter, StepsOfTheStoneImages) {
    struct Case { int pitch, adjust, diameter, index; };
    const Case cases[] = {
        {5, 0, 10, 0},   {10, 0, 10, 0},  {11, 0, 13, 1},  {27, 0, 29, 17}, {30, 10, 22, 10},
        {44, 0, 46, 34}, {45, 0, 47, 34}, {46, 0, 48, 36}, {58, 0, 60, 48}, {59, 0, 60, 48},
        {90, 0, 60, 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitch << " - " << c.adjust);
        const auto d = stoneDiameterFor(c.pitch, c.adjust);
        EXPECT_EQ(d.diameter, c.diameter);
        EXPECT_EQ(d.imageIndex, c.index);
    }
}

// Star points by their names on the board, whatever order they come in.
std::set<std::string> starNames(int size) {
    std::set<std::string> names;
    for (const Point& p : starPoints(size)) {
        EXPECT_TRUE(p.x >= 1 && p.x <= size && p.y >= 1 && p.y <= size) << size;
        names.insert(pointText(p, size));
    }
    EXPECT_EQ(names.size(), starPoints(size).size()) << "a point listed twice on " << size;
    return names;
}

std::set<std::string> namesOf(std::string_view text) {
    std::set<std::string> names;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) names.insert(word);
    return names;
}

TEST(StarPoints, ExactPointsBySize) {
    struct Case {
        int size;
        const char* points;
    };
    const Case cases[] = {
        // Five on 9 x 9: the third lines and the centre, none on lines 4 and 6.
        {9, "C3 G3 C7 G7 E5"},
        {13, "D4 G4 K4 D7 G7 K7 D10 G10 K10"},
        {19, "D4 K4 Q4 D10 K10 Q10 D16 K16 Q16"},
        {11, "D4 F4 H4 D6 F6 H6 D8 F8 H8"},
        {15, "D4 H4 M4 D8 H8 M8 D12 H12 M12"},
        {7, "D4"},  // line 4, the middle and size - 3 are one line
        {5, "C3"},
        {3, "B2"},
        {4, ""},  // a small even board has no centre
        {25, "D4 N4 W4 D13 N13 W13 D22 N22 W22"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(starNames(c.size), namesOf(c.points));
    }
}

TEST(BoardSizeRule, RangeAndOddValues) {
    struct Case { int value, size; };
    const Case cases[] = {{2, 0}, {3, 3}, {4, 5}, {9, 9}, {18, 19}, {19, 19}, {28, 29}, {29, 29}, {30, 0}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(acceptedBoardSize(c.value), c.size) << c.value;
}

}  // namespace
}  // namespace vanto
