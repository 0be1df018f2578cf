#pragma once
// Walking properties kept as raw SGF text ("XX[a][b]PL[W]"): each
// identifier with its first value, as written between the brackets.

#include <algorithm>
#include <string_view>

namespace vanto {

struct RawProperty {
    std::string_view id;
    std::string_view firstValue;
    std::string_view whole;  // identifier and every bracketed value
};

// Calls visit(RawProperty) for each property in order; stops early when
// visit returns true.
template <class Visit>
void forEachRawProperty(std::string_view raw, Visit&& visit) {
    size_t at = 0;
    while (at < raw.size()) {
        size_t end = at;
        while (end < raw.size() && raw[end] >= 'A' && raw[end] <= 'Z') ++end;
        const std::string_view id = raw.substr(at, end - at);
        std::string_view value;
        bool first = true;
        while (end < raw.size() && raw[end] == '[') {
            size_t close = end + 1;
            while (close < raw.size() && raw[close] != ']') close += raw[close] == '\\' ? 2 : 1;
            close = std::min(close, raw.size());
            if (first) value = raw.substr(end + 1, close - end - 1);
            first = false;
            end = close + 1;
        }
        if (end == at) {
            ++at;  // not a property: step over
            continue;
        }
        const std::string_view whole = raw.substr(at, std::min(end, raw.size()) - at);
        at = end;
        if (visit(RawProperty{id, value, whole})) return;
    }
}

}  // namespace vanto
