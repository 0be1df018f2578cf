// Placements of the board editor: what a click puts into the tree by tool and
// editing sub-mode, the removal of marks and setup stones, the training
// guesses, the wheel, double clicks and counting clicks.

#include <cctype>

#include "board/board_editor.h"
#include "board/board_position.h"

namespace vanto {

namespace {

constexpr int kEmpty = kColourEmpty;

bool isSetupType(PointType type) {
    return type == PointType::Erase || type == PointType::AddBlack || type == PointType::AddWhite;
}
// Every type whose value is at least MarkX counts as a mark, so this test depends on the enum
// order.
bool isMarkType(PointType type) { return typeValue(type) >= typeValue(PointType::MarkX); }
bool isStoneType(PointType type) {
    return isMoveType(type) || type == PointType::AddBlack || type == PointType::AddWhite;
}

// The mark type each mark tool places.
std::optional<PointType> markTypeOfTool(Tool tool) {
    switch (tool) {
        case Tool::Triangle: return PointType::MarkTriangle;
        case Tool::Circle: return PointType::MarkCircle;
        case Tool::Square: return PointType::MarkSquare;
        case Tool::X: return PointType::MarkX;
        case Tool::Letter: return PointType::Label;
        default: return std::nullopt;
    }
}

struct MarkSymbol {
    PointType mark;
    const char* utf8;  // what the comment gets in the record's own character set
    const char* gbk;   // the same without a character set
};

// The comment symbol of a mark: X, a triangle, a square, a circle.
constexpr MarkSymbol kMarkSymbols[] = {
    {PointType::MarkX, "X", "X"},
    {PointType::MarkTriangle, "\u25B2", "\xA1\xF8"},
    {PointType::MarkSquare, "\u25A0", "\xA1\xF6"},
    {PointType::MarkCircle, "\u25CE", "\xA1\xF2"},
};

}  // namespace

// Finds the symbol by numeric type value. With a codec, the UTF-8 text is encoded through it;
// otherwise the second byte string is used. Marks not in the table, labels included, give an empty
// string, and doubleClick then does nothing.
std::string BoardEditor::markSymbol(int mark) const {
    for (const MarkSymbol& symbol : kMarkSymbols) {
        if (typeValue(symbol.mark) == mark) return codec_ ? codec_->encode(symbol.utf8) : symbol.gbk;
    }
    return {};
}

bool BoardEditor::onBoard(int x, int y) const {
    const int size = position_.boardSize();
    return x >= 1 && y >= 1 && x <= size && y <= size;
}

// Both stone tools take their colour from alternate, not from which stone tool is chosen: AddWhite
// when alternate, else AddBlack. SelectArea gives nullopt through markTypeOfTool.
std::optional<PointType> BoardEditor::typeForTool(bool alternate) const {
    switch (tool_) {
        case Tool::Move: return moveOfColour(position_.colourToPlay());
        case Tool::BlackStone:
        case Tool::WhiteStone: return alternate ? PointType::AddWhite : PointType::AddBlack;
        case Tool::Blank: return PointType::Erase;
        default: return markTypeOfTool(tool_);
    }
}

void BoardEditor::advanceLetter() {
    // Cycles A..Z, then a..z, then back to A. Any non-letter resets to A. Examples: 'Z' gives 'a',
    // 'z' gives 'A' and '5' gives 'A'.
    if (nextLetter_ == 'Z') nextLetter_ = 'a';
    else if (nextLetter_ == 'z') nextLetter_ = 'A';
    else if (std::isalpha(static_cast<unsigned char>(nextLetter_))) ++nextLetter_;
    else nextLetter_ = 'A';
}

std::optional<std::string> BoardEditor::labelText() {
    // With letters by order, the current letter is used and the counter moves on. Otherwise the
    // user is asked, and a cancelled or empty answer places no label.
    if (flags_.lettersByOrder) {
        std::string text(1, nextLetter_);
        advanceLetter();
        return text;
    }
    if (!prompt_) return std::nullopt;
    std::optional<std::string> typed = prompt_->askText("Input Letters", "Letters:", "");
    if (!typed || typed->empty()) return std::nullopt;
    const unsigned char first = static_cast<unsigned char>((*typed)[0]);
    // After typed text, the next letter follows the text's first character. Example: "C" makes it
    // 'D'; "7x" sets 'A', then advances it to 'B'.
    nextLetter_ = std::isalpha(first) ? static_cast<char>(first) : 'A';
    advanceLetter();
    return typed;
}

// The mark item that put the mark shown at (x, y): walking back along the path
// from the current item, before the move that owns the current node.
ItemHandle BoardEditor::findMarkItem(int x, int y) const {
    // Walks back with previous(), skipping non-point items and records without a type. A move with
    // x equal to 0 does not end the walk.
    for (ItemHandle i = shownEnd(); i != kNoItem && i != tree_.root(); i = tree_.previous(i)) {
        if (!tree_.isPointItem(i)) continue;
        const ElementRecord r = tree_.decode(i);
        const std::optional<PointType> type = r.pointType();
        if (!type) continue;
        if (r.x == x && r.y == y && isMarkType(*type)) return i;
        if (isMoveType(*type) && r.x != 0) break;  // marks end at a move
    }
    return kNoItem;
}

// The setup item that last set the point (x, y) on the path, if no move on
// the point came after it.
ItemHandle BoardEditor::findSetupItem(int x, int y) const {
    for (ItemHandle i = shownEnd(); i != kNoItem && i != tree_.root(); i = tree_.previous(i)) {
        if (!tree_.isPointItem(i)) continue;
        const ElementRecord r = tree_.decode(i);
        const std::optional<PointType> type = r.pointType();
        if (!type || r.x != x || r.y != y) continue;
        if (isSetupType(*type)) return i;
        // Only a move on this same point ends the search; moves on other points are passed over.
        if (isMoveType(*type)) break;
    }
    return kNoItem;
}

// Picks the action a click takes; an action left unset means nothing happens. A move onto an
// occupied point is refused. Other stone placements are tested for legality unless dead stones are
// displayed. Alternate clicks skip both tests.
BoardEditor::Action BoardEditor::decide(int x, int y, bool alternate) {
    Action a;
    const std::optional<PointType> tooled = typeForTool(alternate);
    if (!tooled || tool_ == Tool::SelectArea) return a;
    const PointType type = *tooled;
    const int colour = position_.colourAt(x, y);
    const int mark = position_.markAt(x, y);
    const bool occupied = colour != kEmpty;
    if (isStoneType(type) && !alternate) {
        if (tool_ == Tool::Move && occupied) return a;
        // A setup stone on an occupied point removes; no legality to test.
        const bool removal = tool_ != Tool::Move && occupied;
        if (!removal && !flags_.displayDeadStone && position_.isIllegal(x, y, type)) return a;
    }
    auto removeMark = [&] {
        a.remove = findMarkItem(x, y);
        // If the mark shown on the point has no mark item on the walked path, the click does
        // nothing.
        a.kind = a.remove != kNoItem ? Action::Remove : Action::None;
    };
    switch (tool_) {
        case Tool::Move:
            a.kind = Action::Insert;
            a.type = type;
            break;
        case Tool::BlackStone:
        case Tool::WhiteStone:
            if (!occupied) {
                a.kind = Action::Insert;
                a.type = type;
            } else {
                // A stone tool on an occupied point removes the setup item that put the stone
                // there. If a move put it there, nothing happens.
                a.remove = findSetupItem(x, y);
                a.kind = a.remove != kNoItem ? Action::Remove : Action::None;
            }
            break;
        case Tool::Blank:
            // The Blank tool removes a mark first. With no mark it erases a stone, and on an empty
            // point it does nothing.
            if (mark != kNoMark) {
                removeMark();
            } else if (occupied) {
                a.kind = Action::Insert;
                a.type = PointType::Erase;
            }
            break;
        case Tool::Letter:
            if (mark != kNoMark) {
                removeMark();
            } else if (std::optional<std::string> text = labelText()) {
                a.kind = Action::Insert;
                a.type = PointType::Label;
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

// Adds one point item. A missing parent leaves the result empty. Label text is stored by the new
// item's id. alsoAdded goes into the change list before the item, so a variation created for the
// item is reported too. The insertion is recorded as one Placement undo step.
PlaceResult BoardEditor::insertItem(int x, int y, const Action& action, InsertionPoint where,
                                    ItemHandle alsoAdded) {
    PlaceResult result;
    if (where.parent == kNoItem) return result;
    const ItemHandle item = tree_.addPoint(x, y, action.type, where.parent, where.insertAfter);
    if (action.type == PointType::Label) tree_.setLabel(tree_.idOf(item), action.label);
    result.changed = result.placed = true;
    result.item = item;
    result.record = tree_.decode(item);
    lastPlaced_ = result.record;
    EditorChanges changes{kChangedTreeShape};
    if (alsoAdded != kNoItem) changes.added.push_back(alsoAdded);
    changes.added.push_back(item);
    markModified(changes, VANTO_TEXT_NOOP("Board", "Placement"), item);
    show(item, changes);
    return result;
}

PlaceResult BoardEditor::removeItem(ItemHandle item) {
    PlaceResult result;
    if (item == kNoItem) return result;
    ItemHandle current = tree_.selection();
    const ItemHandle parent = tree_.parent(item);
    // If the selection lies inside the removed item, it moves to the item's previous sibling, or
    // to the parent when there is none.
    if (nav::isWithin(tree_, current, item)) {
        current = tree_.prevSibling(item) != kNoItem ? tree_.prevSibling(item) : parent;
    }
    tree_.deleteItem(item);
    // A parent left empty by the removal is deleted too, unless it is the root or the first game.
    // The selection moves off it first, and variationBeingBuilt_ is cleared so it does not point
    // at a deleted item.
    if (parent != kNoItem && !tree_.hasChildren(parent) && parent != tree_.root() &&
        parent != tree_.firstGame()) {
        if (current == parent) {
            current = tree_.prevSibling(parent) != kNoItem ? tree_.prevSibling(parent) : tree_.parent(parent);
        }
        if (variationBeingBuilt_ == parent) variationBeingBuilt_ = kNoItem;
        tree_.deleteItem(parent);
    }
    result.changed = true;
    EditorChanges changes{kChangedTreeShape};
    markModified(changes, VANTO_TEXT_NOOP("Board", "Delete"), current);
    show(current, changes);
    return result;
}

PlaceResult BoardEditor::placeAt(int x, int y, bool alternate) {
    if (!onBoard(x, y) || autoPlay_) return {};
    const Action a = decide(x, y, alternate);
    if (a.kind == Action::Remove) return removeItem(a.remove);
    if (a.kind == Action::None) return {};
    return insertItem(x, y, a, nav::insertionPoint(tree_, shownEnd()));
}

PlaceResult BoardEditor::placeVariation(int x, int y, bool alternate) {
    if (!onBoard(x, y) || autoPlay_) return {};
    const bool stoneTool = tool_ == Tool::Move || tool_ == Tool::BlackStone || tool_ == Tool::WhiteStone;
    // Stone tools on an occupied point are refused before decide runs, so setup stones are never
    // removed in variation mode.
    if (stoneTool && position_.colourAt(x, y) != kEmpty) return {};
    const Action a = decide(x, y, alternate);
    if (a.kind == Action::Remove) return removeItem(a.remove);
    if (a.kind == Action::None) return {};
    const InsertionPoint vp = nav::variationPoint(tree_, shownEnd());
    if (vp.parent == kNoItem) return {};
    const ItemHandle variation = tree_.addVariation(vp.parent, vp.insertAfter);
    variationBeingBuilt_ = variation;
    // Once the variation exists, the sub-mode switches to Modify, so later clicks take the
    // placeModify path.
    subMode_ = SubMode::Modify;
    notify(kChangedState);
    return insertItem(x, y, a, {variation, kInsertLast}, variation);
}

PlaceResult BoardEditor::placeModify(int x, int y, bool alternate) {
    // Non-move tools and alternate clicks are handled as plain insertions.
    if (tool_ != Tool::Move || alternate) return placeAt(x, y, alternate);
    if (!onBoard(x, y) || autoPlay_) return {};
    const Action a = decide(x, y, alternate);
    if (a.kind != Action::Insert) return {};
    const InsertionPoint ip = nav::insertionPoint(tree_, shownEnd());
    if (ip.parent == kNoItem) return {};
    // The new move replaces the next move and everything after it on the
    // line (undo brings them back); alternatives that branch before the
    // next move stay.
    ItemHandle i = ip.insertAfter == kInsertFirst ? tree_.firstChild(ip.parent) : tree_.nextSibling(ip.insertAfter);
    while (i != kNoItem && !nav::isMove(tree_, i)) i = tree_.nextSibling(i);
    std::vector<ItemHandle> doomed;
    // Every sibling from the first move on is deleted, whether it is a move or not.
    for (; i != kNoItem; i = tree_.nextSibling(i)) doomed.push_back(i);
    // The new move takes the old one's place, after those alternatives.
    InsertionPoint at = ip;
    if (!doomed.empty()) {
        const ItemHandle before = tree_.prevSibling(doomed.front());
        at = {ip.parent, before == kNoItem ? kInsertFirst : before};
    }
    for (ItemHandle item : doomed) tree_.deleteItem(item);
    return insertItem(x, y, a, at);
}

PlaceResult BoardEditor::placeBySubMode(int x, int y, bool alternate) {
    // A move the record already has here is followed, never placed twice.
    if (tool_ == Tool::Move && !alternate) {
        // Only the coordinates are compared, not the colour. The returned result has changed and
        // placed left false.
        for (ItemHandle next : nav::continuations(tree_, tree_.selection())) {
            const ElementRecord r = tree_.decode(next);
            if (r.x != x || r.y != y) continue;
            navigate(next);
            PlaceResult followed;
            followed.item = next;
            followed.record = r;
            return followed;
        }
    }
    // Insert and Variation have their own paths. Modify, and any other value, falls through to
    // placeModify.
    switch (subMode_) {
        case SubMode::Insert: return placeAt(x, y, alternate);
        case SubMode::Variation: return placeVariation(x, y, alternate);
        case SubMode::Modify: break;
    }
    return placeModify(x, y, alternate);
}

PlaceResult BoardEditor::placeForPeer(int x, int y, PointType type) {
    // The tool and the colour to play are set from the peer's type. Types other than moves and
    // setup stones are ignored.
    if (isMoveType(type)) {
        tool_ = Tool::Move;
        position_.setColourToPlay(colourOfMove(type));
    } else if (type == PointType::AddBlack) {
        tool_ = Tool::BlackStone;
    } else if (type == PointType::AddWhite) {
        tool_ = Tool::WhiteStone;
    } else {
        return {};
    }
    // alternate is true only for AddWhite, which makes typeForTool pick AddWhite.
    return placeAt(x, y, type == PointType::AddWhite);
}

// --- clicks ----------------------------------------------------------------

void BoardEditor::requestTrainingReply() {
    const ItemHandle sel = tree_.selection();
    // A reply is requested only while training, when the selection has a next sibling, and when
    // the user is not playing both sides.
    if (!flags_.training || sel == kNoItem || tree_.nextSibling(sel) == kNoItem) return;
    if (flags_.trainingSide == kTrainBoth) return;
    replyPending_ = true;
    // Each observer is asked for a 500 ms timer; timerFired then plays the reply with nextMove.
    for (EditorObserver* observer : observers_) observer->timerRequested(500);
}

PlaceResult BoardEditor::trainingClick(int x, int y) {
    // A click on a candidate next move follows that move and requests the reply.
    for (const NextCandidate& c : position_.nextCandidates()) {
        if (c.record.x == x && c.record.y == y) {
            navigate(c.item);
            requestTrainingReply();
            return {};
        }
    }
    if (flags_.training) {
        // On a miss during training, "yes" keeps the position for another guess. "No" shows the
        // right move, then requests the reply.
        if (prompt_ && prompt_->askYesNo("", "Please try one more time, OK?")) return {};
        nextMove();
        requestTrainingReply();
        return {};
    }
    // With only Show Next on, a miss simply steps to the next move.
    nextMove();
    return {};
}

PlaceResult BoardEditor::leftClick(int x, int y) {
    if (!onBoard(x, y)) return {};
    switch (mode_) {
        case ViewMode::Browse:
            if (autoPlay_ || tool_ == Tool::SelectArea) return {};
            // With training or Show Next on, Browse clicks guess the next move and place nothing.
            if (flags_.training || flags_.showNext) return trainingClick(x, y);
            return placeBySubMode(x, y, false);
        case ViewMode::Normal:
        case ViewMode::GeneralEdit:
            if (tool_ == Tool::SelectArea) return {};
            return placeBySubMode(x, y, false);
        case ViewMode::Network: {
            if (!usersTurn_) return {};
            // A stone of network play follows the game's last move, also
            // when the user is looking at an earlier position.
            const ItemHandle end = nav::lastPosition(tree_, tree_.selection());
            if (end != kNoItem && end != tree_.selection()) navigate(end);
            return placeAt(x, y, false);
        }
        case ViewMode::Counting:
            // In counting mode, a click on a stone removes its dead group and the score is counted
            // again with komi.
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
    // Only the last item of a line, with no next sibling and no children, is deleted. The root and
    // the first game are never deleted.
    if (sel == kNoItem || sel == tree_.root() || sel == tree_.firstGame()) return;
    if (tree_.nextSibling(sel) != kNoItem || tree_.hasChildren(sel)) return;
    deleteWithPlan(nav::planDelete(tree_, sel));
}

RightClickResult BoardEditor::rightClick(int x, int y) {
    const bool editing = isEditMode(mode_);
    // The checks run in this order: diagram modes first, then the select tool's image menu, then a
    // training restart in Browse mode.
    if (isDiagramMode(mode_)) return RightClickResult::DiagramInput;
    if (editing && tool_ == Tool::SelectArea) return RightClickResult::ImageMenu;
    if (mode_ == ViewMode::Browse && flags_.training) {
        firstMove();
        return RightClickResult::None;
    }
    if (editing && onBoard(x, y) && !autoPlay_) {
        if (tool_ == Tool::Move) {
            if (!flags_.rightClickDelete) return RightClickResult::BoardEditMenu;
            rightClickDeleteLast();
            return RightClickResult::None;
        }
        // In edit modes a right click switches WhiteStone to BlackStone. The alternate flag still
        // places a white setup stone.
        if (tool_ == Tool::WhiteStone) tool_ = Tool::BlackStone;
        placeBySubMode(x, y, true);
        return RightClickResult::None;
    }
    if (mode_ == ViewMode::Network && tool_ != Tool::Move && onBoard(x, y)) {
        // In network play the switch goes the other way: BlackStone becomes WhiteStone.
        if (tool_ == Tool::BlackStone) tool_ = Tool::WhiteStone;
        placeAt(x, y, true);
    }
    return RightClickResult::None;
}

void BoardEditor::doubleClick(int x, int y) {
    if (autoPlay_ || !onBoard(x, y)) return;
    // Adds the symbol of the mark shown at the point to the comment of the selection's comment
    // entry. Marks without a symbol, labels included, add nothing.
    const std::string symbol = markSymbol(position_.markAt(x, y));
    if (symbol.empty()) return;
    const uint32_t id = commentIdOf(tree_.selection());
    tree_.setComment(id, tree_.commentOf(id) + symbol);
    EditorChanges changes{kChangedComment};
    markModified(changes, VANTO_TEXT_NOOP("Board", "Comment"));
    notify(changes);
}

void BoardEditor::wheel(int steps) {
    // Only the sign of steps counts: one step back for positive values, one step forward for
    // negative ones. The wheel works only in Browse and Normal modes.
    if (steps == 0 || (mode_ != ViewMode::Browse && mode_ != ViewMode::Normal)) return;
    if (steps > 0) previousMove();
    else nextMove();
}

void BoardEditor::timerFired() {
    if (!replyPending_) return;
    // The flag is cleared before the move, so each request plays at most one reply.
    replyPending_ = false;
    nextMove();
}

}  // namespace vanto
