/*
 * Builds the new history: the text first unless empty, then the old entries in order without empty
 * ones and without the first copy of text, stopping at kSearchHistoryLimit.
 */
#include "library/search_history.h"

namespace vanto::library {

std::vector<std::string> withSearchTextOnTop(const std::vector<std::string>& history,
                                             const std::string& text) {
    std::vector<std::string> out;
    if (!text.empty()) out.push_back(text);
    bool removed = false;
    for (const std::string& entry : history) {
        if (entry.empty()) continue;
        // Only the first copy goes: ["a","b","a"] with "a" gives ["a","b","a"].
        if (!removed && entry == text) {
            removed = true;
            continue;
        }
        if (out.size() < kSearchHistoryLimit) out.push_back(entry);
    }
    return out;
}

}  // namespace vanto::library
