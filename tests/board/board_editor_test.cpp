// Editing sessions on the board editor: placing in each sub-mode, marks,
// labels, setup stones, deleting and navigating.

#include "editor_fixture.h"

namespace vanto {
namespace {

using test::EditorTest;

TEST_F(EditorTest, NewRecordAppendsAlternatingMovesInModify) {
    fresh(5);
    EXPECT_EQ(editor.viewMode(), ViewMode::Normal);
    EXPECT_EQ(editor.subMode(), SubMode::Modify);
    EXPECT_FALSE(editor.modified());
    click("bb");
    click("dd");
    click("bd");
    EXPECT_EQ(dump(), "B:bb W:dd B:bd");
    EXPECT_EQ(current(), "B:bd");
    EXPECT_TRUE(editor.modified());
    EXPECT_EQ(editor.movesShown(), 3);
    EXPECT_EQ(board(), (std::vector<std::string>{".....", ".X...", ".....", ".X.O.", "....."}));
    EXPECT_EQ(editor.lastPlaced().pointType(), PointType::BlackMove);
    EXPECT_EQ(position.colourToPlay(), kColourWhite);
}

TEST_F(EditorTest, OccupiedAndIllegalPointsAreIgnoredSilently) {
    open("AW:ba AW:ab B:cc@m1", 5);
    editor.setViewMode(ViewMode::Normal);
    select("m1");
    observer.reset();
    EXPECT_FALSE(click("cc").changed);
    EXPECT_FALSE(click("ba").changed);
    EXPECT_EQ(dump(), "AW:ba AW:ab B:cc");
    EXPECT_FALSE(editor.modified());
    EXPECT_TRUE(prompts.questions.empty());
    // Black to play: black at a1 between two white stones would be suicide.
    editor.exchangeMove();
    EXPECT_FALSE(click("aa").changed);
    EXPECT_EQ(dump(), "AW:ba AW:ab B:cc");
    EXPECT_FALSE(editor.modified());
}

TEST_F(EditorTest, PlacedMovesCapture) {
    open("AB:ca AB:bb AW:ba B:dd@m1", 5);
    editor.setViewMode(ViewMode::Normal);
    select("m1");
    EXPECT_EQ(position.colourToPlay(), kColourWhite);
    // White at a1 (aa): neighbours b1 white (ba), a2 empty -> legal.
    EXPECT_TRUE(click("aa").placed);
    // Black at a2 (ab) captures both white stones.
    EXPECT_TRUE(click("ab").placed);
    EXPECT_EQ(board()[0], "..X..");
    EXPECT_EQ(position.position().blackCaptures(), 2);
}

TEST_F(EditorTest, ModifyReplacesTheFollowingMoveAndItsContinuation) {
    open("B:dd@m1 W:pp@m2 B:dp@m3 W:pd@m4");
    editor.setViewMode(ViewMode::Normal);
    select("m2");
    click("qq");
    EXPECT_EQ(dump(), "B:dd W:pp B:qq");
    EXPECT_EQ(current(), "B:qq");
    // Undo brings the old line back.
    editor.undo();
    EXPECT_EQ(dump(), "B:dd W:pp B:dp W:pd");
    EXPECT_EQ(current(), "W:pp");
    // At the end of the record Modify simply appends.
    editor.lastMove();
    click("cc");
    EXPECT_EQ(dump(), "B:dd W:pp B:dp W:pd B:cc");
}

// Back at move 1, a click on the point move 4 takes: the line must not hold
// two stones on one point, so moves 2 to 4 go. Alternatives that branch
// before move 2 stay; a click on the next move itself follows it.
TEST_F(EditorTest, ModifyNeverLeavesTwoMovesOnOnePoint) {
    open("B:dd@m1 (@v W:ee ) W:pp@m2 B:dp@m3 W:pd@m4");
    editor.setViewMode(ViewMode::Normal);
    select("m1");
    click("pd");
    EXPECT_EQ(dump(), "B:dd ( W:ee ) W:pd");
    editor.undo();
    select("m1");
    EXPECT_FALSE(click("pp").placed);
    EXPECT_EQ(current(), "W:pp");
    EXPECT_EQ(dump(), "B:dd ( W:ee ) W:pp B:dp W:pd");
    EXPECT_FALSE(editor.modified());
}

TEST_F(EditorTest, ModifyKeepsTheFollowingMoveWhenTheNewOneIsRefused) {
    open("B:dd@m1 W:pp@m2 B:dp@m3");
    editor.setViewMode(ViewMode::Normal);
    select("m1");
    EXPECT_FALSE(click("dd").changed);  // occupied
    EXPECT_EQ(dump(), "B:dd W:pp B:dp");
}

TEST_F(EditorTest, InsertKeepsTheContinuation) {
    open("B:dd@m1 W:pp@m2 B:dp@m3");
    editor.setViewMode(ViewMode::Normal);
    editor.execute(cmd::kInsertMode);
    ASSERT_EQ(editor.subMode(), SubMode::Insert);
    select("m1");
    click("qq");
    EXPECT_EQ(dump(), "B:dd W:qq W:pp B:dp");
    EXPECT_EQ(current(), "W:qq");
}

TEST_F(EditorTest, BrowseModeClicksBuildAVariationThenLeaveIt) {
    open("B:dd@m1 W:pp@m2 B:dp@m3 W:pd@m4");
    EXPECT_EQ(editor.viewMode(), ViewMode::Browse);
    EXPECT_EQ(editor.subMode(), SubMode::Variation);
    select("m2");
    click("cc");
    EXPECT_EQ(editor.subMode(), SubMode::Modify);
    click("cd");
    click("ce");
    EXPECT_EQ(dump(), "B:dd W:pp ( B:cc W:cd B:ce ) B:dp W:pd");
    EXPECT_EQ(current(), "B:ce");
    EXPECT_EQ(editor.movesShown(), 5);
    // Moving inside the variation keeps building it.
    editor.previousMove();
    EXPECT_EQ(editor.subMode(), SubMode::Modify);
    // Leaving it returns to the browse default.
    editor.turnToMainDiagram();
    EXPECT_EQ(current(), "B:dp");
    EXPECT_EQ(editor.subMode(), SubMode::Variation);
    EXPECT_EQ(editor.variationBeingBuilt(), kNoItem);
}

// The sub-mode is the user's last choice: Insert chosen while a variation is
// being built stays Insert after leaving it, and the next click inserts
// without touching the line.
TEST_F(EditorTest, AChosenSubModeSurvivesLeavingAVariation) {
    open("B:dd@m1 W:pp@m2 B:dp@m3 W:pd@m4");
    editor.setViewMode(ViewMode::Normal);
    editor.execute(cmd::kVariationMode);
    ASSERT_EQ(editor.subMode(), SubMode::Variation);
    select("m2");
    click("cc");
    EXPECT_EQ(editor.subMode(), SubMode::Modify);  // extending the new variation
    editor.execute(cmd::kInsertMode);
    select("m3");  // a tree item outside the variation
    EXPECT_EQ(editor.subMode(), SubMode::Insert);
    click("qq");
    EXPECT_EQ(dump(), "B:dd W:pp ( B:cc ) B:dp W:qq W:pd");
    // Without a new choice, leaving gives back the one made before.
    editor.execute(cmd::kVariationMode);
    select("m1");
    click("ee");
    select("m4");
    EXPECT_EQ(editor.subMode(), SubMode::Variation);
}

// A click on a move the record already has after this position (the next
// move or the first move of an alternative) follows it in every sub-mode.
TEST_F(EditorTest, ClicksOnExistingMovesFollowThem) {
    for (const SubMode mode : {SubMode::Insert, SubMode::Variation, SubMode::Modify}) {
        open("B:dd@m1 (@v W:ee@alt B:ff ) W:pp@m2 B:dp@m3");
        editor.setViewMode(ViewMode::Normal);
        editor.setSubMode(mode);
        select("m1");
        EXPECT_FALSE(click("ee").placed);
        EXPECT_EQ(editor.currentItem(), at("alt"));
        select("m1");
        EXPECT_FALSE(click("pp").placed);
        EXPECT_EQ(editor.currentItem(), at("m2"));
        EXPECT_EQ(dump(), "B:dd ( W:ee B:ff ) W:pp B:dp");
        EXPECT_FALSE(editor.modified());
    }
}

// The moves the record has after the position: the line's next move first,
// lettered with the alternatives when there are several; none while
// training, with the hints off, or at the end of the line.
TEST_F(EditorTest, NextMoveHints) {
    open("B:dd@m1 (@v W:ee ) W:pp@m2 B:dp@m3 (@w B:ff ) B:ff@m4");
    select("m1");
    EXPECT_EQ(editor.nextMoveHints(),
              (std::vector<MoveHint>{{{16, 16}, kColourWhite, 'A'}, {{5, 5}, kColourWhite, 'B'}}));
    select("m2");
    EXPECT_EQ(editor.nextMoveHints(), (std::vector<MoveHint>{{{4, 16}, kColourBlack, 0}}));
    select("m3");  // two continuations on one point: one hint
    EXPECT_EQ(editor.nextMoveHints(), (std::vector<MoveHint>{{{6, 6}, kColourBlack, 0}}));
    select("m4");
    EXPECT_TRUE(editor.nextMoveHints().empty());
    select("m1");
    editor.execute(cmd::kNextMoveHints);
    EXPECT_TRUE(editor.nextMoveHints().empty());
    editor.execute(cmd::kNextMoveHints);
    EditorFlags f = editor.flags();
    f.training = true;
    editor.setFlags(f);
    EXPECT_TRUE(editor.nextMoveHints().empty());
}

TEST_F(EditorTest, VariationFromTheRootGoesFirstInTheGame) {
    open("B:dd W:pp");
    click("cc");
    EXPECT_EQ(dump(), "( B:cc ) B:dd W:pp");
}

TEST_F(EditorTest, TwoTriangleClicksAddThenRemove) {
    open("B:dd@m1 W:pp@m2");
    editor.setViewMode(ViewMode::Normal);
    select("m2");
    editor.execute(cmd::kAddTriangle);
    ASSERT_EQ(editor.tool(), Tool::Triangle);
    click("dd");
    EXPECT_EQ(dump(), "B:dd W:pp TR:dd");
    EXPECT_EQ(position.markAt(4, 4), typeValue(PointType::MarkTriangle));
    click("dd");
    EXPECT_EQ(dump(), "B:dd W:pp");
    EXPECT_EQ(current(), "W:pp");
    EXPECT_EQ(position.markAt(4, 4), kColourEmpty);
}

TEST_F(EditorTest, MarkRemovalFindsTheShownMarkNotAnOlderOne) {
    // An old triangle at dd belongs to move 1's node; the shown one to move 2's.
    open("B:dd@m1 TR:dd W:pp@m2 TR:dd@t2 SQ:pp@s2");
    editor.setViewMode(ViewMode::Normal);
    select("s2");
    editor.execute(cmd::kAddTriangle);
    click("dd");
    EXPECT_EQ(dump(), "B:dd TR:dd W:pp SQ:pp");
    EXPECT_EQ(current(), "SQ:pp");
}

TEST_F(EditorTest, MarkToolsPlaceTheirTypes) {
    struct Case {
        int command;
        PointType type;
        const char* token;
    } cases[] = {
        {cmd::kAddTriangle, PointType::MarkTriangle, "TR:cc"},
        {cmd::kAddCircle, PointType::MarkCircle, "CR:cc"},
        {cmd::kAddSquare, PointType::MarkSquare, "SQ:cc"},
        {cmd::kAddX, PointType::MarkX, "MA:cc"},
    };
    for (const Case& c : cases) {
        open("B:dd@m1");
        editor.setViewMode(ViewMode::Normal);
        select("m1");
        editor.execute(c.command);
        click("cc");
        EXPECT_EQ(dump(), std::string("B:dd ") + c.token);
        EXPECT_EQ(position.markAt(3, 3), typeValue(c.type));
    }
}

TEST_F(EditorTest, LettersRunAToZThenLowerCaseThenAgain) {
    fresh();
    editor.execute(cmd::kAddLetter);
    ASSERT_EQ(editor.nextLetter(), 'A');
    std::string texts;
    for (int i = 0; i < 53; ++i) {
        const int x = i % 19 + 1, y = i / 19 + 1;
        const PlaceResult r = editor.leftClick(x, y);
        ASSERT_TRUE(r.placed) << i;
        texts += tree.labelOf(static_cast<uint32_t>(r.record.id));
    }
    EXPECT_EQ(texts, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzA");
    EXPECT_EQ(position.markAt(1, 1), typeValue(PointType::Label));
    // A click on a label removes it.
    editor.leftClick(1, 1);
    EXPECT_EQ(position.markAt(1, 1), kColourEmpty);
}

TEST_F(EditorTest, TypedLabelsSetTheNextLetter) {
    fresh();
    EditorFlags f = editor.flags();
    f.lettersByOrder = false;
    editor.setFlags(f);
    editor.execute(cmd::kAddLetter);
    prompts.text = "K1";
    const PlaceResult r = click("cc");
    EXPECT_EQ(tree.labelOf(static_cast<uint32_t>(r.record.id)), "K1");
    EXPECT_EQ(editor.nextLetter(), 'L');
    prompts.text = "";
    EXPECT_FALSE(click("dd").changed);  // an empty text cancels
    prompts.text = "7";
    click("ee");
    EXPECT_EQ(editor.nextLetter(), 'B');  // not a letter: counted from A
}

TEST_F(EditorTest, AddStoneToolLeftBlackRightWhiteAndRemoval) {
    open("B:dd@m1");
    editor.setViewMode(ViewMode::Normal);
    select("m1");
    editor.execute(cmd::kAddStone);
    click("cc");
    EXPECT_EQ(rightClick("ee"), RightClickResult::None);
    EXPECT_EQ(dump(), "B:dd AB:cc AW:ee");
    EXPECT_EQ(position.colourAt(5, 5), kColourWhite);
    // Right click on the occupied point removes its setup item.
    rightClick("cc");
    EXPECT_EQ(dump(), "B:dd AW:ee");
    EXPECT_EQ(position.colourAt(3, 3), kColourEmpty);
    // A stone put there by a move is not removed.
    rightClick("dd");
    EXPECT_EQ(dump(), "B:dd AW:ee");
}

TEST_F(EditorTest, BlankToolErasesStonesAndClearsMarks) {
    open("B:dd@m1 W:pp TR:cc@t");
    editor.setViewMode(ViewMode::Normal);
    select("t");
    editor.execute(cmd::kBlankMarkers);
    click("dd");
    EXPECT_EQ(dump(), "B:dd W:pp TR:cc AE:dd");
    EXPECT_EQ(position.colourAt(4, 4), kColourEmpty);
    click("cc");
    EXPECT_EQ(dump(), "B:dd W:pp AE:dd");
    EXPECT_FALSE(click("aa").changed);
}

TEST_F(EditorTest, RemovingTheOnlyItemOfAVariationRemovesTheVariation) {
    open("B:dd@m1 W:pp@m2 B:dp");
    select("m2");
    editor.execute(cmd::kAddTriangle);
    click("dd");  // browse mode: a variation holding the triangle
    EXPECT_EQ(dump(), "B:dd W:pp ( TR:dd ) B:dp");
    click("dd");
    EXPECT_EQ(dump(), "B:dd W:pp B:dp");
    EXPECT_EQ(current(), "W:pp");
}

TEST_F(EditorTest, RightClickDeletesTheLastItemOrAsksForTheMenu) {
    open("B:dd@m1 W:pp@m2 B:dp@m3");
    editor.setViewMode(ViewMode::Normal);
    select("m3");
    EXPECT_EQ(rightClick("aa"), RightClickResult::None);
    EXPECT_EQ(dump(), "B:dd W:pp");
    EXPECT_EQ(current(), "W:pp");
    // Not the last of its list: nothing.
    select("m1");
    rightClick("aa");
    EXPECT_EQ(dump(), "B:dd W:pp");
    EditorFlags f = editor.flags();
    f.rightClickDelete = false;
    editor.setFlags(f);
    EXPECT_EQ(rightClick("aa"), RightClickResult::BoardEditMenu);
    editor.execute(cmd::kSelectBoardArea);
    EXPECT_EQ(rightClick("aa"), RightClickResult::ImageMenu);
}

TEST_F(EditorTest, RightClickDeletingTheOnlyMoveOfAVariation) {
    open("B:dd@m1 W:pp@m2 (@v B:cc@only ) B:dp");
    select("only");
    rightClick("aa");
    EXPECT_EQ(dump(), "B:dd W:pp B:dp");
    EXPECT_EQ(current(), "W:pp");
}

TEST_F(EditorTest, DeleteAsksWhenItemsFollowAndKeepsThem) {
    open("B:dd@m1 W:pp@m2 B:dp@m3 W:pd@m4");
    select("m2");
    prompts.yesNo = {false};
    editor.execute(cmd::kDeleteNode);
    EXPECT_EQ(dump(), "B:dd W:pp B:dp W:pd");
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0], "Are you sure to delete?");
    prompts.yesNo = {true};
    observer.reset();
    editor.execute(cmd::kDeleteNode);
    EXPECT_EQ(dump(), "B:dd B:dp W:pd");
    EXPECT_EQ(current(), "B:dd");
    EXPECT_TRUE(editor.modified());
    EXPECT_TRUE(observer.all & kChangedTreeShape);
    EXPECT_TRUE(observer.all & kChangedModified);
}

TEST_F(EditorTest, DeletingTheOnlyMoveOfAVariationSelectsTheItemBeforeIt) {
    open("B:dd@m1 W:pp@m2 (@v B:cc@only ) B:dp");
    select("only");
    editor.execute(cmd::kDeleteNode);
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(dump(), "B:dd W:pp B:dp");
    EXPECT_EQ(current(), "W:pp");
}

TEST_F(EditorTest, PlacingThenDeletingUndoesTheEdit) {
    open("B:dd@m1 W:pp@m2 B:dp");
    const std::string before = dump();
    select("m2");
    click("cc");
    click("cd");
    editor.deleteNodeOrBranch();  // W:cd, the last item: no question
    editor.deleteNodeOrBranch();  // B:cc, the only item: the variation goes too
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(current(), "W:pp");
}

TEST_F(EditorTest, TenukiAppendsAPassOrSwapsTheFirstColour) {
    open("B:dd@m1 W:pp@m2");
    editor.setViewMode(ViewMode::Normal);
    select("m2");
    editor.execute(cmd::kTenuki);
    EXPECT_EQ(dump(), "B:dd W:pp B:--");
    EXPECT_EQ(current(), "B:--");
    EXPECT_EQ(position.colourToPlay(), kColourWhite);
    click("cc");
    EXPECT_EQ(dump(), "B:dd W:pp B:-- W:cc");
    // With no move on the board the first colour changes.
    editor.selectItem(tree.firstGame());
    EXPECT_EQ(position.colourToPlay(), kColourBlack);
    editor.execute(cmd::kTenuki);
    EXPECT_EQ(position.colourToPlay(), kColourWhite);
    EXPECT_EQ(dump(), "B:dd W:pp B:-- W:cc");
}

TEST_F(EditorTest, ExchangeMoveChangesTheColourOfTheNextClick) {
    fresh();
    editor.execute(cmd::kExchangeMove);
    click("cc");
    EXPECT_EQ(dump(), "W:cc");
}

TEST_F(EditorTest, NavigationCommandsWalkTheRecord) {
    open("B:dd@m1 W:pp@m2 (@v B:cc W:cd ) B:dp@m3 TR:dp@t3 W:pd@m4");
    editor.execute(cmd::kNextMove);
    EXPECT_EQ(current(), "#");  // from the root the game item comes first
    editor.execute(cmd::kNextMove);
    EXPECT_EQ(current(), "B:dd");
    editor.execute(cmd::kNextMove);
    EXPECT_EQ(current(), "W:pp");
    editor.execute(cmd::kLastMove);
    EXPECT_EQ(current(), "W:pd");
    EXPECT_EQ(editor.movesShown(), 4);
    editor.execute(cmd::kPreviousMove);
    EXPECT_EQ(current(), "TR:dp");
    editor.execute(cmd::kPreviousMove);
    EXPECT_EQ(current(), "(");
    editor.execute(cmd::kFirstMove);
    EXPECT_EQ(editor.currentItem(), tree.firstGame());
    editor.execute(cmd::kNextVariation);
    EXPECT_EQ(editor.currentItem(), at("v"));
    prompts.number = 3;
    editor.execute(cmd::kJumpToMove);
    EXPECT_EQ(editor.currentItem(), at("m3"));
    editor.execute(cmd::kFastBackward);
    EXPECT_EQ(editor.currentItem(), at("m1"));
    editor.execute(cmd::kFastForward);
    EXPECT_EQ(editor.currentItem(), at("m4"));
    EXPECT_TRUE(editor.keyUp());
    EXPECT_EQ(editor.currentItem(), at("t3"));
    EXPECT_FALSE(editor.modified());
}

TEST_F(EditorTest, LastMoveStaysOnTheMainLineWithShowVariation) {
    open("B:dd W:pp (@v B:cc W:cd B:ce ) B:dp W:pd@end");
    editor.execute(cmd::kShowVariationMode);
    ASSERT_TRUE(editor.flags().showVariation);
    editor.execute(cmd::kLastMove);
    EXPECT_EQ(editor.currentItem(), at("end"));
}

TEST_F(EditorTest, WheelStepsOnlyInModesOneAndTwo) {
    open("B:dd@m1 W:pp@m2");
    editor.firstMove();
    editor.wheel(-1);
    EXPECT_EQ(current(), "B:dd");
    editor.wheel(-1);
    EXPECT_EQ(current(), "W:pp");
    editor.wheel(1);
    EXPECT_EQ(current(), "B:dd");
    editor.setViewMode(ViewMode::Network);
    editor.wheel(-1);
    EXPECT_EQ(current(), "B:dd");
}

TEST_F(EditorTest, DoubleClickAppendsTheMarkSymbolToTheComment) {
    open("B:dd@m1 TR:dd@t SQ:cc CR:ee MA:ff");
    editor.execute(cmd::kLastMove);
    const uint32_t id = tree.idOf(at("m1"));  // the comment of the move's node
    editor.doubleClick(4, 4);
    editor.doubleClick(3, 3);
    editor.doubleClick(5, 5);
    editor.doubleClick(6, 6);
    editor.doubleClick(1, 1);  // no mark: nothing
    EXPECT_EQ(tree.commentOf(id), "\xA1\xF8\xA1\xF6\xA1\xF2X");
    EXPECT_TRUE(editor.modified());
}

TEST_F(EditorTest, ObserverHearsWhatChanged) {
    open("B:dd@m1 W:pp@m2");
    editor.execute(cmd::kNextMove);
    EXPECT_TRUE(observer.all & kChangedCurrentItem);
    EXPECT_TRUE(observer.all & kChangedPosition);
    EXPECT_FALSE(observer.all & (kChangedTreeShape | kChangedModified));
    observer.reset();
    editor.setViewMode(ViewMode::Normal);
    click("cc");
    EXPECT_TRUE(observer.all & kChangedTreeShape);
    EXPECT_TRUE(observer.all & kChangedModified);
    EXPECT_TRUE(observer.all & kChangedState);
    observer.reset();
    click("cd");  // already modified: the flag does not change again
    EXPECT_FALSE(observer.all & kChangedModified);
}

TEST_F(EditorTest, AddBranchesAndRecount) {
    open("B:dd@m1 W:pp");
    select("m1");
    editor.execute(cmd::kAddSubBranch);
    EXPECT_EQ(dump(), "B:dd ( ) W:pp");
    EXPECT_EQ(editor.currentItem(), at("m1"));
    editor.execute(cmd::kAddMainBranch);
    EXPECT_EQ(dump(), "B:dd ( ) W:pp #");
    EXPECT_TRUE(editor.modified());
    editor.execute(cmd::kRecountMode);
    EXPECT_TRUE(tree.recountVariations);
    EXPECT_TRUE(editor.commandState(cmd::kRecountMode).value().checked);
}

}  // namespace
}  // namespace vanto
