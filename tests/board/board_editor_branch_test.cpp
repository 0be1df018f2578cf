// Branch commands of the tree pane: paste and load SGF text into an empty
// game or variation item, copy a branch.

#include <fstream>

#include "editor_fixture.h"
#include "record/formats/vlo_record.h"
#include "record/game_record.h"
#include "record/sgf_writer.h"
#include "support/test_paths.h"

namespace vanto {
namespace {

using test::EditorTest;

TEST_F(EditorTest, PasteSgfFillsAnEmptyVariation) {
    open("B:dd@m1 (@v ) W:pp");
    select("v");
    clipboard.content = "(;GM[1]SZ[19];B[cc];W[cd]TR[dd](;B[ce])(;B[de]))";
    EXPECT_TRUE(editor.execute(cmd::kPasteSgfToBranch));
    EXPECT_EQ(dump(), "B:dd ( B:cc W:cd TR:dd ( B:ce ) ( B:de ) ) W:pp");
    EXPECT_EQ(editor.currentItem(), at("v"));
    EXPECT_TRUE(editor.modified());
    EXPECT_TRUE(observer.all & kChangedTreeShape);
    // The variation is no longer empty: the command is disabled now.
    EXPECT_FALSE(editor.commandState(cmd::kPasteSgfToBranch).value().enabled);
    // Navigation walks into the pasted moves.
    editor.execute(cmd::kNextMove);
    EXPECT_EQ(current(), "B:cc");
}

TEST_F(EditorTest, PasteIntoANewGameAndNothingFromText) {
    open("B:dd W:pp");
    editor.execute(cmd::kAddMainBranch);
    editor.selectItem(tree.lastChild(tree.root()));
    clipboard.content = "no record here";
    EXPECT_TRUE(editor.execute(cmd::kPasteSgfToBranch));  // enabled, but reads nothing
    EXPECT_EQ(dump(), "B:dd W:pp #");
    clipboard.content.reset();
    editor.execute(cmd::kPasteSgfToBranch);
    EXPECT_EQ(dump(), "B:dd W:pp #");
    clipboard.content = "(;B[aa];W[bb])";
    editor.execute(cmd::kPasteSgfToBranch);
    EXPECT_EQ(dump(), "B:dd W:pp # B:aa W:bb");
}

TEST_F(EditorTest, LoadFileToBranchReadsSgfFilesOnly) {
    const auto dir = test::scratchDir("editor_load_branch");
    const std::string sgf = (dir / "branch.sgf").string();
    const std::string other = (dir / "notes.txt").string();
    std::ofstream(sgf) << "(;SZ[19];B[qq];W[qd])";
    std::ofstream(other) << "just some notes, not a record";
    open("B:dd@m1 (@v ) W:pp");
    select("v");
    prompts.openFiles.push_back((dir / "missing.sgf").string());
    editor.execute(cmd::kLoadFileToBranch);
    EXPECT_EQ(prompts.openFilters.back(), "SGF File(*.sgf)|*.sgf|VLO File(*.vlo)|*.vlo||");
    EXPECT_EQ(dump(), "B:dd ( ) W:pp");
    prompts.openFiles.push_back(other);
    editor.execute(cmd::kLoadFileToBranch);
    EXPECT_EQ(dump(), "B:dd ( ) W:pp");
    EXPECT_FALSE(editor.modified());
    prompts.openFiles.push_back(sgf);
    editor.execute(cmd::kLoadFileToBranch);
    EXPECT_EQ(dump(), "B:dd ( B:qq W:qd ) W:pp");
    EXPECT_TRUE(editor.modified());
}

}  // namespace
}  // namespace vanto

