#pragma once
// Text values as the tree keeps them. A soft line break of SGF (a backslash
// right before a line break) is kept as the byte kSoftBreak before the line
// break, so that writing puts it back as it was; shown, it is no break.

#include <string>
#include <string_view>

namespace vanto {

inline constexpr char kSoftBreak = '\x1F';

// The text as a reader sees it: soft line breaks (with their line breaks)
// removed.
std::string withoutSoftBreaks(std::string_view text);

}  // namespace vanto
