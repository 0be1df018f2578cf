/*
 * Turns a path of tree records into numbered figures for printing. collectFigurePath walks back
 * from the target and replays the records on a BoardPosition, giving each move its counted number
 * and noting where diagram marks restart the numbering. buildFigure lays one range of that path
 * onto a DiagramSheet: stones from before the range become earlier or preset stones, and moves on
 * taken points go to the stone box. currentFigureRange, countedRange and buildGameFigures choose
 * the ranges; the last splits at marks, every N shown numbers and the stone limit. Figure's
 * methods render the caption and box as text.
 */
#include "board/figure_builder.h"

#include <algorithm>

#include "base/ui_text.h"
#include "board/board_position.h"
#include "board/position_builder.h"

namespace vanto {
namespace {

int colourOf(const ElementRecord& r) {
    return r.type == typeValue(PointType::BlackMove) ? kColourBlack : kColourWhite;
}

bool isSetupStone(const ElementRecord& r) {
    return r.type == typeValue(PointType::AddBlack) || r.type == typeValue(PointType::AddWhite);
}

// The counted number less the offset, e.g. counted 105 with offset 100 shows 5. A result of zero
// or below keeps the counted number, so counted 50 with offset 100 shows 50.
int shownNumber(int counted, int offset) {
    const int shown = counted - offset;
    return shown > 0 ? shown : counted;
}

SheetPoint boxStone(int number, int colour, int mark) { return {number, colour, 2, 1, mark}; }

// The sheet point of a stone named after "=": its number (the preset
// index for a preset stone) and the mark the box entry carries.
SheetPoint namedStone(SheetPoint& onSheet, int earlierNumber) {
    if (onSheet.mark == kSheetMarkEarlier) {
        // A stone from before the figure shows its number once it is named.
        if (onSheet.number == 0) onSheet.number = earlierNumber;
        return boxStone(onSheet.number, onSheet.colour, kSheetMarkEarlier);
    }
    // Otherwise the stone is either a move numbered in this figure or a preset, and only a preset
    // keeps its mark, which boxEntries prints as a '#' prefix.
    return boxStone(onSheet.number, onSheet.colour, onSheet.mark == kSheetMarkPreset ? kSheetMarkPreset : 0);
}

}  // namespace

FigurePath collectFigurePath(const CVariationTree& tree, ItemHandle target) {
    FigurePath path;
    // Without a target the tree's own board size is used.
    path.boardSize = target != kNoItem ? tree.boardSizeOf(target) : tree.boardSize();
    // Walk back to the root, then number from the root side.
    std::vector<ItemHandle> items;
    for (ItemHandle it = target; it != kNoItem; it = tree.previous(it)) {
        const ItemKind kind = tree.kind(it);
        // Only points and diagram marks are kept; other item kinds on the way back are skipped.
        if (kind == ItemKind::Point || kind == ItemKind::DiagramMark) items.push_back(it);
    }
    std::reverse(items.begin(), items.end());
    // firstColour becomes the colour of the first move from the root side; with no moves it keeps
    // the struct default.
    for (const ItemHandle it : items) {
        if (tree.kind(it) != ItemKind::Point) continue;
        const ElementRecord r = tree.decode(it);
        if (r.isMove()) {
            path.firstColour = colourOf(r);
            break;
        }
    }
    BoardPosition position;
    position.setSize(path.boardSize);
    int n = 0;
    for (const ItemHandle it : items) {
        if (tree.kind(it) == ItemKind::DiagramMark) {
            // The mark's data is its start number, clamped to a billion before narrowing to int. A
            // value below 1 continues the count: a mark with data 0 after counted move 57 gives
            // startNumber 58, base 57.
            const int start = static_cast<int>(std::min<uint64_t>(tree.data(it), 1000000000));
            path.breaks.push_back({path.records.size(), start >= 1 ? start : n + 1, n});
            continue;
        }
        ElementRecord r = tree.decode(it);
        if (r.isMove()) {
            n = nextMoveNumber(n, colourOf(r), path.firstColour);
            r.number = n;
        } else {
            // Erasing a stone that came from a move lowers the count by one.
            if (erasesMoveStone(position, r)) --n;
            r.number = -1;
        }
        // The replay position is what lets erasesMoveStone see the stone an erase removes.
        position.place(r, false);
        path.records.push_back(r);
    }
    return path;
}

Figure buildFigure(const FigurePath& path, const FigureRange& range) {
    Figure figure;
    figure.sheet = DiagramSheet(path.boardSize);
    DiagramSheet& sheet = figure.sheet;
    // The range is clamped, end to the path size and begin to end, so an oversized or inverted
    // range gives an empty figure. stoppedAt stays at end unless the stone limit cuts in.
    const size_t end = std::min(range.end, path.records.size());
    const size_t begin = std::min(range.begin, end);
    figure.stoppedAt = end;

    // The position the figure starts from.
    BoardPosition position;
    position.setSize(path.boardSize);
    for (size_t i = 0; i < begin; ++i) position.place(path.records[i], false);
    const int size = sheet.size();
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            const int colour = position.colourAt(x, y);
            if (colour != kColourBlack && colour != kColourWhite) continue;
            // A stone numbered 0 or below (setup records carry -1) is a preset. A stone with a
            // move number is an earlier stone whose number stays 0 until the box names it.
            const bool preset = position.numberAt(x, y) <= 0;
            sheet.at(x, y) = {0, colour, 2, 0, preset ? kSheetMarkPreset : kSheetMarkEarlier};
            if (preset) ++figure.presets;
        }
    }

    struct Move {
        int x, y, shown, colour, earlier;
        bool done = false;
    };
    std::vector<Move> moves;
    // For each point in row order, the counted number of the stone there before the range (0 when
    // none or a setup stone), read by namedStone. The index is (y-1)*size+x-1, so on 19x19 point
    // (3,2) is 21.
    std::vector<int> earlierNumber(static_cast<size_t>(size * size), 0);
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            earlierNumber[static_cast<size_t>((y - 1) * size + x - 1)] = std::max(0, position.numberAt(x, y));
        }
    }
    for (size_t i = begin; i < end; ++i) {
        const ElementRecord& r = path.records[i];
        // Once presets plus moves reach kFigureStoneLimit, the next move or setup stone stops the
        // figure; other records still pass. stoppedAt tells buildGameFigures where the next figure
        // starts.
        if (figure.presets + static_cast<int>(moves.size()) >= kFigureStoneLimit &&
            (r.isMove() || isSetupStone(r))) {
            figure.stoppedAt = i;
            break;
        }
        if (isSetupStone(r)) {
            SheetPoint& p = sheet.at(r.x, r.y);
            // A setup stone off the sheet or on an occupied point is dropped.
            if (sheet.onSheet(r.x, r.y) && p.colour == kColourEmpty) {
                const int colour = r.type == typeValue(PointType::AddBlack) ? kColourBlack : kColourWhite;
                p = {0, colour, 2, 0, kSheetMarkPreset};
                ++figure.presets;
            }
        } else if (r.isMove()) {
            // Moves are only gathered here; they are placed after the presets get their numbers.
            moves.push_back({r.x, r.y, shownNumber(r.number, range.numberOffset), colourOf(r), 0});
        }
    }

    // Preset stones are numbered in sheet order, row by row.
    int index = 0;
    // Example: presets at (5,1) and (2,3) become 1 and 2, since row 1 is scanned first.
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            if (sheet.at(x, y).mark == kSheetMarkPreset) sheet.at(x, y).number = ++index;
        }
    }

    // A move off the sheet is listed as a pass, and a move on an empty point is drawn there. A
    // move on a taken point opens a box entry holding it and every later move on the same point,
    // then "=", then the stone on the point, then a separator. Moves 45 and 51 on the point of
    // earlier move 39 give "45, 51 = 39".
    for (size_t k = 0; k < moves.size(); ++k) {
        Move& m = moves[k];
        if (m.done) continue;
        m.done = true;
        // firstShown comes from the first move, even when that move is a pass.
        if (figure.firstShown == 0) figure.firstShown = m.shown;
        if (!sheet.onSheet(m.x, m.y)) {
            figure.passes.push_back(m.shown);
            continue;
        }
        SheetPoint& p = sheet.at(m.x, m.y);
        if (p.colour == kColourEmpty) {
            p = {m.shown, m.colour, 2, 1, 0};
            continue;
        }
        sheet.appendToBox(boxStone(m.shown, m.colour, 0));
        for (size_t j = k + 1; j < moves.size(); ++j) {
            Move& later = moves[j];
            if (later.done || later.x != m.x || later.y != m.y) continue;
            later.done = true;
            sheet.appendToBox(boxStone(later.shown, later.colour, 0));
        }
        sheet.appendToBox({kBoxEquals, kColourEmpty, 2, 1, 0});
        sheet.appendToBox(namedStone(p, earlierNumber[static_cast<size_t>((m.y - 1) * size + m.x - 1)]));
        sheet.appendToBox({kBoxSeparator, kColourEmpty, 2, 1, 0});
    }
    // The count includes passes and moves listed in the box.
    figure.moves = static_cast<int>(moves.size());
    if (!moves.empty()) {
        figure.lastShown = moves.back().shown;
        sheet.firstColour = moves.front().colour;
    }
    return figure;
}

