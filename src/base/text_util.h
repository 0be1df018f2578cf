#pragma once
// Small helpers over byte strings that several layers share. They work on
// ASCII only: record bytes in other character sets pass through unchanged.

#include <string>
#include <string_view>
#include <vector>

namespace vanto {

// The text without leading and trailing blanks (space, tab, CR, LF).
std::string_view trimmed(std::string_view text);
// ASCII letters in upper case; every other byte as it is.
std::string toUpperAscii(std::string_view text);
std::string toLowerAscii(std::string_view text);
// Equal when ASCII letters are compared without regard to case.
bool equalsNoCase(std::string_view a, std::string_view b);
// The lines of a text: LF ends a line, CRs at a line's end are dropped. A
// last line without LF counts when not empty.
std::vector<std::string_view> splitLines(std::string_view text);

}  // namespace vanto
