// Any sequence of placements, legality tests, counts and dead-group removals
// on any board size keeps the position sound: colours stay 0, 1 or 2 and
// the captures never shrink.

#include <cassert>
#include <cstddef>
#include <cstdint>

#include "board/board_position.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    vanto::BoardPosition position;
    position.setSize(data[0] % 32);
    int captures = 0;
    for (size_t i = 1; i + 3 < size; i += 4) {
        const int x = data[i] % 33 - 1;
        const int y = data[i + 1] % 33 - 1;
        const int type = data[i + 2] % 15;
        switch (data[i + 3] % 6) {
            // A record's type is a number: named point types and others.
            case 0: position.isIllegal(vanto::ElementRecord{x, y, 1, 1, type}, false); break;
            case 1: position.removeDeadGroup(x, y); break;
            case 2: position.countScore(data[i + 3], data[i + 3] & 1); break;
            case 3:
                position.saveSlot2();
                position.place(vanto::ElementRecord{x, y, 1, 1, type}, false);
                position.restoreSlot2();
                break;
            default:
                position.place(vanto::ElementRecord{x, y, static_cast<int>(i), static_cast<int>(i), type},
                               data[i + 3] & 8);
                break;
        }
        const int now = position.blackCaptures() + position.whiteCaptures();
        assert(now >= captures);
        captures = now;
        for (int px = 1; px <= position.size(); ++px) {
            for (int py = 1; py <= position.size(); ++py) {
                const int c = position.colourAt(px, py);
                assert(c == vanto::kColourWhite || c == vanto::kColourBlack || c == vanto::kColourEmpty);
                (void)c;
            }
        }
    }
    return 0;
}
