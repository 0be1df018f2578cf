// Training guesses, Show Next, counting mode, the command table and the
// mode, sub-mode and tool toggles of the board editor.

#include "editor_fixture.h"

namespace vanto {
namespace {

using test::EditorTest;

// Turns on training for one side and keeps the other editor flags as they are. Each test calls
// train before open, and open then lands on the item after which the problem starts.
struct TrainingTest : EditorTest {
    void train(int side) {
        EditorFlags f = editor.flags();
        f.training = true;
        f.trainingSide = side;
        editor.setFlags(f);
    }
};

TEST_F(TrainingTest, WrongGuessesAskAgainOrStepOnAndTheProgramReplies) {
    train(kTrainBlack);
    open("AB:aa AW:ca@setup B:bb@m1 W:cc@m2 B:dd@m3 W:ee@m4", 9);
    EXPECT_EQ(editor.currentItem(), at("setup"));  // the problem starts after its setup
    // The first wrong guess is answered yes: the position stays for another try and the timer
    // stays at -1.
    prompts.yesNo = {true};
    click("hh");
    EXPECT_EQ(editor.currentItem(), at("setup"));
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0], "Please try one more time, OK?");
    EXPECT_EQ(observer.timer, -1);

    // When the answer is no, the editor steps to the record's move m1 as if it had been guessed
    // and arms a 500 timer. When the timer fires, the program replies with m2.
    prompts.yesNo = {false};
    click("hh");
    EXPECT_EQ(editor.currentItem(), at("m1"));
    EXPECT_EQ(observer.timer, 500);
    EXPECT_TRUE(editor.trainingReplyPending());
    editor.timerFired();
    EXPECT_EQ(editor.currentItem(), at("m2"));

    observer.reset();
    // The right answer advances to m3, and the timer brings the reply m4. Training never edits the
    // record, so the tree is unchanged and modified stays false.
    click("dd");  // the right answer
    EXPECT_EQ(editor.currentItem(), at("m3"));
    EXPECT_EQ(observer.timer, 500);
    editor.timerFired();
    EXPECT_EQ(editor.currentItem(), at("m4"));
    EXPECT_EQ(dump(), "AB:aa AW:ca B:bb W:cc B:dd W:ee");
    EXPECT_FALSE(editor.modified());
}

TEST_F(TrainingTest, AGuessMayFollowAVariation) {
    train(kTrainBlack);
    open("AB:aa AW:ca@setup (@v B:ee@alt W:ef@reply ) B:bb@m1 W:cc", 9);
    // ee is the first move of the alternative, not the main line's bb, and it is still accepted;
    // the reply then comes from that branch, W:ef.
    click("ee");
    EXPECT_EQ(editor.currentItem(), at("alt"));
    editor.timerFired();
    EXPECT_EQ(editor.currentItem(), at("reply"));
}

TEST_F(TrainingTest, PlayingBothSidesGetsNoReply) {
    // When both sides are trained, the user plays every move, so no timer starts and a stray
    // timerFired changes nothing.
    train(kTrainBoth);
    open("AB:aa AW:ca@setup B:bb@m1 W:cc@m2", 9);
    click("bb");
    EXPECT_EQ(editor.currentItem(), at("m1"));
    EXPECT_EQ(observer.timer, -1);
    editor.timerFired();
    EXPECT_EQ(editor.currentItem(), at("m1"));
}

TEST_F(TrainingTest, RightClickGoesBackToTheStart) {
    train(kTrainBlack);
    open("AB:aa AW:ca@setup B:bb@m1 W:cc@m2", 9);
    click("bb");
    editor.timerFired();
    // A right click on any point goes back to the setup item where the problem begins.
    rightClick("aa");
    EXPECT_EQ(editor.currentItem(), at("setup"));
}

TEST_F(EditorTest, ShowNextStepsOnAMissAndDrawsTheNextMove) {
    EditorFlags f = editor.flags();
    f.showNext = true;
    editor.setFlags(f);
    open("B:dd@m1 W:pp@m2 B:dp@m3");
    editor.firstMove();
    // With showNext on, a click that misses the next move still advances to it without a question,
    // and the position then shows the following move, white at pp (16,16).
    click("aa");
    EXPECT_EQ(editor.currentItem(), at("m1"));
    EXPECT_EQ(position.colourAt(16, 16), kColourWhite);  // the next move shows
    click("pp");
    EXPECT_EQ(editor.currentItem(), at("m2"));
    click("aa");
    EXPECT_EQ(editor.currentItem(), at("m3"));
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(dump(), "B:dd W:pp B:dp");
}

