#pragma once
// The texts of one row of the game list in a single allocation: the six
// index texts and the file path of a row that shows a file. A million rows
// then cost one small block each instead of seven strings (most of them on
// the heap), which is most of the list's memory and of the time to free it.

#include <cstdint>
#include <memory>
#include <string_view>

namespace vanto::library {

class SlotTexts {
public:
    enum Field : int { Event, Date, Black, White, Place, Result, FilePath, kFieldCount };

    SlotTexts() = default;
    SlotTexts(const SlotTexts& other);
    SlotTexts& operator=(const SlotTexts& other);
    SlotTexts(SlotTexts&&) noexcept = default;
    SlotTexts& operator=(SlotTexts&&) noexcept = default;
    ~SlotTexts() = default;

    std::string_view get(Field field) const;
    // Sets one text; the others stay.
    void set(Field field, std::string_view text);
    // Sets all of them at once (one allocation).
    void setAll(const std::string_view (&texts)[kFieldCount]);

private:
    // The block: kFieldCount ends (uint32, from the start of the bytes),
    // then the bytes of the texts one after another.
    uint32_t end(int field) const;
    std::unique_ptr<char[]> block_;
};

}  // namespace vanto::library
