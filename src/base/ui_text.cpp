/*
 * Holds one process-wide translator function and sends every uiText call through it, falling back
 * to the English text; formatText fills the numbered markers of a pattern.
 */
#include "base/ui_text.h"

#include <atomic>
#include <vector>

namespace vanto {

namespace {
// Atomic, so a translator set on one thread and read on another does not race.
std::atomic<UiTextTranslator> g_translator{nullptr};
}

void setUiTextTranslator(UiTextTranslator translator) { g_translator.store(translator); }

std::string uiText(const char* context, const char* english) {
    if (const UiTextTranslator translator = g_translator.load()) return translator(context, english);
    return english;
}

std::string formatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A '%' at the very end has no next character and is copied as it is.
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next >= '1' && next <= '9') {
                const size_t index = static_cast<size_t>(next - '1');
                // Example: with two arguments "%3" stays as written, and so do "%0" and a lone
                // "%".
                if (index < values.size()) {
                    out += values[index];
                    ++i;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

}  // namespace vanto
