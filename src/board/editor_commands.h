#pragma once
// Command numbers the board editor handles (menu, toolbars, tree pane and
// button pane), view modes, editing sub-modes and tools.

namespace vanto {

namespace cmd {
// Navigation.
inline constexpr int kFirstMove = 32818;
inline constexpr int kPreviousMove = 32813;
inline constexpr int kNextMove = 32814;
inline constexpr int kLastMove = 32815;
inline constexpr int kPreviousVariation = 32969;
inline constexpr int kNextVariation = 32970;
inline constexpr int kPreviousComment = 32972;
inline constexpr int kNextComment = 32971;
inline constexpr int kJumpToMove = 32824;
inline constexpr int kMainDiagram = 32913;
inline constexpr int kBack10 = 1075;     // button pane "back 10 moves"
inline constexpr int kForward10 = 1076;  // button pane "forward 10 moves"
// Tree editing.
inline constexpr int kDeleteNode = 32862;
inline constexpr int kTenuki = 32887;
inline constexpr int kExchangeMove = 32819;
inline constexpr int kAddMainBranch = 32955;
inline constexpr int kAddSubBranch = 32976;
inline constexpr int kLoadFileToBranch = 32973;
inline constexpr int kPasteToBranch = 32978;
inline constexpr int kCopyBranch = 32977;
inline constexpr int kRecountMode = 32890;
// Sub-modes.
inline constexpr int kInsertMode = 32863;
inline constexpr int kModifyMode = 32864;
inline constexpr int kVariationMode = 32861;
// Flags.
inline constexpr int kReruriMode = 32886;
inline constexpr int kShowVariation = 32939;
inline constexpr int kShowNext = 32964;
inline constexpr int kNoShowVariation = 33032;
inline constexpr int kDisplayDeadStone = 32935;
inline constexpr int kAutomaticPlay = 32838;
inline constexpr int kTrainLifeAndDeath = 32891;
inline constexpr int kCountTerritory = 32878;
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
