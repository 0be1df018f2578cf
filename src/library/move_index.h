#pragma once
// The compact move index of a game record: the stones of its first game's
// main line in order, each as point and colour, setup stones counted as
// moves of their colour (added black as black, added white as white). A
// pass keeps its place as a move on (50, 50). At most kIndexedMoves are
// kept: enough for the longest search a position search allows.
//
// Stored as two bytes a move: the column with the colour in the high bit
// (set for black), then the row.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace vanto {
class CVariationTree;
}

namespace vanto::library {

inline constexpr int kIndexedMoves = 500;

struct IndexedMove {
    uint8_t x = 0;
    uint8_t y = 0;
    bool black = false;
    friend bool operator==(const IndexedMove&, const IndexedMove&) = default;
};

// The 16-bit key of a move as stored: low byte column | colour, high byte row.
inline uint16_t moveKey(IndexedMove m) {
    return static_cast<uint16_t>((m.x & 0x7F) | (m.black ? 0x80 : 0) | (m.y << 8));
}

std::string encodeMoves(std::span<const IndexedMove> moves);
std::vector<IndexedMove> decodeMoves(std::string_view bytes);

// The first `limit` stones of the tree's first game along its main line.
std::vector<IndexedMove> indexedMovesOf(const CVariationTree& tree, int limit = kIndexedMoves);
// The same for a record's bytes as stored in the library (any readable
// format); fails for bytes the record reader cannot read.
Result<std::vector<IndexedMove>> indexedMovesOfRecord(std::string bytes, int limit = kIndexedMoves);

}  // namespace vanto::library
