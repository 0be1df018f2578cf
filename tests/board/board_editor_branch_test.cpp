// Branch commands of the tree pane: paste and load SGF text into an empty
// game or variation item, copy a branch.

#include <fstream>

#include "editor_fixture.h"
#include "support/test_paths.h"

namespace vanto {
namespace {

using test::EditorTest;

TEST_F(EditorTest, PasteSgfFillsAnEmptyVariation) {
    open("B:dd@m1 (@v ) W:pp");
    select("v");
    clipboard.content = "(;GM[1]SZ[19];B[cc];W[cd]TR[dd](;B[ce])(;B[de]))";
    EXPECT_TRUE(editor.execute(cmd::kPasteToBranch));
    EXPECT_EQ(dump(), "B:dd ( B:cc W:cd TR:dd ( B:ce ) ( B:de ) ) W:pp");
    EXPECT_EQ(editor.currentItem(), at("v"));
    EXPECT_TRUE(editor.modified());
    EXPECT_TRUE(observer.all & kChangedTreeShape);
    // The variation is no longer empty: the command is disabled now.
    EXPECT_FALSE(editor.commandState(cmd::kPasteToBranch).enabled);
    // Navigation walks into the pasted moves.
    editor.execute(cmd::kNextMove);
    EXPECT_EQ(current(), "B:cc");
}

TEST_F(EditorTest, PasteIntoANewGameAndNothingFromText) {
    open("B:dd W:pp");
    editor.execute(cmd::kAddMainBranch);
    editor.selectItem(tree.lastChild(tree.root()));
    clipboard.content = "no record here";
    EXPECT_TRUE(editor.execute(cmd::kPasteToBranch));  // enabled, but reads nothing
    EXPECT_EQ(dump(), "B:dd W:pp #");
    clipboard.content.reset();
    editor.execute(cmd::kPasteToBranch);
    EXPECT_EQ(dump(), "B:dd W:pp #");
    clipboard.content = "(;B[aa];W[bb])";
    editor.execute(cmd::kPasteToBranch);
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
    prompts.file = (dir / "missing.sgf").string();
    editor.execute(cmd::kLoadFileToBranch);
    EXPECT_EQ(prompts.questions.back(), "SGF File(*.sgf)|*.sgf|VLO File(*.vlo)|*.vlo||");
    EXPECT_EQ(dump(), "B:dd ( ) W:pp");
    prompts.file = other;
    editor.execute(cmd::kLoadFileToBranch);
    EXPECT_EQ(dump(), "B:dd ( ) W:pp");
    EXPECT_FALSE(editor.modified());
    prompts.file = sgf;
    editor.execute(cmd::kLoadFileToBranch);
    EXPECT_EQ(dump(), "B:dd ( B:qq W:qd ) W:pp");
    EXPECT_TRUE(editor.modified());
}

}  // namespace
}  // namespace vanto

namespace vanto {
namespace {

using test::EditorTest;

std::optional<std::string> fakeOwnFormat(std::string_view bytes) {
    if (bytes.substr(0, 6) != "vloSgf") return std::nullopt;
    return std::string("(;B[ee];W[ef])");
}

TEST_F(EditorTest, LoadFileToBranchUsesTheRegisteredOwnFormatReader) {
    const auto dir = test::scratchDir("editor_load_own_format");
    const std::string own = (dir / "record.vlo").string();
    std::ofstream(own) << "vloSgf\r\nscrambled";
    open("B:dd@m1 (@v ) W:pp");
    select("v");
    prompts.file = own;
    editor.execute(cmd::kLoadFileToBranch);
    EXPECT_EQ(dump(), "B:dd ( ) W:pp");  // nobody unscrambles it yet
    setOwnFormatBranchReader(&fakeOwnFormat);
    editor.execute(cmd::kLoadFileToBranch);
    setOwnFormatBranchReader(nullptr);
    EXPECT_EQ(dump(), "B:dd ( B:ee W:ef ) W:pp");
}

}  // namespace
}  // namespace vanto
