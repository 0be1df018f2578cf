#pragma once
// Command numbers of the menus, toolbars, accelerators, pane buttons and
// context menus: the one list of the program. Each number has one name.

namespace vanto::cmd {

enum : int {
    // File
    kNew = 57600, kOpen = 57601, kEdit = 32773, kSave = 32884, kSaveAs = 32954,
    kSaveAsImage = 32877, kCreateIndexFile = 32775, kSaveAsNgf = 33011,
    kCopySgfToClipboard = 32947, kPasteSgf = 32979, kPrint = 32876, kPrintPreview = 32875,
    kPrintSetup = 57606, kPrintDirect = 57607, kRecentFile1 = 57616, kExit = 57665,
    // Edit
    kGameInformation = 32826, kInputTest = 32792, kClearAndReenter = 32790,
    kUniteDiagrams = 32801, kPreviousDiagram = 32800, kNextDiagram = 32791,
    kSetPreviousDiagram = 32812, kSetPresetDiagram = 32803, kCancelSetting = 32776,
    // Browse
    kPreviousMove = 32813, kNextMove = 32814, kFirstMove = 32818, kLastMove = 32815,
    kPreviousVariation = 32969, kNextVariation = 32970, kPreviousComment = 32972,
    kNextComment = 32971, kJumpToMove = 32824, kAutomaticPlay = 32838,
    kFastBackward = 33964, kFastForward = 32965, kTurnToMainDiagram = 32913,
    // Mode
    kInsertMode = 32863, kModifyMode = 32864, kVariationMode = 32861, kReruriMode = 32886,
    kRecountMode = 32890, kShowVariationMode = 32939, kShowNextMode = 32964,
    kNoShowVariationMode = 33032, kNetPlayAssistant = 33045,
    // Operating
    kExchangeMove = 32819, kTurnToNextDiagram = 32798, kTryPlayWindow = 32966,
    kTenuki = 32887, kRotateBoard = 32837, kVerticalRotate = 32941, kHorizontalRotate = 32942,
    kSelectBoardArea = 32900, kDeleteNode = 32862, kCountTerritory = 32878,
    kDisplayDeadStone = 32935,
    // Mark
    kAddStone = 32852, kAddTriangle = 32840, kAddSquare = 32842, kAddX = 32843,
    kAddCircle = 32841, kAddLetter = 32851, kBlankMarkers = 32892,
    // Library
    kViewLibrary = 32963, kPreviousRecord = 33000, kNextRecord = 33001, kTrain = 32891,
    kBackupGoLibrary = 33006, kBackupTeachLibrary = 33005, kLoadGoLibrary = 33008,
    kLoadTeachLibrary = 33007, kCompressGoLibrary = 33046, kCompressTeachLibrary = 32997,
    kUpdateLibrary = 33050,
    // Network
    kListen = 32858, kConnect = 32859, kExitNetwork = 117, kSelectStone = 32860,
    kRollback = 114, kResign = 116, kNetNewGame = 112, kAdjourn = 115, kResume = 120,
    kEndGame = 113,
    // Tools
    kBatchConvert = 32830, kSplitSgf = 32958, kUniteSgf = 32957,
    // Option
    kStandardBar = 59392, kLibraryBar = 33004, kMarkerBar = 32894, kMoveBar = 32914,
    kModeBar = 32915, kOperatingBar = 32916, kStatusBar = 59393, kBoardSize = 32951,
    kPlaySound = 32797, kCoordinate = 130, kMarkingStone = 32784, kSetBoard = 32829,
    kEditFont = 32889, kStoneFont = 32909, kPrintFont = 32936, kDefaultFont = 32911,
    kAutoplayInterval = 32839, kFileAssociations = 33049, kOtherSetting = 32912,
    kFullScreen = 32940,
    // Music
    kSelectMusic = 32870, kPlayMusic = 32871, kStopMusic = 32802,
    // Help
    kHelp = 57670, kAbout = 57664, kWebPage = 32856,
    // Board keys without a menu item
    kBoardKeyLeft = 32919, kBoardKeyRight = 32920, kBoardKeyUp = 32921, kBoardKeyDown = 32922,
    // Variation-tree pane context menu
    kAddMainBranch = 32955, kAddSubBranch = 32976, kLoadFileToBranch = 32973,
    kPasteSgfToBranch = 32978, kCopyBranch = 32977, kShowPaneToolbar = 33033,
    kRefreshTree = 33034,
    // The Down key in the variation tree: the next position among the siblings.
    kTreeKeyDown = 33990,
    // Pane buttons without a menu item: "Save as..." (the pane's own Save As)
    // and "New record entering mode" (back to entering a new record).
    kSaveAsButton = 57604,
    kNewRecordMode = 1060,
};

}  // namespace vanto::cmd
