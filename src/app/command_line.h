#pragma once
// The program's command line: a record file to open, or one of the words
// "RegServer" / "UnregServer" after "-" or "/" (any case), which install or
// remove the desktop integration and end the program without a window.

#include <string>
#include <vector>

namespace vanto {

struct StartRequest {
    enum class Action { OpenWindow, Register, Unregister };
    Action action = Action::OpenWindow;
    std::string recordPath;   // empty: start with a new record
};

// `arguments` excludes the program name. "UnregServer" wins over
// "RegServer" when both are given; the first argument that is not a switch
// is the record path.
StartRequest parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace vanto