TEST_F(EditorTest, CountingRemovesDeadGroupsUntilLeft) {
    fresh();
    // On the empty 19 by 19 board the count is 0.00 for each side, and the same command switches
    // counting off again.
    editor.execute(cmd::kCountTerritory);
    EXPECT_EQ(editor.viewMode(), ViewMode::Counting);
    EXPECT_EQ(editor.countTexts().area, "Point:Black:0.00,White:0.00");
    editor.execute(cmd::kCountTerritory);
    EXPECT_EQ(editor.viewMode(), ViewMode::Normal);

    // The 5 by 5 board has a black wall on column b, a white wall on column d and a black move at
    // ee. LastMove puts every stone on the board before counting starts, and the mode saved for
    // the return is Browse, the mode open leaves.
    open("AB:ba AB:bb AB:bc AB:bd AB:be AW:da AW:db AW:dc AW:dd AW:de B:ee", 5);
    editor.execute(cmd::kLastMove);
    EXPECT_TRUE(editor.execute(cmd::kCountTerritory));
    EXPECT_EQ(editor.viewMode(), ViewMode::Counting);
    EXPECT_EQ(editor.modeBeforeCounting(), ViewMode::Browse);
    EXPECT_TRUE(editor.commandState(cmd::kCountTerritory).value().checked);
    const std::string before = editor.countTexts().full;
    EXPECT_NE(before.find("China Rule (Point, Komi) :"), std::string::npos);
    observer.reset();
    click("aa");  // empty: nothing
    EXPECT_EQ(observer.all, 0u);
    // A click on a stone removes its whole group from the count only. The texts change and the
    // observer hears kChangedCounting.
    click("dd");  // the white wall dies
    EXPECT_EQ(editor.viewMode(), ViewMode::Counting);
    EXPECT_EQ(board(), (std::vector<std::string>{".X...", ".X...", ".X...", ".X...", ".X..X"}));
    EXPECT_NE(editor.countTexts().full, before);
    EXPECT_TRUE(observer.all & kChangedCounting);
    // The command again: back to browsing, the stones come back.
    editor.execute(cmd::kCountTerritory);
    // Leaving counting puts the removed white wall back, as row 4 shows.
    EXPECT_EQ(editor.viewMode(), ViewMode::Browse);
    EXPECT_EQ(board()[3], ".X.O.");
    // Navigation leaves counting as well.
    editor.execute(cmd::kCountTerritory);
    editor.execute(cmd::kPreviousMove);
    // Navigation also ends counting. modified staying false shows that dead-stone removal never
    // touches the record.
    EXPECT_EQ(editor.viewMode(), ViewMode::Browse);
    EXPECT_FALSE(editor.modified());
}

TEST_F(EditorTest, SubModeCommandsToggle) {
    fresh();
    struct Case {
        SubMode from;
        int command;
        SubMode to;
    } cases[] = {
        {SubMode::Modify, cmd::kInsertMode, SubMode::Insert},    {SubMode::Insert, cmd::kInsertMode, SubMode::Modify},
        {SubMode::Variation, cmd::kInsertMode, SubMode::Insert}, {SubMode::Modify, cmd::kModifyMode, SubMode::Insert},
        {SubMode::Insert, cmd::kModifyMode, SubMode::Modify},    {SubMode::Variation, cmd::kModifyMode, SubMode::Modify},
        {SubMode::Modify, cmd::kVariationMode, SubMode::Variation}, {SubMode::Variation, cmd::kVariationMode, SubMode::Modify},
        {SubMode::Insert, cmd::kVariationMode, SubMode::Variation},
    };
    // Each command selects its own sub-mode, and when that sub-mode is already active it switches
    // to another one: Insert and Modify swap with each other, and Variation goes to Modify.
    // Exactly one of the three commands is shown checked, the one for the resulting sub-mode.
    for (const Case& c : cases) {
        editor.setSubMode(c.from);
        editor.execute(c.command);
        EXPECT_EQ(editor.subMode(), c.to) << c.command << " from " << int(c.from);
        EXPECT_EQ(editor.commandState(cmd::kInsertMode).value().checked, c.to == SubMode::Insert);
        EXPECT_EQ(editor.commandState(cmd::kModifyMode).value().checked, c.to == SubMode::Modify);
        EXPECT_EQ(editor.commandState(cmd::kVariationMode).value().checked, c.to == SubMode::Variation);
    }
}

