#include "board/board_editor.h"

#include <cassert>
#include <climits>

#include "board/board_position.h"
#include "record/variation_tree.h"

namespace vanto {

BoardEditor::BoardEditor(CVariationTree& tree, EditorPosition& position)
    : tree_(tree), position_(position) {}

// --- state -----------------------------------------------------------------

void BoardEditor::setViewMode(int mode) {
    if (mode == mode_) return;
    mode_ = mode;
    tool_ = kToolMove;
    if (mode == kModeBrowse) subMode_ = kSubVariation;
    if (mode == kModeNormal) subMode_ = kSubModify;
    if (mode != kModeBrowse) autoPlay_ = false;
    variationBeingBuilt_ = kNoItem;
    notify(kChangedState);
}

void BoardEditor::setSubMode(int subMode) {
    assert(subMode >= kSubInsert && subMode <= kSubModify);
    subMode_ = subMode;
    notify(kChangedState);
}

void BoardEditor::setTool(int tool) {
    assert(tool >= kToolMove && tool <= kToolSelectArea);
    tool_ = tool;
    notify(kChangedState);
}

void BoardEditor::toggleTool(int tool) {
    if (tool == kToolWhiteStone) tool = kToolBlackStone;
    tool_ = (tool_ == tool || (tool == kToolBlackStone && tool_ == kToolWhiteStone)) ? kToolMove : tool;
    if (tool_ == kToolLetter) nextLetter_ = flags_.upperCaseLabels ? 'A' : 'a';
    notify(kChangedState);
}

void BoardEditor::toggleInsertMode() {
    setSubMode(subMode_ == kSubInsert ? kSubModify : kSubInsert);
}

void BoardEditor::toggleModifyMode() {
    setSubMode(subMode_ == kSubModify ? kSubInsert : kSubModify);
}

void BoardEditor::toggleVariationMode() {
    setSubMode(subMode_ == kSubVariation ? kSubModify : kSubVariation);
}

void BoardEditor::setFlags(const EditorFlags& flags) {
    flags_ = flags;
    nextLetter_ = flags_.upperCaseLabels ? 'A' : 'a';
    refresh();
}

void BoardEditor::setModified(bool modified) {
    if (modified_ == modified) return;
    modified_ = modified;
    notify(kChangedModified);
}

void BoardEditor::markModified(uint32_t& changes) {
    if (!modified_) changes |= kChangedModified;
    modified_ = true;
}

void BoardEditor::notify(uint32_t changes) {
    if (observer_ && changes) observer_->editorChanged(changes);
}

// --- lifecycle -------------------------------------------------------------

void BoardEditor::resetForRecord(int mode, int subMode) {
    mode_ = mode;
    subMode_ = subMode;
    tool_ = kToolMove;
    autoPlay_ = false;
    replyPending_ = false;
    variationBeingBuilt_ = kNoItem;
    modified_ = false;
    lastPlaced_ = {};
}

void BoardEditor::startNewRecord() {
    resetForRecord(kModeNormal, kSubModify);
    if (tree_.root() == kNoItem) {
        tree_.clear();
        tree_.addRoot();
        tree_.addGame("Game Record");
        tree_.setExpanded(tree_.root(), true);
    }
    show(tree_.root(), kChangedState | kChangedModified | kChangedTreeShape);
}

void BoardEditor::recordLoaded() {
    resetForRecord(kModeBrowse, kSubVariation);
    show(tree_.root(), kChangedState | kChangedModified | kChangedTreeShape);
}

// --- rebuild ---------------------------------------------------------------

RebuildOptions BoardEditor::rebuildOptions() const {
    RebuildOptions o;
    o.showVariation = flags_.showVariation;
    o.displayDeadStone = flags_.displayDeadStone;
    o.showNext = flags_.showNext;
    o.training = flags_.training;
    o.trainingSide = flags_.trainingSide;
    o.normalReplayMode = mode_ == kModeBrowse;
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
    countTexts_ = position_.countScore(komi(), false);
}

void BoardEditor::leaveCounting(uint32_t& changes) {
    if (mode_ != kModeCounting) return;
    mode_ = savedMode_;
    changes |= kChangedState | kChangedCounting;
}

void BoardEditor::show(ItemHandle item, uint32_t changes) {
    if (item == kNoItem || !tree_.isValid(item)) item = tree_.root();
    leaveCounting(changes);
    // Selecting an item makes it visible in the tree pane.
    for (ItemHandle p = item == kNoItem ? kNoItem : tree_.parent(item); p != kNoItem; p = tree_.parent(p)) {
        tree_.setExpanded(p, true);
    }
    tree_.select(item);
    if (item != kNoItem) {
        const ItemHandle shown = position_.rebuild(tree_, item, rebuildOptions());
        if (shown != kNoItem && shown != item && tree_.isValid(shown)) tree_.select(shown);
    }
    updateStatusCount();
    notify(changes | kChangedCurrentItem | kChangedPosition | kChangedCounting);
}

void BoardEditor::refresh() { show(tree_.selection(), kChangedState); }

void BoardEditor::navigate(ItemHandle item) {
    if (item == kNoItem) return;
    uint32_t changes = 0;
    replyPending_ = false;
    if (variationBeingBuilt_ != kNoItem &&
        (!tree_.isValid(variationBeingBuilt_) || !nav::isWithin(tree_, item, variationBeingBuilt_))) {
        variationBeingBuilt_ = kNoItem;
        if (mode_ == kModeNormal || (mode_ == kModeCounting && savedMode_ == kModeNormal)) {
            subMode_ = kSubModify;
        } else if (mode_ == kModeBrowse || (mode_ == kModeCounting && savedMode_ == kModeBrowse)) {
            subMode_ = kSubVariation;
        }
        changes |= kChangedState;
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
    if (next != tree_.root()) navigate(next);
}

void BoardEditor::lastMove() { navigate(nav::lastPosition(tree_, walkOptions())); }

void BoardEditor::previousVariation() { navigate(nav::previousVariation(tree_, tree_.selection())); }

void BoardEditor::nextVariation() { navigate(nav::nextVariation(tree_, tree_.selection())); }

void BoardEditor::previousComment() { navigate(nav::previousComment(tree_, tree_.selection())); }

void BoardEditor::nextComment() { navigate(nav::nextComment(tree_, tree_.selection())); }

void BoardEditor::jumpToMove(int n) { navigate(nav::jumpToMove(tree_, n)); }

void BoardEditor::jumpToMoveAsked() {
    if (!prompts_) return;
    const std::optional<int> n = prompts_->askNumber("Jump to # Move");
    if (n) jumpToMove(*n);
}

void BoardEditor::turnToMainDiagram() { navigate(nav::mainDiagram(tree_, tree_.selection())); }

void BoardEditor::forward10() {
    const int n = position_.currentMoveNumber();
    jumpToMove(n > INT_MAX - 10 ? 1 : n + 10);
}

void BoardEditor::back10() {
    const int n = position_.currentMoveNumber();
    jumpToMove(n >= 11 ? n - 10 : 1);
}

bool BoardEditor::keyUp() {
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
    if (variationBeingBuilt_ != kNoItem && nav::isWithin(tree_, variationBeingBuilt_, plan.remove)) {
        variationBeingBuilt_ = kNoItem;
    }
    tree_.deleteItem(plan.remove);
    uint32_t changes = kChangedTreeShape;
    markModified(changes);
    show(plan.selectAfter, changes);
}

void BoardEditor::deleteNodeOrBranch() {
    const DeletePlan plan = nav::planDelete(tree_, tree_.selection());
    if (plan.remove == kNoItem) return;
    if (plan.needsConfirmation && !(prompts_ && prompts_->askYesNo("Are you sure to delete?"))) return;
    deleteWithPlan(plan);
}

void BoardEditor::tenuki() {
    const ItemHandle sel = tree_.selection();
    const int colour = position_.colourToPlay();
    if (position_.currentMoveNumber() > 0 && sel != kNoItem && tree_.parent(sel) != kNoItem &&
        tree_.parent(sel) != tree_.root()) {
        const int type = colour == 1 ? kBlackMove : kWhiteMove;
        const ItemHandle pass = tree_.addPoint(kPass, kPass, type, tree_.parent(sel), kInsertLast);
        uint32_t changes = kChangedTreeShape;
        markModified(changes);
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
    nav::addMainBranch(tree_);
    uint32_t changes = kChangedTreeShape;
    markModified(changes);
    notify(changes);
}

void BoardEditor::addSubBranch() {
    if (nav::addSubBranch(tree_, tree_.selection()) == kNoItem) return;
    uint32_t changes = kChangedTreeShape;
    markModified(changes);
    notify(changes);
}

void BoardEditor::toggleRecount() {
    tree_.recountVariations = !tree_.recountVariations;
    show(tree_.selection(), kChangedState);
}

// --- counting --------------------------------------------------------------

void BoardEditor::toggleCounting() {
    if (mode_ == kModeCounting) {
        mode_ = savedMode_;
        show(tree_.selection(), kChangedState);
        return;
    }
    if (!canCount()) return;
    savedMode_ = mode_;
    mode_ = kModeCounting;
    autoPlay_ = false;
    countTexts_ = position_.countScore(komi(), true);
    notify(kChangedState | kChangedCounting | kChangedPosition);
}

}  // namespace vanto
