/*
 * Maps command numbers to SVG pictures compiled into the program and loads them as QIcons.
 * commandIconNames() holds the table, iconResourcePath() turns a picture name into its resource
 * path, and loadIcon() loads one picture. commandIcon() builds a cache from the whole table on its
 * first call, while applicationIcon() loads its picture afresh on each call.
 */
#include "base/ui/command_icons.h"

#include <QFile>
#include <QHash>
#include <cassert>

#include "base/command_ids.h"

namespace vanto::base_ui {

namespace {

using namespace cmd;
// The pane's "first recent file" button: only the button has a picture (the
// menu's recent files have none).
constexpr int kRecentFileButton = 1064;

// A missing file would still give a non-null (blank) icon: the table and the
// resource folder must agree.
QIcon loadIcon(const char* name) {
    // The path always has the form ":/icons/<name>.svg", so the table's names must match the file
    // names in the resource folder exactly.
    const QString path = iconResourcePath(name);
    // The check runs only in builds without NDEBUG; elsewhere a wrong name still yields a blank,
    // non-null icon.
    assert(QFile::exists(path));
    return QIcon(path);
}

}  // namespace

// Built once, on the first call, and returned by reference for the life of the program; the groups
// follow the toolbars, and the ids are distinct even where two commands share a picture name.
const std::vector<CommandIconName>& commandIconNames() {
    static const std::vector<CommandIconName> kNames = {
        // File and standard bar
        {kNew, "new"}, {kOpen, "open"}, {kEdit, "edit"}, {kSave, "save"},
        {kSaveAs, "save-as"}, {kSaveAsButton, "save-as"}, {kRecentFileButton, "recent-file"},
        {kNewRecordMode, "new-record-mode"}, {kPrint, "print"}, {kExit, "exit"},
        {kGameInformation, "game-information"}, {kMarkingStone, "marking-stone"},
        {kCoordinate, "coordinate"}, {kSetBoard, "set-board"}, {kPlaySound, "play-sound"},
        {kFullScreen, "full-screen"}, {kListen, "listen"}, {kConnect, "connect"},
        {kWebPage, "web-page"}, {kAbout, "about"},
        // Library
        {kViewLibrary, "view-library"}, {kPreviousRecord, "previous-record"},
        {kNextRecord, "next-record"}, {kTrain, "train"},
        // Movement
        {kFirstMove, "first-move"}, {kFastBackward, "fast-backward"},
        {kPreviousMove, "previous-move"}, {kNextMove, "next-move"},
        {kFastForward, "fast-forward"}, {kLastMove, "last-move"},
        {kJumpToMove, "jump-to-move"}, {kAutomaticPlay, "automatic-play"},
        {kPreviousVariation, "previous-variation"}, {kNextVariation, "next-variation"},
        {kPreviousComment, "previous-comment"}, {kNextComment, "next-comment"},
        // Modes
        {kVariationMode, "variation-mode"}, {kModifyMode, "modify-mode"},
        {kInsertMode, "insert-mode"}, {kReruriMode, "reruri-mode"},
        {kRecountMode, "recount-mode"}, {kShowVariationMode, "show-variation-mode"},
        {kShowNextMode, "show-next-mode"}, {kNoShowVariationMode, "no-show-variation-mode"},
        {kNetPlayAssistant, "net-play-assistant"},
        // Operating
        {kExchangeMove, "exchange-move"}, {kTenuki, "tenuki"},
        {kTurnToNextDiagram, "turn-to-next-diagram"}, {kCountTerritory, "count-territory"},
        {kDeleteNode, "delete-node"}, {kSelectBoardArea, "select-board-area"},
        {kDisplayDeadStone, "display-dead-stone"}, {kRotateBoard, "rotate-board"},
        {kVerticalRotate, "vertical-rotate"}, {kHorizontalRotate, "horizontal-rotate"},
        {kTryPlayWindow, "try-play-window"},
        // Labeling
        {kAddStone, "add-stone"}, {kAddTriangle, "add-triangle"}, {kAddCircle, "add-circle"},
        {kAddSquare, "add-square"}, {kAddX, "add-x"}, {kAddLetter, "add-letter"},
        {kBlankMarkers, "blank-markers"},
    };
    return kNames;
}

// For example "save-as" gives ":/icons/save-as.svg"; the name is read as Latin-1.
QString iconResourcePath(const char* name) {
    return QStringLiteral(":/icons/%1.svg").arg(QLatin1StringView(name));
}

// The cache is built from every table entry on the first call, which loads all pictures at once;
// an id the table lacks gives a default-constructed (null) QIcon.
QIcon commandIcon(int id) {
    static const QHash<int, QIcon> kIcons = [] {
        QHash<int, QIcon> icons;
        for (const auto& entry : commandIconNames()) icons.insert(entry.id, loadIcon(entry.name));
        return icons;
    }();
    return kIcons.value(id);
}

// Not cached: each call loads the file again.
QIcon applicationIcon() { return loadIcon(kApplicationIconName); }

}  // namespace vanto::base_ui
