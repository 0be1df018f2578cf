#pragma once
// Which number a stone shows: the stored move number adjusted by the
// variation base or the diagram base of the last rebuild, and only for the
// most recent moves when the view limits them.

namespace vanto {

struct NumberingBases {
    int variationBase = 0;       // non-zero: numbers restart in the variation
    int diagramBase = 0;         // non-zero: numbers restart at the diagram
    int diagramStartNumber = 0;  // the diagram's first number
    friend bool operator==(const NumberingBases&, const NumberingBases&) = default;
};

// The number to draw for a stored number; 0 or less means none.
int shownMoveNumber(int storedNumber, const NumberingBases& bases);

// Whether a stone with this stored number is among the `recentMoves` most
// recent at move `currentMoveNumber`.
bool isRecentMove(int storedNumber, int currentMoveNumber, int recentMoves);

}  // namespace vanto
