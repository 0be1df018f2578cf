// The command table of the board editor: for each command id its enabling
// rule, its check mark and its handler.

#include <algorithm>

#include "base/command_ids.h"
#include "base/ui_text.h"
#include "board/board_editor.h"

namespace vanto {

using E = BoardEditor;

// Builds the table once, as a function-local static, and returns the same array on every call.
// Each entry joins a command id to three member functions of BoardEditor: the enabling rule, the
// check-mark rule and the handler. Navigation, step, undo and tree-edit entries use never as their
// check rule, so they never show a check mark. The array size is fixed at 51 and must match the
// entry count.
const std::array<E::CommandEntry, 51>& BoardEditor::commandTable() {
    static const std::array<CommandEntry, 51> table{{
        // Navigation.
        {cmd::kFirstMove, &E::canGoBack, &E::never, &E::firstMove},
        {cmd::kPreviousMove, &E::canGoBack, &E::never, &E::previousMove},
        {cmd::kNextMove, &E::canGoForward, &E::never, &E::nextMove},
        {cmd::kLastMove, &E::canGoForward, &E::never, &E::lastMove},
        {cmd::kPreviousVariation, &E::canGoBack, &E::never, &E::previousVariation},
        {cmd::kNextVariation, &E::canGoForward, &E::never, &E::nextVariation},
        {cmd::kPreviousComment, &E::canGoBack, &E::never, &E::previousComment},
        {cmd::kNextComment, &E::canGoForward, &E::never, &E::nextComment},
        {cmd::kJumpToMove, &E::canJump, &E::never, &E::jumpToMoveAsked},
        {cmd::kTurnToMainDiagram, &E::navigationMode, &E::never, &E::turnToMainDiagram},
        {cmd::kFastBackward, &E::canJump, &E::never, &E::back10},
        {cmd::kFastForward, &E::canJump, &E::never, &E::forward10},
        // Steps along the current line.
        {cmd::kStepBack, &E::canStepBack, &E::never, &E::stepBack},
        {cmd::kStepForward, &E::canStepForward, &E::never, &E::stepForward},
        {cmd::kPreviousAlternative, &E::canPreviousAlternative, &E::never, &E::previousAlternative},
        {cmd::kNextAlternative, &E::canNextAlternative, &E::never, &E::nextAlternative},
        {cmd::kLineStart, &E::canStepBack, &E::never, &E::lineStart},
        {cmd::kLineEnd, &E::canStepForward, &E::never, &E::lastMove},
        {cmd::kStepBackTen, &E::canStepBack, &E::never, &E::stepBackTen},
        {cmd::kStepForwardTen, &E::canStepForward, &E::never, &E::stepForwardTen},
        // Undo and redo.
        {cmd::kUndo, &E::canUndo, &E::never, &E::undo},
        {cmd::kRedo, &E::canRedo, &E::never, &E::redo},
        // Tree edits.
        {cmd::kDeleteNode, &E::canDelete, &E::never, &E::deleteNodeOrBranch},
        {cmd::kTenuki, &E::editMode, &E::never, &E::tenuki},
        {cmd::kExchangeMove, &E::canExchange, &E::never, &E::exchangeMove},
        {cmd::kAddMainBranch, &E::alwaysOn, &E::never, &E::addMainBranch},
        {cmd::kAddSubBranch, &E::canAddSubBranch, &E::never, &E::addSubBranch},
        {cmd::kLoadFileToBranch, &E::canReceiveBranch, &E::never, &E::runLoadFileToBranch},
        {cmd::kPasteSgfToBranch, &E::canReceiveBranch, &E::never, &E::runPasteToBranch},
        {cmd::kCopyBranch, &E::canCopyBranch, &E::never, &E::runCopyBranch},
        {cmd::kRecountMode, &E::alwaysOn, &E::isRecount, &E::toggleRecount},
        // Sub-modes.
        {cmd::kInsertMode, &E::editMode, &E::isInsert, &E::toggleInsertMode},
        {cmd::kModifyMode, &E::editMode, &E::isModify, &E::toggleModifyMode},
        {cmd::kVariationMode, &E::editMode, &E::isVariation, &E::toggleVariationMode},
        // Flags.
        {cmd::kReruriMode, &E::reruriEnabled, &E::isReruri, &E::toggleReruri},
        {cmd::kShowVariationMode, &E::editMode, &E::isShowVariation, &E::toggleShowVariation},
        {cmd::kShowNextMode, &E::canShowNext, &E::isShowNext, &E::toggleShowNext},
        {cmd::kNoShowVariationMode, &E::editMode, &E::isNoShowVariation, &E::toggleNoShowVariation},
        {cmd::kNextMoveHints, &E::alwaysOn, &E::isNextMoveHints, &E::toggleNextMoveHints},
        {cmd::kDisplayDeadStone, &E::alwaysOn, &E::isDisplayDeadStone, &E::toggleDisplayDeadStone},
        {cmd::kAutomaticPlay, &E::canAutoPlay, &E::isAutoPlay, &E::toggleAutoPlay},
        {cmd::kTrain, &E::editMode, &E::isTraining, &E::toggleTraining},
        {cmd::kCountTerritory, &E::canCount, &E::isCounting, &E::toggleCounting},
        // Tools.
        {cmd::kAddStone, &E::editMode, &E::isToolStone, &E::toolStone},
        {cmd::kAddTriangle, &E::editMode, &E::isToolTriangle, &E::toolTriangle},
        {cmd::kAddSquare, &E::editMode, &E::isToolSquare, &E::toolSquare},
        {cmd::kAddX, &E::editMode, &E::isToolX, &E::toolX},
        {cmd::kAddCircle, &E::editMode, &E::isToolCircle, &E::toolCircle},
        {cmd::kAddLetter, &E::editMode, &E::isToolLetter, &E::toolLetter},
        {cmd::kBlankMarkers, &E::editMode, &E::isToolBlank, &E::toolBlank},
        {cmd::kSelectBoardArea, &E::editMode, &E::isToolSelect, &E::toolSelect},
    }};
    return table;
}

// Searches the table linearly and returns the first entry with the id, or nullptr for an id the
// table lacks. If an id appeared twice, its later entry would never be found.
const BoardEditor::CommandEntry* BoardEditor::findCommand(int id) {
    const auto& table = commandTable();
    const auto it = std::find_if(table.begin(), table.end(), [id](const CommandEntry& e) { return e.id == id; });
    return it == table.end() ? nullptr : &*it;
}

// Returns nullopt for ids outside the table, so callers can tell an unknown id from a disabled
// one. Otherwise it reports the enabling and check rules as they stand now.
std::optional<CommandState> BoardEditor::commandState(int id) const {
    const CommandEntry* e = findCommand(id);
    if (!e) return std::nullopt;
    // Both rules are called through member-function pointers on this editor. The text stays empty
    // for every command except undo and redo.
    CommandState state{(this->*(e->enabled))(), (this->*(e->checked))(), {}};
    // The menu names the step undo and redo take, in the user's language
    // (the step's name is marked where the step is made).
    if (id == cmd::kUndo) {
        // With a step to undo, the translated step name fills %1. For example, after a click that
        // recorded "Placement", English reads "&Undo Placement" with Ctrl+Z after the tab. With no
        // step, the plain menu text is used instead.
        state.text = history_.canUndo() ? formatText(uiText("Board", "&Undo %1\tCtrl+Z"),
                                                     {uiText("Board", undoName().c_str())})
                                        : uiText("Menu", "&Undo\tCtrl+Z");
    }
    if (id == cmd::kRedo) {
        state.text = history_.canRedo() ? formatText(uiText("Board", "&Redo %1\tCtrl+Y"),
                                                     {uiText("Board", redoName().c_str())})
                                        : uiText("Menu", "&Redo\tCtrl+Y");
    }
    return state;
}

// Runs a command by id and reports whether its handler ran.
bool BoardEditor::execute(int id) {
    const CommandEntry* e = findCommand(id);
    // The enabling rule is checked again here, so a shortcut or a stale menu cannot run a command
    // whose rule is now false. Unknown and disabled ids both return false.
    if (!e || !(this->*(e->enabled))()) return false;
    (this->*(e->run))();
    return true;
}

// --- enabling rules --------------------------------------------------------

// Navigation also runs in counting mode, which it leaves.
bool BoardEditor::navigationMode() const {
    // Automatic play turns off every command that uses this rule, whatever the mode.
    return (editMode() || mode_ == ViewMode::Counting) && !autoPlay_;
}

bool BoardEditor::canGoBack() const {
    const ItemHandle sel = tree_.selection();
    // Nothing is selected, or the root is selected: there is nothing to go back to.
    if (!navigationMode() || sel == kNoItem || sel == tree_.root()) return false;
    // The items of the game's own node show the game's start already.
    return !nav::isGame(tree_, nav::nodeOwner(tree_, sel));
}

bool BoardEditor::canGoForward() const {
    if (!navigationMode()) return false;
    const ItemHandle game = tree_.firstGame();
    if (game == kNoItem || !tree_.hasChildren(game)) return false;
    // Asks the walker for the next position under the current walk options. The command is off
    // when the walker finds nothing, lands on the root, or stays on the selection itself.
    const ItemHandle next = nav::nextPosition(tree_, tree_.selection(), walkOptions());
    return next != kNoItem && next != tree_.root() && next != tree_.selection();
}

bool BoardEditor::canStepBack() const {
    return navigationMode() && nav::lineBack(tree_, tree_.selection()) != kNoItem;
}

bool BoardEditor::canStepForward() const {
    return navigationMode() && nav::firstContinuation(tree_, tree_.selection()) != kNoItem;
}

bool BoardEditor::canPreviousAlternative() const {
    // current is the index of the selection among its alternatives; 0 is the first alternative,
    // which has none before it.
    return navigationMode() && nav::alternativesAt(tree_, tree_.selection()).current > 0;
}

bool BoardEditor::canNextAlternative() const {
    const nav::Alternatives alternatives = nav::alternativesAt(tree_, tree_.selection());
    // Example: with current 0 and two moves, 1 < 2 enables the command; with one move, 1 < 1
    // disables it.
    return navigationMode() && alternatives.current + 1 < alternatives.moves.size();
}

bool BoardEditor::canJump() const {
    const ItemHandle game = tree_.firstGame();
    // Jump to Move, Fast Backward and Fast Forward share this rule. It needs a selection and a
    // first game that has children.
    return navigationMode() && tree_.selection() != kNoItem && game != kNoItem && tree_.hasChildren(game);
}

bool BoardEditor::canDelete() const {
    const ItemHandle sel = tree_.selection();
    // Only Browse and Normal modes allow deletion. The root and the first game can never be
    // deleted.
    return (mode_ == ViewMode::Browse || mode_ == ViewMode::Normal) && sel != kNoItem && sel != tree_.root() &&
           sel != tree_.firstGame();
}

bool BoardEditor::canAddSubBranch() const {
    const ItemHandle sel = tree_.selection();
    return sel != kNoItem && sel != tree_.root();
}

bool BoardEditor::canReceiveBranch() const {
    const ItemHandle sel = tree_.selection();
    // A loaded or pasted branch goes only into a game or variation item that has no children yet.
    return (nav::isGame(tree_, sel) || nav::isVariation(tree_, sel)) && !tree_.hasChildren(sel);
}

bool BoardEditor::canCopyBranch() const {
    const ItemHandle sel = tree_.selection();
    // Copying needs a non-root selection with children; an empty branch has nothing to copy.
    return sel != kNoItem && sel != tree_.root() && tree_.hasChildren(sel);
}

bool BoardEditor::canExchange() const { return editMode() || mode_ == ViewMode::Network; }

bool BoardEditor::canCount() const { return editMode() || mode_ == ViewMode::Network || mode_ == ViewMode::Counting; }

bool BoardEditor::canShowNext() const { return mode_ == ViewMode::Browse; }

bool BoardEditor::canAutoPlay() const {
    // Automatic play is offered in Browse mode while training is off, and in GeneralEdit mode.
    return (mode_ == ViewMode::Browse && !flags_.training) || mode_ == ViewMode::GeneralEdit;
}

// --- flag toggles ----------------------------------------------------------

void BoardEditor::toggleReruri() {
    flags_.reruri = !flags_.reruri;
    // This toggle only reports a state change. The Show Variation, Show Next, dead-stone and
    // training toggles call refresh() instead.
    notify(kChangedState);
}

// Show Variation, Show Next and training exclude each other.
void BoardEditor::toggleShowVariation() {
    flags_.showVariation = !flags_.showVariation;
    // Switching the flag on clears the other two flags. Switching it off leaves them as they are.
    if (flags_.showVariation) flags_.showNext = flags_.training = false;
    refresh();
}

void BoardEditor::toggleShowNext() {
    flags_.showNext = !flags_.showNext;
    if (flags_.showNext) flags_.showVariation = flags_.training = false;
    refresh();
}

void BoardEditor::toggleNextMoveHints() {
    flags_.nextMoveHints = !flags_.nextMoveHints;
    notify(kChangedState);
}

void BoardEditor::toggleNoShowVariation() {
    flags_.noShowVariation = !flags_.noShowVariation;
    notify(kChangedState);
}

void BoardEditor::toggleDisplayDeadStone() {
    flags_.displayDeadStone = !flags_.displayDeadStone;
    refresh();
}

void BoardEditor::toggleAutoPlay() {
    // The tool goes back to Move both when automatic play starts and when it stops.
    tool_ = Tool::Move;
    autoPlay_ = !autoPlay_;
    notify(kChangedState);
}

void BoardEditor::toggleTraining() {
    flags_.training = !flags_.training;
    if (flags_.training) flags_.showVariation = flags_.showNext = false;
    // Clears any pending reply, so a timer that fires after training is toggled does not play a
    // move (see timerFired).
    replyPending_ = false;
    refresh();
}

}  // namespace vanto
