/*
 * Drives diagram input inside the board window. It owns a DiagramInput sheet and a
 * DiagramInputView child laid over the board view, and it answers command state and execution for
 * the diagram commands. Entering clears the sheet and switches the editor's view mode, and
 * editorChanged then shows or hides the sheet to match that mode. Edits from the view arrive
 * through sheetEdited, mark the sheet as touched and refresh the commands. Leaving either loads
 * the checked records into the editor or, if the user agrees, drops the sheet and returns to the
 * normal mode.
 */
#include "board/ui/diagram_commands.h"

#include <QEvent>
#include <QMenu>

#include "base/command_ids.h"
#include "base/ui/command_host.h"
#include "base/ui/dialog_host.h"
#include "base/ui_text.h"
#include "base/user_prompt.h"
#include "board/board_editor.h"
#include "board/ui/board_view.h"
#include "board/ui/diagram_input_view.h"

namespace vanto::board_ui {

using namespace cmd;

namespace {

// Keeps the sheet over the whole board view.
class FollowSize : public QObject {
public:
    FollowSize(QWidget* target, QObject* parent) : QObject(parent), target_(target) {}

protected:
    // Installed on the board view. On each resize the sheet is set to the view's full rect in the
    // view's own coordinates, so a view resized to 800×600 gives the sheet (0,0,800,600).
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && target_)
            target_->setGeometry(static_cast<QWidget*>(watched)->rect());
        // Returning false lets the watched view still receive and handle its own resize.
        return false;
    }

private:
    // Guarded pointer: it reads null once the sheet widget is destroyed, and the resize check
    // tests for that.
    QPointer<QWidget> target_;
};

}  // namespace

DiagramCommands::DiagramCommands(const Parts& parts, QObject* parent)
    : QObject(parent),
      editor_(parts.editor),
      view_(parts.view),
      commands_(parts.commands),
      dialogs_(parts.dialogs),
      prompt_(parts.prompt),
      saveRecord_(parts.saveRecord) {
    // The sheet view is a child of the board view and edits input_ directly. It starts hidden and
    // sized to the view, and only showSheet makes it visible.
    sheetView_ = new DiagramInputView(input_, &view_);
    sheetView_->setGeometry(view_.rect());
    sheetView_->hide();
    // The filter object is owned by this object, so it goes away with the commands; it keeps the
    // sheet covering the view on later resizes.
    view_.installEventFilter(new FollowSize(sheetView_, this));
    connect(sheetView_, &DiagramInputView::sheetEdited, this, [this] { sheetChanged(); });
    connect(sheetView_, &DiagramInputView::contextMenuRequested, this,
            [this](const QPoint& at) { showContextMenu(at); });
    // Registered so that editorChanged can follow mode changes; the destructor unregisters it, and
    // the editor is held by reference, so this object must not outlive the editor.
    editor_.addObserver(this);
}

DiagramCommands::~DiagramCommands() { editor_.removeObserver(this); }

bool DiagramCommands::active() const { return isDiagramMode(editor_.viewMode()); }

std::optional<CommandState> DiagramCommands::commandState(int id) const {
    // on is true in any diagram mode, but typing is true only in DiagramInput itself, which the
    // diagram-navigation commands need.
    const bool on = active();
    const bool typing = on && editor_.viewMode() == ViewMode::DiagramInput;
    switch (id) {
        // Not while counting or in network play.
        case kEdit: return CommandState{isEditMode(editor_.viewMode()), on};
        // Clear and re-enter is offered both from edit mode and while diagram input is already
        // active.
        case kClearAndReenter: return CommandState{on || isEditMode(editor_.viewMode()), false};
        case kInputTest: return CommandState{on, false};
        // Diagram numbers start at 1, so Previous is enabled only from diagram 2 on.
        case kPreviousDiagram: return CommandState{typing && input_.currentDiagram() > 1, false};
        case kNextDiagram: return CommandState{typing && input_.canGoToNextDiagram(), false};
        case kUniteDiagrams: return CommandState{typing && input_.diagramCount() >= 2, false};
        case kSetPresetDiagram: return CommandState{on && input_.canSetPreset(), false};
        case kSetPreviousDiagram: return CommandState{on && input_.canSetPrevious(), false};
        case kCancelSetting: return CommandState{on && input_.canCancelSetting(), false};
        default: break;
    }
    // From here on, only ids answered while diagram input is active remain; any other id, and
    // these ids while inactive, get nullopt.
    if (!on) return std::nullopt;
    switch (id) {
        // The second value mirrors the preset tool, so Add Stone reads as on while clicks place
        // preset stones.
        case kAddStone: return CommandState{true, sheetView_ && sheetView_->presetTool()};
        // Leaving for another mode checks and converts the sheet.
        case kInsertMode:
        case kModifyMode:
        case kVariationMode:
        case kNewRecordMode: return CommandState{true, false};
        default: return std::nullopt;
    }
}

