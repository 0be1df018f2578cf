/*
 * Keeps a row's seven texts in one heap block whose head holds seven cumulative end offsets, each
 * read through end(). setAll builds that block, and set rebuilds it through setAll with one text
 * replaced. get slices a text out between two ends, and a null block stands for all seven texts
 * being empty.
 */
#include "library/slot_texts.h"

#include <cstring>

namespace vanto::library {

namespace {
// The head is seven uint32 ends, 28 bytes, and the text bytes start right after it.
constexpr size_t kHeader = sizeof(uint32_t) * SlotTexts::kFieldCount;
}

// memcpy avoids an unaligned uint32 read from the char block.
uint32_t SlotTexts::end(int field) const {
    uint32_t value = 0;
    std::memcpy(&value, block_.get() + sizeof(uint32_t) * static_cast<size_t>(field), sizeof value);
    return value;
}

SlotTexts::SlotTexts(const SlotTexts& other) {
    if (!other.block_) return;
    // The last end is the total text length, so the head plus it covers the whole block.
    const size_t bytes = kHeader + other.end(kFieldCount - 1);
    block_ = std::make_unique_for_overwrite<char[]>(bytes);
    std::memcpy(block_.get(), other.block_.get(), bytes);
}

SlotTexts& SlotTexts::operator=(const SlotTexts& other) {
    // Copies into a temporary and then move-assigns it, which frees the old block only after the
    // copy succeeded.
    if (this != &other) *this = SlotTexts(other);
    return *this;
}

std::string_view SlotTexts::get(Field field) const {
    if (!block_) return {};
    // Ends are cumulative: for texts "ab", "", "c" and the rest empty, the ends are 2,2,3,3,3,3,3,
    // and Black spans end(1)=2 to end(2)=3, giving "c".
    const uint32_t from = field == 0 ? 0 : end(field - 1);
    return {block_.get() + kHeader + from, end(field) - from};
}

void SlotTexts::setAll(const std::string_view (&texts)[kFieldCount]) {
    size_t total = 0;
    for (std::string_view t : texts) total += t.size();
    // All texts empty keeps no block at all, and get then returns empty views.
    if (total == 0) {
        block_.reset();
        return;
    }
    auto block = std::make_unique_for_overwrite<char[]>(kHeader + total);
    uint32_t at = 0;
    for (int f = 0; f < kFieldCount; ++f) {
        const std::string_view t = texts[f];
        if (!t.empty()) std::memcpy(block.get() + kHeader + at, t.data(), t.size());
        at += static_cast<uint32_t>(t.size());
        std::memcpy(block.get() + sizeof(uint32_t) * static_cast<size_t>(f), &at, sizeof at);
    }
    block_ = std::move(block);
}

void SlotTexts::set(Field field, std::string_view text) {
    std::string_view texts[kFieldCount];
    for (int f = 0; f < kFieldCount; ++f) texts[f] = f == field ? text : get(static_cast<Field>(f));
    // The new block is made before the old one goes (text may point into it).
    SlotTexts next;
    next.setAll(texts);
    *this = std::move(next);
}

}  // namespace vanto::library
