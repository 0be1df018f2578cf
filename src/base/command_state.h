#pragma once
// Whether a command can run now and whether it shows a check mark, and the
// chain of owners that answer for commands. The frame asks a chain of
// providers (the shell's own, the board's, the editor's, ...); the first
// provider that knows a command answers for it and carries it out. A
// command that no provider knows is disabled.

#include <optional>
#include <string>
#include <utility>

namespace vanto {

struct CommandState {
    CommandState() = default;
    CommandState(bool isEnabled, bool isChecked = false,
                 std::string menuText = {})  // NOLINT(google-explicit-constructor)
        : enabled(isEnabled), checked(isChecked), text(std::move(menuText)) {}

    bool enabled = false;
    bool checked = false;
    // A menu text that changes with the state ("&Undo Placement\tCtrl+Z");
    // empty: the command's own.
    std::string text;
    friend bool operator==(const CommandState&, const CommandState&) = default;
};

class CommandStateProvider {
public:
    virtual ~CommandStateProvider() = default;
    // The state of a command, or nullopt when this provider does not own it.
    virtual std::optional<CommandState> commandState(int id) const = 0;
    // Carries the command out; false when this provider does not own it.
    virtual bool executeCommand(int id) = 0;
};

}  // namespace vanto
