#pragma once
// The position search's pattern: stones entered in order, matched against a
// game's indexed moves in all eight orientations of the board.
//
// Ordered (No Match Order off): every entered stone counts, and a game
// matches when its first n moves (n = the number of stones) equal the
// stones one by one in point and colour. Unordered (No Match Order on): with
// No Match Black alone only the white stones are kept, with No Match White
// alone only the black ones, otherwise all; a game matches when each kept
// stone occurs, same point and colour, among its first Search Steps moves.
// No Match Black and No Match White only count in unordered searches.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "library/move_index.h"

namespace vanto::library {

inline constexpr int kMinSearchSteps = 1;
inline constexpr int kMaxSearchSteps = kIndexedMoves;

struct PatternOptions {
    bool noMatchOrder = false;
    bool noMatchBlack = false;
    bool noMatchWhite = false;
    int searchSteps = 100;  // 1..500, used when noMatchOrder is on
};

class PositionPattern {
public:
    // Stones on the 19-line board (1..19); fails for a point off it or a
    // Search Steps value outside 1..500.
    static Result<PositionPattern> make(std::span<const IndexedMove> stones, const PatternOptions& options);

    // True when the indexed moves (as stored, two bytes a move) match in at
    // least one orientation.
    bool matches(std::string_view storedMoves) const;
    bool matches(std::span<const IndexedMove> moves) const;

    // How many leading moves of a game the search looks at.
    int movesExamined() const { return examined_; }
    const std::vector<IndexedMove>& kept() const { return kept_; }
    bool ordered() const { return ordered_; }

private:
    // Unordered: the first `count` stored moves hold every kept stone.
    bool matchesKeys(const char* stored, size_t count) const;

    std::vector<IndexedMove> kept_;
    // The kept stones' keys under each of the eight symmetries; orientations
    // that give the same stones as an earlier one are dropped.
    std::vector<std::vector<uint16_t>> orientations_;
    int examined_ = 0;
    bool ordered_ = true;
};

// The image of a point of the 19-line board under symmetry 0..7 (0 is the
// identity; 1-3 rotate, 4-7 mirror), a mirrored coordinate c becoming 20 - c.
IndexedMove orientMove(IndexedMove m, int symmetry);

// "B:Q16 W:D4 AB:D16 ..." (colour, colon, point text on 19 lines; AB and
// AW name setup stones, which search as moves of their colour).
Result<std::vector<IndexedMove>> parsePatternMoves(std::string_view text);

}  // namespace vanto::library
