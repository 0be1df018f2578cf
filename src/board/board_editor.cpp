/*
 * Implements the board editor's mode and tool state, undo and redo over the tree history, the
 * start of a new or opened record, navigation through the variation tree, tree edits, and the
 * switch into and out of counting. Most user moves go through navigate, which drops a variation
 * being built once the target lies outside it, and then through show. show leaves counting,
 * expands the target's ancestors, selects it, rebuilds the position through DocumentPosition,
 * recounts the status score and reports to the observers. Edits change the tree first, then call
 * markModified to commit a named history step and raise the modified flag, then call show or
 * notify. State setters change fields and notify without a rebuild, except setFlags, which shows
 * the current item again.
 */
#include "board/board_editor.h"

#include <cassert>
#include <algorithm>
#include <climits>

#include "base/ui_text.h"
#include "board/board_position.h"
#include "record/variation_tree.h"

namespace vanto {

// Holds references only, so the tree and the position must outlive the editor; history_ is built
// on the same tree after tree_, by declaration order.
BoardEditor::BoardEditor(CVariationTree& tree, DocumentPosition& position)
    : tree_(tree), position_(position) {}

void BoardEditor::addObserver(EditorObserver* observer) {
    // Null and duplicate registrations are ignored, so each observer hears a change at most once.
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
        observers_.push_back(observer);
    }
}

// std::erase drops every copy of the pointer; removing an observer that was never added does
// nothing.
void BoardEditor::removeObserver(EditorObserver* observer) { std::erase(observers_, observer); }

// --- state -----------------------------------------------------------------

void BoardEditor::setViewMode(ViewMode mode) {
    // Choosing the mode already set returns before the tool reset, so the tool is kept and no one
    // is told.
    if (mode == mode_) return;
    mode_ = mode;
    tool_ = Tool::Move;
    // Only Browse and Normal force a sub-mode, both the current one and the chosen one; other
    // modes keep the sub-mode as it was.
    if (mode == ViewMode::Browse) subMode_ = chosenSubMode_ = SubMode::Variation;
    if (mode == ViewMode::Normal) subMode_ = chosenSubMode_ = SubMode::Modify;
    // Automatic play survives only in Browse.
    if (mode != ViewMode::Browse) autoPlay_ = false;
    variationBeingBuilt_ = kNoItem;
    notify(kChangedState);
}

void BoardEditor::setSubMode(SubMode subMode) {
    subMode_ = chosenSubMode_ = subMode;
    notify(kChangedState);
}

void BoardEditor::setTool(Tool tool) {
    tool_ = tool;
    notify(kChangedState);
}

void BoardEditor::toggleTool(Tool tool) {
    if (tool == Tool::WhiteStone) tool = Tool::BlackStone;
    // A white-stone request is folded into black, so one stone command switches off whichever
    // colour is active. With tool_ WhiteStone, toggleTool(WhiteStone) gives Move; with tool_
    // Triangle it gives BlackStone.
    tool_ = (tool_ == tool || (tool == Tool::BlackStone && tool_ == Tool::WhiteStone)) ? Tool::Move : tool;
    // Each activation of the letter tool restarts labelling at the first letter, in the case the
    // flags choose.
    if (tool_ == Tool::Letter) nextLetter_ = flags_.upperCaseLabels ? 'A' : 'a';
    notify(kChangedState);
}

void BoardEditor::toggleInsertMode() {
    // From Variation or Modify this goes to Insert; only from Insert does it go back to Modify.
    setSubMode(subMode_ == SubMode::Insert ? SubMode::Modify : SubMode::Insert);
}

void BoardEditor::toggleModifyMode() {
    setSubMode(subMode_ == SubMode::Modify ? SubMode::Insert : SubMode::Modify);
}

void BoardEditor::toggleVariationMode() {
    setSubMode(subMode_ == SubMode::Variation ? SubMode::Modify : SubMode::Variation);
}

void BoardEditor::setFlags(const EditorFlags& flags) {
    flags_ = flags;
    nextLetter_ = flags_.upperCaseLabels ? 'A' : 'a';
    refresh();
}

