#pragma once
// Diagram input: a printed figure typed back in. The user types on each
// point the number printed on its stone, lists the moves played on taken
// points in the stone box ("45 = 39 ;": move 45 was played where stone 39
// stands), may split the game into diagrams whose numbers continue, and
// places preset stones. The sheet is then checked (every number from 1 to
// the highest entered exactly once) and turned into the records of a game.

#include <string>
#include <vector>

#include "board/diagram_sheet.h"
#include "record/variation_tree.h"

namespace vanto {

// Where typing goes: a board point, or a stone-box cell (column, row).
struct SheetCaret {
    bool inBox = false;
    int x = 1;
    int y = 1;
    friend bool operator==(const SheetCaret&, const SheetCaret&) = default;
};

// The result of checking a sheet: the report's text ("Input Right" when
// all is well) and whether it passed.
struct DiagramReport {
    bool right = true;
    std::string text;
};

class DiagramInput {
public:
    explicit DiagramInput(int size = 19);

    // Entering ("Edit game record", "Clear the Screen and Re-input"):
    // every point and box cell cleared, one diagram with base 0, the caret
    // on point (1, 1).
    void clear();

    const DiagramSheet& sheet() const { return sheet_; }
    DiagramSheet& sheet() { return sheet_; }
    const SheetCaret& caret() const { return caret_; }
    void setCaret(const SheetCaret& caret);
    int currentDiagram() const { return sheet_.currentDiagram; }
    int diagramCount() const { return static_cast<int>(sheet_.bases.size()); }
    int base() const { return sheet_.bases[static_cast<size_t>(sheet_.currentDiagram - 1)]; }
    void setFirstColour(int colour) { sheet_.firstColour = colour; }

    // --- typing ---------------------------------------------------------
    // A digit at the caret; false when the point or cell takes none (not
    // editable, or the number would reach 1000 typed or 401 less the preset
    // stones).
    bool typeDigit(int digit);
    // Drops the last digit; on an empty point steps back and closes the gap.
    void backspace();
    // Space or "+": a gap at the caret (the points below move down); in the
    // box the caret goes on to the next cell.
    void space();
    // "-": the caret one point back.
    void caretBack();
    // Enter: the first editable point of the following rows.
    void enterKey();
    // Arrow keys: the next editable point in that direction.
    void arrow(int dx, int dy);
    // Tab: into the stone box (its first free cell) and back to the board.
    void tab();
    // "=" and ";" in the stone box.
    bool typeEquals();
    bool typeSeparator();
    // Ctrl+arrows on the board: the lines from the caret's to the edge
    // move one line that way; false when nothing moved.
    bool shift(int dx, int dy);

    // --- preset stones ("Add Stone...") ---------------------------------
    // Toggles a preset stone of `colour` (1 black, 0 white): an empty point
    // takes one, a preset stone is removed. Numbered points are left alone.
    bool togglePreset(int x, int y, int colour);
    int presetCount() const;
    // The preset stones' own index (1, 2, ... row by row); 0 for none.
    int presetIndexAt(int x, int y) const;

    // --- diagrams ---------------------------------------------------------
    bool canGoToNextDiagram() const;
    bool nextDiagram();
    bool previousDiagram();
    void allDiagrams();

    // --- stone-box entries under the caret -------------------------------
    bool canSetPreset() const;    // a numbered entry of this diagram, unmarked
    // The same from the second diagram on; on the board, a stone of this
    // diagram, which then moves into the previous one.
    bool canSetPrevious() const;
    bool canCancelSetting() const;
    // The message when the named stone does not exist; "" when done.
    std::string setPreset();
    std::string setPrevious();
    void cancelSetting();

    // --- checking and converting ------------------------------------------
    DiagramReport verify() const;
    // Setup records of the preset stones (in index order), then one move
    // per number in ascending order, at most 1000. Only for a sheet that
    // verifies.
    std::vector<ElementRecord> records() const;

    bool editablePoint(int x, int y) const;
    bool editableCell(int column, int row) const;
    // The highest number entered in a diagram (its base when it has none).
    int highestIn(int diagram) const;

private:
    SheetPoint& caretPoint();
    int colourOf(int number) const;
    void recomputeBases();
    bool typeDigitInto(SheetPoint& p, int digit);
    void nextCell();
    void previousCell();
    SheetPoint* earlierStone(int number);
    const SheetPoint* earlierStone(int number) const;

    DiagramSheet sheet_;
    SheetCaret caret_;
};

}  // namespace vanto
