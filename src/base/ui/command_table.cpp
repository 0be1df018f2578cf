/*
 * Holds the program's command layout as static tables of command numbers: the main menu's popups,
 * the keyboard accelerators, the six toolbars, and commands that appear in no menu. Texts are kept
 * as untranslated source strings marked with QT_TRANSLATE_NOOP and translated only when shown,
 * through translatedMenuText() in the "Menu" context. The remaining functions derive strings from
 * those texts: menuLabel() for showing in a menu, plainCommandText() for language-independent
 * names, and commandText() for a command's translated name. Each table is built on the first call
 * and lives until the program ends.
 */
#include "base/ui/command_table.h"

#include <QCoreApplication>

#include "base/command_ids.h"

namespace vanto::base_ui {

using namespace cmd;

// Each popup lists items in display order, and {0, nullptr} marks a separator. The text after '\t'
// is only the key shown beside the item. The same id may appear in more than one popup:
// kExchangeMove is under both Operating and Network, with different texts. The Language items are
// not marked for translation, so each keeps its own name in every language.
const std::vector<MenuPopup>& mainMenu() {
    // QT_TRANSLATE_NOOP only marks each string for the translation tool under "Menu" and leaves
    // the pointer unchanged, so the table holds the English source texts.
    static const std::vector<MenuPopup> kMenu = {
        {QT_TRANSLATE_NOOP("Menu", "&File"),
         {{kNew, QT_TRANSLATE_NOOP("Menu", "&New\tCtrl+N")},
          {kOpen, QT_TRANSLATE_NOOP("Menu", "&Open...\tCtrl+O")},
          {kEdit, QT_TRANSLATE_NOOP("Menu", "&Edit\tCtrl+E")},
          {kSave, QT_TRANSLATE_NOOP("Menu", "&Save\tCtrl+S")},
          {kSaveAs, QT_TRANSLATE_NOOP("Menu", "Save &As...")},
          {0, nullptr},
          {kSaveAsImage, QT_TRANSLATE_NOOP("Menu", "Save As &Image...")},
          {kCreateIndexFile, QT_TRANSLATE_NOOP("Menu", "Create Index &File...")},
          {kSaveAsNgf, QT_TRANSLATE_NOOP("Menu", "Save As N&GF File")},
          {0, nullptr},
          {kCopySgfToClipboard, QT_TRANSLATE_NOOP("Menu", "&Copy SGF to Clipboard")},
          {kPasteSgf, QT_TRANSLATE_NOOP("Menu", "Pas&te SGF")},
          {0, nullptr},
          {kPrint, QT_TRANSLATE_NOOP("Menu", "&Print...\tCtrl+P")},
          {kPrintPreview, QT_TRANSLATE_NOOP("Menu", "Print Pre&view...")},
          {kPrintGameFigures, QT_TRANSLATE_NOOP("Menu", "Print Game as &Figures...")},
          {kPrintSetup, QT_TRANSLATE_NOOP("Menu", "Print Set&up...")},
          {0, nullptr},
          {kRecentFile1, QT_TRANSLATE_NOOP("Menu", "Recent File")},
          {0, nullptr},
          {kExit, QT_TRANSLATE_NOOP("Menu", "E&xit")}}},
        {QT_TRANSLATE_NOOP("Menu", "&Edit"),
         {{kUndo, QT_TRANSLATE_NOOP("Menu", "&Undo\tCtrl+Z")},
          {kRedo, QT_TRANSLATE_NOOP("Menu", "&Redo\tCtrl+Y")},
          {0, nullptr},
          {kGameInformation, QT_TRANSLATE_NOOP("Menu", "Go Game &Information...\tCtrl+I")},
          {0, nullptr},
          {kInputTest, QT_TRANSLATE_NOOP("Menu", "Input &Test\tCtrl+T")},
          {kClearAndReenter, QT_TRANSLATE_NOOP("Menu", "&Clear the Screen and &Re-enter\tCtrl+R    ")},
          {kUniteDiagrams, QT_TRANSLATE_NOOP("Menu", "&Unite Diagrams")},
          {kPreviousDiagram, QT_TRANSLATE_NOOP("Menu", "&Previous Diagram")},
          {kNextDiagram, QT_TRANSLATE_NOOP("Menu", "&Next Diagram")},
          {0, nullptr},
          {kSetPreviousDiagram, QT_TRANSLATE_NOOP("Menu", "&Set Become Previous Diagram")},
          {kSetPresetDiagram, QT_TRANSLATE_NOOP("Menu", "Set &Become Pre-set Diagram")},
          {kCancelSetting, QT_TRANSLATE_NOOP("Menu", "&Cancel Setting")}}},
        {QT_TRANSLATE_NOOP("Menu", "&Browse"),
         {{kPreviousMove, QT_TRANSLATE_NOOP("Menu", "&Previous Move\tF5")},
          {kNextMove, QT_TRANSLATE_NOOP("Menu", "Next &Move\tF6")},
          {kFirstMove, QT_TRANSLATE_NOOP("Menu", "&First Move\tF11")},
          {kLastMove, QT_TRANSLATE_NOOP("Menu", "&Last Move\tF12")},
          {0, nullptr},
          {kPreviousVariation, QT_TRANSLATE_NOOP("Menu", "P&revious &Variation  \tF7")},
          {kNextVariation, QT_TRANSLATE_NOOP("Menu", "&Next Variation\tF8")},
          {kPreviousComment, QT_TRANSLATE_NOOP("Menu", "Previous &Comment\tF9")},
          {kNextComment, QT_TRANSLATE_NOOP("Menu", "Next C&omment\tF10")},
          {0, nullptr},
          {kJumpToMove, QT_TRANSLATE_NOOP("Menu", "&Jump to # Move...")},
          {kAutomaticPlay, QT_TRANSLATE_NOOP("Menu", "&Automatic Play\tCtrl+U")}}},
        {QT_TRANSLATE_NOOP("Menu", "&Mode"),
         {{kInsertMode, QT_TRANSLATE_NOOP("Menu", "&Insert Mode...")},
          {kModifyMode, QT_TRANSLATE_NOOP("Menu", "&Modify Mode...\tCtrl+M")},
          {kVariationMode, QT_TRANSLATE_NOOP("Menu", "&Variation Mode...\tCtrl+A")},
          {0, nullptr},
          {kReruriMode, QT_TRANSLATE_NOOP("Menu", "&Reruri Mode\tCtrl+W")},
          {kRecountMode, QT_TRANSLATE_NOOP("Menu", "Variation Move Number &Re-count Mode")},
          {kShowVariationMode, QT_TRANSLATE_NOOP("Menu", "&Show Variation Mode\tCtrl+D")},
          {kShowNextMode, QT_TRANSLATE_NOOP("Menu", "Show &Next Mode")},
          {kNoShowVariationMode, QT_TRANSLATE_NOOP("Menu", "N&o Show Variation Mode")},
          {0, nullptr},
          {kNetPlayAssistant, QT_TRANSLATE_NOOP("Menu", "Net &Play Assistant Mode")}}},
        {QT_TRANSLATE_NOOP("Menu", "&Operating"),
         {{kExchangeMove, QT_TRANSLATE_NOOP("Menu", "&Exchange Move")},
          {kTurnToNextDiagram, QT_TRANSLATE_NOOP("Menu", "&Turn to Next Diagram")},
          {kTryPlayWindow, QT_TRANSLATE_NOOP("Menu", "Try Play in New &Window")},
          {kTenuki, QT_TRANSLATE_NOOP("Menu", "Tenu&ki")},
          {0, nullptr},
          {kRotateBoard, QT_TRANSLATE_NOOP("Menu", "&Rotate Board")},
          {kVerticalRotate, QT_TRANSLATE_NOOP("Menu", "&Vertical Rotate Board")},
          {kHorizontalRotate, QT_TRANSLATE_NOOP("Menu", "&Horizontal Rotate Board")},
          {0, nullptr},
          {kSelectBoardArea, QT_TRANSLATE_NOOP("Menu", "&Selecting Board Area to Cut")},
          {kRepeatPreviousSelection, QT_TRANSLATE_NOOP("Menu", "&Repeat Previous Selection")},
          {kSaveAllBoardImage, QT_TRANSLATE_NOOP("Menu", "Save &All Board as Image...")},
          {kCopyAllBoard, QT_TRANSLATE_NOOP("Menu", "Co&py All Board to Clipboard")},
          {kSaveSelectionImage, QT_TRANSLATE_NOOP("Menu", "&Save Selection Area as Image...")},
          {kCopySelection, QT_TRANSLATE_NOOP("Menu", "&Copy Selection Area to Clipboard")},
          {kSaveAllBoardBlackWhite, QT_TRANSLATE_NOOP("Menu", "Save All Board as Black  &White Image...")},
          {kCopyAllBoardBlackWhite,
           QT_TRANSLATE_NOOP("Menu", "Cop&y All Board as Black White Image to Clipboard")},
          {kSaveSelectionBlackWhite,
           QT_TRANSLATE_NOOP("Menu", "Save Selection Area as &Black White Image...")},
          {kCopySelectionBlackWhite,
           QT_TRANSLATE_NOOP("Menu", "C&opy Selection Area Black White to Clipboard")},
          {kDeleteNode, QT_TRANSLATE_NOOP("Menu", "&Delete a Branch or Node\tCtrl+Del")},
          {0, nullptr},
          {kCountTerritory, QT_TRANSLATE_NOOP("Menu", "&Count Territory")},
          {kDisplayDeadStone, QT_TRANSLATE_NOOP("Menu", "D&isplay Dead Stone")}}},
        {QT_TRANSLATE_NOOP("Menu", "M&ark"),
         {{kAddStone, QT_TRANSLATE_NOOP("Menu", "&Add Stone...        ")},
          {kAddTriangle, QT_TRANSLATE_NOOP("Menu", "Add &Triange Label...")},
          {kAddSquare, QT_TRANSLATE_NOOP("Menu", "Add &Square Label...")},
          {kAddX, QT_TRANSLATE_NOOP("Menu", "Add &X Label...")},
          {kAddCircle, QT_TRANSLATE_NOOP("Menu", "Add &Circle Label...")},
          {kAddLetter, QT_TRANSLATE_NOOP("Menu", "Add &Letter Label...")},
          {0, nullptr},
          {kBlankMarkers, QT_TRANSLATE_NOOP("Menu", "&Blank Any Markers")}}},
        {QT_TRANSLATE_NOOP("Menu", "&Library"),
         {{kViewLibrary, QT_TRANSLATE_NOOP("Menu", "&View Library\tCtrl+L")},
          {kPreviousRecord, QT_TRANSLATE_NOOP("Menu", "&Previous Record")},
          {kNextRecord, QT_TRANSLATE_NOOP("Menu", "&Next Record")},
          {0, nullptr},
          {kTrain, QT_TRANSLATE_NOOP("Menu", "&Train Life and Death\tCtrl+G")},
          {0, nullptr},
          {kBackupGoLibrary, QT_TRANSLATE_NOOP("Menu", "Backup &Go Library...")},
          {kBackupTeachLibrary, QT_TRANSLATE_NOOP("Menu", "&Backup Teach Library...  ")},
          {kLoadGoLibrary, QT_TRANSLATE_NOOP("Menu", "&Load Go Library...")},
          {kLoadTeachLibrary, QT_TRANSLATE_NOOP("Menu", "L&oad Teach Library...")},
          {kCompressGoLibrary, QT_TRANSLATE_NOOP("Menu", "Co&mpress Go Library")},
          {kCompressTeachLibrary, QT_TRANSLATE_NOOP("Menu", "&Compress Teach Library")},
          {kUpdateLibrary, QT_TRANSLATE_NOOP("Menu", "&UpDate Library")}}},
        {QT_TRANSLATE_NOOP("Menu", "&Network"),
         {{kListen, QT_TRANSLATE_NOOP("Menu", "Network----&Listen...")},
          {kConnect, QT_TRANSLATE_NOOP("Menu", "Network----&Connect...")},
          {kExitNetwork, QT_TRANSLATE_NOOP("Menu", "E&xit Network")},
          {0, nullptr},
          {kSelectStone, QT_TRANSLATE_NOOP("Menu", "&Select Stone")},
          {kExchangeMove, QT_TRANSLATE_NOOP("Menu", "Select Play &First(Black)")},
          {kRollback, QT_TRANSLATE_NOOP("Menu", "&Rollback")},
          {kResign, QT_TRANSLATE_NOOP("Menu", "R&esign")},
          {kNetNewGame, QT_TRANSLATE_NOOP("Menu", "&New Game")},
          {kAdjourn, QT_TRANSLATE_NOOP("Menu", "&Adjourned")},
          {kResume, QT_TRANSLATE_NOOP("Menu", "Resu&me...")},
          {kEndGame, QT_TRANSLATE_NOOP("Menu", "&End Game")}}},
        {QT_TRANSLATE_NOOP("Menu", "&Tools"),
         {{kBatchConvert, QT_TRANSLATE_NOOP("Menu", "&Batch Convert Processing...  ")},
          {kSplitSgf, QT_TRANSLATE_NOOP("Menu", "&Split SGF...")},
          {kUniteSgf, QT_TRANSLATE_NOOP("Menu", "&Unite SGF")}}},
        {QT_TRANSLATE_NOOP("Menu", "O&ption"),
         {{kStandardBar, QT_TRANSLATE_NOOP("Menu", "Standard &Tool Bar     ")},
          {kLibraryBar, QT_TRANSLATE_NOOP("Menu", "&Library Bar")},
          {kMarkerBar, QT_TRANSLATE_NOOP("Menu", "&Marker Bar")},
          {kMoveBar, QT_TRANSLATE_NOOP("Menu", "M&ove Bar")},
          {kModeBar, QT_TRANSLATE_NOOP("Menu", "Mo&de Bar")},
          {kOperatingBar, QT_TRANSLATE_NOOP("Menu", "O&perating Bar")},
          {kStatusBar, QT_TRANSLATE_NOOP("Menu", "&Status Bar")},
          {0, nullptr},
          {kBoardSize, QT_TRANSLATE_NOOP("Menu", "Set Game &Board Size...")},
          {kPlaySound, QT_TRANSLATE_NOOP("Menu", "&Play Sound")},
          {kCoordinate, QT_TRANSLATE_NOOP("Menu", "Set &Coordinate")},
          {kMarkingStone, QT_TRANSLATE_NOOP("Menu", "&Marking Stone")},
          {kSetBoard, QT_TRANSLATE_NOOP("Menu", "S&et Board...        ")},
          {0, nullptr},
          {kEditFont, QT_TRANSLATE_NOOP("Menu", "Edit Font...")},
          {kStoneFont, QT_TRANSLATE_NOOP("Menu", "&Stone Font...")},
          {kPrintFont, QT_TRANSLATE_NOOP("Menu", "&Printing Font...")},
          {kDefaultFont, QT_TRANSLATE_NOOP("Menu", "&Default Font")},
          {0, nullptr},
          {kAutoplayInterval, QT_TRANSLATE_NOOP("Menu", "Set &Autoplay Interval...")},
          {kFileAssociations, QT_TRANSLATE_NOOP("Menu", "&File Associations...")},
          {kOtherSetting, QT_TRANSLATE_NOOP("Menu", "&Other Setting...")},
          {kFullScreen, QT_TRANSLATE_NOOP("Menu", "Full Screen &Display\tCtrl+F")}}},
        {QT_TRANSLATE_NOOP("Menu", "M&usic"),
         {{kSelectMusic, QT_TRANSLATE_NOOP("Menu", "&Select Music...")},
          {kPlayMusic, QT_TRANSLATE_NOOP("Menu", "&Play Music")},
          {kStopMusic, QT_TRANSLATE_NOOP("Menu", "S&top Music              ")}}},
        // Every language's own name, so that anyone finds the way back.
        {QT_TRANSLATE_NOOP("Menu", "Lan&guage"),
         {{kLanguageOwn, "English"},
          {kLanguageJapanese, "日本語"},
          {kLanguageKorean, "한국어"},
          {kLanguageTraditionalChinese, "繁體中文"}}},
        {QT_TRANSLATE_NOOP("Menu", "&Help"),
         {{kHelp, QT_TRANSLATE_NOOP("Menu", "&Contents    F1 ")},
          {kAbout, QT_TRANSLATE_NOOP("Menu", "&About VanteloKifuStudio")},
          {kWebPage, QT_TRANSLATE_NOOP("Menu", "&Visiting Webpage   ")}}},
    };
    // The vector is built once on the first call; later calls return the same object.
    return kMenu;
}

// Key texts in QKeySequence form, each bound to a command id. Ctrl+Y and Ctrl+Shift+Z both give
// kRedo, and the Ctrl+arrow keys and Shift+Up/Down reach commands that have no main-menu entry. A
// key shown after '\t' in a menu text is a separate string, so changing a key means editing both
// places.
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
    // Built once and shared, like the other tables.
    return kKeys;
}

