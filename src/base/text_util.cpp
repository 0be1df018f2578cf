/*
 * Trims, maps case, compares without case and splits lines over ASCII only; trimmed and splitLines
 * return views into the caller's text, which must outlive them, while the case helpers return
 * copies.
 */
#include "base/text_util.h"

#include <algorithm>
#include <cctype>

namespace vanto {

namespace {

// The cast to unsigned char keeps bytes above 127 inside the range toupper and tolower accept.
char upperAscii(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
char lowerAscii(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    // A text that is empty or all blanks gives an empty view.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

std::string toUpperAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), upperAscii);
    return out;
}

std::string toLowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    // "a\nb\n" gives "a" and "b", since the loop stops when start reaches the size, while "a\n\nb"
    // keeps its empty middle line.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = text.size();
        std::string_view line = text.substr(start, end - start);
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (last) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace vanto