void BoardEditor::setModified(bool modified) {
    // A saved record is the state undo and redo come back to as unmodified.
    if (!modified) history_.markSaved();
    if (modified_ == modified) return;
    modified_ = modified;
    notify(kChangedModified);
}

void BoardEditor::markModified(EditorChanges& changes, std::string_view action, ItemHandle after) {
    // Without an explicit item, the redo target is the selection at commit time, which is the one
    // before the edit's own show call.
    history_.commit(std::string(action), after == kNoItem ? tree_.selection() : after);
    // The modified change is reported only on the false-to-true transition.
    if (!modified_) changes.what |= kChangedModified;
    modified_ = true;
}

// --- undo and redo -----------------------------------------------------------

bool BoardEditor::canUndo() const { return history_.canUndo() && isEditMode(mode_) && !autoPlay_; }
bool BoardEditor::canRedo() const { return history_.canRedo() && isEditMode(mode_) && !autoPlay_; }
// The names check only the history, not the mode or automatic play, so a name can exist for a step
// that canUndo disables.
std::string BoardEditor::undoName() const { return history_.canUndo() ? history_.undoName() : std::string(); }
std::string BoardEditor::redoName() const { return history_.canRedo() ? history_.redoName() : std::string(); }

void BoardEditor::undo() {
    if (!canUndo()) return;
    // The history returns the item that the restored tree should show.
    const ItemHandle shown = history_.undo();
    afterHistoryStep(shown);
}

void BoardEditor::redo() {
    if (!canRedo()) return;
    const ItemHandle shown = history_.redo();
    afterHistoryStep(shown);
}

// The tree is as it was before (or after) a step: the views list it again,
// the step's item is shown, and the record is unmodified exactly at the
// saved state.
void BoardEditor::afterHistoryStep(ItemHandle shown) {
    // An undo can remove the variation being built; its stale handle is dropped before anything
    // uses it.
    if (variationBeingBuilt_ != kNoItem && !tree_.isValid(variationBeingBuilt_))
        variationBeingBuilt_ = kNoItem;
    EditorChanges changes{kChangedTreeShape | kChangedComment | kChangedItemText | kChangedState};
    // Modified follows the saved mark. For example: save, place a stone, undo; atSaved is then
    // true, so modified turns false and the change is reported.
    const bool modified = !history_.atSaved();
    if (modified != modified_) changes.what |= kChangedModified;
    modified_ = modified;
    show(shown, changes);
}

void BoardEditor::notify(const EditorChanges& changes) {
    if (!changes.what) return;
    // An observer may remove itself while being told.
    const std::vector<EditorObserver*> observers = observers_;
    for (EditorObserver* observer : observers) observer->editorChanged(changes);
}

// --- lifecycle -------------------------------------------------------------

void BoardEditor::resetForRecord(ViewMode mode, SubMode subMode) {
    // Flags, the next letter, savedMode_ and the observers carry over to the next record
    // unchanged.
    mode_ = mode;
    subMode_ = chosenSubMode_ = subMode;
    tool_ = Tool::Move;
    autoPlay_ = false;
    replyPending_ = false;
    variationBeingBuilt_ = kNoItem;
    modified_ = false;
    lastPlaced_ = {};
}

void BoardEditor::startNewRecord() {
    resetForRecord(ViewMode::Normal, SubMode::Modify);
    // A fresh history keeps undo from reaching into the previous record.
    history_.reset();
    // The default root and game are built only for an empty tree; an existing tree is shown as it
    // is.
    if (tree_.root() == kNoItem) {
        tree_.clear();
        tree_.addRoot();
        tree_.addGame("Game Record");
        tree_.setExpanded(tree_.root(), true);
    }
    show(tree_.root(), {kChangedState | kChangedModified | kChangedTreeShape});
}

