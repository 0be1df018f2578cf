// Placements of the board editor: what a click puts into the tree by tool and
// editing sub-mode, the removal of marks and setup stones, the training
// guesses, the wheel, double clicks and counting clicks.

#include <cctype>

#include "board/board_editor.h"
#include "board/board_position.h"

namespace vanto {

namespace {

constexpr int kEmpty = kColourEmpty;

bool isSetupType(int type) { return type == kErase || type == kAddBlack || type == kAddWhite; }
bool isMarkType(int type) { return type >= kMarkX && type <= kLabel; }
bool isStoneType(int type) { return isMoveType(type) || type == kAddBlack || type == kAddWhite; }

// The mark type each mark tool places.
int markTypeOfTool(int tool) {
    switch (tool) {
        case kToolTriangle: return kMarkTriangle;
        case kToolCircle: return kMarkCircle;
        case kToolSquare: return kMarkSquare;
        case kToolX: return kMarkX;
        case kToolLetter: return kLabel;
        default: return -1;
    }
}

// The comment symbol of a mark: X, then the GBK triangle, square, circle.
const char* markSymbol(int mark) {
    switch (mark) {
        case kMarkX: return "X";
        case kMarkTriangle: return "\xA1\xF8";
        case kMarkSquare: return "\xA1\xF6";
        case kMarkCircle: return "\xA1\xF2";
        default: return nullptr;
    }
}

}  // namespace

bool BoardEditor::onBoard(int x, int y) const {
    const int size = position_.boardSize();
    return x >= 1 && y >= 1 && x <= size && y <= size;
}

int BoardEditor::typeForTool(bool alternate) const {
    switch (tool_) {
        case kToolMove: return position_.colourToPlay() == 1 ? kBlackMove : kWhiteMove;
        case kToolBlackStone:
        case kToolWhiteStone: return alternate ? kAddWhite : kAddBlack;
        case kToolBlank: return kErase;
        default: return markTypeOfTool(tool_);
    }
}

void BoardEditor::advanceLetter() {
    if (nextLetter_ == 'Z') nextLetter_ = 'a';
    else if (nextLetter_ == 'z') nextLetter_ = 'A';
    else if (std::isalpha(static_cast<unsigned char>(nextLetter_))) ++nextLetter_;
    else nextLetter_ = 'A';
}

std::optional<std::string> BoardEditor::labelText() {
    if (flags_.lettersByOrder) {
        std::string text(1, nextLetter_);
        advanceLetter();
        return text;
    }
    if (!prompts_) return std::nullopt;
    std::optional<std::string> typed = prompts_->askLetters();
    if (!typed || typed->empty()) return std::nullopt;
    const unsigned char first = static_cast<unsigned char>((*typed)[0]);
    nextLetter_ = std::isalpha(first) ? static_cast<char>(first) : 'A';
    advanceLetter();
    return typed;
}

// The mark item that put the mark shown at (x, y): walking back along the path
// from the current item, before the move that owns the current node.
ItemHandle BoardEditor::findMarkItem(int x, int y) const {
    for (ItemHandle i = tree_.selection(); i != kNoItem && i != tree_.root(); i = tree_.previous(i)) {
        if (!tree_.isPointItem(i)) continue;
        const ElementRecord r = tree_.decode(i);
        if (r.x == x && r.y == y && isMarkType(r.type)) return i;
        if (isMoveType(r.type) && r.x != 0) break;  // marks end at a move
    }
    return kNoItem;
}

// The setup item that last set the point (x, y) on the path, if no move on
// the point came after it.
ItemHandle BoardEditor::findSetupItem(int x, int y) const {
    for (ItemHandle i = tree_.selection(); i != kNoItem && i != tree_.root(); i = tree_.previous(i)) {
        if (!tree_.isPointItem(i)) continue;
        const ElementRecord r = tree_.decode(i);
        if (r.x != x || r.y != y) continue;
        if (isSetupType(r.type)) return i;
        if (isMoveType(r.type)) break;
    }
    return kNoItem;
}

BoardEditor::Action BoardEditor::decide(int x, int y, bool alternate) {
    Action a;
    const int type = typeForTool(alternate);
    if (type < 0 || tool_ == kToolSelectArea) return a;
    const int colour = position_.colourAt(x, y);
    const int mark = position_.markAt(x, y);
    const bool occupied = colour != kEmpty;
    if (isStoneType(type) && !alternate) {
        if (tool_ == kToolMove && occupied) return a;
        // A setup stone on an occupied point removes; no legality to test.
        const bool removal = tool_ != kToolMove && occupied;
        if (!removal && !flags_.displayDeadStone && position_.isIllegal(x, y, type)) return a;
    }
    auto removeMark = [&] {
        a.remove = findMarkItem(x, y);
        a.kind = a.remove != kNoItem ? Action::Remove : Action::None;
    };
    switch (tool_) {
        case kToolMove:
            a.kind = Action::Insert;
            a.type = type;
            break;
        case kToolBlackStone:
        case kToolWhiteStone:
            if (!occupied) {
                a.kind = Action::Insert;
                a.type = type;
            } else {
                a.remove = findSetupItem(x, y);
                a.kind = a.remove != kNoItem ? Action::Remove : Action::None;
            }
            break;
        case kToolBlank:
            if (mark != kNoMark) {
                removeMark();
            } else if (occupied) {
                a.kind = Action::Insert;
                a.type = kErase;
            }
            break;
        case kToolLetter:
            if (mark != kNoMark) {
                removeMark();
            } else if (std::optional<std::string> text = labelText()) {
                a.kind = Action::Insert;
                a.type = kLabel;
                a.label = *text;
            }
            break;
        default:
            if (mark != kNoMark) {
                removeMark();
            } else {
                a.kind = Action::Insert;
                a.type = type;
            }
            break;
    }
    return a;
}

PlaceResult BoardEditor::insertItem(int x, int y, const Action& action, InsertionPoint where) {
    PlaceResult result;
    if (where.parent == kNoItem) return result;
    const ItemHandle item = tree_.addPoint(x, y, action.type, where.parent, where.insertAfter);
    if (action.type == kLabel) tree_.labels().set(tree_.idOf(item), action.label);
    result.changed = result.placed = true;
    result.item = item;
    result.record = tree_.decode(item);
    lastPlaced_ = result.record;
    uint32_t changes = kChangedTreeShape;
    markModified(changes);
    show(item, changes);
    return result;
}

PlaceResult BoardEditor::removeItem(ItemHandle item) {
    PlaceResult result;
    if (item == kNoItem) return result;
    ItemHandle current = tree_.selection();
    const ItemHandle parent = tree_.parent(item);
    if (nav::isWithin(tree_, current, item)) {
        current = tree_.prevSibling(item) != kNoItem ? tree_.prevSibling(item) : parent;
    }
    tree_.deleteItem(item);
    if (parent != kNoItem && !tree_.hasChildren(parent) && parent != tree_.root() &&
        parent != tree_.firstGame()) {
        if (current == parent) {
            current = tree_.prevSibling(parent) != kNoItem ? tree_.prevSibling(parent) : tree_.parent(parent);
        }
        if (variationBeingBuilt_ == parent) variationBeingBuilt_ = kNoItem;
        tree_.deleteItem(parent);
    }
    result.changed = true;
    uint32_t changes = kChangedTreeShape;
    markModified(changes);
    show(current, changes);
    return result;
}

PlaceResult BoardEditor::placeAt(int x, int y, bool alternate) {
    if (!onBoard(x, y) || autoPlay_) return {};
    const Action a = decide(x, y, alternate);
    if (a.kind == Action::Remove) return removeItem(a.remove);
    if (a.kind == Action::None) return {};
    return insertItem(x, y, a, nav::insertionPoint(tree_, tree_.selection()));
}

PlaceResult BoardEditor::placeVariation(int x, int y, bool alternate) {
    if (!onBoard(x, y) || autoPlay_) return {};
    const bool stoneTool = tool_ == kToolMove || tool_ == kToolBlackStone || tool_ == kToolWhiteStone;
    if (stoneTool && position_.colourAt(x, y) != kEmpty) return {};
    const Action a = decide(x, y, alternate);
    if (a.kind == Action::Remove) return removeItem(a.remove);
    if (a.kind == Action::None) return {};
    const InsertionPoint vp = nav::variationPoint(tree_, tree_.selection());
    if (vp.parent == kNoItem) return {};
    const ItemHandle variation = tree_.addVariation(vp.parent, vp.insertAfter);
    variationBeingBuilt_ = variation;
    subMode_ = kSubModify;
    notify(kChangedState);
    return insertItem(x, y, a, {variation, kInsertLast});
}

PlaceResult BoardEditor::placeModify(int x, int y, bool alternate) {
    if (tool_ != kToolMove || alternate) return placeAt(x, y, alternate);
    if (!onBoard(x, y) || autoPlay_) return {};
    const Action a = decide(x, y, alternate);
    if (a.kind != Action::Insert) return {};
    const InsertionPoint ip = nav::insertionPoint(tree_, tree_.selection());
    if (ip.parent == kNoItem) return {};
    ItemHandle i = ip.insertAfter == kInsertFirst ? tree_.firstChild(ip.parent) : tree_.nextSibling(ip.insertAfter);
    for (; i != kNoItem; i = tree_.nextSibling(i)) {
        if (nav::isMove(tree_, i)) {
            tree_.deleteItem(i);  // the new move replaces the old continuation
            break;
        }
    }
    return insertItem(x, y, a, ip);
}

PlaceResult BoardEditor::placeBySubMode(int x, int y, bool alternate) {
    switch (subMode_) {
        case kSubInsert: return placeAt(x, y, alternate);
        case kSubVariation: return placeVariation(x, y, alternate);
        default: return placeModify(x, y, alternate);
    }
}

PlaceResult BoardEditor::placeForPeer(int x, int y, int type) {
    if (isMoveType(type)) {
        tool_ = kToolMove;
        position_.setColourToPlay(type);
    } else if (type == kAddBlack) {
        tool_ = kToolBlackStone;
    } else if (type == kAddWhite) {
        tool_ = kToolWhiteStone;
    } else {
        return {};
    }
    return placeAt(x, y, type == kAddWhite);
}

// --- clicks ----------------------------------------------------------------

void BoardEditor::requestTrainingReply() {
    const ItemHandle sel = tree_.selection();
    if (!flags_.training || sel == kNoItem || tree_.nextSibling(sel) == kNoItem) return;
    if (flags_.trainingSide == kTrainBoth) return;
    replyPending_ = true;
    if (observer_) observer_->timerRequested(500);
}

PlaceResult BoardEditor::trainingClick(int x, int y) {
    for (const NextCandidate& c : position_.nextCandidates()) {
        if (c.record.x == x && c.record.y == y) {
            navigate(c.item);
            requestTrainingReply();
            return {};
        }
    }
    if (flags_.training) {
        if (prompts_ && prompts_->askYesNo("Please try one more time, OK?")) return {};
        nextMove();
        requestTrainingReply();
        return {};
    }
    nextMove();
    return {};
}

PlaceResult BoardEditor::leftClick(int x, int y) {
    if (!onBoard(x, y)) return {};
    switch (mode_) {
        case kModeBrowse:
            if (autoPlay_ || tool_ == kToolSelectArea) return {};
            if (flags_.training || flags_.showNext) return trainingClick(x, y);
            return placeBySubMode(x, y, false);
        case kModeNormal:
        case kModeEdit6:
            if (tool_ == kToolSelectArea) return {};
            return placeBySubMode(x, y, false);
        case kModeNetwork:
            return usersTurn_ ? placeAt(x, y, false) : PlaceResult{};
        case kModeCounting:
            if (position_.colourAt(x, y) != kEmpty) {
                position_.removeDeadGroup(x, y);
                countTexts_ = position_.countScore(komi(), true);
                notify(kChangedPosition | kChangedCounting);
            }
            return {};
        default:
            return {};
    }
}

void BoardEditor::rightClickDeleteLast() {
    const ItemHandle sel = tree_.selection();
    if (sel == kNoItem || sel == tree_.root() || sel == tree_.firstGame()) return;
    if (tree_.nextSibling(sel) != kNoItem || tree_.hasChildren(sel)) return;
    deleteWithPlan(nav::planDelete(tree_, sel));
}

RightClickResult BoardEditor::rightClick(int x, int y) {
    const bool editing = mode_ == kModeBrowse || mode_ == kModeNormal || mode_ == kModeEdit6;
    if (mode_ >= kModeDiagram && mode_ <= kModeDiagram5) return RightClickResult::DiagramInput;
    if (editing && tool_ == kToolSelectArea) return RightClickResult::ImageMenu;
    if (mode_ == kModeBrowse && flags_.training) {
        firstMove();
        return RightClickResult::None;
    }
    if (editing && onBoard(x, y) && !autoPlay_) {
        if (tool_ == kToolMove) {
            if (!flags_.rightClickDelete) return RightClickResult::BoardEditMenu;
            rightClickDeleteLast();
            return RightClickResult::None;
        }
        if (tool_ == kToolWhiteStone) tool_ = kToolBlackStone;
        placeBySubMode(x, y, true);
        return RightClickResult::None;
    }
    if (mode_ == kModeNetwork && tool_ != kToolMove && onBoard(x, y)) {
        if (tool_ == kToolBlackStone) tool_ = kToolWhiteStone;
        placeAt(x, y, true);
    }
    return RightClickResult::None;
}

void BoardEditor::doubleClick(int x, int y) {
    if (autoPlay_ || !onBoard(x, y)) return;
    const char* symbol = markSymbol(position_.markAt(x, y));
    if (!symbol) return;
    const ItemHandle sel = tree_.selection();
    const uint32_t id = sel == kNoItem ? 0 : tree_.idOf(sel);
    tree_.comments().set(id, tree_.commentOf(id) + symbol);
    uint32_t changes = kChangedComment;
    markModified(changes);
    notify(changes);
}

void BoardEditor::wheel(int steps) {
    if (steps == 0 || (mode_ != kModeBrowse && mode_ != kModeNormal)) return;
    if (steps > 0) previousMove();
    else nextMove();
}

void BoardEditor::timerFired() {
    if (!replyPending_) return;
    replyPending_ = false;
    nextMove();
}

}  // namespace vanto
