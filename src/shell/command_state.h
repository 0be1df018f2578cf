#pragma once
// How the frame learns whether a command is enabled or checked and who
// carries it out. The frame keeps a chain of providers (the shell's own, the
// editor's, the board's, ...); the first provider that knows a command
// answers for it. A command that no provider knows is disabled.

#include <optional>

#include "tools/command_state.h"

namespace vanto::shell {

using vanto::CommandState;

class CommandStateProvider {
public:
    virtual ~CommandStateProvider() = default;
    // The state of a command, or nullopt when this provider does not own it.
    virtual std::optional<CommandState> commandState(int id) const = 0;
    // Carries the command out; false when this provider does not own it.
    virtual bool executeCommand(int id) = 0;
};

// Owns nothing: every command is unknown.
class NullCommandProvider : public CommandStateProvider {
public:
    std::optional<CommandState> commandState(int) const override { return std::nullopt; }
    bool executeCommand(int) override { return false; }
};

}  // namespace vanto::shell