void BoardEditor::recordLoaded() {
    resetForRecord(ViewMode::Browse, SubMode::Variation);
    history_.reset();
    show(tree_.root(), {kChangedState | kChangedModified | kChangedTreeShape});
    // Runs after show, so the work towards the line's last position starts from the position just
    // rebuilt.
    position_.scoutTowards(tree_, nav::lastPosition(tree_, tree_.selection()), rebuildOptions());
}

bool BoardEditor::transformRecord(BoardTransform transform) {
    // A negative count refuses the transform and shows nothing. Zero still shows the tree again
    // but records no undo step.
    const int changed = transformTree(tree_, transform);
    if (changed < 0) return false;
    EditorChanges changes{kChangedTreeShape};
    if (changed > 0)
        markModified(changes, transform == BoardTransform::Rotate ? VANTO_TEXT_NOOP("Board", "Rotate")
                                                                  : VANTO_TEXT_NOOP("Board", "Mirror"));
    show(tree_.selection(), changes);
    return true;
}

bool BoardEditor::setCurrentGameInfo(const GameInfo& info) {
    const ItemHandle game = currentGame();
    const GameInfo& now = tree_.gameInfoOf(game);
    bool changed = false;
    // Only the header fields listed are compared, and the loop stops comparing at the first
    // difference. setGameInfo still stores the whole info.
    for (const auto& field : gameInfoHeaderFields())
        changed = changed || now.*field.member != info.*field.member;
    if (!changed) return false;
    tree_.setGameInfo(game, info);
    EditorChanges changes{kChangedItemText};
    markModified(changes, VANTO_TEXT_NOOP("Board", "Game Information"));
    // notify rather than show: the game's item text changes, but the position is not rebuilt.
    notify(changes);
    return true;
}

// --- rebuild ---------------------------------------------------------------

RebuildOptions BoardEditor::rebuildOptions() const {
    RebuildOptions o;
    o.showVariation = flags_.showVariation;
    o.displayDeadStone = flags_.displayDeadStone;
    o.showNext = flags_.showNext;
    o.training = flags_.training;
    o.trainingSide = flags_.trainingSide;
    o.normalReplayMode = mode_ == ViewMode::Browse;
    return o;
}

WalkOptions BoardEditor::walkOptions() const {
    WalkOptions o;
    o.showVariation = flags_.showVariation;
    o.noShowVariation = flags_.noShowVariation;
    o.movesShown = position_.currentMoveNumber();
    return o;
}

double BoardEditor::komi() const { return parseKomi(tree_.gameInfo().komi); }

void BoardEditor::updateStatusCount() {
    // The short count, not split, so every rebuild keeps the status line current cheaply.
    countTexts_ = position_.countScore(komi(), false);
}

// The split count is used only while counting mode is on.
void BoardEditor::recountTexts() { countTexts_ = position_.countScore(komi(), mode_ == ViewMode::Counting); }

void BoardEditor::leaveCounting(EditorChanges& changes) {
    if (mode_ != ViewMode::Counting) return;
    mode_ = savedMode_;
    changes.what |= kChangedState | kChangedCounting;
}

void BoardEditor::show(ItemHandle item, EditorChanges changes) {
    // A missing or stale item falls back to the root; if the tree has no root, the expansion and
    // the rebuild are skipped.
    if (item == kNoItem || !tree_.isValid(item)) item = tree_.root();
    leaveCounting(changes);
    // Selecting an item makes it visible in the tree pane.
    for (ItemHandle p = item == kNoItem ? kNoItem : tree_.parent(item); p != kNoItem; p = tree_.parent(p)) {
        tree_.setExpanded(p, true);
    }
    tree_.select(item);
    if (item != kNoItem) {
        // The position shows the item's node whole (training finds its own
        // start in a game).
        const bool trainingStart = flags_.training && tree_.kind(item) == ItemKind::Game;
        // The rebuild runs to the node's last item, so the whole node appears. A game item in
        // training is rebuilt at itself.
        const ItemHandle end = trainingStart ? item : nav::nodeEnd(tree_, item);
        const ItemHandle shown = position_.rebuild(tree_, end, rebuildOptions());
        // The rebuild may stop at another item; the selection follows it when that item is valid.
        if (shown != kNoItem && shown != end && tree_.isValid(shown)) tree_.select(shown);
    }
    updateStatusCount();
    // The current item, the position and the counting are reported on every show, on top of what
    // the caller passed.
    changes.what |= kChangedCurrentItem | kChangedPosition | kChangedCounting;
    notify(changes);
}

