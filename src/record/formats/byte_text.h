#pragma once
// Bounds-checked access to the bytes of a record file: every read of a
// foreign format goes through these, so a short or lying file can never make
// a reader look past the end of its buffer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_util.h"

namespace vanto::formats {

using vanto::splitLines;

// The byte at offset as 0..255, or -1 past the end.
inline int byteAt(std::string_view bytes, size_t offset) {
    return offset < bytes.size() ? static_cast<uint8_t>(bytes[offset]) : -1;
}

// The text from offset up to the first zero byte, at most maxLength bytes,
// cut at the end of the buffer.
std::string zeroEndedText(std::string_view bytes, size_t offset, size_t maxLength = SIZE_MAX);

// Up to length bytes from offset, cut at the end of the buffer.
std::string_view bytesAt(std::string_view bytes, size_t offset, size_t length);

// line.substr(from) without its last `dropTail` characters; "" when too short.
std::string_view middle(std::string_view line, size_t from, size_t dropTail = 0);

bool startsWith(std::string_view text, std::string_view prefix);

// Decimal integer at the start of text (after blanks); fallback when none.
int leadingInt(std::string_view text, int fallback = 0);

}  // namespace vanto::formats
