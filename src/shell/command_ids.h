#pragma once
// The shell names the program's command numbers as shell::cmd.

#include "tools/command_ids.h"

namespace vanto::shell {
namespace cmd = ::vanto::cmd;
}  // namespace vanto::shell