void BoardEditor::refresh() { show(tree_.selection(), {kChangedState}); }

void BoardEditor::navigate(ItemHandle item) {
    if (item == kNoItem) return;
    EditorChanges changes;
    // Any navigation cancels a pending training reply.
    replyPending_ = false;
    // Navigating outside the variation being built, or finding its handle stale, ends the
    // building.
    if (variationBeingBuilt_ != kNoItem &&
        (!tree_.isValid(variationBeingBuilt_) || !nav::isWithin(tree_, item, variationBeingBuilt_))) {
        // Building a variation extends it in Modify; leaving it gives back
        // the sub-mode the user chose.
        variationBeingBuilt_ = kNoItem;
        subMode_ = chosenSubMode_;
        changes.what |= kChangedState;
    }
    show(item, changes);
}

// --- navigation ------------------------------------------------------------

void BoardEditor::selectItem(ItemHandle item) {
    if (item == kNoItem || !tree_.isValid(item)) return;
    navigate(item);
}

void BoardEditor::firstMove() { navigate(tree_.firstGame()); }

void BoardEditor::previousMove() { navigate(nav::previousPosition(tree_, tree_.selection())); }

void BoardEditor::nextMove() {
    const ItemHandle next = nav::nextPosition(tree_, tree_.selection(), walkOptions());
    // A result equal to the root means there is no next position, so the selection stays.
    if (next != tree_.root()) navigate(next);
}

void BoardEditor::lastMove() { navigate(nav::lastPosition(tree_, tree_.selection())); }

void BoardEditor::previousVariation() { navigate(nav::previousVariation(tree_, tree_.selection())); }

void BoardEditor::nextVariation() { navigate(nav::nextVariation(tree_, tree_.selection())); }

void BoardEditor::previousComment() { navigate(nav::previousComment(tree_, tree_.selection())); }

void BoardEditor::nextComment() { navigate(nav::nextComment(tree_, tree_.selection())); }

void BoardEditor::jumpToMove(int n) {
    // Needs a first game with at least one child; otherwise nothing happens.
    if (tree_.firstGame() == kNoItem || !tree_.hasChildren(tree_.firstGame())) return;
    navigate(nav::itemAtMove(tree_, n));
}

void BoardEditor::jumpToMoveAsked() {
    if (!prompt_) return;
    // Accepts 0 to 1000000 with a default of 1; a cancel gives no value and no jump.
    const std::optional<int> n = prompt_->askNumber("", uiText("Board", "Jump to # Move"), 0, 1000000, 1);
    if (n) jumpToMove(*n);
}

void BoardEditor::turnToMainDiagram() { navigate(nav::mainDiagram(tree_, tree_.selection())); }

void BoardEditor::forward10() {
    const int n = position_.currentMoveNumber();
    // Guards against overflow near INT_MAX by jumping to move 1; from move 5 this jumps to 15.
    jumpToMove(n > INT_MAX - 10 ? 1 : n + 10);
}

void BoardEditor::back10() {
    const int n = position_.currentMoveNumber();
    // From move 25 this goes to 15; from any move below 11 it goes to move 1.
    jumpToMove(n >= 11 ? n - 10 : 1);
}

