#pragma once
// Builds the printed figures of a game: the setup stones as preset stones
// numbered by their own index, every move numbered on its point, moves on
// points already taken listed in the stone box as "k = m" entries. A long
// game is printed as several figures, split at its diagram marks and, when
// asked, every N moves; a figure after the first shows the stones already
// on the board without numbers (a stone named in the box shows its number).

#include <optional>
#include <string>
#include <vector>

#include "board/diagram_sheet.h"
#include "record/variation_tree.h"

namespace vanto {

// The records from the root to an item, root side first, the way the
// position rebuild numbers them: moves carry the number they count (the
// first colour keeps odd numbers), setup and other records -1.
struct FigurePath {
    struct DiagramBreak {
        size_t index = 0;     // the mark stands before records[index]
        int startNumber = 1;  // the number the next move shows
        int base = 0;         // the counted number of the move before the mark
    };
    int boardSize = 19;
    int firstColour = 1;
    std::vector<ElementRecord> records;
    std::vector<DiagramBreak> breaks;
};

FigurePath collectFigurePath(const CVariationTree& tree, ItemHandle target);

// The records [begin, end) of a path printed as one figure; a move shows
// its counted number less the offset.
struct FigureRange {
    size_t begin = 0;
    size_t end = 0;
    int numberOffset = 0;
};

struct Figure {
    DiagramSheet sheet{19};
    int index = 1;       // "Figure 2"
    int firstShown = 0;  // shown numbers of the first and last move (0: none)
    int lastShown = 0;
    int moves = 0;            // moves numbered in the figure
    int presets = 0;          // preset stones
    std::vector<int> passes;  // shown numbers of passes
    // Records of the range left out by the 400-stone limit start here
    // (end of the range when all fit).
    size_t stoppedAt = 0;

    // "Figure 2 (101-200)"; "Figure 1" without moves.
    std::string caption() const;
    // The stone box as text, one "k = m" entry each ("45, 51 = 39").
    std::vector<std::string> boxEntries() const;
};

Figure buildFigure(const FigurePath& path, const FigureRange& range);

// The figure the board shows at the end of the path: the moves after the
// last diagram mark, numbered from the mark's start number.
FigureRange currentFigureRange(const FigurePath& path);

// The moves counted from `from` to `to`, numbered as counted; nullopt
// when the path holds none of them.
std::optional<FigureRange> countedRange(const FigurePath& path, int from, int to);

// The whole path as figures: split at every diagram mark and, with
// `every` > 0, whenever the shown number passes a multiple of it; a
// figure over the 400-stone limit goes on in the next one.
std::vector<Figure> buildGameFigures(const FigurePath& path, int every);

}  // namespace vanto
