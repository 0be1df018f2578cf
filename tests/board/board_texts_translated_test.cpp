// The board's texts for the user come out in the user's language, while
// what the record and the undo history keep stays as it was.

#include <gtest/gtest.h>

#include "board/diagram_input.h"
#include "editor_fixture.h"
#include "support/marked_ui_text.h"

namespace vanto {
namespace {

using test::marked;

struct BoardTextsTest : test::EditorTest {
    test::MarkedUiText translated;
};

TEST_F(BoardTextsTest, UndoMenuNamesTheStepInTheUsersLanguageButKeepsItInEnglish) {
    fresh(9);
    click("cc");
    EXPECT_EQ(editor.undoName(), "Placement");
    EXPECT_EQ(editor.commandState(cmd::kUndo)->text, "⟦&Undo " + marked("Placement") + "\tCtrl+Z⟧");
    EXPECT_EQ(editor.commandState(cmd::kRedo)->text, "⟦&Redo\tCtrl+Y⟧");
    editor.execute(cmd::kUndo);
    EXPECT_EQ(editor.commandState(cmd::kRedo)->text, "⟦&Redo " + marked("Placement") + "\tCtrl+Y⟧");
    // The tree keeps its own texts whatever the language.
    EXPECT_EQ(tree.text(tree.firstGame()), "Game Record");
}

TEST_F(BoardTextsTest, QuestionsAndFileChoicesAreTranslated) {
    open("B:dd@m1 (@v ) W:pp");
    editor.jumpToMoveAsked();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0], marked("Jump to # Move"));
    select("v");
    editor.execute(cmd::kLoadFileToBranch);
    ASSERT_FALSE(prompts.openFilters.empty());
    EXPECT_EQ(prompts.openFilters.back(),
              marked("SGF File") + "(*.sgf)|*.sgf|" + marked("VLO File") + "(*.vlo)|*.vlo||");
}

TEST_F(BoardTextsTest, CountingTextsUseTheTranslatedWords) {
    fresh(9);
    const CountTexts texts = position.countScore(1, false);
    // One whole line, its values put into the translated template.
    EXPECT_EQ(texts.area, "⟦Point:Black:-0.50,White:0.50⟧");
}

TEST(BoardTextsTranslated, DiagramReportPutsTheValuesIntoTheTranslatedTemplates) {
    const test::MarkedUiText translated;
    DiagramInput input;
    const int typed[][2] = {{1, 1}, {2, 2}, {3, 2}, {5, 4}};  // column, number: 2 twice, no 3
    for (const auto& [column, number] : typed) {
        input.setCaret({false, column, 1});
        input.typeDigit(number);
    }
    const DiagramReport report = input.verify();
    EXPECT_FALSE(report.right);
    EXPECT_EQ(report.text,
              "⟦Repeat Input:⟧\n"
              "⟦Left Area: Row: 1 Column: 2 Value: 2⟧\n"
              "⟦And~ ⟦Left Area: Row: 1 Column: 3 Value: 2⟧⟧\n"
              "⟦Repeat;⟧\n"
              "⟦No Input:⟧\n3\n");
}

}  // namespace
}  // namespace vanto
