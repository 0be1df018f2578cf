/*
 * Small readers over a byte buffer; each one cuts its result at the end of the buffer, or returns
 * empty, instead of reading past it.
 */
#include "record/formats/byte_text.h"

namespace vanto::formats {

std::string zeroEndedText(std::string_view bytes, size_t offset, size_t maxLength) {
    std::string_view rest = bytesAt(bytes, offset, maxLength);
    // With no zero byte, find gives npos and substr keeps the whole cut range: "ab\0cd" gives
    // "ab", and "abcd" gives "abcd".
    size_t zero = rest.find('\0');
    return std::string(rest.substr(0, zero));
}

std::string_view bytesAt(std::string_view bytes, size_t offset, size_t length) {
    // This guard is needed because substr throws when offset lies past the end.
    if (offset >= bytes.size()) return {};
    return bytes.substr(offset, length);
}

std::string_view middle(std::string_view line, size_t from, size_t dropTail) {
    // For example, "Event: X" with from = 7 gives "X"; a line shorter than from plus dropTail
    // gives "" instead of throwing.
    if (line.size() < from + dropTail) return {};
    return line.substr(from, line.size() - from - dropTail);
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

int leadingInt(std::string_view text, int fallback) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return fallback;
    long value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Digits stop counting once the value reaches 100000000, so "1234567890" gives 123456789
        // and the cast to int cannot overflow.
        if (value < 100000000) value = value * 10 + (text[i] - '0');
        ++i;
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace vanto::formats
