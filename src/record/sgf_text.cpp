#include "record/sgf_text.h"

namespace vanto {

std::string withoutSoftBreaks(std::string_view text) {
    if (text.find(kSoftBreak) == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const bool soft =
            text[i] == kSoftBreak && i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r');
        if (!soft) {
            out += text[i];
            continue;
        }
        // The line break after it: LF, CR, CR LF or LF CR.
        const char first = text[++i];
        if (i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r') && text[i + 1] != first) ++i;
    }
    return out;
}

}  // namespace vanto