// Six bars, each with its object name, a translatable title, its buttons in order (0 is a
// separator), and the Option menu command that shows or hides it. For example the movement bar is
// split by three separators into four groups: first, fast-backward and previous move; next,
// fast-forward and last move; jump and automatic play; then the variation and comment steps.
const std::vector<ToolbarDef>& toolbarTable() {
    static const std::vector<ToolbarDef> kBars = {
        {"standardBar",
         QT_TRANSLATE_NOOP("Menu", "Standard ToolBar"),
         {kNew, kOpen, kEdit, kSave, kPrint, kGameInformation, kMarkingStone, kCoordinate, kFullScreen,
          kListen, kConnect, kWebPage, kAbout},
         kStandardBar},
        {"libraryBar",
         QT_TRANSLATE_NOOP("Menu", "Library Tool Bar"),
         {kViewLibrary, kPreviousRecord, kNextRecord, kTrain},
         kLibraryBar},
        {"movementBar",
         QT_TRANSLATE_NOOP("Menu", "Movement bar"),
         {kFirstMove, kFastBackward, kPreviousMove, 0, kNextMove, kFastForward, kLastMove, 0, kJumpToMove,
          kAutomaticPlay, 0, kPreviousVariation, kNextVariation, kPreviousComment, kNextComment},
         kMoveBar},
        {"modeBar",
         QT_TRANSLATE_NOOP("Menu", "Mode bar"),
         {kVariationMode, kModifyMode, kInsertMode, kReruriMode, kRecountMode, kShowVariationMode,
          kShowNextMode, kNoShowVariationMode, kNetPlayAssistant},
         kModeBar},
        {"operatingBar",
         QT_TRANSLATE_NOOP("Menu", "Operating bar"),
         {kExchangeMove, kTenuki, kTurnToNextDiagram, kCountTerritory, kDeleteNode, kSelectBoardArea,
          kDisplayDeadStone, kRotateBoard, kVerticalRotate, kHorizontalRotate, kTryPlayWindow},
         kOperatingBar},
        {"labelingBar",
         QT_TRANSLATE_NOOP("Menu", "Labeling bar"),
         {kAddStone, kAddTriangle, kAddCircle, kAddSquare, kAddX, kAddLetter, kBlankMarkers},
         kMarkerBar},
    };
    // Returned by reference from the single static instance.
    return kBars;
}

