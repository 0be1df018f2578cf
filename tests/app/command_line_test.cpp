/*
 * Checks parseCommandLine against a table of argument lists, comparing the action it picks and the
 * record path it keeps.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace vanto {
namespace {

using Action = StartRequest::Action;

TEST(CommandLine, RecognisesRegistrationWordsAndRecordPaths) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string path;
    };
    // Switch words match in any letter case with either a '-' or a '/' mark. With both words
    // given, Unregister is chosen. A word without a mark is taken as the path, and an unknown
    // switch such as -platform is skipped.
    const std::vector<Case> cases = {
        {{}, Action::OpenWindow, ""},
        {{"/home/me/game.sgf"}, Action::OpenWindow, "/home/me/game.sgf"},
        {{"game one.sgf"}, Action::OpenWindow, "game one.sgf"},
        {{"-RegServer"}, Action::Register, ""},
        {{"/regserver"}, Action::Register, ""},
        {{"-rEgSeRvEr"}, Action::Register, ""},
        {{"/UNREGSERVER"}, Action::Unregister, ""},
        {{"-unregserver", "-RegServer"}, Action::Unregister, ""},
        {{"RegServer"}, Action::OpenWindow, "RegServer"},      // no switch mark: a file name
        {{"-RegServerX"}, Action::OpenWindow, ""},             // other switches are ignored
        {{"-platform", "a.sgf"}, Action::OpenWindow, "a.sgf"},
    };
    for (const auto& c : cases) {
        const auto request = parseCommandLine(c.args);
        // The first argument is streamed into the failure message so the failing case can be told
        // apart.
        EXPECT_EQ(request.action, c.action) << (c.args.empty() ? "" : c.args[0]);
        EXPECT_EQ(request.recordPath, c.path) << (c.args.empty() ? "" : c.args[0]);
    }
}

}  // namespace
}  // namespace vanto
