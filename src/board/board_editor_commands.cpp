// The command table of the board editor: for each command id its enabling
// rule, its check mark and its handler.

#include <algorithm>

#include "board/board_editor.h"

namespace vanto {

using E = BoardEditor;

const std::array<E::CommandEntry, 45>& BoardEditor::commandTable() {
    static const std::array<CommandEntry, 45> table{{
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
        {cmd::kMainDiagram, &E::navigationMode, &E::never, &E::turnToMainDiagram},
        {cmd::kBack10, &E::canJump, &E::never, &E::back10},
        {cmd::kForward10, &E::canJump, &E::never, &E::forward10},
        // Tree edits.
        {cmd::kDeleteNode, &E::canDelete, &E::never, &E::deleteNodeOrBranch},
        {cmd::kTenuki, &E::editMode, &E::never, &E::tenuki},
        {cmd::kExchangeMove, &E::canExchange, &E::never, &E::exchangeMove},
        {cmd::kAddMainBranch, &E::alwaysOn, &E::never, &E::addMainBranch},
        {cmd::kAddSubBranch, &E::canAddSubBranch, &E::never, &E::addSubBranch},
        {cmd::kLoadFileToBranch, &E::canReceiveBranch, &E::never, &E::runLoadFileToBranch},
        {cmd::kPasteToBranch, &E::canReceiveBranch, &E::never, &E::runPasteToBranch},
        {cmd::kCopyBranch, &E::canCopyBranch, &E::never, &E::runCopyBranch},
        {cmd::kRecountMode, &E::alwaysOn, &E::isRecount, &E::toggleRecount},
        // Sub-modes.
        {cmd::kInsertMode, &E::editMode, &E::isInsert, &E::toggleInsertMode},
        {cmd::kModifyMode, &E::editMode, &E::isModify, &E::toggleModifyMode},
        {cmd::kVariationMode, &E::editMode, &E::isVariation, &E::toggleVariationMode},
        // Flags.
        {cmd::kReruriMode, &E::reruriEnabled, &E::isReruri, &E::toggleReruri},
        {cmd::kShowVariation, &E::editMode, &E::isShowVariation, &E::toggleShowVariation},
        {cmd::kShowNext, &E::canShowNext, &E::isShowNext, &E::toggleShowNext},
        {cmd::kNoShowVariation, &E::editMode, &E::isNoShowVariation, &E::toggleNoShowVariation},
        {cmd::kDisplayDeadStone, &E::alwaysOn, &E::isDisplayDeadStone, &E::toggleDisplayDeadStone},
        {cmd::kAutomaticPlay, &E::canAutoPlay, &E::isAutoPlay, &E::toggleAutoPlay},
        {cmd::kTrainLifeAndDeath, &E::editMode, &E::isTraining, &E::toggleTraining},
        {cmd::kCountTerritory, &E::canCount, &E::isCounting, &E::toggleCounting},
        // Tools.
        {cmd::kToolAddStone, &E::editMode, &E::isToolStone, &E::toolStone},
        {cmd::kToolTriangle, &E::editMode, &E::isToolTriangle, &E::toolTriangle},
        {cmd::kToolSquare, &E::editMode, &E::isToolSquare, &E::toolSquare},
        {cmd::kToolX, &E::editMode, &E::isToolX, &E::toolX},
        {cmd::kToolCircle, &E::editMode, &E::isToolCircle, &E::toolCircle},
        {cmd::kToolLetter, &E::editMode, &E::isToolLetter, &E::toolLetter},
        {cmd::kToolBlank, &E::editMode, &E::isToolBlank, &E::toolBlank},
        {cmd::kToolSelectArea, &E::editMode, &E::isToolSelect, &E::toolSelect},
        // Pane buttons that repeat menu commands.
        {1045, &E::canGoBack, &E::never, &E::firstMove},
        {1046, &E::canGoBack, &E::never, &E::previousMove},
        {1048, &E::canGoForward, &E::never, &E::lastMove},
        {1050, &E::canGoForward, &E::never, &E::nextMove},
        {1047, &E::canJump, &E::never, &E::jumpToMoveAsked},
    }};
    return table;
}

const BoardEditor::CommandEntry* BoardEditor::findCommand(int id) {
    const auto& table = commandTable();
    const auto it = std::find_if(table.begin(), table.end(), [id](const CommandEntry& e) { return e.id == id; });
    return it == table.end() ? nullptr : &*it;
}

std::optional<CommandState> BoardEditor::commandState(int id) const {
    const CommandEntry* e = findCommand(id);
    if (!e) return std::nullopt;
    return CommandState{(this->*(e->enabled))(), (this->*(e->checked))()};
}

bool BoardEditor::execute(int id) {
    const CommandEntry* e = findCommand(id);
    if (!e || !(this->*(e->enabled))()) return false;
    (this->*(e->run))();
    return true;
}

// --- enabling rules --------------------------------------------------------

bool BoardEditor::editMode() const {
    return mode_ == kModeBrowse || mode_ == kModeNormal || mode_ == kModeEdit6;
}

// Navigation also runs in counting mode, which it leaves.
bool BoardEditor::navigationMode() const {
    return (editMode() || mode_ == kModeCounting) && !autoPlay_;
}

bool BoardEditor::canGoBack() const {
    const ItemHandle sel = tree_.selection();
    if (!navigationMode() || sel == kNoItem || sel == tree_.root()) return false;
    return !nav::isGame(tree_, sel);
}

bool BoardEditor::canGoForward() const {
    if (!navigationMode()) return false;
    const ItemHandle game = tree_.firstGame();
    if (game == kNoItem || !tree_.hasChildren(game)) return false;
    const ItemHandle next = nav::nextPosition(tree_, tree_.selection(), walkOptions());
    return next != kNoItem && next != tree_.root() && next != tree_.selection();
}

bool BoardEditor::canJump() const {
    const ItemHandle game = tree_.firstGame();
    return navigationMode() && tree_.selection() != kNoItem && game != kNoItem && tree_.hasChildren(game);
}

bool BoardEditor::canDelete() const {
    const ItemHandle sel = tree_.selection();
    return (mode_ == kModeBrowse || mode_ == kModeNormal) && sel != kNoItem && sel != tree_.root() &&
           sel != tree_.firstGame();
}

bool BoardEditor::canAddSubBranch() const {
    const ItemHandle sel = tree_.selection();
    return sel != kNoItem && sel != tree_.root();
}

bool BoardEditor::canReceiveBranch() const {
    const ItemHandle sel = tree_.selection();
    return (nav::isGame(tree_, sel) || nav::isVariation(tree_, sel)) && !tree_.hasChildren(sel);
}

bool BoardEditor::canCopyBranch() const {
    const ItemHandle sel = tree_.selection();
    return sel != kNoItem && sel != tree_.root() && tree_.hasChildren(sel);
}

bool BoardEditor::canExchange() const { return editMode() || mode_ == kModeNetwork; }

bool BoardEditor::canCount() const { return editMode() || mode_ == kModeNetwork || mode_ == kModeCounting; }

bool BoardEditor::canShowNext() const { return mode_ == kModeBrowse; }

bool BoardEditor::canAutoPlay() const {
    return (mode_ == kModeBrowse && !flags_.training) || mode_ == kModeEdit6;
}

// --- flag toggles ----------------------------------------------------------

void BoardEditor::toggleReruri() {
    flags_.reruri = !flags_.reruri;
    notify(kChangedState);
}

// Show Variation, Show Next and training exclude each other.
void BoardEditor::toggleShowVariation() {
    flags_.showVariation = !flags_.showVariation;
    if (flags_.showVariation) flags_.showNext = flags_.training = false;
    refresh();
}

void BoardEditor::toggleShowNext() {
    flags_.showNext = !flags_.showNext;
    if (flags_.showNext) flags_.showVariation = flags_.training = false;
    refresh();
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
    tool_ = kToolMove;
    autoPlay_ = !autoPlay_;
    notify(kChangedState);
}

void BoardEditor::toggleTraining() {
    flags_.training = !flags_.training;
    if (flags_.training) flags_.showVariation = flags_.showNext = false;
    replyPending_ = false;
    refresh();
}

}  // namespace vanto