std::vector<MoveHint> BoardEditor::nextMoveHints() const {
    std::vector<MoveHint> hints;
    // Hints appear only in Browse and Normal.
    const bool browsing = mode_ == ViewMode::Browse || mode_ == ViewMode::Normal;
    if (!flags_.nextMoveHints || !browsing || flags_.training || flags_.showNext) return hints;
    for (ItemHandle move : nav::continuations(tree_, tree_.selection())) {
        const ElementRecord r = tree_.decode(move);
        // Coordinates outside 1..boardSize, such as passes, never make a hint.
        if (r.x < 1 || r.y < 1 || r.x > position_.boardSize() || r.y > position_.boardSize())
            continue;  // passes
        const std::optional<PointType> type = r.pointType();
        if (!type) continue;
        // A point two continuations share is hinted once.
        bool seen = false;
        for (const MoveHint& h : hints) seen = seen || (h.point == Point{r.x, r.y});
        if (!seen) hints.push_back({{r.x, r.y}, colourOfMove(*type), 0});
    }
    // Letters are given only to tell several hints apart, and at most 26 of them (A to Z). Three
    // hints get A, B and C; a single hint keeps letter 0.
    if (hints.size() > 1) {
        for (size_t i = 0; i < hints.size() && i < 26; ++i) hints[i].letter = static_cast<char>('A' + i);
    }
    return hints;
}

void BoardEditor::stepBack() { navigate(nav::lineBack(tree_, tree_.selection())); }

void BoardEditor::stepForward() { navigate(nav::firstContinuation(tree_, tree_.selection())); }

void BoardEditor::previousAlternative() {
    const nav::Alternatives alternatives = nav::alternativesAt(tree_, tree_.selection());
    // The current index must be above zero, so the first alternative has nothing before it.
    if (alternatives.current > 0) navigate(alternatives.moves[alternatives.current - 1]);
}

void BoardEditor::nextAlternative() {
    const nav::Alternatives alternatives = nav::alternativesAt(tree_, tree_.selection());
    // Written as current + 1 < size, so the last alternative goes nowhere.
    if (alternatives.current + 1 < alternatives.moves.size())
        navigate(alternatives.moves[alternatives.current + 1]);
}

void BoardEditor::lineStart() {
    const ItemHandle game = tree_.gameOf(tree_.selection());
    // A selection outside any game, such as the root, starts at the first game.
    navigate(game != kNoItem ? game : tree_.firstGame());
}

void BoardEditor::stepBackTen() {
    ItemHandle item = tree_.selection();
    // Stops early at the line's start: with only four steps available, it moves back four.
    for (int i = 0; i < 10; ++i) {
        const ItemHandle back = nav::lineBack(tree_, item);
        if (back == kNoItem) break;
        item = back;
    }
    navigate(item);
}

void BoardEditor::stepForwardTen() {
    ItemHandle item = tree_.selection();
    for (int i = 0; i < 10; ++i) {
        const ItemHandle next = nav::firstContinuation(tree_, item);
        if (next == kNoItem) break;
        item = next;
    }
    navigate(item);
}

bool BoardEditor::keyUp() {
    // Outside navigation modes the key is left to the pane's default handling.
    if (!navigationMode()) return false;
    previousMove();
    return true;
}

bool BoardEditor::keyDown() {
    if (!navigationMode()) return false;
    navigate(nav::downPosition(tree_, tree_.selection(), walkOptions()));
    return true;
}

void BoardEditor::autoPlayStep() {
    if (!autoPlay_) return;
    const ItemHandle next = nav::nextPosition(tree_, tree_.selection(), walkOptions());
    // At the end, or when the walk wraps to the root, automatic play switches itself off and
    // reports the state change.
    if (next == kNoItem || next == tree_.root()) {
        autoPlay_ = false;
        notify(kChangedState);
        return;
    }
    navigate(next);
}

// --- tree edits ------------------------------------------------------------

void BoardEditor::deleteWithPlan(const DeletePlan& plan) {
    if (plan.remove == kNoItem) return;
    // The variation being built is dropped when it lies inside the subtree about to be removed.
    if (variationBeingBuilt_ != kNoItem && nav::isWithin(tree_, variationBeingBuilt_, plan.remove)) {
        variationBeingBuilt_ = kNoItem;
    }
    std::vector<ItemHandle> doomed{plan.remove};
    // Collects the item and its following siblings up to and including plan.last before deleting
    // any, so the sibling walk never runs over deleted items. Without a last item, only remove
    // goes.
    for (ItemHandle i = plan.remove; plan.last != kNoItem && i != plan.last && i != kNoItem;) {
        i = tree_.nextSibling(i);
        if (i != kNoItem) doomed.push_back(i);
    }
    for (ItemHandle item : doomed) tree_.deleteItem(item);
    EditorChanges changes{kChangedTreeShape};
    // A redo of this delete shows selectAfter, the same item shown now.
    markModified(changes, VANTO_TEXT_NOOP("Board", "Delete"), plan.selectAfter);
    show(plan.selectAfter, changes);
}