// Cases that break fall through to a repaint of the sheet and return true. Returning false means
// the command was not taken here.
bool DiagramCommands::executeCommand(int id) {
    switch (id) {
        case kEdit: enter(false); return true;
        case kClearAndReenter: enter(true); return true;
        // Shows the check report whether or not the sheet checks right.
        case kInputTest: prompt_.message(tr("Input Test").toStdString(), input_.verify().text); return true;
        // Moving between diagrams only repaints; it does not call sheetChanged, so it does not
        // count as an edit.
        case kPreviousDiagram: input_.previousDiagram(); break;
        case kNextDiagram: input_.nextDiagram(); break;
        case kUniteDiagrams:
            input_.allDiagrams();
            sheetChanged();
            break;
        case kSetPresetDiagram:
        case kSetPreviousDiagram: {
            // Either setting may return a message, which is shown only when non-empty; the sheet
            // is marked changed either way.
            const std::string message = id == kSetPresetDiagram ? input_.setPreset() : input_.setPrevious();
            if (!message.empty()) prompt_.message("", message);
            sheetChanged();
            break;
        }
        case kCancelSetting:
            input_.cancelSetting();
            sheetChanged();
            break;
        default:
            // The remaining ids are taken only while diagram input is active.
            if (!active()) return false;
            if (id == kAddStone) {
                sheetView_->setPresetTool(!sheetView_->presetTool());
                break;
            }
            if (id == kInsertMode || id == kModifyMode || id == kVariationMode || id == kNewRecordMode) {
                // Converted (or given up): the mode command itself follows.
                return !leave();
            }
            // New and Open pass straight through for an untouched sheet. After edits the user is
            // asked: Yes drops the sheet and returns false so New or Open still runs, while No
            // consumes the command.
            if (id == kNew || id == kOpen) {
                if (!sheetTouched_) return false;
                const bool leaveSheet = prompt_.askYesNo(
                    "", tr("The typed diagram has not been made into a record. Leave diagram input?")
                            .toStdString());
                if (leaveSheet) editor_.setViewMode(ViewMode::Normal);
                return !leaveSheet;
            }
            return false;
    }
    // Repaints after commands that change what the sheet shows, such as the current diagram.
    if (sheetView_) sheetView_->update();
    return true;
}

bool DiagramCommands::enter(bool clearOnly) {
    // A modified record is settled first. Cancel, or Yes with a save that reports failure, changes
    // nothing and returns false; No, or Yes with no save function set, goes on without saving.
    if (editor_.modified()) {
        const UserPrompt::Answer answer =
            prompt_.askYesNoCancel("", tr("Record has been modified, save it or not?").toStdString());
        if (answer == UserPrompt::Answer::Cancel) return false;
        if (answer == UserPrompt::Answer::Yes && saveRecord_ && !saveRecord_()) return false;
    }
    (void)clearOnly;
    // Each entry starts from an empty, untouched sheet with the preset tool off, so New and Open
    // will not ask until the user edits.
    input_.clear();
    sheetTouched_ = false;
    if (sheetView_) sheetView_->setPresetTool(false);
    // The mode is switched before the sheet is shown; showSheet ignores a call whose visibility
    // already matches, so an extra show from editorChanged does nothing.
    editor_.setViewMode(ViewMode::DiagramInput);
    showSheet(true);
    return true;
}

void DiagramCommands::showSheet(bool shown) {
    if (!sheetView_) return;
    if (shown == sheetView_->isVisible()) return;
    // The geometry is reset before a change of visibility, so the sheet covers the view's current
    // rect.
    sheetView_->setGeometry(view_.rect());
    sheetView_->setVisible(shown);
    if (shown) {
        // raise puts the sheet above the board view's other children, and focus lets it take the
        // typing keys at once.
        sheetView_->raise();
        sheetView_->setFocus(Qt::OtherFocusReason);
    }
}

// Any editor change re-syncs visibility: the sheet shows in any diagram mode and hides in all
// others.
void DiagramCommands::editorChanged(const EditorChanges&) { showSheet(active()); }

void DiagramCommands::sheetChanged() {
    // sheetTouched_ is what makes New and Open ask before dropping the sheet; the command refresh
    // picks up enablement that depends on the sheet, such as the diagram-navigation and setting
    // commands.
    sheetTouched_ = true;
    commands_.requestCommandRefresh();
    if (sheetView_) sheetView_->update();
}

std::optional<std::vector<ElementRecord>> DiagramCommands::checkedRecords() {
    // A wrong sheet shows the same report as Input Test and yields nullopt; a right one yields its
    // records.
    const DiagramReport report = input_.verify();
    if (!report.right) {
        prompt_.message(tr("Input Test").toStdString(), report.text);
        return std::nullopt;
    }
    return input_.records();
}

bool DiagramCommands::leave() {
    // Verification comes first, so a sheet that does not check right is never loaded.
    const DiagramReport report = input_.verify();
    if (!report.right) {
        const bool giveUp = prompt_.askYesNo(
            tr("Input Test").toStdString(),
            formatText(tr("%1\nLeave diagram input without making a record of the sheet?").toStdString(),
                       {report.text}));
        // Declining keeps diagram input and returns false, so the mode command that called it does
        // not run.
        if (!giveUp) return false;
        // Giving up drops the sheet unconverted and returns the editor to the normal mode.
        editor_.setViewMode(ViewMode::Normal);
        return true;
    }
    // A right sheet becomes the record: its records and its board size go to the editor. Any
    // further mode change is left to the caller.
    editor_.loadDiagramRecords(input_.records(), input_.sheet().size());
    return true;
}

void DiagramCommands::showContextMenu(const QPoint& globalPosition) {
    QMenu menu(QStringLiteral("POPUP0"), &view_);
    menu.setObjectName("diagramMenu");
    // A 0 marks a separator. Ids with no action in the command host are skipped, and each action's
    // enabled state is refreshed from the host just before the menu runs.
    for (const int id : std::initializer_list<int>{
             kInputTest, kClearAndReenter, 0, kNextDiagram, kPreviousDiagram, kUniteDiagrams, 0,
             kSetPreviousDiagram, kSetPresetDiagram, kCancelSetting, 0, kAddStone, kPrint, kPrintPreview}) {
        if (id == 0) {
            menu.addSeparator();
            continue;
        }
        if (QAction* action = commands_.commandAction(id)) {
            action->setEnabled(commands_.commandState(id).enabled);
            menu.addAction(action);
        }
    }
    dialogs_.runMenu(menu, globalPosition);
}

}  // namespace vanto::board_ui
