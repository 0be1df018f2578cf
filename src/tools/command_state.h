#pragma once
// Whether a command can run now and whether it shows a check mark. The
// board editor answers with it for its commands, and the frame's command
// chain (menus, toolbars, pane buttons) passes the same type along. Whoever
// does not own a command answers with no state (std::nullopt).

namespace vanto {

struct CommandState {
    bool enabled = false;
    bool checked = false;
    friend bool operator==(const CommandState&, const CommandState&) = default;
};

}  // namespace vanto
