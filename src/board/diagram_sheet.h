#pragma once
// DiagramSheet: the figure a game is printed as and the sheet a printed
// figure is typed into. Every board point holds the number printed on its
// stone; moves played on a point that is already taken go into the stone
// box beside the board as entries "k = m" (move k was played at the point
// of stone m), each closed by a separator.
//
// The sheet covers the whole board (up to 29 lines). The stone box has 12
// columns and at least 19 rows; it gains rows when a figure has more
// entries than that, so no entry is ever dropped or overwritten.

#include <cstddef>
#include <vector>

namespace vanto {

// One point of the sheet or one cell of the stone box.
struct SheetPoint {
    int number = 0;  // the printed number; 0 none; in the box -5 "=", -9 ";"
    int colour = 2;  // 2 empty, 1 black, 0 white
    int third = 2;
    int diagram = 1;  // 1-based diagram index; 0 for preset stones
    // On the board: 2 preset stone, 1 stone standing before the figure, 0
    // a stone of the figure. In the box: 1 names a stone of an earlier
    // diagram, 2 names a preset stone by its index, 0 a stone of this one.
    int mark = 0;
    friend bool operator==(const SheetPoint&, const SheetPoint&) = default;
};

inline constexpr int kBoxColumns = 12;
inline constexpr int kBoxMinRows = 19;
inline constexpr int kBoxEquals = -5;
inline constexpr int kBoxSeparator = -9;
inline constexpr int kSheetMarkEarlier = 1;
inline constexpr int kSheetMarkPreset = 2;
// A figure holds at most this many stones (setup stones and moves).
inline constexpr int kFigureStoneLimit = 400;
// The black colour of a sheet point (white is 0, empty 2).
inline constexpr int kColourBlackValue = 1;

class DiagramSheet {
public:
    explicit DiagramSheet(int size = 19);

    // Every point and box cell cleared, one diagram with base 0, the box
    // back to its 19 rows.
    void clear();
    int size() const { return size_; }

    // Points from (1, 1) to (size, size); anything else is refused by
    // onSheet and reads as a cleared point.
    bool onSheet(int x, int y) const { return x >= 1 && y >= 1 && x <= size_ && y <= size_; }
    const SheetPoint& at(int x, int y) const;
    SheetPoint& at(int x, int y);

    // Box cells by column (1..12) and row (1..boxRows()).
    int boxRows() const { return static_cast<int>(box_.size()) / kBoxColumns; }
    bool inBox(int column, int row) const {
        return column >= 1 && column <= kBoxColumns && row >= 1 && row <= boxRows();
    }
    const SheetPoint& boxAt(int column, int row) const;
    SheetPoint& boxAt(int column, int row);
    // The cells in reading order (row by row), 0-based.
    const std::vector<SheetPoint>& boxCells() const { return box_; }
    SheetPoint& boxCell(size_t index) { return box_[index]; }
    // The cell after the last used one (0 for an empty box).
    size_t boxUsed() const;
    // Writes at the next free cell, adding a row when the box is full.
    void appendToBox(const SheetPoint& entry);
    // Makes sure the box has at least this many rows.
    void growBox(int rows);

    // The diagrams: the current one (1-based) and each one's base number.
    int currentDiagram = 1;
    std::vector<int> bases{0};
    int firstColour = 1;  // decides colours from number parity

private:
    int size_;
    std::vector<SheetPoint> points_;
    std::vector<SheetPoint> box_;
    SheetPoint outside_;
};

}  // namespace vanto
