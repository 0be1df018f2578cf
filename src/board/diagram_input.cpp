/*
 * Edits a typed game sheet through one caret. The sheet holds numbered stones and preset stones on
 * the board, and a stone box of cells with entries and "=" and ";" markers. Numbers belong to
 * diagrams: typed digits are added to the current base, and recomputeBases must run after a number
 * changes so that each base equals the highest number of the diagrams before it. Box entries can
 * be marked as naming a preset by index or an earlier diagram's stone, and cancelSetting turns
 * them back into plain numbers.
 */
#include "board/diagram_input.h"

#include <algorithm>

#include "base/ui_text.h"

namespace vanto {
namespace {

// The typed part of a number is capped at three digits, so it can be at most 999.
constexpr int kTypedLimit = 1000;
constexpr int kBlack = 1;
constexpr int kWhite = 0;
constexpr int kEmpty = 2;

bool isStoneEntry(const SheetPoint& p) { return p.number > 0; }

}  // namespace

// clear resets both the sheet and the caret before first use.
DiagramInput::DiagramInput(int size) : sheet_(size) { clear(); }

void DiagramInput::clear() {
    sheet_.clear();
    caret_ = {};
}

void DiagramInput::setCaret(const SheetCaret& caret) {
    // A position outside the area the caret names is ignored, and the caret stays where it is.
    if (caret.inBox ? sheet_.inBox(caret.x, caret.y) : sheet_.onSheet(caret.x, caret.y)) caret_ = caret;
}

SheetPoint& DiagramInput::caretPoint() {
    return caret_.inBox ? sheet_.boxAt(caret_.x, caret_.y) : sheet_.at(caret_.x, caret_.y);
}

int DiagramInput::colourOf(int number) const {
    const bool odd = number % 2 == 1;
    // Odd numbers take the first colour: with white first, 1 is white and 2 is black.
    return (sheet_.firstColour == kBlack) == odd ? kBlack : kWhite;
}

bool DiagramInput::editablePoint(int x, int y) const {
    const SheetPoint& p = sheet_.at(x, y);
    if (!sheet_.onSheet(x, y) || p.mark == kSheetMarkPreset) return false;
    // Presets are never editable. A filled point is editable only in the diagram it belongs to.
    return p.number == 0 || p.diagram == sheet_.currentDiagram;
}

bool DiagramInput::editableCell(int column, int row) const {
    const SheetPoint& p = sheet_.boxAt(column, row);
    if (!sheet_.inBox(column, row)) return false;
    return p.number == 0 || p.diagram == sheet_.currentDiagram;
}

int DiagramInput::presetCount() const {
    int n = 0;
    for (int y = 1; y <= sheet_.size(); ++y) {
        for (int x = 1; x <= sheet_.size(); ++x) n += sheet_.at(x, y).mark == kSheetMarkPreset ? 1 : 0;
    }
    return n;
}

// Returns the 1-based rank of the preset at (x, y) in row-major order, or 0 when there is none
// there. With presets at (5, 1) and (2, 3), point (2, 3) gives 2.
int DiagramInput::presetIndexAt(int x, int y) const {
    if (sheet_.at(x, y).mark != kSheetMarkPreset || !sheet_.onSheet(x, y)) return 0;
    int n = 0;
    for (int row = 1; row <= sheet_.size(); ++row) {
        for (int column = 1; column <= sheet_.size(); ++column) {
            if (sheet_.at(column, row).mark == kSheetMarkPreset) ++n;
            if (column == x && row == y) return n;
        }
    }
    return 0;
}

int DiagramInput::highestIn(int diagram) const {
    // The search starts from the diagram's base, so a diagram with no stones of its own gives that
    // base. Marked entries are not counted.
    int highest = sheet_.bases[static_cast<size_t>(diagram - 1)];
    const auto consider = [&](const SheetPoint& p) {
        if (p.number > 0 && p.diagram == diagram && p.mark == 0) highest = std::max(highest, p.number);
    };
    for (int y = 1; y <= sheet_.size(); ++y) {
        for (int x = 1; x <= sheet_.size(); ++x) consider(sheet_.at(x, y));
    }
    for (const SheetPoint& cell : sheet_.boxCells()) consider(cell);
    return highest;
}

void DiagramInput::recomputeBases() {
    // The ascending order matters, because each base uses the one just computed. If diagram 1
    // reaches 30, the base of diagram 2 becomes 30; bases[0] is left as it is.
    for (size_t i = 1; i < sheet_.bases.size(); ++i) {
        sheet_.bases[i] = std::max(sheet_.bases[i - 1], highestIn(static_cast<int>(i)));
    }
}

bool DiagramInput::typeDigitInto(SheetPoint& p, int digit) {
    if (digit < 0 || digit > 9) return false;
    const int b = base();
    // Digits extend the part typed over the base: with base 30, a point holding 32 and the digit 5
    // becomes 30 + 25 = 55.
    const int old = p.number > 0 ? p.number - b : 0;
    const int typed = old * 10 + digit;
    // The digit is refused, and the point left unchanged, for a leading zero, a fourth digit, or a
    // number that together with the presets would exceed kFigureStoneLimit.
    if (typed == 0 || typed >= kTypedLimit || b + typed >= kFigureStoneLimit + 1 - presetCount())
        return false;
    p.number = b + typed;
    p.diagram = sheet_.currentDiagram;
    p.colour = colourOf(p.number);
    p.third = 2;
    p.mark = 0;
    recomputeBases();
    return true;
}

bool DiagramInput::typeDigit(int digit) {
    if (caret_.inBox) {
        SheetPoint* cell = &caretPoint();
        // A marker cell is not typed over; the caret moves on to the next cell instead.
        if (cell->number < 0) {
            nextCell();
            cell = &caretPoint();
        }
        // A cell marked as naming a preset or an earlier stone takes no digits; cancelSetting must
        // clear the mark first.
        if (!editableCell(caret_.x, caret_.y) || cell->mark != 0) return false;
        return typeDigitInto(*cell, digit);
    }
    if (!editablePoint(caret_.x, caret_.y)) return false;
    return typeDigitInto(caretPoint(), digit);
}

void DiagramInput::nextCell() {
    // The 0-based index of the caret cell is one less than this, so this index is the following
    // cell. Past the last row, the box grows by one row.
    int index = (caret_.y - 1) * kBoxColumns + caret_.x;  // the next cell, 0-based
    if (index >= sheet_.boxRows() * kBoxColumns) sheet_.growBox(sheet_.boxRows() + 1);
    caret_.x = index % kBoxColumns + 1;
    caret_.y = index / kBoxColumns + 1;
}

void DiagramInput::previousCell() {
    // Subtracting two from the 1-based column gives the previous 0-based index; at the first cell
    // the caret stays.
    const int index = (caret_.y - 1) * kBoxColumns + caret_.x - 2;
    if (index < 0) return;
    caret_.x = index % kBoxColumns + 1;
    caret_.y = index / kBoxColumns + 1;
}

void DiagramInput::backspace() {
    SheetPoint& p = caretPoint();
    const bool editable = caret_.inBox ? editableCell(caret_.x, caret_.y) : editablePoint(caret_.x, caret_.y);
    if (caret_.inBox) {
        if (!editable) return;
        if (p.number > 0 && p.mark == 0) {
            // Drops the last typed digit: with base 30, an entry of 55 becomes 32, while a
            // one-digit entry clears the cell.
            const int typed = (p.number - base()) / 10;
            p = typed > 0 ? SheetPoint{base() + typed, colourOf(base() + typed), 2, sheet_.currentDiagram, 0}
                          : SheetPoint{};
        } else if (p.number != 0) {
            p = SheetPoint{};
        } else {
            previousCell();
        }
        recomputeBases();
        return;
    }
    if (editable && p.number > 0) {
        const int typed = (p.number - base()) / 10;
        p = typed > 0 ? SheetPoint{base() + typed, colourOf(base() + typed), 2, sheet_.currentDiagram, 0}
                      : SheetPoint{};
        recomputeBases();
        return;
    }
    // An empty point: step back and close the gap in the column.
    if (caret_.y <= 1 || p.number != 0 || p.colour != kEmpty) return;
    const int x = caret_.x;
    for (int y = caret_.y; y < sheet_.size(); ++y) sheet_.at(x, y) = sheet_.at(x, y + 1);
    sheet_.at(x, sheet_.size()) = SheetPoint{};
    --caret_.y;
}

void DiagramInput::space() {
    if (caret_.inBox) {
        nextCell();
        return;
    }
    // Open a gap: the points from the caret down move one step down; the
    // last point of the column is pushed off.
    const int x = caret_.x;
    // The copy runs from the bottom up, so each point is read before it is overwritten.
    for (int y = sheet_.size(); y > caret_.y; --y) sheet_.at(x, y) = sheet_.at(x, y - 1);
    sheet_.at(x, caret_.y) = SheetPoint{};
    recomputeBases();
}

void DiagramInput::caretBack() {
    if (caret_.inBox) {
        previousCell();
        return;
    }
    if (caret_.x > 1) {
        --caret_.x;
    } else if (caret_.y > 1) {
        --caret_.y;
        // At the start of a row the caret wraps to the end of the row above; at (1, 1) it stays.
        caret_.x = sheet_.size();
    }
}

void DiagramInput::enterKey() {
    if (caret_.inBox) {
        if (caret_.y < sheet_.boxRows()) {
            ++caret_.y;
            caret_.x = 1;
        }
        return;
    }
    // Finds the first editable point in any row below the caret; if there is none, the caret does
    // not move.
    for (int y = caret_.y + 1; y <= sheet_.size(); ++y) {
        for (int x = 1; x <= sheet_.size(); ++x) {
            if (editablePoint(x, y)) {
                caret_ = {false, x, y};
                return;
            }
        }
    }
}

void DiagramInput::arrow(int dx, int dy) {
    if (caret_.inBox) {
        const int x = caret_.x + dx;
        const int y = caret_.y + dy;
        if (sheet_.inBox(x, y)) caret_ = {true, x, y};
        return;
    }
    // Steps over points that cannot be edited and stops at the first editable one; if the sheet's
    // edge comes first, the caret stays.
    for (int x = caret_.x + dx, y = caret_.y + dy; sheet_.onSheet(x, y); x += dx, y += dy) {
        if (editablePoint(x, y)) {
            caret_ = {false, x, y};
            return;
        }
    }
}

void DiagramInput::tab() {
    if (caret_.inBox) {
        caret_ = {};
        // After the reset, the caret moves on as Enter would when point (1, 1) cannot be edited.
        if (!editablePoint(1, 1)) enterKey();
        return;
    }
    size_t used = sheet_.boxUsed();
    // The caret goes to the first unused box cell, and a row is added when every cell is in use.
    if (used >= static_cast<size_t>(sheet_.boxRows()) * kBoxColumns) sheet_.growBox(sheet_.boxRows() + 1);
    const int index = static_cast<int>(used);
    caret_ = {true, index % kBoxColumns + 1, index / kBoxColumns + 1};
}

bool DiagramInput::typeEquals() {
    if (!caret_.inBox) return false;
    // An occupied caret cell is skipped first, and the marker goes into the next cell if that cell
    // is editable.
    if (caretPoint().number != 0) nextCell();
    if (!editableCell(caret_.x, caret_.y)) return false;
    caretPoint() = {kBoxEquals, kEmpty, 2, sheet_.currentDiagram, 0};
    nextCell();
    return true;
}

bool DiagramInput::typeSeparator() {
    if (!caret_.inBox) return false;
    if (caretPoint().number != 0) nextCell();
    if (!editableCell(caret_.x, caret_.y)) return false;
    caretPoint() = {kBoxSeparator, kEmpty, 2, sheet_.currentDiagram, 0};
    nextCell();
    return true;
}

bool DiagramInput::shift(int dx, int dy) {
    // Exactly one of dx and dy must be nonzero.
    if (caret_.inBox || (dx == 0) == (dy == 0)) return false;
    const int n = sheet_.size();
    // The caret's line and every line behind it, toward the far edge, move
    // one step toward the near edge.
    if (dy < 0 && caret_.y > 1) {
        // Rows are copied in ascending order, so each row is read before it is overwritten. The
        // row above the caret is lost and the last row is cleared.
        for (int y = caret_.y; y <= n; ++y) {
            for (int x = 1; x <= n; ++x) sheet_.at(x, y - 1) = sheet_.at(x, y);
        }
        for (int x = 1; x <= n; ++x) sheet_.at(x, n) = SheetPoint{};
        --caret_.y;
        return true;
    }
    if (dy > 0 && caret_.y < n) {
        // Rows are copied in descending order for the same reason. The row below the caret is lost
        // and the first row is cleared.
        for (int y = caret_.y; y >= 1; --y) {
            for (int x = 1; x <= n; ++x) sheet_.at(x, y + 1) = sheet_.at(x, y);
        }
        for (int x = 1; x <= n; ++x) sheet_.at(x, 1) = SheetPoint{};
        ++caret_.y;
        return true;
    }
    if (dx < 0 && caret_.x > 1) {
        for (int x = caret_.x; x <= n; ++x) {
            for (int y = 1; y <= n; ++y) sheet_.at(x - 1, y) = sheet_.at(x, y);
        }
        for (int y = 1; y <= n; ++y) sheet_.at(n, y) = SheetPoint{};
        --caret_.x;
        return true;
    }
    if (dx > 0 && caret_.x < n) {
        for (int x = caret_.x; x >= 1; --x) {
            for (int y = 1; y <= n; ++y) sheet_.at(x + 1, y) = sheet_.at(x, y);
        }
        for (int y = 1; y <= n; ++y) sheet_.at(1, y) = SheetPoint{};
        ++caret_.x;
        return true;
    }
    return false;
}

bool DiagramInput::togglePreset(int x, int y, int colour) {
    if (!sheet_.onSheet(x, y)) return false;
    SheetPoint& p = sheet_.at(x, y);
    if (p.mark == kSheetMarkPreset) {
        p = SheetPoint{};
        return true;
    }
    // A new preset needs a point without a number. The presets plus the last diagram's highest
    // number must also be below kFigureStoneLimit.
    if (p.number != 0 || presetCount() + highestIn(diagramCount()) >= kFigureStoneLimit) return false;
    p = {0, colour == kBlack ? kBlack : kWhite, 2, 0, kSheetMarkPreset};
    return true;
}

bool DiagramInput::canGoToNextDiagram() const {
    if (sheet_.currentDiagram < diagramCount()) return true;
    // A new diagram is allowed only when the current one has numbers above its base.
    return highestIn(sheet_.currentDiagram) > base();
}

bool DiagramInput::nextDiagram() {
    if (sheet_.currentDiagram < diagramCount()) {
        ++sheet_.currentDiagram;
    } else {
        if (highestIn(sheet_.currentDiagram) <= base()) return false;
        // A new diagram also needs at least one empty point. Its base is the highest number across
        // all diagrams.
        bool free = false;
        for (int y = 1; y <= sheet_.size() && !free; ++y) {
            for (int x = 1; x <= sheet_.size() && !free; ++x) free = sheet_.at(x, y).colour == kEmpty;
        }
        if (!free) return false;
        int highest = 0;
        for (int d = 1; d <= diagramCount(); ++d) highest = std::max(highest, highestIn(d));
        sheet_.bases.push_back(highest);
        ++sheet_.currentDiagram;
    }
    caret_ = {};
    if (!editablePoint(1, 1)) enterKey();
    return true;
}

bool DiagramInput::previousDiagram() {
    if (sheet_.currentDiagram <= 1) return false;
    --sheet_.currentDiagram;
    caret_ = {};
    if (!editablePoint(1, 1)) enterKey();
    return true;
}

void DiagramInput::allDiagrams() {
    // Numbers are stored whole (base included), so merging relabels only;
    // entries naming an earlier diagram's stone keep naming it by number.
    const auto relabel = [](SheetPoint& p) {
        if (p.diagram > 1) p.diagram = 1;
        if (p.mark == kSheetMarkEarlier) p.mark = 0;
    };
    for (int y = 1; y <= sheet_.size(); ++y) {
        for (int x = 1; x <= sheet_.size(); ++x) {
            if (sheet_.at(x, y).mark != kSheetMarkPreset && sheet_.at(x, y).number != 0)
                relabel(sheet_.at(x, y));
        }
    }
    for (size_t i = 0; i < sheet_.boxCells().size(); ++i) {
        if (sheet_.boxCells()[i].number != 0) relabel(sheet_.boxCell(i));
    }
    // Only diagram 1 remains, so one base of zero is kept. Presets are skipped above and keep
    // their diagram.
    sheet_.bases.assign(1, 0);
    sheet_.currentDiagram = 1;
}

const SheetPoint* DiagramInput::earlierStone(int number) const {
    for (int y = 1; y <= sheet_.size(); ++y) {
        for (int x = 1; x <= sheet_.size(); ++x) {
            const SheetPoint& p = sheet_.at(x, y);
            // Returns the first unmarked stone with that number, in row-major order, from any
            // diagram before the current one.
            if (p.number == number && p.mark == 0 && p.diagram < sheet_.currentDiagram) return &p;
        }
    }
    return nullptr;
}

SheetPoint* DiagramInput::earlierStone(int number) {
    // The non-const form reuses the const search.
    return const_cast<SheetPoint*>(static_cast<const DiagramInput*>(this)->earlierStone(number));
}

bool DiagramInput::canSetPreset() const {
    if (!caret_.inBox) return false;
    const SheetPoint& e = sheet_.boxAt(caret_.x, caret_.y);
    return isStoneEntry(e) && e.diagram == sheet_.currentDiagram && e.mark == 0;
}

bool DiagramInput::canSetPrevious() const {
    if (sheet_.currentDiagram < 2) return false;
    if (!caret_.inBox) {
        // A stone of this diagram on the board moves into the previous one.
        const SheetPoint& p = sheet_.at(caret_.x, caret_.y);
        return p.number > 0 && p.mark == 0 && p.diagram == sheet_.currentDiagram;
    }
    return canSetPreset();
}

bool DiagramInput::canCancelSetting() const {
    if (!caret_.inBox) return false;
    const SheetPoint& e = sheet_.boxAt(caret_.x, caret_.y);
    return isStoneEntry(e) && e.mark != 0;
}

std::string DiagramInput::setPreset() {
    if (!canSetPreset()) return {};
    SheetPoint& e = caretPoint();
    // The number typed over the base is the preset's index. With base 30, entry 32 names the
    // second preset in row-major order and is stored as 2, with that preset's colour.
    const int index = e.number - base();
    for (int y = 1; y <= sheet_.size(); ++y) {
        for (int x = 1; x <= sheet_.size(); ++x) {
            if (presetIndexAt(x, y) == index) {
                e.number = index;
                e.mark = kSheetMarkPreset;
                e.colour = sheet_.at(x, y).colour;
                recomputeBases();
                return {};
            }
        }
    }
    return uiText("Board", "That preset Stone is no exist, please change your setting  ");
}

std::string DiagramInput::setPrevious() {
    if (!canSetPrevious()) return {};
    SheetPoint& e = caretPoint();
    if (!caret_.inBox) {
        // A board stone moves into the previous diagram and keeps its number.
        e.diagram = sheet_.currentDiagram - 1;
        recomputeBases();
        return {};
    }
    // With base 30, entry 37 names stone 7, which must stand in an earlier diagram. The entry is
    // then stored as 7 with stone 7's colour.
    const int number = e.number - base();
    if (number < 1 || !earlierStone(number))
        return uiText("Board", "That previous game record stone is no exist, please change your setting  ");
    e.number = number;
    e.mark = kSheetMarkEarlier;
    e.colour = colourOf(number);
    recomputeBases();
    return {};
}

void DiagramInput::cancelSetting() {
    if (!canCancelSetting()) return;
    SheetPoint& e = caretPoint();
    e.mark = 0;
    // Adds the base back: a marked 7 under base 30 becomes 37 again.
    e.number += base();
    e.colour = colourOf(e.number);
    recomputeBases();
}

}  // namespace vanto
