#include "base/ui/command_table.h"

#include "base/command_ids.h"

namespace vanto::base_ui {

using namespace cmd;

const std::vector<MenuPopup>& mainMenu() {
    static const std::vector<MenuPopup> kMenu = {
        {"&File",
         {{kNew, "&New\tCtrl+N"},
          {kOpen, "&Open...\tCtrl+O"},
          {kEdit, "&Edit\tCtrl+E"},
          {kSave, "&Save\tCtrl+S"},
          {kSaveAs, "Save &As..."},
          {0, nullptr},
          {kSaveAsImage, "Save As &Image..."},
          {kCreateIndexFile, "Create Index &File..."},
          {kSaveAsNgf, "Save As N&GF File"},
          {0, nullptr},
          {kCopySgfToClipboard, "&Copy SGF to Clipboard"},
          {kPasteSgf, "Pas&te SGF"},
          {0, nullptr},
          {kPrint, "&Print...\tCtrl+P"},
          {kPrintPreview, "Print Pre&view..."},
          {kPrintGameFigures, "Print Game as &Figures..."},
          {kPrintSetup, "Print Set&up..."},
          {0, nullptr},
          {kRecentFile1, "Recent File"},
          {0, nullptr},
          {kExit, "E&xit"}}},
        {"&Edit",
         {{kUndo, "&Undo\tCtrl+Z"},
          {kRedo, "&Redo\tCtrl+Y"},
          {0, nullptr},
          {kGameInformation, "Go Game &Information...\tCtrl+I"},
          {0, nullptr},
          {kInputTest, "Input &Test\tCtrl+T"},
          {kClearAndReenter, "&Clear the Screen and &Re-enter\tCtrl+R    "},
          {kUniteDiagrams, "&Unite Diagrams"},
          {kPreviousDiagram, "&Previous Diagram"},
          {kNextDiagram, "&Next Diagram"},
          {0, nullptr},
          {kSetPreviousDiagram, "&Set Become Previous Diagram"},
          {kSetPresetDiagram, "Set &Become Pre-set Diagram"},
          {kCancelSetting, "&Cancel Setting"}}},
        {"&Browse",
         {{kPreviousMove, "&Previous Move\tF5"},
          {kNextMove, "Next &Move\tF6"},
          {kFirstMove, "&First Move\tF11"},
          {kLastMove, "&Last Move\tF12"},
          {0, nullptr},
          {kPreviousVariation, "P&revious &Variation  \tF7"},
          {kNextVariation, "&Next Variation\tF8"},
          {kPreviousComment, "Previous &Comment\tF9"},
          {kNextComment, "Next C&omment\tF10"},
          {0, nullptr},
          {kJumpToMove, "&Jump to # Move..."},
          {kAutomaticPlay, "&Automatic Play\tCtrl+U"}}},
        {"&Mode",
         {{kInsertMode, "&Insert Mode..."},
          {kModifyMode, "&Modify Mode...\tCtrl+M"},
          {kVariationMode, "&Variation Mode...\tCtrl+A"},
          {0, nullptr},
          {kReruriMode, "&Reruri Mode\tCtrl+W"},
          {kRecountMode, "Variation Move Number &Re-count Mode"},
          {kShowVariationMode, "&Show Variation Mode\tCtrl+D"},
          {kShowNextMode, "Show &Next Mode"},
          {kNoShowVariationMode, "N&o Show Variation Mode"},
          {0, nullptr},
          {kNetPlayAssistant, "Net &Play Assistant Mode"}}},
        {"&Operating",
         {{kExchangeMove, "&Exchange Move"},
          {kTurnToNextDiagram, "&Turn to Next Diagram"},
          {kTryPlayWindow, "Try Play in New &Window"},
          {kTenuki, "Tenu&ki"},
          {0, nullptr},
          {kRotateBoard, "&Rotate Board"},
          {kVerticalRotate, "&Vertical Rotate Board"},
          {kHorizontalRotate, "&Horizontal Rotate Board"},
          {0, nullptr},
          {kSelectBoardArea, "&Selecting Board Area to Cut"},
          {kRepeatPreviousSelection, "&Repeat Previous Selection"},
          {kSaveAllBoardImage, "Save &All Board as Image..."},
          {kCopyAllBoard, "Co&py All Board to Clipboard"},
          {kSaveSelectionImage, "&Save Selection Area as Image..."},
          {kCopySelection, "&Copy Selection Area to Clipboard"},
          {kSaveAllBoardBlackWhite, "Save All Board as Black  &White Image..."},
          {kCopyAllBoardBlackWhite, "Cop&y All Board as Black White Image to Clipboard"},
          {kSaveSelectionBlackWhite, "Save Selection Area as &Black White Image..."},
          {kCopySelectionBlackWhite, "C&opy Selection Area Black White to Clipboard"},
          {kDeleteNode, "&Delete a Branch or Node\tCtrl+Del"},
          {0, nullptr},
          {kCountTerritory, "&Count Territory"},
          {kDisplayDeadStone, "D&isplay Dead Stone"}}},
        {"M&ark",
         {{kAddStone, "&Add Stone...        "},
          {kAddTriangle, "Add &Triange Label..."},
          {kAddSquare, "Add &Square Label..."},
          {kAddX, "Add &X Label..."},
          {kAddCircle, "Add &Circle Label..."},
          {kAddLetter, "Add &Letter Label..."},
          {0, nullptr},
          {kBlankMarkers, "&Blank Any Markers"}}},
        {"&Library",
         {{kViewLibrary, "&View Library\tCtrl+L"},
          {kPreviousRecord, "&Previous Record"},
          {kNextRecord, "&Next Record"},
          {0, nullptr},
          {kTrain, "&Train Life and Death\tCtrl+G"},
          {0, nullptr},
          {kBackupGoLibrary, "Backup &Go Library..."},
          {kBackupTeachLibrary, "&Backup Teach Library...  "},
          {kLoadGoLibrary, "&Load Go Library..."},
          {kLoadTeachLibrary, "L&oad Teach Library..."},
          {kCompressGoLibrary, "Co&mpress Go Library"},
          {kCompressTeachLibrary, "&Compress Teach Library"},
          {kUpdateLibrary, "&UpDate Library"}}},
        {"&Network",
         {{kListen, "Network----&Listen..."},
          {kConnect, "Network----&Connect..."},
          {kExitNetwork, "E&xit Network"},
          {0, nullptr},
          {kSelectStone, "&Select Stone"},
          {kExchangeMove, "Select Play &First(Black)"},
          {kRollback, "&Rollback"},
          {kResign, "R&esign"},
          {kNetNewGame, "&New Game"},
          {kAdjourn, "&Adjourned"},
          {kResume, "Resu&me..."},
          {kEndGame, "&End Game"}}},
        {"&Tools",
         {{kBatchConvert, "&Batch Convert Processing...  "},
          {kSplitSgf, "&Split SGF..."},
          {kUniteSgf, "&Unite SGF"}}},
        {"O&ption",
         {{kStandardBar, "Standard &Tool Bar     "},
          {kLibraryBar, "&Library Bar"},
          {kMarkerBar, "&Marker Bar"},
          {kMoveBar, "M&ove Bar"},
          {kModeBar, "Mo&de Bar"},
          {kOperatingBar, "O&perating Bar"},
          {kStatusBar, "&Status Bar"},
          {0, nullptr},
          {kBoardSize, "Set Game &Board Size..."},
          {kPlaySound, "&Play Sound"},
          {kCoordinate, "Set &Coordinate"},
          {kMarkingStone, "&Marking Stone"},
          {kSetBoard, "S&et Board...        "},
          {0, nullptr},
          {kEditFont, "Edit Font..."},
          {kStoneFont, "&Stone Font..."},
          {kPrintFont, "&Printing Font..."},
          {kDefaultFont, "&Default Font"},
          {0, nullptr},
          {kAutoplayInterval, "Set &Autoplay Interval..."},
          {kFileAssociations, "&File Associations..."},
          {kOtherSetting, "&Other Setting..."},
          {kFullScreen, "Full Screen &Display\tCtrl+F"}}},
        {"M&usic",
         {{kSelectMusic, "&Select Music..."},
          {kPlayMusic, "&Play Music"},
          {kStopMusic, "S&top Music              "}}},
        {"&Help",
         {{kHelp, "&Contents    F1 "},
          {kAbout, "&About VanteloKifuStudio"},
          {kWebPage, "&Visiting Webpage   "}}},
    };
    return kMenu;
}

const std::vector<Accelerator>& accelerators() {
    static const std::vector<Accelerator> kKeys = {
        {"Ctrl+1", kMarkingStone},
        {"Ctrl+A", kVariationMode},
        {"Ctrl+D", kShowVariationMode},
        {"Ctrl+E", kEdit},
        {"Ctrl+F", kFullScreen},
        {"Ctrl+G", kTrain},
        {"Ctrl+I", kGameInformation},
        {"Ctrl+L", kViewLibrary},
        {"Ctrl+M", kModifyMode},
        {"Ctrl+N", kNew},
        {"Ctrl+O", kOpen},
        {"Ctrl+P", kPrint},
        {"Ctrl+R", kClearAndReenter},
        {"Ctrl+S", kSave},
        {"Ctrl+T", kInputTest},
        {"Ctrl+U", kAutomaticPlay},
        {"Ctrl+Del", kDeleteNode},
        {"Ctrl+Down", kBoardKeyDown},
        {"Shift+Down", kNextRecord},
        {"F10", kNextComment},
        {"F11", kFirstMove},
        {"F12", kLastMove},
        {"F5", kPreviousMove},
        {"F6", kNextMove},
        {"F7", kPreviousVariation},
        {"F8", kNextVariation},
        {"F9", kPreviousComment},
        {"Ctrl+Left", kBoardKeyLeft},
        {"Ctrl+Right", kBoardKeyRight},
        {"Ctrl+Up", kBoardKeyUp},
        {"Shift+Up", kPreviousRecord},
        {"Ctrl+W", kReruriMode},
        {"F1", kHelp},
        {"Ctrl+Z", kUndo},
        {"Ctrl+Y", kRedo},
        {"Ctrl+Shift+Z", kRedo},
    };
    return kKeys;
}

const std::vector<ToolbarDef>& toolbarTable() {
    static const std::vector<ToolbarDef> kBars = {
        {"standardBar", "Standard ToolBar",
         {kNew, kOpen, kEdit, kSave, kPrint, kGameInformation, kMarkingStone, kCoordinate,
          kFullScreen, kListen, kConnect, kWebPage, kAbout},
         kStandardBar},
        {"libraryBar", "Library Tool Bar", {kViewLibrary, kPreviousRecord, kNextRecord, kTrain},
         kLibraryBar},
        {"movementBar", "Movement bar",
         {kFirstMove, kFastBackward, kPreviousMove, 0, kNextMove, kFastForward, kLastMove, 0,
          kJumpToMove, kAutomaticPlay, 0, kPreviousVariation, kNextVariation, kPreviousComment,
          kNextComment},
         kMoveBar},
        {"modeBar", "Mode bar",
         {kVariationMode, kModifyMode, kInsertMode, kReruriMode, kRecountMode, kShowVariationMode,
          kShowNextMode, kNoShowVariationMode, kNetPlayAssistant},
         kModeBar},
        {"operatingBar", "Operating bar",
         {kExchangeMove, kTenuki, kTurnToNextDiagram, kCountTerritory, kDeleteNode,
          kSelectBoardArea, kDisplayDeadStone, kRotateBoard, kVerticalRotate, kHorizontalRotate,
          kTryPlayWindow},
         kOperatingBar},
        {"labelingBar", "Labeling bar",
         {kAddStone, kAddTriangle, kAddCircle, kAddSquare, kAddX, kAddLetter, kBlankMarkers},
         kMarkerBar},
    };
    return kBars;
}

const std::vector<MenuItem>& extraCommands() {
    static const std::vector<MenuItem> kExtra = {
        {kFastBackward, "Fast &Backward"}, {kFastForward, "Fast &Forward"},
        {kBoardKeyLeft, "Board Key Left"}, {kBoardKeyRight, "Board Key Right"},
        {kBoardKeyUp, "Board Key Up"}, {kBoardKeyDown, "Board Key Down"},
        {kTurnToMainDiagram, "&Turn to Main Diagram"},
    };
    return kExtra;
}

QString menuLabel(const char* menuText) {
    QString text = QString::fromLatin1(menuText);
    const int tab = text.indexOf('\t');
    if (tab >= 0) text.truncate(tab);
    return text.trimmed();
}

QString plainCommandText(const char* menuText) {
    QString text = menuLabel(menuText);
    text.remove('&');
    while (text.endsWith('.') || text.endsWith(' ')) text.chop(1);
    return text.trimmed();
}

QString commandText(int id) {
    for (const auto& popup : mainMenu()) {
        for (const auto& item : popup.items) {
            if (item.id == id) return plainCommandText(item.text);
        }
    }
    for (const auto& item : extraCommands()) {
        if (item.id == id) return plainCommandText(item.text);
    }
    return {};
}

QString commandObjectName(int id) { return QStringLiteral("cmd_%1").arg(id); }

}  // namespace vanto::base_ui
