/*
 * Drives two linked NetPair sides through hello, moves, pass, chat, undo, resign, ending, a new
 * game, colour swaps and adjourning and resuming. The tests check that both game records stay
 * equal and that messages sent off turn or without a request change nothing. A test calls
 * connect() first, acts through click(), the game's methods or raw send(), and calls pump() before
 * looking at the other side. Scripted prompt answers must be queued before the action that asks
 * the question.
 */
#include <gtest/gtest.h>

#include "network/net_game.h"
#include "network/net_pair.h"

namespace vanto::net::test {
namespace {

using V = std::vector<std::string>;

// After hello the set-up side is black, moves first and may choose colours. Each side puts both
// player names into its game info.
TEST_F(NetPair, HelloMakesTheSetUpSideBlackWithTheFirstMove) {
    connect();
    EXPECT_EQ(a.game.peerName(), "Bob");
    EXPECT_EQ(b.game.peerName(), "Ann");
    EXPECT_EQ(a.game.myColour(), 1);
    EXPECT_TRUE(a.game.myTurn());
    EXPECT_TRUE(a.game.mayChooseColours());
    EXPECT_EQ(b.game.myColour(), 0);
    EXPECT_FALSE(b.game.myTurn());
    EXPECT_EQ(a.tree.gameInfo().blackPlayer, "Ann");
    EXPECT_EQ(b.tree.gameInfo().whitePlayer, "Bob");
    EXPECT_NE(b.game.chatLog().find("Opponent Name:Ann"), std::string::npos);
    EXPECT_EQ(a.editor.viewMode(), ViewMode::Network);
    EXPECT_EQ(a.game.state(), NetGameState::Idle);
}

TEST_F(NetPair, MovesPassChatAndUndoKeepBothRecordsEqual) {
    // The whole exchange runs once for each piece size; ended() on both sides clears the previous
    // round's session before connect.
    for (size_t p : {size_t{1}, size_t{7}, size_t{64}}) {
        SCOPED_TRACE(p);
        piece = p;
        a.game.ended();
        b.game.ended();
        connect();
        // Clicks off turn place no stone, so only one move per side reaches the records.
        click(b, 4, 4);  // not white's turn: nothing placed
        click(a, 4, 4);
        pump();
        EXPECT_EQ(a.game.state(), NetGameState::Playing);
        EXPECT_EQ(b.game.state(), NetGameState::Playing);
        click(a, 5, 5);  // no longer black's turn
        click(b, 16, 16);
        pump();
        EXPECT_EQ(a.moves(), (V{"B 4 4", "W 16 16"}));
        EXPECT_EQ(b.moves(), a.moves());
        // Pass: the turn goes over, nothing is added, the colour flips.
        a.game.pass();
        pump();
        EXPECT_EQ(b.prompts.messages.back(), "Tenuki");
        EXPECT_TRUE(b.game.myTurn());
        EXPECT_EQ(b.game.colourToPlay(), 0);
        click(b, 16, 4);
        pump();
        EXPECT_EQ(a.moves(), (V{"B 4 4", "W 16 16", "W 16 4"}));
        // Chat both ways.
        a.game.sendChat("nice one");
        pump();
        EXPECT_NE(b.game.chatLog().find("Ann:nice one"), std::string::npos);
        // Undo right after moving takes one move back on both sides.
        b.prompts.yesNo = {};
        a.prompts.yesNo = {true};
        b.game.requestUndo();
        pump();
        EXPECT_EQ(a.prompts.questions.back(), "Opponent request to undo 1 move, are you agree?");
        EXPECT_EQ(a.moves(), (V{"B 4 4", "W 16 16"}));
        EXPECT_EQ(b.moves(), a.moves());
        EXPECT_TRUE(b.game.myTurn());
        EXPECT_FALSE(a.game.myTurn());
        // Asked when the other side has answered: two moves go.
        click(b, 3, 3);
        pump();
        b.prompts.yesNo = {true};
        // Black is to play, so taking back black's last move means undoing W 3 3 and then W 16 16.
        a.game.requestUndo();  // it is black's turn: two moves back
        pump();
        EXPECT_EQ(a.moves(), (V{"B 4 4"}));
        EXPECT_EQ(b.moves(), a.moves());
        EXPECT_TRUE(a.game.myTurn());
        // Refused.
        click(a, 5, 5);
        pump();
        // A refusal leaves the record alone and writes the refusal to the asking side's chat log.
        b.prompts.yesNo = {false};
        a.game.requestUndo();
        pump();
        EXPECT_EQ(a.game.chatLog(), "Opponent no allow you to undo");
        EXPECT_EQ(a.moves().size(), 2u);
        // A late "go__yes" without a request does nothing.
        b.send(buildCommand(Word::UndoYes, 1));
        pump();
        EXPECT_EQ(a.moves().size(), 2u);
        EXPECT_TRUE(a.sawIgnored());
    }
}

TEST_F(NetPair, StonesFollowTheLastMoveWhileAnEarlierPositionIsShown) {
    connect();
    click(a, 4, 4);
    pump();
    click(b, 16, 16);
    pump();
    click(a, 3, 16);
    pump();
    // Looking back at an earlier position on either side does not change where new stones go: they
    // are still added after the last move.
    b.editor.firstMove();  // b looks back; a's next stone still goes last
    a.editor.firstMove();
    click(b, 17, 3);
    pump();
    EXPECT_EQ(a.moves(), (V{"B 4 4", "W 16 16", "B 3 16", "W 17 3"}));
    EXPECT_EQ(b.moves(), a.moves());
    b.editor.firstMove();
    click(a, 10, 10);
    pump();
    EXPECT_EQ(b.moves(), (V{"B 4 4", "W 16 16", "B 3 16", "W 17 3", "B 10 10"}));
    EXPECT_EQ(b.moves(), a.moves());
}

TEST_F(NetPair, ResignWritesTheResultOnBothSides) {
    connect();
    click(a, 4, 4);
    pump();
    // After black resigns, both sides record a win for white and each saves once. The resigning
    // side stays Playing and the other goes Idle.
    a.game.resign();
    pump();
    EXPECT_EQ(a.tree.gameInfo().result, "W+R");
    EXPECT_EQ(b.tree.gameInfo().result, "W+R");
    EXPECT_EQ(b.game.chatLog(), "Oppoent resign");
    EXPECT_EQ(a.game.state(), NetGameState::Playing) << "the resigning side keeps its state";
    EXPECT_EQ(b.game.state(), NetGameState::Idle);
    EXPECT_EQ(a.saves, 1);
    EXPECT_EQ(b.saves, 1);
}

TEST_F(NetPair, WhiteResigningGivesBlackTheWin) {
    connect();
    click(a, 4, 4);
    pump();
    b.game.resign();
    pump();
    EXPECT_EQ(b.tree.gameInfo().result, "B+R");
    EXPECT_EQ(a.tree.gameInfo().result, "B+R");
}

TEST_F(NetPair, EndThenNewGameStartsOverWithColoursKept) {
    connect();
    click(a, 4, 4);
    pump();
    // The queued No answers a question that endGame asks on a's side. Both sides go Idle, and b's
    // command state 113 is turned off.
    a.prompts.yesNo = {false};
    a.game.endGame();
    pump();
    EXPECT_EQ(a.game.state(), NetGameState::Idle);
    EXPECT_EQ(b.game.state(), NetGameState::Idle);
    EXPECT_EQ(b.game.chatLog(), "Opponent propose to end the game  ");
    EXPECT_FALSE(b.game.commandState(113)->enabled);
    // The side that opens the new game becomes black and moves first; the record starts empty.
    b.game.newGame();
    pump();
    EXPECT_TRUE(b.game.myTurn()) << "the side that starts the new game is black";
    EXPECT_EQ(b.game.myColour(), 1);
    EXPECT_EQ(a.game.myColour(), 0);
    EXPECT_TRUE(a.moves().empty());
    EXPECT_EQ(a.game.chatLog(), "Oppoent request to open a new game  ");
}

TEST_F(NetPair, SelectStoneAndPlayFirstSwapColoursOnBothSides) {
    connect();
    // selectStone swaps colours on both sides and in the game info, and choosePlayFirst then lets
    // white move first.
    a.game.selectStone();
    pump();
    EXPECT_EQ(a.game.myColour(), 0);
    EXPECT_EQ(b.game.myColour(), 1);
    EXPECT_TRUE(b.game.myTurn());
    EXPECT_EQ(a.tree.gameInfo().blackPlayer, "Bob");
    EXPECT_EQ(b.tree.gameInfo().blackPlayer, "Bob");
    a.game.choosePlayFirst();  // white plays first now: that is Ann
    pump();
    EXPECT_TRUE(a.game.myTurn());
    EXPECT_FALSE(b.game.myTurn());
    click(a, 10, 10);
    pump();
    EXPECT_EQ(b.moves(), (V{"W 10 10"}));
    // The joining side may not choose: its commands are off and the
    // set-up side ignores a swap from it.
    EXPECT_FALSE(b.game.commandState(32860)->enabled);
    // A colour swap sent by the joining side is ignored by the set-up side.
    b.send(buildCommand(Word::SwapColour, 1));
    pump();
    EXPECT_EQ(a.game.myColour(), 0);
}

TEST_F(NetPair, AdjournAndResumeWithTheRecordBlock) {
    connect();
    click(a, 4, 4);
    pump();
    click(b, 16, 16);
    pump();
    click(a, 3, 16);
    pump();
    b.game.adjourn();
    pump();
    EXPECT_EQ(a.game.chatLog(), "Opponent request to adjourn");
    EXPECT_EQ(a.game.state(), NetGameState::Idle);
    // Refused first.
    b.prompts.yesNo = {false};
    a.game.requestResume();
    pump();
    EXPECT_EQ(a.game.chatLog(), "Opponent reject to resume the game  ");
    EXPECT_EQ(a.game.state(), NetGameState::Idle);
    // Cancelled at the file question.
    b.prompts.yesNo = {true};
    a.game.requestResume();
    pump();
    EXPECT_EQ(b.game.chatLog(), "Opponent cancel to resume the game  ");
    EXPECT_EQ(b.game.state(), NetGameState::Idle);
    // Agreed, and a file chosen: the saved game arrives on the other side.
    a.loadable = "(;GM[1]SZ[19];B[dd];W[];B[pp];W[cp];B[dp])";
    a.prompts.openFiles = {"adjourned.sgf"};
    b.prompts.yesNo = {true};
    a.game.requestResume();
    pump();
    EXPECT_EQ(b.moves(), (V{"B 4 4", "B 16 16", "W 3 16", "B 4 16"})) << "the pass is not sent";
    // After resuming, both sides stay Negotiating until the first new move, which moves them to
    // Playing.
    EXPECT_EQ(a.game.state(), NetGameState::Negotiating);
    EXPECT_EQ(b.game.state(), NetGameState::Negotiating);
    EXPECT_EQ(b.game.myColour(), 0);
    EXPECT_TRUE(b.game.myTurn()) << "white is to play after B[dp]";
    EXPECT_FALSE(a.game.myTurn());
    click(b, 17, 3);
    pump();
    EXPECT_EQ(a.game.state(), NetGameState::Playing);
    EXPECT_EQ(a.moves().back(), "W 17 3");
    // A block when no resume waits for one is ignored.
    a.send(buildMarker(Marker::RecordTransfer, ""));
    a.send(std::string(40, '\0'));
    pump();
    EXPECT_EQ(b.moves().size(), 5u);
}

TEST_F(NetPair, PeerMovesOffTurnOccupiedOrOffTheBoardAreIgnored) {
    connect();
    // A white move before black has moved, a move on a taken point, points off the board and a
    // type-7 element are all ignored.
    b.send(buildCommand(Word::NetPlay, 0, 4, 4));  // white before black moved
    pump();
    EXPECT_TRUE(a.moves().empty());
    click(a, 4, 4);
    pump();
    for (auto [x, y] : {std::pair{4, 4}, std::pair{20, 3}, std::pair{3, 200}}) {
        b.send(buildCommand(Word::NetPlay, 0, x, y));
    }
    b.send(buildCommand(Word::NetPlay, 7, 5, 5));  // a mark is no stone
    pump();
    EXPECT_EQ(a.moves(), (V{"B 4 4"}));
    EXPECT_TRUE(a.game.myTurn() == false);
    // Replies without a request, hello again and a new game while playing.
    for (Word w :
         {Word::UndoYes, Word::UndoNo, Word::ResumeYes, Word::ResumeNo, Word::ResumeCancel, Word::NewGame}) {
        b.send(buildCommand(w, 1));
    }
    b.send(buildMarker(Marker::HelloReply, "Mallory"));
    pump();
    EXPECT_EQ(a.moves(), (V{"B 4 4"}));
    EXPECT_EQ(a.game.peerName(), "Bob");
    EXPECT_EQ(a.game.state(), NetGameState::Playing);
}

TEST_F(NetPair, NamesAndChatAreBounded) {
    a.game.startSetup("Ann", "127.0.0.1");
    // A 5000-byte name is cut to kMaxNameBytes, and 200 chat messages of 1000 bytes each stay
    // within kMaxChatLogBytes.
    b.game.startJoin(std::string(5000, 'n'), "127.0.0.1");
    a.game.accepted();
    b.game.connected();
    pump();
    EXPECT_LE(a.game.peerName().size(), kMaxNameBytes);
    for (int i = 0; i < 200; ++i) b.send(std::string(1000, 'c'));
    pump();
    EXPECT_LE(a.game.chatLog().size(), kMaxChatLogBytes);
}

TEST_F(NetPair, EndedSessionLeavesTheGameInTheTree) {
    connect();
    click(a, 4, 4);
    pump();
    // Ending the session puts the view back to Normal and keeps the moves already played.
    b.game.ended();
    EXPECT_EQ(b.editor.viewMode(), ViewMode::Normal);
    EXPECT_EQ(b.moves(), (V{"B 4 4"}));
    EXPECT_FALSE(b.game.commandState(112)->enabled);
}

TEST(NetGameWaiting, IndicatorAddsOneMarkASecondAndRestartsEveryMinute) {
    Side s;
    s.game.startSetup("Ann", "10.0.0.1");
    const std::string start = s.game.chatLog();
    // Ten ticks add one mark: 30 ticks give ">>>", 599 ticks give 59 marks, and the 600th tick
    // clears the row back to the starting text.
    for (int i = 0; i < 30; ++i) s.game.tick();
    EXPECT_EQ(s.game.chatLog(), start + ">>>");
    for (int i = 30; i < 599; ++i) s.game.tick();
    EXPECT_EQ(s.game.chatLog().size(), start.size() + 59);
    s.game.tick();  // tick 600: the 60th mark, then the row starts again
    EXPECT_EQ(s.game.chatLog(), start);
}

}  // namespace
}  // namespace vanto::net::test