namespace vanto {
namespace {

using test::EditorTest;

TEST_F(EditorTest, LoadFileToBranchReadsTheOwnFormat) {
    const auto dir = test::scratchDir("editor_load_own_format");
    CVariationTree branch;
    test::buildTree(branch, "B:ee W:ef");
    const std::string own = (dir / "record.vlo").string();
    std::ofstream(own, std::ios::binary) << formats::vloFileText(branch);
    const std::string other = (dir / "notes.vlo").string();
    std::ofstream(other) << "vloSgf\r\nnot a record body";
    open("B:dd@m1 (@v ) W:pp");
    select("v");
    prompts.openFiles.push_back(other);
    editor.execute(cmd::kLoadFileToBranch);
    EXPECT_EQ(dump(), "B:dd ( ) W:pp");
    prompts.openFiles.push_back(own);
    editor.execute(cmd::kLoadFileToBranch);
    EXPECT_EQ(dump(), "B:dd ( B:ee W:ef ) W:pp");
}

}  // namespace
}  // namespace vanto

namespace vanto {
namespace {

using test::EditorTest;

TEST_F(EditorTest, CopyBranchPutsTheBranchTextOnTheClipboard) {
    open("B:dd@m1 W:pp (@v B:cc W:cd ) B:dp");
    select("v");
    EXPECT_TRUE(editor.execute(cmd::kCopyBranch));
    ASSERT_TRUE(clipboard.content.has_value());
    EXPECT_EQ(*clipboard.content, "(;B[cc];W[cd])");
    // Pasting the copy into a new empty variation gives the same moves.
    select("m1");
    editor.execute(cmd::kAddSubBranch);
    editor.selectItem(tree.nextSibling(at("m1")));
    editor.execute(cmd::kPasteSgfToBranch);
    EXPECT_EQ(dump(), "B:dd ( B:cc W:cd ) W:pp ( B:cc W:cd ) B:dp");
    EXPECT_TRUE(editor.modified());
}

// An editing session, saved as SGF and read back, gives the same tree.
TEST_F(EditorTest, EditedRecordSurvivesSavingAndReading) {
    open("AB:dd AW:pp B:dp@m1 W:pd@m2 B:qq@m3 W:cc@m4");
    editor.execute(cmd::kNextMove);
    editor.execute(cmd::kNextMove);  // the setup node
    select("m2");
    click("jj");                      // variation after move 2
    click("jk");
    editor.execute(cmd::kAddTriangle);
    click("jj");
    editor.execute(cmd::kAddTriangle);
    editor.execute(cmd::kAddLetter);
    click("kk");
    click("kl");
    editor.execute(cmd::kAddLetter);
    editor.turnToMainDiagram();
    editor.setViewMode(ViewMode::Normal);
    select("m3");
    click("ee");                      // Modify: replaces move 4
    editor.execute(cmd::kInsertMode);
    select("m1");
    click("ff");                      // Insert after move 1
    editor.execute(cmd::kAddStone);
    rightClick("gg");
    editor.execute(cmd::kTenuki);
    tree.setComment(tree.idOf(editor.currentItem()), "a pass [with brackets] \\ and a backslash");
    const std::string before = dump();
    EXPECT_EQ(before, "AB:dd AW:pp B:dp W:ff AW:gg W:pd ( B:jj W:jk TR:jj LB:kk=A LB:kl=B ) B:qq W:ee B:--");

    const auto dir = test::scratchDir("editor_round_trip");
    const std::string path = (dir / "edited.sgf").string();
    // Saved as it stands, the tree reads back item for item.
    tree.keepBranchLayout = true;
    ASSERT_TRUE(saveSgfFile(tree, path).ok());
    CVariationTree back;
    {
        CGameRecord reader(back);
        ASSERT_TRUE(reader.readForDisplay(path).ok());
    }
    EXPECT_EQ(test::scriptOfTree(back), before);
    const ItemHandle pass = back.lastChild(back.firstGame());
    EXPECT_EQ(back.commentOf(back.idOf(pass)), "a pass [with brackets] \\ and a backslash");
    // Saved in the full form (main line as the first variation), the game
    // reads back as the same record: its full text does not change.
    tree.keepBranchLayout = false;
    ASSERT_TRUE(saveSgfFile(tree, path).ok());
    CVariationTree full;
    {
        CGameRecord reader(full);
        ASSERT_TRUE(reader.readForDisplay(path).ok());
    }
    EXPECT_EQ(sgfFullText(full), sgfFullText(tree));
}

}  // namespace
}  // namespace vanto
