// The journal of placements on the position and taking them back.

#include "board/placement_journal.h"

#include <cassert>
#include <span>

#include "board/board_position.h"

namespace vanto {

// Appends an entry holding the ko state, capture count and marks-clear flag as they stand before
// the placement. For an on-board point it also records what stood there; otherwise x stays 0.
// Setting kSetStone or kSetMark is left to the caller, and lastCaptured and koCount are narrowed
// to 16 bits.
PlacementJournal::Entry& BoardPosition::openEntry(PlacementJournal& journal, int x, int y) const {
    PlacementJournal::Entry& e = journal.entries_.emplace_back();
    e.lastCaptured = static_cast<int16_t>(lastCaptured_);
    e.koCount = static_cast<int16_t>(koCount_);
    e.koX = static_cast<uint8_t>(koX_);
    e.koY = static_cast<uint8_t>(koY_);
    e.flags = marksClear_ ? PlacementJournal::Entry::kMarksClear : 0;
    if (onBoard(x, y)) {
        const BoardPoint& p = grid_[x][y];
        e.x = static_cast<uint8_t>(x);
        e.y = static_cast<uint8_t>(y);
        e.colour = static_cast<uint8_t>(p.colour);
        e.mark = static_cast<uint8_t>(p.mark);
        e.number = p.number;
        e.itemId = p.itemId;
    }
    return e;
}

// Removes every mark. With a journal, each removed mark is logged and the count is stored on the
// newest entry, so that journal must already hold an entry.
void BoardPosition::clearMarks(PlacementJournal* journal) {
    uint16_t cleared = 0;
    for (int i = 1; i <= size_; ++i) {
        for (int j = 1; j <= size_; ++j) {
            BoardPoint& p = grid_[i][j];
            if (p.mark == kNoMark) continue;
            if (journal) {
                journal->marks_.push_back(
                    {static_cast<uint8_t>(i), static_cast<uint8_t>(j), static_cast<uint8_t>(p.mark)});
                ++cleared;
            }
            p.mark = kNoMark;
        }
    }
    if (journal) journal->entries_.back().clearedMarks = cleared;
    marksClear_ = true;
}

// Logs the first count points of groupList_ with the number the grid shows at each point when
// called.
void BoardPosition::noteCaptured(PlacementJournal& journal, int count) const {
    for (int i = 0; i < count; ++i) {
        const GridPoint& g = groupList_[i];
        journal.captured_.push_back(
            {static_cast<uint8_t>(g.x), static_cast<uint8_t>(g.y), grid_[g.x][g.y].number});
    }
}

// Undoes the newest entry only. Captured stones and marks are stacks that each entry slices from
// the end by its counts, so entries must be taken back newest first.
void BoardPosition::takeBack(PlacementJournal& journal, bool restoreItemId) {
    assert(!journal.empty());
    const PlacementJournal::Entry e = journal.entries_.back();
    journal.entries_.pop_back();
    if (e.captured > 0) {
        // Every later placement is taken back already: the stone that
        // captured still stands on the point.
        const int colour = grid_[e.x][e.y].colour;
        // Captured stones come back in the opponent's colour of the stone at the entry's point,
        // and that side's capture count drops by the same amount.
        const int opponent = colour == kColourWhite ? kColourBlack : kColourWhite;
        (colour == kColourBlack ? blackCaptures_ : whiteCaptures_) -= e.captured;
        for (const PlacementJournal::Stone& s : std::span(journal.captured_).last(e.captured)) {
            BoardPoint& p = grid_[s.x][s.y];
            p.colour = opponent;
            p.number = s.number;
        }
        journal.captured_.resize(journal.captured_.size() - e.captured);
    }
    // The point is restored only when the placement set it. With restoreItemId false, the point
    // keeps its current item id.
    if (e.setItemId()) {
        BoardPoint& p = grid_[e.x][e.y];
        if (e.setStone()) {
            p.colour = e.colour;
            p.number = e.number;
        } else {
            p.mark = e.mark;
        }
        if (restoreItemId) p.itemId = e.itemId;
    }
    // The marks this placement cleared are the last clearedMarks of the mark list.
    if (e.clearedMarks > 0) {
        for (size_t i = journal.marks_.size() - e.clearedMarks; i < journal.marks_.size(); ++i) {
            const PlacementJournal::Mark& m = journal.marks_[i];
            grid_[m.x][m.y].mark = m.mark;
        }
        journal.marks_.resize(journal.marks_.size() - e.clearedMarks);
    }
    // The ko state and marks-clear flag return to their values from before the placement.
    lastCaptured_ = e.lastCaptured;
    koCount_ = e.koCount;
    koX_ = e.koX;
    koY_ = e.koY;
    marksClear_ = (e.flags & PlacementJournal::Entry::kMarksClear) != 0;
}

// Sets the ko fields directly, without a journal entry.
void BoardPosition::setKoState(const KoState& ko) {
    lastCaptured_ = ko.lastCaptured;
    koX_ = ko.koX;
    koY_ = ko.koY;
    koCount_ = ko.koCount;
}

}  // namespace vanto
