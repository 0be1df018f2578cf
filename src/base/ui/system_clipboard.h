#pragma once
// The system clipboard's plain text for the core.

#include "base/clipboard.h"

namespace vanto::base_ui {

class SystemClipboard : public Clipboard {
public:
    std::optional<std::string> text() override;
    void setText(const std::string& text) override;
};

}  // namespace vanto::base_ui
