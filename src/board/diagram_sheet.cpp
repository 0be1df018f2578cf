/*
 * Stores the board points and the stone box as flat row-major vectors addressed from 1. Reads
 * outside either range get a shared cleared point; writes outside go to that same scratch point,
 * which is reset first. The box only grows, a row of 12 cells at a time, as entries are appended
 * after its last used cell.
 */
#include "board/diagram_sheet.h"

#include <algorithm>

namespace vanto {
namespace {

// A non-negative int as an index or a count.
size_t count(int value) { return static_cast<size_t>(value); }

}  // namespace

// Sizes outside 2..29 are pulled to the nearest end: 1 becomes 2, 40 becomes 29.
DiagramSheet::DiagramSheet(int size) : size_(std::clamp(size, 2, 29)) { clear(); }

void DiagramSheet::clear() {
    points_.assign(count(size_) * count(size_), SheetPoint{});
    box_.assign(count(kBoxColumns) * count(kBoxMinRows), SheetPoint{});
    currentDiagram = 1;
    bases.assign(1, 0);
    firstColour = 1;
}

const SheetPoint& DiagramSheet::at(int x, int y) const {
    if (!onSheet(x, y)) return outside_;
    // Row-major index: (3, 2) on a 19-line sheet gives 1 * 19 + 2 = 21.
    return points_[count(y - 1) * count(size_) + count(x - 1)];
}

SheetPoint& DiagramSheet::at(int x, int y) {
    if (!onSheet(x, y)) {
        // Reset so that a stray write outside cannot show up in later reads of the cleared point.
        outside_ = SheetPoint{};
        return outside_;
    }
    return points_[count(y - 1) * count(size_) + count(x - 1)];
}

const SheetPoint& DiagramSheet::boxAt(int column, int row) const {
    if (!inBox(column, row)) return outside_;
    return box_[count(row - 1) * count(kBoxColumns) + count(column - 1)];
}

SheetPoint& DiagramSheet::boxAt(int column, int row) {
    if (!inBox(column, row)) {
        outside_ = SheetPoint{};
        return outside_;
    }
    return box_[count(row - 1) * count(kBoxColumns) + count(column - 1)];
}

size_t DiagramSheet::boxUsed() const {
    // Scans from the end, so empty cells before the last entry still count as used.
    for (size_t i = box_.size(); i > 0; --i) {
        if (box_[i - 1].number != 0) return i;
    }
    return 0;
}

void DiagramSheet::appendToBox(const SheetPoint& entry) {
    const size_t next = boxUsed();
    // When every cell is used, one row is added before writing.
    if (next >= box_.size()) growBox(boxRows() + 1);
    box_[next] = entry;
}

void DiagramSheet::growBox(int rows) {
    if (rows > boxRows()) box_.resize(count(rows) * count(kBoxColumns), SheetPoint{});
}

}  // namespace vanto