FigureRange currentFigureRange(const FigurePath& path) {
    // Without marks, the whole path with counted numbers.
    FigureRange range{0, path.records.size(), 0};
    if (!path.breaks.empty()) {
        const FigurePath::DiagramBreak& b = path.breaks.back();
        range.begin = b.index;
        // Example: a mark after counted move 120 with start number 1 gives offset 120 - 1 + 1 =
        // 120, so counted 121 shows 1.
        range.numberOffset = b.base - b.startNumber + 1;
    }
    return range;
}

// Spans from the first to the last move whose counted number lies in [from, to], with offset 0.
// Non-move records between them fall inside the range too.
std::optional<FigureRange> countedRange(const FigurePath& path, int from, int to) {
    std::optional<size_t> first;
    size_t last = 0;
    for (size_t i = 0; i < path.records.size(); ++i) {
        const ElementRecord& r = path.records[i];
        if (!r.isMove() || r.number < from || r.number > to) continue;
        if (!first) first = i;
        last = i;
    }
    if (!first) return std::nullopt;
    return FigureRange{*first, last + 1, 0};
}

std::vector<Figure> buildGameFigures(const FigurePath& path, int every) {
    // The segments between diagram marks, each with its numbering.
    std::vector<FigureRange> segments;
    size_t begin = 0;
    int offset = 0;
    // Each mark closes a segment; the next one begins at the mark's index with the mark's offset.
    // Adjacent marks give empty segments.
    for (const FigurePath::DiagramBreak& b : path.breaks) {
        segments.push_back({begin, b.index, offset});
        begin = b.index;
        offset = b.base - b.startNumber + 1;
    }
    segments.push_back({begin, path.records.size(), offset});

    // Within a segment a new figure starts where the shown number passes a
    // multiple of `every`.
    std::vector<FigureRange> ranges;
    for (const FigureRange& segment : segments) {
        FigureRange current = segment;
        int group = -1;
        for (size_t i = segment.begin; i < segment.end; ++i) {
            const ElementRecord& r = path.records[i];
            // With every at 0 or below, no split happens inside a segment.
            if (!r.isMove() || every <= 0) continue;
            // With every = 100, shown 1 to 100 fall in group 0 and 101 in group 1, so the split
            // lands before shown 101.
            const int g = (shownNumber(r.number, segment.numberOffset) - 1) / every;
            if (group >= 0 && g != group) {
                current.end = i;
                ranges.push_back(current);
                current.begin = i;
            }
            group = g;
        }
        current.end = segment.end;
        ranges.push_back(current);
    }

    std::vector<Figure> figures;
    for (FigureRange range : ranges) {
        // Builds figures from where the stone limit stopped until the range is used up. A figure
        // without moves is not kept and takes no index.
        for (;;) {
            Figure figure = buildFigure(path, range);
            const size_t stopped = figure.stoppedAt;
            if (figure.moves > 0) {
                figure.index = static_cast<int>(figures.size()) + 1;
                figures.push_back(std::move(figure));
            }
            // stopped <= range.begin ends the loop when not even one record fit, which would
            // otherwise repeat forever.
            if (stopped >= range.end || stopped <= range.begin) break;
            range.begin = stopped;
        }
    }
    // A record without moves still prints its setup stones.
    if (figures.empty()) figures.push_back(buildFigure(path, FigureRange{0, path.records.size(), 0}));
    return figures;
}

