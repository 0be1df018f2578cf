/*
 * Converts between the variation tree and the byte block that resumes a game. collectBlockRecords
 * walks the tree and keeps point items on a 19 x 19 board. writeRecordBlock writes them after a
 * zero-filled leading slot. readRecordBlock turns a received block back into records and checks
 * each one. Integers go out least significant byte first, whatever the host byte order.
 */
#include "network/record_block.h"

#include <cstdint>

#include "network/net_wire.h"

namespace vanto::net {

namespace {

void putInt(std::string& out, int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    // Low byte first: 0x01020304 is written as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((u >> shift) & 0xFF));
}

int32_t getInt(std::string_view bytes, size_t at) {
    uint32_t u = 0;
    // Reads from at+3 down to at, so the byte at `at` ends up lowest, undoing putInt. The caller
    // must keep at+3 inside bytes.
    for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return static_cast<int32_t>(u);
}

bool isPointType(int type) { return pointTypeOf(type).has_value(); }

}  // namespace

BlockSource collectBlockRecords(const CVariationTree& tree) {
    BlockSource source;
    ItemHandle item = tree.root();
    while (item != kNoItem) {
        source.last = item;
        if (tree.isPointItem(item)) {
            const ElementRecord r = tree.decode(item);
            // A point outside 1..19 on either axis is skipped, but it still moves `last` forward.
            if (r.x >= 1 && r.x <= 19 && r.y >= 1 && r.y <= 19) source.records.push_back(r);
        }
        item = tree.hasChildren(item) ? tree.firstChild(item) : tree.nextSibling(item);
    }
    return source;
}

std::optional<std::string> writeRecordBlock(const std::vector<ElementRecord>& records) {
    // The +1 counts the leading slot. 1000 records make 1001 slots and pass; 1001 records are
    // refused.
    if (records.size() + 1 > kMaxBlockRecords) return std::nullopt;
    // The leading slot is 20 zero bytes, so a full block of 1000 records is 20020 bytes.
    std::string out(kRecordSize, '\0');
    for (const ElementRecord& r : records) {
        putInt(out, r.x);
        putInt(out, r.y);
        // The number field is always written as 0.
        putInt(out, 0);
        putInt(out, r.id);
        putInt(out, r.type);
    }
    return out;
}

std::optional<std::vector<ElementRecord>> readRecordBlock(std::string_view bytes, size_t totalBytes,
                                                          int boardSize) {
    // totalBytes is checked against the limit separately from the view's own size. A view shorter
    // than the leading slot is refused.
    if (totalBytes > kMaxBlockBytes || bytes.size() < kRecordSize) return std::nullopt;
    std::vector<ElementRecord> moves;
    // Trailing bytes that do not fill a whole 20-byte record are ignored. For example, 45 bytes
    // give one move: the record at 20 ends at 40, and the next would end at 60.
    for (size_t at = kRecordSize; at + kRecordSize <= bytes.size(); at += kRecordSize) {
        ElementRecord r;
        r.x = getInt(bytes, at);
        r.y = getInt(bytes, at + 4);
        r.number = getInt(bytes, at + 8);
        r.id = getInt(bytes, at + 12);
        r.type = getInt(bytes, at + 16);
        // A single bad record refuses the whole block.
        if (r.x < 1 || r.y < 1 || r.x > boardSize || r.y > boardSize || !isPointType(r.type))
            return std::nullopt;
        moves.push_back(r);
    }
    return moves;
}

}  // namespace vanto::net
