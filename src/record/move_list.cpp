/*
 * Stores the entries of a flat record at 1-based indexes. Helpers add the standard handicap stones
 * and turn a list into a one-game variation tree.
 */
#include "record/move_list.h"

#include <cassert>

namespace vanto {

// The number is count() + 1, taken before the push, so it equals the entry's own index. Any add
// sets readOk_, setup stones included.
void MoveList::add(int x, int y, PointType type) {
    entries_.push_back(ElementRecord{x, y, count() + 1, 0, typeValue(type)});
    readOk_ = true;
}

const ElementRecord& MoveList::at(int index) const {
    assert(index >= 1 && index <= count());
    return entries_[static_cast<size_t>(index - 1)];
}

ElementRecord& MoveList::at(int index) {
    assert(index >= 1 && index <= count());
    return entries_[static_cast<size_t>(index - 1)];
}

// readOk_ goes with the entries, so a reader that gives up reports no read.
void MoveList::dropEntries() {
    entries_.clear();
    readOk_ = false;
}

void MoveList::clear() {
    dropEntries();
    info.reset();
}

// Rows 0 and 1 of the table are empty because h below 2 returns early.
void addHandicapStones(MoveList& list, int h, HandicapLayout layout) {
    if (h < 2) return;
    if (h > 9) h = 9;
    const Point third = layout == HandicapLayout::HsText ? Point{16, 16} : Point{4, 4};
    // Each row lists the points of one handicap, in the order they are stored.
    static const std::array<std::array<Point, 9>, 10> kLayouts = {{
        {}, {},
        {{{16, 4}, {4, 16}}},
        {{{16, 4}, {4, 16}, {0, 0}}},
        {{{4, 4}, {16, 4}, {4, 16}, {16, 16}}},
        {{{4, 4}, {16, 4}, {4, 16}, {16, 16}, {10, 10}}},
        {{{4, 4}, {16, 4}, {4, 16}, {16, 16}, {4, 10}, {16, 10}}},
        {{{4, 4}, {16, 4}, {4, 16}, {16, 16}, {10, 4}, {10, 16}, {10, 10}}},
        {{{4, 4}, {16, 4}, {4, 16}, {16, 16}, {10, 4}, {10, 16}, {4, 10}, {16, 10}}},
        {{{4, 4}, {16, 4}, {4, 16}, {16, 16}, {10, 4}, {10, 16}, {4, 10}, {16, 10}, {10, 10}}},
    }};
    for (int i = 0; i < h; ++i) {
        Point p = kLayouts[h][i];
        // Row 3 stores a placeholder third point that is always replaced by the layout's corner.
        // Example: h = 5 gives the four corners, then the centre (10, 10).
        if (h == 3 && i == 2) p = third;
        list.add(p.x, p.y, PointType::AddBlack);
    }
}

void buildTreeFromMoveList(const MoveList& list, CVariationTree& tree) {
    tree.gameInfo() = list.info;
    tree.clear();
    tree.addRoot();
    ItemHandle game = tree.addGame("Game Record");
    for (int i = 1; i <= list.count(); ++i) {
        const ElementRecord& e = list.at(i);
        const std::optional<PointType> type = e.pointType();
        // A pass counts only for a move entry at (50, 50). Any other entry is kept only with both
        // coordinates in 1..19, so (20, 3) is dropped. Entries whose type does not decode are
        // skipped.
        const bool pass = e.x == kPass && e.y == kPass && e.isMove();
        if (type && (pass || (e.x > 0 && e.x < 20 && e.y > 0 && e.y < 20)))
            tree.addPoint(e.x, e.y, *type, game);
    }
}

}  // namespace vanto
