/*
 * Builds, once per board size and on first request, a table of the texts of all points 0..52 by
 * 0..52. The tables are shared through a static array and live for the rest of the process.
 */
#include "record/point_text_table.h"

#include <cstring>
#include <memory>
#include <mutex>

namespace vanto {

PointTextTable::PointTextTable(int size) {
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            char text[kPointTextMax];
            const size_t length = formatPointText({x, y}, size, text);
            // Texts longer than four bytes keep the kTooLong length.
            if (length > sizeof(Entry::bytes)) continue;
            Entry& e = texts[y * kSide + x];
            std::memcpy(e.bytes, text, length);
            e.length = static_cast<uint8_t>(length);
        }
    }
}

const PointTextTable* PointTextTable::of(int size) {
    // Only sizes 1..52 have a table.
    if (size < 1 || size >= kSide) return nullptr;
    static std::once_flag made[kSide];
    static std::unique_ptr<PointTextTable> tables[kSide];
    const auto at = static_cast<size_t>(size);
    // call_once per size makes concurrent first calls build a table only once, and every caller
    // sees it built.
    std::call_once(made[at], [&] { tables[at] = std::make_unique<PointTextTable>(size); });
    return tables[at].get();
}

}  // namespace vanto
