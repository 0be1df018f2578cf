// The printed figure: numbers on the points, preset stones by index, the
// stone box of "k = m" entries, diagram marks and the split of a game into
// figures.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/board_position.h"
#include "board/figure_builder.h"
#include "tree_sketch.h"

namespace vanto {
namespace {

using test::TreeSketch;

Figure currentFigure(const TreeSketch& sketch) {
    const FigurePath path = collectFigurePath(sketch.tree, sketch.last());
    return buildFigure(path, currentFigureRange(path));
}

// A path of moves alone, numbered 1, 2, 3 ... with alternating colours;
// points need not be legal (the figure does not judge the game).
FigurePath movesPath(int boardSize, const std::vector<Point>& points) {
    FigurePath path;
    path.boardSize = boardSize;
    int n = 0;
    for (const Point p : points) {
        ++n;
        const PointType type = n % 2 == 1 ? PointType::BlackMove : PointType::WhiteMove;
        path.records.push_back({p.x, p.y, n, n, typeValue(type)});
    }
    return path;
}

TEST(FigureBuilder, CapturedPointPlayedAgainGoesToTheBoxAsKEqualsM) {
    // 3 captures 2 in the corner; 5 fills the point where 2 stood.
    const TreeSketch sketch("B:ba W:aa B:ab W:jj B:aa");
    const Figure figure = currentFigure(sketch);
    EXPECT_EQ(figure.sheet.at(1, 1).number, 2);
    EXPECT_EQ(figure.sheet.at(1, 1).colour, kColourWhite);
    const auto& box = figure.sheet.boxCells();
    EXPECT_EQ(box[0].number, 5);
    EXPECT_EQ(box[0].colour, kColourBlack);
    EXPECT_EQ(box[1].number, kBoxEquals);
    EXPECT_EQ(box[2].number, 2);
    EXPECT_EQ(box[2].colour, kColourWhite);
    EXPECT_EQ(box[3].number, kBoxSeparator);
    EXPECT_EQ(figure.sheet.boxUsed(), 4u);
    EXPECT_EQ(figure.boxEntries(), std::vector<std::string>{"5 = 2"});
    EXPECT_EQ(figure.caption(), "Figure 1 (1-5)");
}

TEST(FigureBuilder, RetakesOfOnePointShareOneEntry) {
    // Moves 1 and 3 at the same point as 2 (a point retaken twice).
    const FigurePath path = movesPath(9, {{5, 5}, {6, 6}, {5, 5}, {7, 7}, {5, 5}, {6, 6}});
    const Figure figure = buildFigure(path, {0, path.records.size(), 0});
    EXPECT_EQ(figure.boxEntries(), (std::vector<std::string>{"3, 5 = 1", "6 = 2"}));
    EXPECT_EQ(figure.moves, 6);
}

TEST(FigureBuilder, TwoMovesOfOneColourKeepTheFirstColourOdd) {
    const TreeSketch sketch("B:dd B:pp W:dp B:pd");
    const Figure figure = currentFigure(sketch);
    EXPECT_EQ(figure.sheet.at(4, 4).number, 1);
    EXPECT_EQ(figure.sheet.at(16, 16).number, 3);
    EXPECT_EQ(figure.sheet.at(4, 16).number, 4);
    EXPECT_EQ(figure.sheet.at(16, 4).number, 5);
    EXPECT_EQ(figure.sheet.firstColour, kColourBlack);
}

TEST(FigureBuilder, SetupStonesArePresetsNumberedRowByRow) {
    // AW at aa is captured by 3 and 5 plays there: the entry names the
    // preset stone by its index.
    const TreeSketch sketch("AB:pp AW:aa AB:dp AB:pd B:ba W:jj B:ab W:kk B:aa");
    const Figure figure = currentFigure(sketch);
    EXPECT_EQ(figure.presets, 4);
    struct Expected {
        int x, y, index, colour;
    };
    for (const Expected e : {Expected{1, 1, 1, kColourWhite}, Expected{16, 4, 2, kColourBlack},
                             Expected{4, 16, 3, kColourBlack}, Expected{16, 16, 4, kColourBlack}}) {
        SCOPED_TRACE(std::to_string(e.x) + "," + std::to_string(e.y));
        EXPECT_EQ(figure.sheet.at(e.x, e.y).mark, kSheetMarkPreset);
        EXPECT_EQ(figure.sheet.at(e.x, e.y).number, e.index);
        EXPECT_EQ(figure.sheet.at(e.x, e.y).colour, e.colour);
    }
    EXPECT_EQ(figure.sheet.at(2, 1).number, 1);  // moves count from 1 after the presets
    EXPECT_EQ(figure.boxEntries(), std::vector<std::string>{"5 = #1"});
    EXPECT_EQ(figure.sheet.boxCells()[2].mark, kSheetMarkPreset);
}

TEST(FigureBuilder, DiagramMarkRenumbersFromItsStartNumber) {
    // 60 moves on distinct points; a mark with start number 1 after move 50.
    std::string moves;
    for (int i = 0; i < 60; ++i) {
        const char x = static_cast<char>('a' + i % 19);
        const char y = static_cast<char>('a' + i / 19 * 2);
        moves += std::string(i % 2 == 0 ? "B:" : "W:") + x + y + " ";
        if (i == 49) moves += "DM:1 ";
    }
    const TreeSketch sketch(moves);
    const Figure figure = currentFigure(sketch);
    // Move 57 (index 56) is printed as 7.
    const int x = 56 % 19 + 1;
    const int y = 56 / 19 * 2 + 1;
    EXPECT_EQ(figure.sheet.at(x, y).number, 7);
    EXPECT_EQ(figure.firstShown, 1);
    EXPECT_EQ(figure.lastShown, 10);
    // Move 1 stands before the figure: no number.
    EXPECT_EQ(figure.sheet.at(1, 1).number, 0);
    EXPECT_EQ(figure.sheet.at(1, 1).mark, kSheetMarkEarlier);
}

TEST(FigureBuilder, MoreThan400MovesAreCutAtTheLimitAndGoOnInTheNextFigure) {
    // 450 moves on a 25-line board: also the whole of a board over 19 lines.
    std::vector<Point> points;
    for (int i = 0; i < 450; ++i) points.push_back({i % 25 + 1, i / 25 + 1});
    const FigurePath path = movesPath(25, points);
    const Figure one = buildFigure(path, {0, path.records.size(), 0});
    EXPECT_EQ(one.moves, 400);
    EXPECT_EQ(one.stoppedAt, 400u);
    EXPECT_EQ(one.sheet.size(), 25);
    EXPECT_EQ(one.sheet.at(25, 16).number, 400);
    EXPECT_EQ(one.sheet.at(1, 17).number, 0);

    const std::vector<Figure> figures = buildGameFigures(path, 1000);
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[1].caption(), "Figure 2 (401-450)");
    EXPECT_EQ(figures[1].sheet.at(25, 18).number, 450);
    EXPECT_EQ(figures[1].sheet.at(25, 16).mark, kSheetMarkEarlier);
}

TEST(FigureBuilder, GameFiguresEveryNMovesHoldEveryMoveOnce) {
    // A long game with captures: random-like moves that revisit points.
    std::vector<Point> points;
    for (int i = 0; i < 250; ++i) points.push_back({(i * 7) % 19 + 1, (i * 11) % 19 + 1});
    const FigurePath path = movesPath(19, points);
    const std::vector<Figure> figures = buildGameFigures(path, 100);
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_EQ(figures[0].caption(), "Figure 1 (1-100)");
    EXPECT_EQ(figures[1].caption(), "Figure 2 (101-200)");
    EXPECT_EQ(figures[2].caption(), "Figure 3 (201-250)");
    std::multiset<int> seen;
    for (const Figure& f : figures) {
        for (int y = 1; y <= 19; ++y) {
            for (int x = 1; x <= 19; ++x) {
                if (f.sheet.at(x, y).mark == 0 && f.sheet.at(x, y).number > 0)
                    seen.insert(f.sheet.at(x, y).number);
            }
        }
        // Box stones before "=" are moves of the figure.
        bool afterEquals = false;
        for (size_t i = 0; i < f.sheet.boxUsed(); ++i) {
            const SheetPoint& c = f.sheet.boxCells()[i];
            if (c.number == kBoxEquals) afterEquals = true;
            if (c.number == kBoxSeparator) afterEquals = false;
            if (c.number > 0 && !afterEquals) seen.insert(c.number);
        }
    }
    ASSERT_EQ(seen.size(), 250u);
    for (int n = 1; n <= 250; ++n) EXPECT_EQ(seen.count(n), 1u) << n;
}

TEST(FigureBuilder, StoneBoxGrowsInsteadOfDroppingEntries) {
    // 60 points played twice: 60 entries of four cells, more than 12 x 19.
    std::vector<Point> points;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 60; ++i) points.push_back({i % 19 + 1, i / 19 + 1});
    }
    const FigurePath path = movesPath(19, points);
    const Figure figure = buildFigure(path, {0, path.records.size(), 0});
    EXPECT_EQ(figure.sheet.boxUsed(), 240u);
    EXPECT_EQ(figure.sheet.boxRows(), 20);
    const std::vector<std::string> entries = figure.boxEntries();
    ASSERT_EQ(entries.size(), 60u);
    EXPECT_EQ(entries.front(), "61 = 1");
    EXPECT_EQ(entries.back(), "120 = 60");
}

TEST(FigureBuilder, CountedRangeAndPasses) {
    const TreeSketch sketch("B:dd W:pp B:pass W:dp B:pd");
    const FigurePath path = collectFigurePath(sketch.tree, sketch.last());
    const std::optional<FigureRange> range = countedRange(path, 2, 4);
    ASSERT_TRUE(range);
    const Figure figure = buildFigure(path, *range);
    EXPECT_EQ(figure.passes, std::vector<int>{3});
    EXPECT_EQ(figure.sheet.at(4, 4).mark, kSheetMarkEarlier);
    EXPECT_EQ(figure.sheet.at(16, 16).number, 2);
    EXPECT_EQ(figure.sheet.at(16, 4).colour, kColourEmpty);
    EXPECT_FALSE(countedRange(path, 50, 60));
}

}  // namespace
}  // namespace vanto