std::string Figure::caption() const {
    // Without moves the caption carries no number span.
    if (firstShown <= 0) return formatText(uiText("Board", "Figure %1"), {std::to_string(index)});
    return formatText(uiText("Board", "Figure %1 (%2-%3)"),
                      {std::to_string(index), std::to_string(firstShown), std::to_string(lastShown)});
}

std::vector<std::string> Figure::boxEntries() const {
    std::vector<std::string> entries;
    std::string entry;
    // Numbers before "=" are comma-separated. The stone after "=" follows a space, with '#' for a
    // preset. Cells numbered 0 or below that are not markers add nothing.
    bool afterEquals = false;
    bool first = true;
    const size_t used = sheet.boxUsed();
    for (size_t i = 0; i < used; ++i) {
        const SheetPoint& cell = sheet.boxCells()[i];
        if (cell.number == kBoxSeparator) {
            // A separator ends the entry; an empty entry is not kept.
            if (!entry.empty()) entries.push_back(entry);
            entry.clear();
            afterEquals = false;
            first = true;
        } else if (cell.number == kBoxEquals) {
            entry += " =";
            afterEquals = true;
        } else if (cell.number > 0) {
            if (afterEquals) {
                entry += " ";
                if (cell.mark == kSheetMarkPreset) entry += "#";
            } else if (!first) {
                entry += ", ";
            }
            entry += std::to_string(cell.number);
            first = false;
        }
    }
    // Keeps a last entry that no separator closed.
    if (!entry.empty()) entries.push_back(entry);
    return entries;
}

}  // namespace vanto
