/*
 * Converts between moves and their two-byte stored form, and extracts a game's indexed moves from
 * a variation tree or from a stored record's bytes. For example, a black stone at column 3, row 15
 * encodes as 0x83 then 0x0F. indexedMovesOf walks back from the end of the first game's main line,
 * keeps the point items, and then replays them forward until the limit is reached.
 */
#include "library/move_index.h"

#include <algorithm>

#include "record/game_record.h"
#include "record/tree_navigation.h"
#include "record/variation_tree.h"

namespace vanto::library {

std::string encodeMoves(std::span<const IndexedMove> moves) {
    std::string out;
    out.reserve(moves.size() * 2);
    for (const IndexedMove& m : moves) {
        out += static_cast<char>((m.x & 0x7F) | (m.black ? 0x80 : 0));
        out += static_cast<char>(m.y);
    }
    return out;
}

std::vector<IndexedMove> decodeMoves(std::string_view bytes) {
    std::vector<IndexedMove> out;
    out.reserve(bytes.size() / 2);
    // A trailing odd byte is ignored.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<uint8_t>(bytes[i]);
        out.push_back(
            {static_cast<uint8_t>(first & 0x7F), static_cast<uint8_t>(bytes[i + 1]), (first & 0x80) != 0});
    }
    return out;
}

std::vector<IndexedMove> indexedMovesOf(const CVariationTree& tree, int limit) {
    std::vector<IndexedMove> out;
    const ItemHandle game = tree.firstGame();
    if (game == kNoItem || limit <= 0) return out;
    // The main line is the path from the game to the end of its first line;
    // walking back from that end meets exactly the items the board replays.
    std::vector<ItemHandle> path;
    for (ItemHandle i = nav::lastPosition(tree, game); i != kNoItem && i != game && i != tree.root();
         i = tree.previous(i)) {
        // Walking back collects the items from last to first, so the list is read in reverse
        // below.
        if (tree.isPointItem(i)) path.push_back(i);
    }
    for (auto it = path.rbegin(); it != path.rend() && std::ssize(out) < limit; ++it) {
        const ElementRecord r = tree.decode(*it);
        const std::optional<PointType> type = r.pointType();
        if (!type) continue;
        bool black = false;
        switch (*type) {
            case PointType::BlackMove:
            case PointType::AddBlack: black = true; break;
            case PointType::WhiteMove:
            case PointType::AddWhite: black = false; break;
            // Point types other than moves and added stones are skipped and use none of the limit.
            default: continue;
        }
        // Columns above 127 would collide with the colour bit, and rows must fit one byte, so
        // points outside those ranges are dropped.
        if (r.x < 0 || r.y < 0 || r.x > 127 || r.y > 255) continue;
        out.push_back({static_cast<uint8_t>(r.x), static_cast<uint8_t>(r.y), black});
    }
    return out;
}

Result<std::vector<IndexedMove>> indexedMovesOfRecord(std::string bytes, int limit) {
    CVariationTree tree;
    CGameRecord record(tree);
    Result<ReadInfo> read = record.readBuffer(std::move(bytes), "LibFile");
    if (!read) return fail(read.reason());
    return indexedMovesOf(tree, limit);
}

}  // namespace vanto::library
