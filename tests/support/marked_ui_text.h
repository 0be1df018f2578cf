#pragma once
// While it lives, the core's texts come back between ⟦ and ⟧, as if in
// another language: a test sees which texts go through uiText and which
// stay as they were stored. English comes back when it goes.

#include <string>

#include "base/ui_text.h"

namespace vanto::test {

inline std::string markedUiText(const char* /*context*/, const char* english) {
    return std::string("⟦") + english + "⟧";
}

inline std::string marked(const std::string& english) { return "⟦" + english + "⟧"; }

class MarkedUiText {
public:
    MarkedUiText() { setUiTextTranslator(&markedUiText); }
    ~MarkedUiText() { setUiTextTranslator(nullptr); }
    MarkedUiText(const MarkedUiText&) = delete;
    MarkedUiText& operator=(const MarkedUiText&) = delete;
};

}  // namespace vanto::test
