#pragma once
// The flat move list through which most foreign record formats pass: the
// entries a reader found (numbered from 1, as many as the file holds), the
// game information, and a flag telling whether any move was stored. A list
// becomes a tree with one game item "Game Record".
//
// The list grows one entry at a time as a reader stores them: readers never
// size it from a count field of the file, so what it takes stays in
// proportion to what the file really holds.

#include <vector>

#include "record/game_info.h"
#include "record/variation_tree.h"

namespace vanto {

class MoveList {
public:
    // Stores one entry; its index goes into `number`.
    void add(int x, int y, PointType type);
    // Entry 1..count().
    const ElementRecord& at(int index) const;
    ElementRecord& at(int index);

    int count() const { return static_cast<int>(entries_.size()); }
    bool readOk() const { return readOk_; }
    // Forgets the entries (a reader that gives up); the information stays.
    void dropEntries();
    void clear();

    GameInfo info;

private:
    std::vector<ElementRecord> entries_;  // entry i is entries_[i - 1]
    bool readOk_ = false;
};

// Where the three-stone handicap puts its third stone: the usual layout adds
// (4, 4); the \HS text format adds (16, 16).
enum class HandicapLayout { Standard, HsText };

// Black setup entries (PointType::AddBlack) for a handicap of h stones on 19 lines;
// nothing below 2, the nine-stone layout above 9.
void addHandicapStones(MoveList& list, int h, HandicapLayout layout = HandicapLayout::Standard);

// Clears the tree and builds the root, one game item "Game Record" and a
// point item for every entry with 0 < x < 20 and 0 < y < 20, in order. The
// list's game information becomes the tree's first, so that point texts use
// its board size.
void buildTreeFromMoveList(const MoveList& list, CVariationTree& tree);

}  // namespace vanto
