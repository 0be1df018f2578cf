/*
 * Keeps a Go position in a bordered grid, puts record items on it and judges whether a stone may
 * be played. placeType is the core: a mark only sets the point's mark, while a stone sets its
 * colour and then removes each adjacent opponent group that groupHasLiberty finds without a
 * liberty, crediting captures and leaving the ko state. isIllegalType saves the grid and counters
 * in slot 2, tries the placement, judges the result and restores slot 2, so the test leaves no
 * trace. Slot 1 is a separate grid copy read back through previousPointAt, and Snapshot copies
 * only the inner points. The visited and regionOwner scratch fields are cleared lazily, guarded by
 * scratchClear_.
 */
#include "board/board_position.h"

#include <algorithm>
#include <cassert>

namespace vanto {

namespace {

// The placements take the stored number of a type, so that a record's
// number is tested here once, where the disc marks 12 and 13 are also known.
bool isMarkType(int type) {
    // Accepts the contiguous range from MarkX to Label plus the two disc values. Any other number
    // falls through to placeType's stone range check.
    return (type >= typeValue(PointType::MarkX) && type <= typeValue(PointType::Label)) || type == 12 ||
           type == 13;
}
bool isMoveValue(int type) {
    return type == typeValue(PointType::WhiteMove) || type == typeValue(PointType::BlackMove);
}
bool isStoneType(int type) {
    return isMoveValue(type) || type == typeValue(PointType::AddBlack) ||
           type == typeValue(PointType::AddWhite);
}

// The colour a stone-changing item leaves on its point (AE leaves it empty);
// type is one of 0..4.
int colourOfType(int type) {
    // Moves go to the default branch, where colourOfMove maps BlackMove to black and anything else
    // to white.
    switch (static_cast<PointType>(type)) {
        case PointType::AddBlack: return kColourBlack;
        case PointType::AddWhite: return kColourWhite;
        case PointType::Erase: return kColourEmpty;
        default: return colourOfMove(static_cast<PointType>(type));
    }
}

// Neighbour offsets in the order right, left, up, down. Each flood and capture loop walks d over
// 0..3 to pair them.
constexpr int kStepX[4] = {1, -1, 0, 0};
constexpr int kStepY[4] = {0, 0, -1, 1};

}  // namespace

BoardPosition::BoardPosition() { reset(); }

int BoardPosition::colourAt(int x, int y) const {
    // Border points at 0 and size+1 read as black, the colour reset paints there. Anything further
    // out reads as empty.
    if (x < 0 || y < 0 || x > size_ + 1 || y > size_ + 1) return kColourEmpty;
    return grid_[x][y].colour;
}

int BoardPosition::markAt(int x, int y) const {
    return onBoard(x, y) ? grid_[x][y].mark : kNoMark;
}

int BoardPosition::numberAt(int x, int y) const {
    if (x < 0 || y < 0 || x > size_ || y > size_) return -1;
    return grid_[x][y].number;
}

int BoardPosition::itemIdAt(int x, int y) const { return inGrid(x, y) ? grid_[x][y].itemId : 0; }

int BoardPosition::regionOwnerAt(int x, int y) const {
    return inGrid(x, y) ? grid_[x][y].regionOwner : kColourEmpty;
}

PreviousPoint BoardPosition::previousPointAt(int x, int y) const {
    if (!inGrid(x, y)) return {};
    const BoardPoint& p = slot1_[x][y];
    return {p.colour, p.number, p.itemId};
}

int BoardPosition::previousMarkAt(int x, int y) const {
    return onBoard(x, y) ? slot1_[x][y].mark : kNoMark;
}

// Only colour is set on border points. Inner points lose colour, mark and number, but keep itemId,
// visited and regionOwner.
void BoardPosition::reset() {
    for (int i = 0; i <= size_ + 1; ++i) {
        grid_[0][i].colour = kColourBlack;
        grid_[size_ + 1][i].colour = kColourBlack;
        grid_[i][0].colour = kColourBlack;
        grid_[i][size_ + 1].colour = kColourBlack;
    }
    for (int x = 1; x <= size_; ++x) {
        for (int y = 1; y <= size_; ++y) {
            BoardPoint& p = grid_[x][y];
            p.colour = kColourEmpty;
            p.mark = kNoMark;
            p.number = 0;
        }
    }
    marksClear_ = true;
    blackCaptures_ = 0;
    whiteCaptures_ = 0;
}

void BoardPosition::setSize(int lines) {
    // For example, 40 becomes 29 and 1 becomes 2. reset then redraws the border at the new size,
    // and a former border point that lies inside a larger board is set back to empty.
    size_ = std::clamp(lines, kMinBoardLines, kMaxBoardLines);
    scratchClear_ = false;  // points that come back into the board may hold old flags
    reset();
}

// Copies only rows and columns 0..size+1 of the other board. lastCaptured_, the ko point and both
// save slots keep their own values.
void BoardPosition::copyFrom(const BoardPosition& other) {
    size_ = other.size_;
    blackCaptures_ = other.blackCaptures_;
    whiteCaptures_ = other.whiteCaptures_;
    for (int x = 0; x <= size_ + 1; ++x) {
        for (int y = 0; y <= size_ + 1; ++y) grid_[x][y] = other.grid_[x][y];
    }
    marksClear_ = other.marksClear_;
    scratchClear_ = other.scratchClear_;
}

BoardPosition::Snapshot BoardPosition::snapshot() const {
    Snapshot s;
    // Points are stored column by column, x outer and y inner, so a 19-line board gives 361
    // entries. restore reads them back in the same order.
    s.points_.reserve(static_cast<size_t>(size_) * static_cast<size_t>(size_));
    for (int x = 1; x <= size_; ++x) {
        for (int y = 1; y <= size_; ++y) s.points_.push_back(grid_[x][y]);
    }
    s.blackCaptures_ = blackCaptures_;
    s.whiteCaptures_ = whiteCaptures_;
    s.ko_ = koState();
    s.marksClear_ = marksClear_;
    s.scratchClear_ = scratchClear_;
    return s;
}

void BoardPosition::restore(const Snapshot& s) {
    // The snapshot must come from a board of the current size. The assert checks this only in
    // debug builds.
    assert(s.points_.size() == static_cast<size_t>(size_) * static_cast<size_t>(size_));
    auto point = s.points_.begin();
    for (int x = 1; x <= size_; ++x) {
        for (int y = 1; y <= size_; ++y) grid_[x][y] = *point++;
    }
    blackCaptures_ = s.blackCaptures_;
    whiteCaptures_ = s.whiteCaptures_;
    setKoState(s.ko_);
    marksClear_ = s.marksClear_;
    scratchClear_ = s.scratchClear_;
}

void BoardPosition::clearScratch() {
    // While the flag is set, no board point holds scratch, so repeated floods skip the
    // size-by-size loop.
    if (scratchClear_) return;
    for (int x = 1; x <= size_; ++x) {
        for (int y = 1; y <= size_; ++y) {
            grid_[x][y].visited = false;
            grid_[x][y].regionOwner = kColourEmpty;
        }
    }
    scratchClear_ = true;
}

// The liberty search visits only the stones of its group: unmarking them
// leaves the scratch fields clear again.
void BoardPosition::unvisitGroup() {
    for (int i = 0; i < groupCount_; ++i) grid_[groupList_[i].x][groupList_[i].y].visited = false;
}

bool BoardPosition::hasEmptyNeighbour(int x, int y) const {
    for (int d = 0; d < 4; ++d) {
        const int nx = x + kStepX[d], ny = y + kStepY[d];
        if (onBoard(nx, ny) && grid_[nx][ny].colour == kColourEmpty) return true;
    }
    return false;
}

BoardPosition::LibertyResult BoardPosition::groupHasLiberty(int x, int y) {
    groupCount_ = 0;
    // An off-board start counts as having a liberty with an empty group list.
    if (!onBoard(x, y)) return {true, 0};
    clearScratch();
    // Fast path: a stone touching an empty point returns count 0 without building a list.
    if (hasEmptyNeighbour(x, y)) return {true, 0};
    const int colour = grid_[x][y].colour;
    int top = 0;
    bool liberty = false;
    grid_[x][y].visited = true;
    groupList_[groupCount_++] = {x, y};
    floodStack_[top++] = {x, y};
    // The search stops at the first liberty. The list then holds only part of the group, so it is
    // complete only when hasLiberty is false, the one case in which placeType removes it.
    while (top > 0 && !liberty) {
        const GridPoint p = floodStack_[--top];
        for (int d = 0; d < 4; ++d) {
            const int nx = p.x + kStepX[d], ny = p.y + kStepY[d];
            if (!onBoard(nx, ny)) continue;
            BoardPoint& n = grid_[nx][ny];
            if (n.colour == kColourEmpty) {
                liberty = true;
                break;
            }
            if (n.colour != colour || n.visited) continue;
            n.visited = true;
            assert(groupCount_ < static_cast<int>(groupList_.size()) && top < kMaxBoardPoints);
            groupList_[groupCount_++] = {nx, ny};
            floodStack_[top++] = {nx, ny};
        }
    }
    // Resetting visited on the listed stones keeps scratchClear_ true.
    unvisitGroup();
    return {liberty, groupCount_};
}

void BoardPosition::removeGroupList(int count) {
    // The count is capped at the stones actually listed. Removed points become empty with number 0
    // but keep their itemId.
    count = std::min(count, groupCount_);
    for (int i = 0; i < count; ++i) {
        BoardPoint& p = grid_[groupList_[i].x][groupList_[i].y];
        p.colour = kColourEmpty;
        p.number = 0;
    }
    if (count > 0) {
        koX_ = groupList_[0].x;
        koY_ = groupList_[0].y;
    }
}

bool BoardPosition::placeType(int x, int y, int number, int itemId, int type, bool noCapture,
                              PlacementJournal* journal) {
    // The journal entry is opened before the on-board check, so an off-board call still gets an
    // entry.
    PlacementJournal::Entry* entry = journal ? &openEntry(*journal, x, y) : nullptr;
    // The ko state is cleared first, so a mark, an ignored type or an off-board call all leave no
    // ko.
    lastCaptured_ = 0;
    koX_ = 0;
    koY_ = 0;
    koCount_ = 0;
    if (!onBoard(x, y)) return false;
    // A move clears every mark once before it lands; the flag skips this when no mark is set.
    if (isMoveValue(type) && !marksClear_) clearMarks(journal);
    BoardPoint& point = grid_[x][y];
    if (isMarkType(type)) {
        if (entry) entry->flags |= PlacementJournal::Entry::kSetMark;
        marksClear_ = false;
        point.mark = type;
        point.itemId = itemId;
        return false;
    }
    if (type < typeValue(PointType::WhiteMove) || type > typeValue(PointType::AddWhite)) {
        return false;  // no such item: leave the point alone
    }
    if (entry) entry->flags |= PlacementJournal::Entry::kSetStone;
    const int colour = colourOfType(type);
    point.colour = colour;
    point.number = number;
    point.itemId = itemId;
    // Setup with noCapture, or an erase, changes only the point and captures nothing.
    if (noCapture || colour == kColourEmpty) return false;

    const int opponent = colour == kColourWhite ? kColourBlack : kColourWhite;
    bool captured = false;
    for (int d = 0; d < 4; ++d) {
        const int nx = x + kStepX[d], ny = y + kStepY[d];
        // When two neighbours belong to one group, the first removal empties it, so the second
        // neighbour fails the colour test and the stones are not counted twice.
        if (!onBoard(nx, ny) || grid_[nx][ny].colour != opponent) continue;
        const LibertyResult group = groupHasLiberty(nx, ny);
        if (group.hasLiberty) continue;
        if (entry) {
            noteCaptured(*journal, group.count);
            entry->captured = static_cast<uint16_t>(entry->captured + group.count);
        }
        lastCaptured_ += group.count;
        removeGroupList(group.count);
        koX_ = nx;
        koY_ = ny;
        captured = true;
    }
    (colour == kColourBlack ? blackCaptures_ : whiteCaptures_) += lastCaptured_;
    koCount_ = lastCaptured_;
    return captured;
}

bool BoardPosition::isIllegalType(int x, int y, int number, int itemId, int type, bool skipTest) {
    if (skipTest || !onBoard(x, y) || !isStoneType(type)) return false;
    // Read before the trial placement: the previous placement took exactly one stone, and it stood
    // on this point.
    const bool koCandidate = koCount_ == 1 && x == koX_ && y == koY_;
    // Slot 2 holds the grid, counters and flags, so the trial placement, its captures and any
    // cleared marks are all undone by restoreSlot2.
    saveSlot2();
    const bool captured = placeType(x, y, number, itemId, type, false);
    // Retaking the ko captures exactly one stone again. A placement that
    // captures nothing is illegal only when it has no liberty: the side that
    // just took the ko may fill the point itself.
    const bool illegal = captured ? koCandidate && koCount_ == 1 : !groupHasLiberty(x, y).hasLiberty;
    restoreSlot2();
    return illegal;
}

void BoardPosition::saveSlot1() {
    // Only the grid and flags are saved; captures and ko state are not.
    slot1_ = grid_;
    slot1MarksClear_ = marksClear_;
    slot1ScratchClear_ = scratchClear_;
}

void BoardPosition::restoreSlot1() {
    grid_ = slot1_;
    marksClear_ = slot1MarksClear_;
    scratchClear_ = slot1ScratchClear_;
}

BoardPosition::Counters BoardPosition::counters() const {
    return {blackCaptures_, whiteCaptures_, lastCaptured_, koX_, koY_, koCount_};
}

void BoardPosition::setCounters(const Counters& c) {
    blackCaptures_ = c.blackCaptures;
    whiteCaptures_ = c.whiteCaptures;
    lastCaptured_ = c.lastCaptured;
    koX_ = c.koX;
    koY_ = c.koY;
    koCount_ = c.koCount;
}

void BoardPosition::saveSlot2() {
    slot2_ = grid_;
    // Slot 2 holds one level only: a second saveSlot2 before restoreSlot2 overwrites the first.
    slot2Counters_ = counters();
    slot2MarksClear_ = marksClear_;
    slot2ScratchClear_ = scratchClear_;
}

void BoardPosition::restoreSlot2() {
    grid_ = slot2_;
    setCounters(slot2Counters_);
    marksClear_ = slot2MarksClear_;
    scratchClear_ = slot2ScratchClear_;
}

}  // namespace vanto