void BoardEditor::deleteNodeOrBranch() {
    const DeletePlan plan = nav::planDelete(tree_, tree_.selection());
    if (plan.remove == kNoItem) return;
    // Confirmation is asked only when the plan needs it; with no prompt set, the delete is
    // refused.
    if (plan.needsConfirmation &&
        !(prompt_ && prompt_->askYesNo("", uiText("Board", "Are you sure to delete?"))))
        return;
    deleteWithPlan(plan);
}

void BoardEditor::tenuki() {
    const ItemHandle sel = tree_.selection();
    const int colour = position_.colourToPlay();
    // With a move already played and a selection whose parent is neither missing nor the root, a
    // pass for the colour to play becomes the last child of that parent. Otherwise only the
    // position's colour to play is swapped, with no undo step.
    if (position_.currentMoveNumber() > 0 && sel != kNoItem && tree_.parent(sel) != kNoItem &&
        tree_.parent(sel) != tree_.root()) {
        const ItemHandle pass =
            tree_.addPoint(kPass, kPass, moveOfColour(colour), tree_.parent(sel), kInsertLast);
        EditorChanges changes{kChangedTreeShape, {pass}};
        markModified(changes, VANTO_TEXT_NOOP("Board", "Tenuki"), pass);
        lastPlaced_ = tree_.decode(pass);
        show(pass, changes);
        return;
    }
    position_.exchangeMove();
    notify(kChangedPosition);
}

void BoardEditor::exchangeMove() {
    position_.exchangeMove();
    notify(kChangedPosition);
}

void BoardEditor::addMainBranch() {
    const bool hadRoot = tree_.root() != kNoItem;
    const ItemHandle game = nav::addMainBranch(tree_);
    EditorChanges changes{kChangedTreeShape};
    // When the tree had no root, the new game is not listed in changes.added.
    if (hadRoot) changes.added.push_back(game);
    markModified(changes, VANTO_TEXT_NOOP("Board", "Add Branch"));
    // notify rather than show: the selection and the position stay as they were.
    notify(changes);
}

void BoardEditor::addSubBranch() {
    const ItemHandle branch = nav::addSubBranch(tree_, tree_.selection());
    if (branch == kNoItem) return;
    EditorChanges changes{kChangedTreeShape, {branch}};
    markModified(changes, VANTO_TEXT_NOOP("Board", "Add Branch"));
    notify(changes);
}

void BoardEditor::toggleRecount() {
    // Recounting is a tree setting, so it is an undoable edit. show rebuilds the position because
    // the move numbers shown change.
    tree_.setRecountVariations(!tree_.recountVariations);
    EditorChanges changes{kChangedState};
    markModified(changes, VANTO_TEXT_NOOP("Board", "Move Numbers"));
    show(tree_.selection(), changes);
}

// --- counting --------------------------------------------------------------

void BoardEditor::toggleCounting() {
    if (mode_ == ViewMode::Counting) {
        // mode_ is restored before show, so show's leaveCounting finds nothing to leave and adds
        // no counting change itself.
        mode_ = savedMode_;
        show(tree_.selection(), {kChangedState});
        return;
    }
    if (!canCount()) return;
    // The mode to return to is kept here. The split count is computed directly rather than through
    // show, so the selection and the position stay unchanged.
    savedMode_ = mode_;
    mode_ = ViewMode::Counting;
    autoPlay_ = false;
    countTexts_ = position_.countScore(komi(), true);
    notify(kChangedState | kChangedCounting | kChangedPosition);
}

}  // namespace vanto
