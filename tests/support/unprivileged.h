#pragma once
// Root may write into read-only folders and over read-only files, so tests
// of those cases run the operation in a child process that has given up
// root's rights (as user nobody). Without root the operation runs here.

#include <functional>
#include <string>

#include "base/result.h"

namespace vanto::test {

struct UnprivilegedOutcome {
    bool ran = false;  // false: the rights could not be given up
    bool ok = false;
    std::string reason;
};

UnprivilegedOutcome runWithoutRootRights(const std::function<Status()>& operation);

}  // namespace vanto::test
