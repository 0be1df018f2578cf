#pragma once
// The texts of every point of a board size, made once per process and shared
// by all trees (and threads): readers make millions of points on a few
// hundred distinct places.

#include <cstdint>

#include "record/point_text.h"

namespace vanto {

struct PointTextTable {
    static constexpr int kSide = 53;   // lines 1..52 and the pass at 50
    static constexpr uint8_t kTooLong = 0xFF;
    struct Entry {
        uint8_t length = kTooLong;     // kTooLong: the text needs more than 4 bytes
        char bytes[4] = {};
    };
    Entry texts[kSide * kSide];

    explicit PointTextTable(int size);

    // The table of a board size 1..52, or nullptr.
    static const PointTextTable* of(int size);

    // The text of (x, y), or nullptr when it is off the table or too long.
    const Entry* find(int x, int y) const {
        if (x < 0 || y < 0 || x >= kSide || y >= kSide) return nullptr;
        const Entry& e = texts[y * kSide + x];
        return e.length == kTooLong ? nullptr : &e;
    }
};

}  // namespace vanto
