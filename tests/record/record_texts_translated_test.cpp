// The record's texts for the user (results in words, annotation phrases,
// the game information summary, messages of a failed read) come out in the
// user's language; what the record holds stays as it was read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/annotations.h"
#include "record/game_info.h"
#include "record/game_record.h"
#include "record/result_words.h"
#include "record/variation_tree.h"
#include "support/marked_ui_text.h"
#include "support/scripted_prompt.h"

namespace vanto {
namespace {

using test::marked;

TEST(RecordTextsTranslated, ResultsAndAnnotationsAreTranslatedRecordTextIsNot) {
    const test::MarkedUiText translated;
    const std::vector<std::pair<std::string, std::string>> results = {
        {"W+3.5", "⟦White wins by 3.5 points⟧"},
        {"B+1", "⟦Black wins by 1 point⟧"},
        {"B+R", marked("Black wins by resignation")},
        {"W+", marked("White wins")},
        {"0", marked("Draw")},
        {"Black resigned", "Black resigned"},  // the record's own words
    };
    for (const auto& [result, words] : results) EXPECT_EQ(resultInWords(result), words) << result;
    EXPECT_EQ(annotationPhrases("BM[1]XX[a]GW[2]"),
              (std::vector<std::string>{marked("Bad move"), marked("White Favor")}));
}

TEST(RecordTextsTranslated, SummaryTranslatesTheLabelsOnly) {
    const test::MarkedUiText translated;
    GameInfo info;
    info.event = "Cup";
    info.result = "B+R";
    EXPECT_EQ(info.summaryText(), marked("Event") + ": Cup\r\n" + marked("Result : ") + "B+R\r\n");
}

TEST(RecordTextsTranslated, FailedReadsSayWhyInTheUsersLanguage) {
    const test::MarkedUiText translated;
    CVariationTree tree;
    CGameRecord record(tree);
    test::ScriptedPrompt prompt;
    record.setPrompt(&prompt);
    const Result<ReadInfo> tooShort = record.readBuffer("(;", "x.sgf");
    ASSERT_FALSE(tooShort.ok());
    EXPECT_EQ(tooShort.reason(), marked("the file is too short to be a record"));

    std::string file = "[Header]\n[Data]\nDD B  1 xx\n";
    for (int i = 0; i < 5; ++i) file += "nonsense line\n";
    ASSERT_TRUE(record.readBuffer(file, "h.txt").ok());
    EXPECT_EQ(prompt.messages, (std::vector<std::string>{marked("Failed to read the file")}));
    // The tree's fixed texts are stored in English.
    EXPECT_EQ(tree.text(tree.firstGame()), "Game Record");
}

}  // namespace
}  // namespace vanto
