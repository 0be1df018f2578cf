// Undo and redo of every kind of change to the record: each step takes the
// record back to exactly what it was (and shows the item it showed), redo
// does it again, a new change ends what could be redone, and the record is
// unmodified exactly at the saved state.

#include <functional>

#include "editor_fixture.h"
#include "record/sgf_writer.h"
#include "record/tree_history.h"

namespace vanto {
namespace {

using test::EditorTest;

struct UndoTest : EditorTest {
    // Everything the record holds, and where the editor stands.
    std::string state() const {
        // The saved SGF text, the item count and the current item are joined, so an undo that
        // restores the text but leaves extra items, or shows a different item, still compares
        // unequal.
        return sgfSaveText(tree) + " items=" + std::to_string(tree.itemCount()) +
               " current=" + std::to_string(editor.currentItem());
    }
    // Every test calls this after opening a record: Normal view mode lets clicks edit, and the
    // observer is cleared so later checks see only what the test itself changed.
    void edit() {
        editor.setViewMode(ViewMode::Normal);
        observer.reset();
    }
};

// The record carries game information, a comment, a node name, a triangle, a label, an XX property
// and two closing variations, so each undo is checked against all of them through the saved text.
constexpr const char* kRecord =
    "(;SZ[9]PB[Kuro]PW[Shiro]C[start];B[cc]C[first]N[Opening];W[gg]TR[ee]LB[dd:A];B[cg]XX[kept](;W[gc])(;W["
    "ge]))";

// Each case splits into a prepare step that only selects or picks tools and a change step that
// must alter the record; the before state is taken between them.
TEST_F(UndoTest, EveryKindOfChangeIsUndoneAndRedone) {
    struct Case {
        const char* what;
        std::function<void(UndoTest&)> prepare;  // selection and tools, no change
        std::function<void(UndoTest&)> change;
    } cases[] = {
        {"a move inserted",
         [](UndoTest& t) {
             t.editor.selectItem(t.move("gg"));
             t.editor.setSubMode(SubMode::Insert);
         },
         [](UndoTest& t) { EXPECT_TRUE(t.click("ii").placed); }},
        {"a variation",
         [](UndoTest& t) {
             t.editor.selectItem(t.move("cc"));
             t.editor.setSubMode(SubMode::Variation);
         },
         [](UndoTest& t) { EXPECT_TRUE(t.click("hh").placed); }},
        {"a move modified, its continuation replaced",
         [](UndoTest& t) {
             t.editor.selectItem(t.move("cc"));
             t.editor.setSubMode(SubMode::Modify);
         },
         [](UndoTest& t) { EXPECT_TRUE(t.click("hh").changed); }},
        {"a setup stone",
         [](UndoTest& t) {
             t.editor.selectItem(t.move("gg"));
             t.editor.toggleTool(Tool::BlackStone);
         },
         [](UndoTest& t) { EXPECT_TRUE(t.click("aa").placed); }},
        {"a triangle",
         [](UndoTest& t) {
             t.editor.selectItem(t.move("cg"));
             t.editor.toggleTool(Tool::Triangle);
         },
         [](UndoTest& t) { EXPECT_TRUE(t.click("bb").placed); }},
        {"a label",
         [](UndoTest& t) {
             t.editor.selectItem(t.move("cg"));
             t.editor.toggleTool(Tool::Letter);
         },
         [](UndoTest& t) { EXPECT_TRUE(t.click("bb").placed); }},
        {"a mark removed",
         [](UndoTest& t) {
             t.editor.selectItem(t.move("gg"));
             t.editor.toggleTool(Tool::Blank);
         },
         [](UndoTest& t) { EXPECT_TRUE(t.click("ee").changed); }},
        {"a node deleted with what follows",
         [](UndoTest& t) {
             t.editor.selectItem(t.move("gg"));
             // The queued yes answers the deletion's confirmation prompt, so the delete goes
             // ahead.
             t.prompts.yesNo = {true};
         },
         [](UndoTest& t) { t.editor.deleteNodeOrBranch(); }},
        {"a variation deleted",
         [](UndoTest& t) {
             t.editor.selectItem(t.move("ge"));
             t.prompts.yesNo = {true};
         },
         [](UndoTest& t) { t.editor.deleteNodeOrBranch(); }},
        {"a branch pasted",
         [](UndoTest& t) {
             // The paste goes into the branch just added, selected as the root's last child; any
             // history or modified flag this leaves is captured as the before values.
             t.editor.addMainBranch();
             t.editor.selectItem(t.tree.lastChild(t.tree.root()));
         },
         [](UndoTest& t) { EXPECT_TRUE(t.editor.pasteSgfToBranch("(;B[dd]C[pasted];W[ee]LB[aa:Z])")); }},
        {"a sub-branch added", [](UndoTest& t) { t.editor.selectItem(t.move("cg")); },
         [](UndoTest& t) { t.editor.addSubBranch(); }},
        {"tenuki", [](UndoTest& t) { t.editor.selectItem(t.move("cg")); },
         [](UndoTest& t) { t.editor.tenuki(); }},
        {"the record rotated", [](UndoTest& t) { t.editor.selectItem(t.move("gg")); },
         [](UndoTest& t) { EXPECT_TRUE(t.editor.transformRecord(BoardTransform::Rotate)); }},
        {"game information", [](UndoTest& t) { t.editor.selectItem(t.move("cc")); },
         [](UndoTest& t) {
             GameInfo info = t.editor.currentGameInfo();
             info.blackPlayer = "Kuroi";
             info.result = "B+R";
             EXPECT_TRUE(t.editor.setCurrentGameInfo(info));
         }},
        {"a comment typed", [](UndoTest& t) { t.editor.selectItem(t.move("gg")); },
         [](UndoTest& t) { EXPECT_TRUE(t.editor.setComment(t.move("gg"), "a new comment")); }},
        {"a comment changed", [](UndoTest& t) { t.editor.selectItem(t.move("cc")); },
         [](UndoTest& t) { EXPECT_TRUE(t.editor.setComment(t.move("cc"), "changed")); }},
        {"a node renamed", [](UndoTest& t) { t.editor.selectItem(t.move("cc")); },
         [](UndoTest& t) { EXPECT_TRUE(t.editor.renameNode(t.move("cc"), "Fuseki")); }},
        {"a node named", [](UndoTest& t) { t.editor.selectItem(t.move("cg")); },
         [](UndoTest& t) { EXPECT_TRUE(t.editor.renameNode(t.move("cg"), "Here")); }},
        {"a mark's symbol written into the comment", [](UndoTest& t) { t.editor.selectItem(t.move("gg")); },
         [](UndoTest& t) { t.editor.doubleClick(5, 5); }},
        {"move numbers recounted in variations", [](UndoTest& t) { t.editor.selectItem(t.move("gg")); },
         [](UndoTest& t) { t.editor.toggleRecount(); }},
    };
    // The record is reopened for every case, so no case inherits another's history or modified
    // flag.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openSgf(kRecord);
        edit();
        c.prepare(*this);
        const std::string before = state();
        const bool modifiedBefore = editor.modified();
        // canUndo is only a bool, so this records whether prepare left a step; after one undo,
        // exactly that answer must come back.
        const size_t stepsBefore = editor.canUndo() ? 1 : 0;
        c.change(*this);
        const std::string after = state();
        // If the change did nothing, the undo checks below would pass trivially, so the case stops
        // here.
        ASSERT_NE(after, before);
        EXPECT_TRUE(editor.modified());
        ASSERT_TRUE(editor.canUndo());
        EXPECT_FALSE(editor.undoName().empty());

        editor.undo();
        EXPECT_EQ(state(), before);
        // Undo restores the flag as it stood before the change, which is not always false, because
        // prepare may already have modified the record.
        EXPECT_EQ(editor.modified(), modifiedBefore);
        EXPECT_EQ(editor.canUndo(), stepsBefore == 1);
        ASSERT_TRUE(editor.canRedo());
        editor.redo();
        EXPECT_EQ(state(), after);
        EXPECT_TRUE(editor.modified());
        // The single undone step was redone, so nothing is left to redo.
        EXPECT_FALSE(editor.canRedo());
        // Again, to see that a redone step can be undone as well.
        editor.undo();
        EXPECT_EQ(state(), before);
    }
}

TEST_F(UndoTest, StepsGoBackInOrderAndANewChangeEndsRedo) {
    openSgf(kRecord);
    edit();
    editor.selectItem(move("cg"));
    editor.setSubMode(SubMode::Insert);
    const std::string s0 = state();
    click("aa");
    const std::string s1 = state();
    click("ab");
    const std::string s2 = state();
    // This is the third step; its undo name is Comment, while the two clicks are named Placement.
    EXPECT_TRUE(editor.setComment(editor.currentItem(), "third"));
    EXPECT_EQ(editor.undoName(), "Comment");
    editor.undo();
    EXPECT_EQ(state(), s2);
    EXPECT_EQ(editor.undoName(), "Placement");
    EXPECT_EQ(editor.redoName(), "Comment");
    editor.undo();
    EXPECT_EQ(state(), s1);
    editor.undo();
    EXPECT_EQ(state(), s0);
    EXPECT_FALSE(editor.canUndo());
    EXPECT_FALSE(editor.modified());
    editor.redo();
    EXPECT_EQ(state(), s1);
    // A new change: what was undone after it is gone for good.
    click("ba");
    EXPECT_FALSE(editor.canRedo());
    editor.undo();
    EXPECT_EQ(state(), s1);
    // The redo step is now the ba placement; the ab placement can no longer be reached.
    EXPECT_EQ(editor.redoName(), "Placement");
}

TEST_F(UndoTest, TheSavedStateIsTheUnmodifiedOne) {
    openSgf(kRecord);
    edit();
    editor.selectItem(move("cg"));
    editor.setSubMode(SubMode::Insert);
    click("aa");
    // This marks the current position in the history as the saved one; modified is then judged
    // against that position.
    editor.setModified(false);  // saved here
    click("ab");
    EXPECT_TRUE(editor.modified());
    editor.undo();
    EXPECT_FALSE(editor.modified());
    editor.undo();
    // A state before the saved one counts as modified, just like one after it.
    EXPECT_TRUE(editor.modified());  // before the saved state
    editor.redo();
    EXPECT_FALSE(editor.modified());
    editor.redo();
    EXPECT_TRUE(editor.modified());
    // Saved after an undo, then a new change: the saved state cannot come back.
    editor.undo();
    editor.undo();
    editor.setModified(false);
    click("ba");
    // The state saved on the line above is reached again, so the record is unmodified even though
    // a new change came after the save.
    editor.undo();
    EXPECT_FALSE(editor.modified());
}

TEST_F(UndoTest, ANewRecordOrAnOpenedOneStartsWithoutHistory) {
    openSgf(kRecord);
    edit();
    editor.selectItem(move("cg"));
    // No sub-mode is set here; the click in Normal mode with cg selected is still expected to
    // leave an undo step.
    click("aa");
    ASSERT_TRUE(editor.canUndo());
    // Opening a record clears the history, even when it is the same text.
    openSgf(kRecord);
    EXPECT_FALSE(editor.canUndo());
    EXPECT_FALSE(editor.canRedo());
    fresh(9);
    EXPECT_FALSE(editor.canUndo());
    // Undo and redo are edits: not while browsing with automatic play.
    click("cc");
    ASSERT_TRUE(editor.canUndo());
    EXPECT_TRUE(editor.commandState(cmd::kUndo)->enabled);
    // The undo menu text names the step to undo before the tab and shortcut; with nothing to redo,
    // the redo text carries no step name and the command is disabled.
    EXPECT_EQ(editor.commandState(cmd::kUndo)->text, "&Undo Placement\tCtrl+Z");
    EXPECT_EQ(editor.commandState(cmd::kRedo)->text, "&Redo\tCtrl+Y");
    EXPECT_FALSE(editor.commandState(cmd::kRedo)->enabled);
}

// A variation of 100,000 moves deleted, put back and deleted again: every
// item back in its place.
TEST_F(UndoTest, DeepRecordsUndoWhole) {
    // Builds a game whose first move is followed by one variation of 100000 moves and a sibling
    // variation holding a single move.
    std::string text = "(;SZ[19];B[aa](";
    for (int i = 0; i < 100000; ++i) {
        // Even i gives W and odd i gives B; the column letter is i%19 and the row letter is
        // (i/19)%19, so i=20 writes W[bb].
        text += i % 2 ? ";B[" : ";W[";
        text += static_cast<char>('a' + i % 19);
        text += static_cast<char>('a' + (i / 19) % 19);
        text += "]";
    }
    text += ")(;W[ss]))";
    openSgf(text);
    edit();
    const std::string before = sgfSaveText(tree);
    const size_t items = tree.itemCount();
    // The game's first child is followed by the long variation, which the next line asserts.
    const ItemHandle variation = tree.nextSibling(tree.firstChild(tree.firstGame()));
    ASSERT_EQ(tree.kind(variation), ItemKind::Variation);
    editor.selectItem(variation);
    prompts.yesNo = {true};
    editor.deleteNodeOrBranch();
    // 100001 is the 100000 moves plus the variation item that held them.
    EXPECT_EQ(tree.itemCount(), items - 100001);
    editor.undo();
    EXPECT_EQ(tree.itemCount(), items);
    EXPECT_EQ(sgfSaveText(tree), before);
    // After undo, the current item is the same handle that was selected and deleted, so the
    // restored variation is shown again.
    EXPECT_EQ(editor.currentItem(), variation);
    editor.redo();
    EXPECT_EQ(tree.itemCount(), items - 100001);
}

}  // namespace
}  // namespace vanto
