#pragma once
// Command numbers the board editor handles (menu, toolbars, tree pane and
// button pane), view modes, editing sub-modes and tools.

#include "base/command_ids.h"

namespace vanto {

// The numbers below are the editor's own; the rest are in tools/command_ids.h.
namespace cmd {
// Navigation.
inline constexpr int kMainDiagram = 32913;
inline constexpr int kBack10 = 1075;     // button pane "back 10 moves"
inline constexpr int kForward10 = 1076;  // button pane "forward 10 moves"
// Tree editing.
inline constexpr int kPasteToBranch = 32978;
// Flags.
inline constexpr int kShowVariation = 32939;
inline constexpr int kShowNext = 32964;
inline constexpr int kNoShowVariation = 33032;
inline constexpr int kTrainLifeAndDeath = 32891;
// Tools.
inline constexpr int kToolAddStone = 32852;
inline constexpr int kToolTriangle = 32840;
inline constexpr int kToolSquare = 32842;
inline constexpr int kToolX = 32843;
inline constexpr int kToolCircle = 32841;
inline constexpr int kToolLetter = 32851;
inline constexpr int kToolBlank = 32892;
inline constexpr int kToolSelectArea = 32900;
}  // namespace cmd

enum ViewMode : int {
    kModeBrowse = 1,
    kModeNormal = 2,
    kModeDiagram = 3,
    kModeDiagram4 = 4,
    kModeDiagram5 = 5,
    kModeEdit6 = 6,
    kModeHidden7 = 7,
    kModeHidden8 = 8,
    kModeNetwork = 9,
    kModeWaiting = 10,
    kModeCounting = 11,
};

enum SubMode : int { kSubInsert = 0, kSubVariation = 1, kSubModify = 2 };

enum Tool : int {
    kToolMove = 0,
    kToolTriangle = 1,
    kToolCircle = 2,
    kToolSquare = 3,
    kToolX = 4,
    kToolLetter = 5,
    kToolBlackStone = 6,
    kToolWhiteStone = 7,
    kToolBlank = 8,
    kToolSelectArea = 9,
};

}  // namespace vanto