// Commands used on toolbars or by keys that the main menu lacks, such as fast backward or forward
// and the board arrow keys. They carry texts so that commandText() can still name them;
// commandText() checks this list only after the whole main menu.
const std::vector<MenuItem>& extraCommands() {
    static const std::vector<MenuItem> kExtra = {
        {kFastBackward, QT_TRANSLATE_NOOP("Menu", "Fast &Backward")},
        {kFastForward, QT_TRANSLATE_NOOP("Menu", "Fast &Forward")},
        {kBoardKeyLeft, QT_TRANSLATE_NOOP("Menu", "Board Key Left")},
        {kBoardKeyRight, QT_TRANSLATE_NOOP("Menu", "Board Key Right")},
        {kBoardKeyUp, QT_TRANSLATE_NOOP("Menu", "Board Key Up")},
        {kBoardKeyDown, QT_TRANSLATE_NOOP("Menu", "Board Key Down")},
        {kTurnToMainDiagram, QT_TRANSLATE_NOOP("Menu", "&Turn to Main Diagram")},
    };
    return kExtra;
}

// The context must be the same "Menu" the table passes to QT_TRANSLATE_NOOP, or no translation is
// found and the English source text comes back.
QString translatedMenuText(const char* source) { return QCoreApplication::translate(kMenuContext, source); }