TEST_F(EditorTest, ToolCommandsToggleAndModeChangesReset) {
    fresh();
    struct Case {
        int command;
        Tool tool;
    } cases[] = {
        {cmd::kAddStone, Tool::BlackStone}, {cmd::kAddTriangle, Tool::Triangle},
        {cmd::kAddCircle, Tool::Circle},       {cmd::kAddSquare, Tool::Square},
        {cmd::kAddX, Tool::X},                 {cmd::kAddLetter, Tool::Letter},
        {cmd::kBlankMarkers, Tool::Blank},         {cmd::kSelectBoardArea, Tool::SelectArea},
    };
    // The first execution selects the tool and checks its command; a second execution of the same
    // command returns to the Move tool.
    for (const Case& c : cases) {
        editor.execute(c.command);
        EXPECT_EQ(editor.tool(), c.tool);
        EXPECT_TRUE(editor.commandState(c.command).value().checked);
        editor.execute(c.command);
        EXPECT_EQ(editor.tool(), Tool::Move);
    }
    editor.execute(cmd::kAddX);
    // Choosing another tool while one is active switches straight to it, without passing through
    // Move.
    editor.execute(cmd::kAddCircle);
    EXPECT_EQ(editor.tool(), Tool::Circle);
    // Switching to Browse resets the tool to Move and the sub-mode to Variation.
    editor.setViewMode(ViewMode::Browse);
    EXPECT_EQ(editor.tool(), Tool::Move);
    EXPECT_EQ(editor.subMode(), SubMode::Variation);
    // Lower-case labels start at 'a'.
    EditorFlags f = editor.flags();
    f.upperCaseLabels = false;
    editor.setFlags(f);
    // With upperCaseLabels off, the letter tool starts its labels at 'a'.
    editor.execute(cmd::kAddLetter);
    EXPECT_EQ(editor.nextLetter(), 'a');
}

TEST_F(EditorTest, EnablingRulesFollowModeAndSelection) {
    open("B:dd@m1 W:pp@m2 (@v ) B:dp@m3");
    struct Case {
        const char* what;
        ViewMode mode;
        const char* selection;  // "root", "game" or a name
        int command;
        bool enabled;
    } cases[] = {
        {"back from the root", ViewMode::Browse, "root", cmd::kPreviousMove, false},
        {"back from a game", ViewMode::Browse, "game", cmd::kFirstMove, false},
        {"back from a move", ViewMode::Browse, "m2", cmd::kPreviousMove, true},
        {"forward from the root", ViewMode::Browse, "root", cmd::kNextMove, true},
        {"forward at the end", ViewMode::Browse, "m3", cmd::kNextMove, false},
        {"last at the end", ViewMode::Browse, "m3", cmd::kLastMove, false},
        {"navigation in diagram input", ViewMode::DiagramInput, "m2", cmd::kPreviousMove, false},
        {"navigation while counting", ViewMode::Counting, "m2", cmd::kPreviousMove, true},
        {"delete the root", ViewMode::Browse, "root", cmd::kDeleteNode, false},
        {"delete the first game", ViewMode::Browse, "game", cmd::kDeleteNode, false},
        {"delete a move", ViewMode::Normal, "m2", cmd::kDeleteNode, true},
        {"delete in mode 6", ViewMode::GeneralEdit, "m2", cmd::kDeleteNode, false},
        {"delete while counting", ViewMode::Counting, "m2", cmd::kDeleteNode, false},
        {"sub branch of the root", ViewMode::Browse, "root", cmd::kAddSubBranch, false},
        {"sub branch of a move", ViewMode::Browse, "m1", cmd::kAddSubBranch, true},
        {"main branch", ViewMode::Network, "root", cmd::kAddMainBranch, true},
        {"paste into an empty variation", ViewMode::Browse, "v", cmd::kPasteSgfToBranch, true},
        {"paste into a move", ViewMode::Browse, "m1", cmd::kPasteSgfToBranch, false},
        {"paste into a full game", ViewMode::Browse, "game", cmd::kLoadFileToBranch, false},
        {"copy a game", ViewMode::Browse, "game", cmd::kCopyBranch, true},
        {"copy the root", ViewMode::Browse, "root", cmd::kCopyBranch, false},
        {"copy an empty variation", ViewMode::Browse, "v", cmd::kCopyBranch, false},
        {"tools in browse", ViewMode::Browse, "m1", cmd::kAddTriangle, true},
        {"tools in network play", ViewMode::Network, "m1", cmd::kAddTriangle, false},
        {"tenuki in counting", ViewMode::Counting, "m1", cmd::kTenuki, false},
        {"count in network play", ViewMode::Network, "m1", cmd::kCountTerritory, true},
        {"count in diagram input", ViewMode::DiagramInput, "m1", cmd::kCountTerritory, false},
        {"reruri outside browse", ViewMode::Normal, "m1", cmd::kReruriMode, false},
        {"show next outside browse", ViewMode::Normal, "m1", cmd::kShowNextMode, false},
        {"automatic play in normal mode", ViewMode::Normal, "m1", cmd::kAutomaticPlay, false},
        {"automatic play in browse", ViewMode::Browse, "m1", cmd::kAutomaticPlay, true},
        {"recount anywhere", ViewMode::DiagramInput, "root", cmd::kRecountMode, true},
    };
    // Each row selects the item first and then sets the mode before reading the enable state. The
    // table has a move deletable in Normal but not in GeneralEdit or Counting, navigation on while
    // counting but off in diagram input, and recount enabled in every row that tests it.
    for (const Case& c : cases) {
        const std::string sel = c.selection;
        tree.select(sel == "root" ? tree.root() : sel == "game" ? tree.firstGame() : at(sel));
        editor.setViewMode(c.mode);
        const std::optional<CommandState> s = editor.commandState(c.command);
        ASSERT_TRUE(s.has_value()) << c.what;
        EXPECT_EQ(s->enabled, c.enabled) << c.what;
    }
    // A command number the table does not know gives no state, and executing it returns false.
    EXPECT_FALSE(editor.commandState(57600).has_value());
    EXPECT_FALSE(editor.execute(57600));
}

