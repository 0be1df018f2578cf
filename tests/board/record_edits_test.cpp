// Records edited in the editor and written again: every property the edit
// does not touch comes back as it was, in its node; each game of a
// collection keeps its own information and board size; a problem's PL and
// setup show at the node that holds them.

#include <functional>

#include "editor_fixture.h"
#include "record/game_record.h"
#include "record/sgf_writer.h"
#include "record/tree_navigation.h"

namespace vanto {
namespace {

using test::EditorTest;

using RecordEditTest = EditorTest;

// A record with every kind of property: the root's application, charset,
// style, id, private and player-to-move properties; annotations, times,
// values and private multi-value properties on moves; markup the tree does
// not model.
const std::string kEveryProperty =
    "(;SZ[19]FF[4]PB[Kuro]PW[Shiro]KM[6.5]GM[1]CA[UTF-8]AP[Other:1.0]ST[2]ID[g-17]XX[private\\]value]PL[B]"
    ";B[pd]C[a comment]BM[1];W[dp]TE[2]BL[300]OB[5];B[pp]DO[]WL[290.5]OW[3]"
    ";W[dd]IT[]XY[one][two][three];B[qf]N[Joseki]GB[1]V[0.5];W[nc]GW[2]DM[1];B[fc]UC[1]HO[2]"
    "(;W[jj]AR[cc:dd]LN[ee:ff]FG[]MN[10])(;W[kk]DD[gg]VW[]TB[aa]TW[ss]))";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST_F(RecordEditTest, EditsKeepEveryPropertyTheyDoNotTouch) {
    struct Case {
        const char* what;
        std::function<void(RecordEditTest&)> edit;
        std::string written;
    } cases[] = {
        {"no edit", [](RecordEditTest&) {}, kEveryProperty},
        {"a comment typed on a move with annotations",
         [](RecordEditTest& t) { t.editor.setComment(t.move("dp"), "note"); },
         replaced(kEveryProperty, ";W[dp]TE[2]", ";W[dp]C[note]TE[2]")},
        {"a comment changed", [](RecordEditTest& t) { t.editor.setComment(t.move("pd"), "changed"); },
         replaced(kEveryProperty, "C[a comment]", "C[changed]")},
        {"a node renamed", [](RecordEditTest& t) { t.editor.renameNode(t.move("qf"), "Fuseki"); },
         replaced(kEveryProperty, "N[Joseki]", "N[Fuseki]")},
        {"a node named", [](RecordEditTest& t) { t.editor.renameNode(t.move("dd"), "Here"); },
         replaced(kEveryProperty, ";W[dd]IT[]", ";W[dd]N[Here]IT[]")},
        {"a move added to a variation",
         [](RecordEditTest& t) {
             t.editor.setViewMode(ViewMode::Normal);
             t.editor.selectItem(t.move("jj"));
             EXPECT_TRUE(t.click("ab").placed);
         },
         replaced(kEveryProperty, "MN[10])", "MN[10];B[ab])")},
        {"the other variation deleted",
         [](RecordEditTest& t) {
             t.editor.setViewMode(ViewMode::Normal);
             t.editor.selectItem(t.move("kk"));
             t.editor.deleteNodeOrBranch();
         },
         replaced(kEveryProperty, "(;W[kk]DD[gg]VW[]TB[aa]TW[ss])", "")},
    };
    for (const Case& c : cases) {
        openSgf(kEveryProperty);
        c.edit(*this);
        const std::string written = sgfSaveText(tree);
        EXPECT_EQ(written, c.written) << c.what;
        // Read again, edited nowhere: the same bytes.
        openSgf(written);
        EXPECT_EQ(sgfSaveText(tree), written) << c.what;
    }
}

// A collection of a 13 and a 9 board: each game is shown on its own board,
// and an edit in the second game leaves both games' information as it was.
TEST_F(RecordEditTest, EachGameOfACollectionKeepsItsSizeAndPlayers) {
    openSgf("(;SZ[13]PB[a];B[ee])(;SZ[9]PB[b];B[gg])");
    editor.setViewMode(ViewMode::Normal);
    editor.selectItem(move("ee"));
    EXPECT_EQ(position.position().size(), 13);
    editor.selectItem(move("gg"));
    EXPECT_EQ(position.position().size(), 9);
    EXPECT_EQ(editor.currentGameInfo().blackPlayer, "b");
    EXPECT_FALSE(click("kk").placed) << "off the 9 board";
    EXPECT_TRUE(click("cc").placed);
    EXPECT_EQ(sgfSaveText(tree), "(;SZ[13]FF[4]PB[a];B[ee])(;SZ[9]FF[4]PB[b];B[gg];W[cc])");
}

// PL[W] with the setup and the comment in one node: the game item shows all
// three, a click plays white, and training for white follows the record.
TEST_F(RecordEditTest, AProblemWithWhiteToPlay) {
    const std::string problem = "(;SZ[9]PL[W]AB[cc][dc][ec]AW[cb][db]C[White to play];W[eb];B[fb];W[bc])";
    openSgf(problem);
    editor.nextMove();
    ASSERT_EQ(editor.currentItem(), tree.firstGame());
    EXPECT_EQ(board()[2], "..XXX....");
    EXPECT_EQ(board()[1], "..OO.....");
    EXPECT_EQ(editor.commentOf(editor.currentItem()), "White to play");
    EXPECT_EQ(position.colourToPlay(), kColourWhite);
    editor.nextMove();
    EXPECT_EQ(editor.currentItem(), move("eb"));
    EXPECT_EQ(editor.commentOf(editor.currentItem()), "");
    EXPECT_EQ(position.colourToPlay(), kColourBlack);
    // One step back is the start again, and the start is as far back as it goes.
    editor.execute(cmd::kPreviousMove);
    EXPECT_EQ(nav::nodeOwner(tree, editor.currentItem()), tree.firstGame());
    EXPECT_EQ(position.colourToPlay(), kColourWhite);
    EXPECT_FALSE(editor.commandState(cmd::kPreviousMove).value().enabled);

    // A new line from the start is white's.
    editor.setViewMode(ViewMode::Normal);
    editor.selectItem(tree.firstGame());
    const PlaceResult placed = click("hh");
    ASSERT_TRUE(placed.placed);
    EXPECT_EQ(tree.typeOf(placed.item), PointType::WhiteMove);

    // Training as white: the problem starts at its setup, the right answer
    // gets black's reply.
    openSgf(problem);
    EditorFlags f = editor.flags();
    f.training = true;
    f.trainingSide = kTrainWhite;
    editor.setFlags(f);
    editor.recordLoaded();
    EXPECT_EQ(nav::nodeOwner(tree, editor.currentItem()), tree.firstGame());
    EXPECT_EQ(board()[2], "..XXX....");
    EXPECT_EQ(position.colourToPlay(), kColourWhite);
    click("eb");
    EXPECT_EQ(editor.currentItem(), move("eb"));
    EXPECT_EQ(observer.timer, 500);
    editor.timerFired();
    EXPECT_EQ(editor.currentItem(), move("fb"));
    EXPECT_EQ(position.colourToPlay(), kColourWhite);
    EXPECT_TRUE(prompts.questions.empty());
}

// A PL of one game of a collection tells nothing about the next game.
TEST_F(RecordEditTest, PlayerToMoveStaysInItsGame) {
    openSgf("(;SZ[9]PL[W]AB[cc];W[eb])(;SZ[9]AB[dd];B[ee])(;SZ[9]PL[W];W[ff])");
    const ItemHandle first = tree.firstGame();
    const ItemHandle second = tree.nextSibling(first);
    const ItemHandle third = tree.nextSibling(second);
    for (const ItemHandle item : {first, tree.firstChild(first)}) {
        editor.selectItem(item);
        EXPECT_EQ(position.colourToPlay(), kColourWhite);
    }
    for (const ItemHandle item : {second, tree.firstChild(second)}) {
        editor.selectItem(item);
        EXPECT_EQ(position.colourToPlay(), kColourBlack) << "item " << item;
    }
    editor.selectItem(third);
    EXPECT_EQ(position.colourToPlay(), kColourWhite);
}

// Each step shows a move with its node's marks and comment together; a mark
// placed there joins the node, the comment stays in the pane, and typed
// text goes to the node.
TEST_F(RecordEditTest, AMoveShowsWithItsMarksAndComment) {
    openSgf("(;SZ[9];B[aa]C[first]TR[bb];W[cc]TR[dd]C[second])");
    editor.firstMove();
    editor.nextMove();
    EXPECT_EQ(position.markAt(2, 2), typeValue(PointType::MarkTriangle));
    EXPECT_EQ(editor.commentOf(editor.currentItem()), "first");
    editor.nextMove();
    EXPECT_EQ(nav::nodeOwner(tree, editor.currentItem()), move("cc"));
    EXPECT_EQ(position.markAt(4, 4), typeValue(PointType::MarkTriangle));
    EXPECT_EQ(position.markAt(2, 2), typeValue(PointType::Erase));  // move 1's mark is gone
    EXPECT_EQ(editor.commentOf(editor.currentItem()), "second");

    editor.setViewMode(ViewMode::Normal);
    editor.toggleTool(Tool::Triangle);
    ASSERT_TRUE(click("ee").placed);
    EXPECT_EQ(editor.commentOf(editor.currentItem()), "second");
    EXPECT_TRUE(editor.setComment(editor.currentItem(), "typed"));
    EXPECT_EQ(sgfSaveText(tree), "(;SZ[9]FF[4];B[aa]C[first]TR[bb];W[cc]C[typed]TR[dd][ee])");
}

}  // namespace
}  // namespace vanto
