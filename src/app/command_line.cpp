/*
 * Turns the argument list into a start request: "RegServer" and "UnregServer" are matched after a
 * leading '-' or '/' in any case, and the first other non-empty argument not starting with a '-'
 * followed by more characters becomes the record path, so a lone "-" is taken as a path.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cctype>

#include "base/text_util.h"

namespace vanto {

namespace {

bool isSwitch(const std::string& argument) {
    return argument.size() > 1 && (argument[0] == '-' || argument[0] == '/');
}

// The length test makes "-RegServerX" fail while "/regserver" matches.
bool switchIs(const std::string& argument, std::string_view word) {
    if (!isSwitch(argument) || argument.size() - 1 != word.size()) return false;
    return equalsNoCase(std::string_view(argument).substr(1), word);
}

}  // namespace

StartRequest parseCommandLine(const std::vector<std::string>& arguments) {
    StartRequest request;
    bool reg = false;
    bool unreg = false;
    for (const auto& argument : arguments) {
        if (switchIs(argument, "UnregServer")) {
            unreg = true;
        } else if (switchIs(argument, "RegServer")) {
            reg = true;
        } else if (request.recordPath.empty() && !argument.empty() &&
                   !(argument[0] == '-' && argument.size() > 1)) {
            // A leading "/" is an absolute path on this system, not a switch.
            request.recordPath = argument;
        }
    }
    if (unreg) request.action = StartRequest::Action::Unregister;
    else if (reg) request.action = StartRequest::Action::Register;
    return request;
}

}  // namespace vanto