namespace {

// Cuts at the first tab and trims the rest: "&Open...\tCtrl+O" gives "&Open...", and "Standard
// &Tool Bar     " gives "Standard &Tool Bar".
QString withoutKey(QString text) {
    const int tab = text.indexOf('\t');
    if (tab >= 0) text.truncate(tab);
    return text.trimmed();
}

// Continues from withoutKey() by dropping every '&' and any mix of trailing dots and spaces. For
// example "&Open...\tCtrl+O" gives "&Open..." and then "Open...", and the loop chops it to "Open".
// Blanks inside the text stay as they are.
QString plainText(QString text) {
    text = withoutKey(std::move(text));
    text.remove('&');
    while (text.endsWith('.') || text.endsWith(' ')) text.chop(1);
    return text.trimmed();
}

}  // namespace

// Translates first and then drops the key part, keeping '&' so that the menu still shows its
// mnemonic.
QString menuLabel(const char* menuText) { return withoutKey(translatedMenuText(menuText)); }

// Works on the untranslated source text, so the result stays the same in every language.
QString plainCommandText(const char* menuText) { return plainText(QString::fromUtf8(menuText)); }

// Scans every popup in menu order and then the extra commands, returning the first match
// translated and stripped by plainText(). kExchangeMove therefore gets "Exchange Move" from the
// Operating popup, not the Network text. An id found nowhere gives an empty QString.
QString commandText(int id) {
    for (const auto& popup : mainMenu()) {
        for (const auto& item : popup.items) {
            if (item.id == id) return plainText(translatedMenuText(item.text));
        }
    }
    for (const auto& item : extraCommands()) {
        if (item.id == id) return plainText(translatedMenuText(item.text));
    }
    return {};
}

// The decimal id after "cmd_", e.g. 57600 gives "cmd_57600".
QString commandObjectName(int id) { return QStringLiteral("cmd_%1").arg(id); }

}  // namespace vanto::base_ui
