#pragma once
// The remembered texts of a search box: the searched text goes to the top,
// its first earlier copy goes, and at most 20 non-empty entries stay.

#include <string>
#include <vector>

namespace vanto::library {

inline constexpr size_t kSearchHistoryLimit = 20;

std::vector<std::string> withSearchTextOnTop(const std::vector<std::string>& history,
                                             const std::string& text);

}  // namespace vanto::library
