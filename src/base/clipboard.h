#pragma once
// The clipboard's plain text as the core reads and writes it. The desktop
// program uses the system clipboard; tests keep the text in memory.

#include <optional>
#include <string>

namespace vanto {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The clipboard's text (UTF-8); nothing when it cannot be read or holds no text.
    virtual std::optional<std::string> text() = 0;
    virtual void setText(const std::string& text) = 0;
};

}  // namespace vanto
