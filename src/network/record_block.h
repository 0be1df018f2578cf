#pragma once
// The record block that resumes an adjourned game: 20-byte records, each an
// ElementRecord of five little-endian signed 32-bit integers (x, y, number,
// id, type). The first record is a leading slot whose content is ignored;
// the others are the game's moves in order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/variation_tree.h"

namespace vanto::net {

// The records of the tree in walk order (first child, else next sibling)
// whose point lies on a 19 x 19 board; the items walked end at `last`.
struct BlockSource {
    std::vector<ElementRecord> records;
    ItemHandle last = kNoItem;
};
BlockSource collectBlockRecords(const CVariationTree& tree);

// The block: the leading slot, then the records (number written as 0).
// None when there are more than 1000 records.
std::optional<std::string> writeRecordBlock(const std::vector<ElementRecord>& records);

// The moves of a received block (leading slot skipped). Refused (nullopt)
// when it holds more than 1000 moves, when a record's point is off a
// board of boardSize, or when its type names no point type.
std::optional<std::vector<ElementRecord>> readRecordBlock(std::string_view bytes, size_t totalBytes,
                                                          int boardSize);

}  // namespace vanto::net
