#pragma once
// What placements changed on a BoardPosition, newest last, so that they can
// be taken back one at a time in the reverse order (BoardPosition::takeBack).
// Place fills it when it is given one: the point it set and what stood there
// before, the stones it captured with their numbers, the marks a move
// cleared, and the ko state and capture count the placement replaced.
//
// An entry takes 24 bytes, a captured stone 8 and a cleared mark 3, so a
// path of a million moves keeps its whole history in about 30 MB.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vanto {

class PlacementJournal {
public:
    // One placement.
    struct Entry {
        int32_t number = 0;        // the point's number before
        int32_t itemId = 0;        // the point's item id before
        int16_t lastCaptured = 0;  // the ko state before
        int16_t koCount = 0;
        uint16_t captured = 0;      // stones it took: the last ones of the captured list
        uint16_t clearedMarks = 0;  // marks it cleared: the last ones of the mark list
        uint8_t x = 0;              // the point it set; 0 when it set none
        uint8_t y = 0;
        uint8_t colour = 0;  // the point's colour and mark before
        uint8_t mark = 0;
        uint8_t koX = 0;
        uint8_t koY = 0;
        uint8_t flags = 0;

        static constexpr uint8_t kSetStone = 1;    // colour, number and item id (a stone or an erase)
        static constexpr uint8_t kSetMark = 2;     // mark and item id
        static constexpr uint8_t kMarksClear = 4;  // no point had a mark before
        bool setStone() const { return (flags & kSetStone) != 0; }
        bool setMark() const { return (flags & kSetMark) != 0; }
        // Whether it gave the point its item id.
        bool setItemId() const { return (flags & (kSetStone | kSetMark)) != 0; }
    };
    // A captured stone and the number it showed.
    struct Stone {
        uint8_t x = 0;
        uint8_t y = 0;
        int32_t number = 0;
    };
    struct Mark {
        uint8_t x = 0;
        uint8_t y = 0;
        uint8_t mark = 0;
    };

    // How far the journal reached at some time, to cut it back to.
    struct Extent {
        size_t entries = 0;
        size_t captured = 0;
        size_t marks = 0;
    };
    Extent extent() const { return {entries_.size(), captured_.size(), marks_.size()}; }
    // Forgets the placements after `e` without taking them back.
    void truncate(const Extent& e) {
        entries_.resize(e.entries);
        captured_.resize(e.captured);
        marks_.resize(e.marks);
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& back() const { return entries_.back(); }
    // The stones the newest placement captured.
    std::span<const Stone> capturedByLast() const {
        return std::span<const Stone>(captured_).last(entries_.back().captured);
    }
    void reserve(size_t n) { entries_.reserve(n); }
    size_t capacity() const { return entries_.capacity(); }
    void clear() {
        entries_.clear();
        captured_.clear();
        marks_.clear();
    }

private:
    friend class BoardPosition;
    std::vector<Entry> entries_;
    std::vector<Stone> captured_;
    std::vector<Mark> marks_;
};

}  // namespace vanto