TEST_F(EditorTest, AutomaticPlayBlocksNavigationAndStopsAtTheEnd) {
    open("B:dd@m1 W:pp@m2");
    editor.firstMove();
    editor.execute(cmd::kAddTriangle);
    // Starting automatic play drops the triangle tool back to Move, disables step navigation and
    // makes clicks place nothing.
    EXPECT_TRUE(editor.execute(cmd::kAutomaticPlay));
    EXPECT_TRUE(editor.autoPlay());
    EXPECT_EQ(editor.tool(), Tool::Move);
    EXPECT_FALSE(editor.commandState(cmd::kNextMove).value().enabled);
    EXPECT_FALSE(editor.execute(cmd::kNextMove));
    EXPECT_FALSE(click("aa").changed);  // no placement during automatic play
    // From where firstMove leaves the editor, two steps reach m2. A third step finds no next move
    // and ends automatic play.
    editor.autoPlayStep();
    editor.autoPlayStep();
    EXPECT_EQ(editor.currentItem(), at("m2"));
    editor.autoPlayStep();
    EXPECT_FALSE(editor.autoPlay());
}

}  // namespace
}  // namespace vanto

namespace vanto {
namespace {

using test::EditorTest;

TEST_F(EditorTest, NetworkPlayPlacesOnTheUsersTurnAndForThePeer) {
    fresh(9);
    editor.setViewMode(ViewMode::Network);
    editor.setUsersTurn(false);
    // In network play a click places a stone only on the user's turn.
    EXPECT_FALSE(click("cc").changed);
    editor.setUsersTurn(true);
    EXPECT_TRUE(click("cc").placed);
    // placeForPeer accepts moves and setup stones of either colour, so (4,4) appears in the dump
    // as W:dd. It refuses a mark such as MarkX, and it refuses an occupied point.
    EXPECT_TRUE(editor.placeForPeer(4, 4, PointType::WhiteMove).placed);
    EXPECT_TRUE(editor.placeForPeer(5, 5, PointType::AddWhite).placed);
    EXPECT_TRUE(editor.placeForPeer(6, 6, PointType::AddBlack).placed);
    EXPECT_FALSE(editor.placeForPeer(7, 7, PointType::MarkX).changed);
    EXPECT_EQ(dump(), "B:cc W:dd AW:ee AB:ff");
    EXPECT_FALSE(editor.placeForPeer(4, 4, PointType::BlackMove).changed);  // occupied
}

}  // namespace
}  // namespace vanto
