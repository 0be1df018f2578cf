// Checking a typed sheet and turning it into the records of a game: every
// number from 1 to the highest must be entered exactly once, on the board
// or before an "=" in the stone box; the stone after "=" must exist.
#include <algorithm>
#include <map>
#include <optional>

#include "base/ui_text.h"
#include "board/diagram_input.h"

namespace vanto {
namespace {

// Where an entry was typed: on the board (box false) or in the stone box. Row and column count
// from 1, and value holds the text shown in reports.
struct Place {
    bool box = false;
    int row = 0;
    int column = 0;
    std::string value;
};

// Builds the report line for one place: the right-area text for box cells and the left-area text
// for board points.
std::string placeText(const Place& p) {
    const std::string pattern = p.box ? uiText("Board", "Right Area: Row: %1 Column: %2 Value: %3")
                                      : uiText("Board", "Left Area: Row: %1 Column: %2 Value: %3");
    return formatText(pattern, {std::to_string(p.row), std::to_string(p.column), p.value});
}

// Box markers show as "=" and ";"; any other entry shows its number.
std::string valueOf(const SheetPoint& p) {
    if (p.number == kBoxEquals) return "=";
    if (p.number == kBoxSeparator) return ";";
    return std::to_string(p.number);
}

// One move of the sheet: its number, where it was typed and the point it
// was played on (none yet for box entries whose named stone is missing).
struct SheetMove {
    int number = 0;
    int colour = 1;
    Place place;
    std::optional<Point> point;
};

// The moves found on the sheet, and the places that break the box grammar, each in the order they
// were met.
struct Examined {
    std::vector<SheetMove> moves;
    std::vector<Place> invalid;
};

}  // namespace

namespace {

// The point of the stone an entry after "=" names.
std::optional<Point> namedPoint(const DiagramInput& input, const SheetPoint& e) {
    // For an entry marked as a preset, the number is the preset's index, matched in row-major
    // order. Otherwise the first unmarked stone with that number is taken. An entry marked as
    // naming an earlier diagram also needs that stone to lie in a diagram before its own.
    const DiagramSheet& sheet = input.sheet();
    for (int y = 1; y <= sheet.size(); ++y) {
        for (int x = 1; x <= sheet.size(); ++x) {
            const SheetPoint& p = sheet.at(x, y);
            if (e.mark == kSheetMarkPreset) {
                if (input.presetIndexAt(x, y) == e.number) return Point{x, y};
            } else if (p.mark == 0 && p.number == e.number && (e.mark == 0 || p.diagram < e.diagram)) {
                return Point{x, y};
            }
        }
    }
    return std::nullopt;
}

Examined examine(const DiagramInput& input) {
    const DiagramSheet& sheet = input.sheet();
    Examined out;
    for (int y = 1; y <= sheet.size(); ++y) {
        for (int x = 1; x <= sheet.size(); ++x) {
            const SheetPoint& p = sheet.at(x, y);
            if (p.number <= 0 || p.mark == kSheetMarkPreset) continue;
            // Board stones come first, row by row. Presets are skipped here because records adds
            // them separately.
            out.moves.push_back({p.number, p.colour, {false, y, x, valueOf(p)}, Point{x, y}});
        }
    }
    // The box: groups "k1 k2 ... = m ;".
    const size_t used = sheet.boxUsed();
    std::vector<size_t> group;  // indexes of the moves of the open group
    std::optional<size_t> equals;
    std::optional<size_t> named;
    // Cell i sits at row i / kBoxColumns + 1 and column i % kBoxColumns + 1.
    const auto placeOf = [&](size_t i) {
        return Place{true, static_cast<int>(i) / kBoxColumns + 1, static_cast<int>(i) % kBoxColumns + 1,
                     valueOf(sheet.boxCells()[i])};
    };
    // Ends the open group, either at a separator (at holds its index) or at the end of the box (at
    // is empty). With nothing open, only a separator is reported.
    const auto close = [&](std::optional<size_t> at) {
        if (group.empty() && !equals) {
            if (at) out.invalid.push_back(placeOf(*at));  // a separator with nothing before it
            return;
        }
        if (!equals || !named) {
            // Moves without "= m": each is invalid, and so is a lone "=".
            for (const size_t i : group) out.invalid.push_back(placeOf(i));
            if (equals) out.invalid.push_back(placeOf(*equals));
        } else {
            const SheetPoint& e = sheet.boxCells()[*named];
            // For "12 14 = 3 ;" the point of 3 is looked up. When 3 is unmarked, a 2 in the group
            // would make the named cell invalid, since 2 is not above 3.
            const std::optional<Point> point = namedPoint(input, e);
            bool valid = point.has_value();
            for (const size_t i : group) {
                // A move can be played only where an earlier stone stands.
                if (e.mark == 0 && sheet.boxCells()[i].number <= e.number) valid = false;
            }
            if (!valid) {
                out.invalid.push_back(placeOf(*named));
            }
            // The moves are recorded even when the group is invalid, only without a point, so
            // verify does not also report their numbers as missing.
            for (const size_t i : group) {
                const SheetPoint& m = sheet.boxCells()[i];
                out.moves.push_back({m.number, m.colour, placeOf(i), valid ? point : std::nullopt});
            }
        }
        group.clear();
        equals.reset();
        named.reset();
    };
    for (size_t i = 0; i < used; ++i) {
        const SheetPoint& c = sheet.boxCells()[i];
        if (c.number == 0) continue;
        if (c.number == kBoxSeparator) {
            close(i);
        } else if (c.number == kBoxEquals) {
            // A second "=" in one group, or an "=" with no moves before it, is invalid.
            if (equals || group.empty()) {
                out.invalid.push_back(placeOf(i));
            } else {
                equals = i;
            }
        } else if (equals) {
            // Only one stone may follow "="; any further entry is invalid.
            if (named) {
                out.invalid.push_back(placeOf(i));
            } else {
                named = i;
            }
        } else if (c.mark != 0) {
            out.invalid.push_back(placeOf(i));  // names a stone, but no "=" before it
        } else {
            group.push_back(i);
        }
    }
    // A group still open at the end of the box is closed as if a separator followed.
    close(std::nullopt);
    return out;
}

}  // namespace

DiagramReport DiagramInput::verify() const {
    const Examined examined = examine(*this);
    // Pointers into examined.moves stay valid because that vector is not changed again in this
    // method.
    std::map<int, std::vector<const SheetMove*>> byNumber;
    int highest = 0;
    for (const SheetMove& m : examined.moves) {
        byNumber[m.number].push_back(&m);
        highest = std::max(highest, m.number);
    }
    std::string text;
    if (!examined.invalid.empty()) {
        text += uiText("Board", "Input is no valid:") + "\n";
        for (const Place& p : examined.invalid) text += placeText(p) + "\n";
    }
    std::string repeats;
    std::string missing;
    // Each number from 1 to the highest is checked. Moves 1, 2, 4, 4 report 3 as missing and list
    // both places of 4, the second with the "And~" text.
    for (int n = 1; n <= highest; ++n) {
        const auto it = byNumber.find(n);
        if (it == byNumber.end()) {
            missing += (missing.empty() ? "" : ", ") + std::to_string(n);
            continue;
        }
        if (it->second.size() < 2) continue;
        for (size_t i = 0; i < it->second.size(); ++i) {
            const std::string place = placeText(it->second[i]->place);
            repeats += (i == 0 ? place : formatText(uiText("Board", "And~ %1"), {place})) + "\n";
        }
        repeats += uiText("Board", "Repeat;") + "\n";
    }
    if (!repeats.empty()) text += uiText("Board", "Repeat Input:") + "\n" + repeats;
    if (!missing.empty()) text += uiText("Board", "No Input:") + "\n" + missing + "\n";
    // An empty text means there was no invalid place, no repeat and no gap.
    if (text.empty()) return {true, uiText("Board", "Input Right")};
    return {false, text};
}

std::vector<ElementRecord> DiagramInput::records() const {
    std::vector<ElementRecord> out;
    for (int y = 1; y <= sheet_.size(); ++y) {
        for (int x = 1; x <= sheet_.size(); ++x) {
            const SheetPoint& p = sheet_.at(x, y);
            if (p.mark != kSheetMarkPreset) continue;
            // Presets come first, as added stones carrying -1 where moves carry their number.
            out.push_back(
                {x, y, -1, 0,
                 typeValue(p.colour == kColourBlackValue ? PointType::AddBlack : PointType::AddWhite)});
        }
    }
    Examined examined = examine(*this);
    // The stable sort keeps board entries ahead of box entries with the same number, in the order
    // examine found them.
    std::stable_sort(examined.moves.begin(), examined.moves.end(),
                     [](const SheetMove& a, const SheetMove& b) { return a.number < b.number; });
    for (const SheetMove& m : examined.moves) {
        // The output is capped at 1000 records, presets included.
        if (out.size() >= 1000) break;
        // A move whose named stone was not found has no point and is left out.
        if (!m.point) continue;
        out.push_back(
            {m.point->x, m.point->y, m.number, 0,
             typeValue(m.colour == kColourBlackValue ? PointType::BlackMove : PointType::WhiteMove)});
    }
    return out;
}

}  // namespace vanto
