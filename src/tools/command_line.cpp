/*
 * Turns the program's arguments into a start request: the RegServer and UnregServer switches, and
 * at most one record path. Switches start with "-" or "/" and match case-insensitively, so
 * "/regserver" and "-REGSERVER" count alike.
 */
#include "tools/command_line.h"

#include <algorithm>
#include <cctype>

namespace vanto {

namespace {

bool isSwitch(const std::string& argument) {
    // A lone "-" or "/" is not a switch.
    return argument.size() > 1 && (argument[0] == '-' || argument[0] == '/');
}

bool switchIs(const std::string& argument, std::string_view word) {
    if (!isSwitch(argument) || argument.size() - 1 != word.size()) return false;
    return std::equal(word.begin(), word.end(), argument.begin() + 1, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

StartRequest parseCommandLine(const std::vector<std::string>& arguments) {
    StartRequest request;
    bool reg = false;
    bool unreg = false;
    for (const auto& argument : arguments) {
        // Either switch may appear anywhere; later arguments do not cancel it.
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
    // When both switches are given, unregistering wins.
    if (unreg) request.action = StartRequest::Action::Unregister;
    else if (reg) request.action = StartRequest::Action::Register;
    return request;
}

}  // namespace vanto
