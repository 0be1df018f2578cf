// The network game's texts for the user (the session lines of the chat
// pane, questions, whose move it is) come out in the user's language; the
// names and addresses stay as they are, and so do the messages on the wire.

#include <gtest/gtest.h>

#include "network/net_game.h"
#include "network/net_pair.h"
#include "support/marked_ui_text.h"

namespace vanto::net::test {
namespace {

using vanto::test::marked;

struct NetTextsTest : NetPair {
    vanto::test::MarkedUiText translated;
};

TEST_F(NetTextsTest, SessionLinesQuestionsAndTurnAreTranslated) {
    a.game.startSetup("Ann", "127.0.0.1");
    EXPECT_EQ(a.game.chatLog(),
              "⟦Our Side Name:Ann⟧\r\n⟦Local Computer IP Address:127.0.0.1⟧\r\n\r\n"
              "⟦Waiting oppoent to connect......⟧\r\n");
    b.game.startJoin("Bob", "127.0.0.1");
    a.game.accepted();
    b.game.connected();
    pump();
    ASSERT_TRUE(b.game.helloDone());
    EXPECT_NE(b.game.chatLog().find("⟦Opponent Name:Ann⟧\r\n⟦Opponent IP Address:"), std::string::npos)
        << b.game.chatLog();
    EXPECT_EQ(b.tree.gameInfo().blackPlayer, "Ann");
    EXPECT_EQ(a.game.turnText(), marked("Our Move"));
    EXPECT_EQ(b.game.turnText(), marked("Opponent Move"));

    click(a, 4, 4);
    pump();
    click(b, 16, 16);
    pump();
    a.game.pass();
    pump();
    EXPECT_EQ(b.prompts.messages.back(), marked("Tenuki"));
    click(b, 16, 4);
    pump();
    b.prompts.yesNo = {false};
    a.game.requestUndo();
    pump();
    EXPECT_EQ(b.prompts.questions.back(), marked("Opponent request to undo 1 move, are you agree?"));
    EXPECT_EQ(a.game.chatLog(), marked("Opponent no allow you to undo"));
}

}  // namespace
}  // namespace vanto::net::test
