#include "board/move_numbering.h"

namespace vanto {

int shownMoveNumber(int n, const NumberingBases& b) {
    if (n <= 0) return 0;
    if (b.variationBase != 0) return n - b.variationBase;
    if (b.diagramBase != 0) return n > b.diagramBase ? n + b.diagramStartNumber - b.diagramBase - 1 : 0;
    return n;
}

bool isRecentMove(int storedNumber, int currentMoveNumber, int recentMoves) {
    // Subtract in 64 bits: the count may be as large as a million.
    return static_cast<long long>(currentMoveNumber) - storedNumber < recentMoves;
}

}  // namespace vanto
