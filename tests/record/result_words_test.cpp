/*
 * Checks that resultInWords turns result strings into English phrases and leaves any text it
 * cannot read exactly as the record wrote it. It then installs a translator with
 * setUiTextTranslator, checks that every phrase passes through it, and checks that a null
 * translator brings the English back.
 */
#include "record/result_words.h"

#include <gtest/gtest.h>

#include "base/ui_text.h"

namespace vanto {
namespace {

TEST(ResultWords, MapsSgfResults) {
    // Lower case and surrounding blanks are still read, a margin of 1 takes the singular "point",
    // and a malformed margin, free text or an unknown colour comes back unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"B+R", "Black wins by resignation"}, {"W+Resign", "White wins by resignation"},
        {"W+3.5", "White wins by 3.5 points"}, {"B+1", "Black wins by 1 point"},
        {"B+0.5", "Black wins by 0.5 points"}, {"W+T", "White wins on time"},
        {"B+F", "Black wins by forfeit"},      {"B+", "Black wins"},
        {"w+r", "White wins by resignation"},  {"0", "Draw"},
        {"Draw", "Draw"},                      {"Void", "No result"},
        {"?", "Unknown result"},               {"", ""},
        {" B+R ", "Black wins by resignation"}, {"B+12.5.5", "B+12.5.5"},
        {"Black resigned", "Black resigned"},  {"X+R", "X+R"},
    };
    for (const auto& [result, words] : cases) EXPECT_EQ(resultInWords(result), words) << result;
}

// A translation that puts the margin first and words the rest its own way.
std::string marginFirst(const char* context, const char* english) {
    if (std::string_view(context) != "Record") return english;
    // The margin is filled into %1 after translation, so a translation can put it anywhere in the
    // phrase.
    if (std::string_view(english) == "White wins by %1 points") return "%1 points: White";
    if (std::string_view(english) == "Black wins by resignation") return "Black, resignation";
    // Brackets around every other Record phrase show that a phrase went through the translator
    // even when no wording is given for it.
    return std::string("[") + english + "]";
}

TEST(ResultWords, ComeInTheUsersLanguage) {
    setUiTextTranslator(&marginFirst);
    EXPECT_EQ(resultInWords("W+3.5"), "3.5 points: White");
    EXPECT_EQ(resultInWords("B+R"), "Black, resignation");
    EXPECT_EQ(resultInWords("Void"), "[No result]");
    // What is no result in words stays the record's own text.
    EXPECT_EQ(resultInWords("Black resigned"), "Black resigned");
    // The translator is process-wide state, so the test resets it and checks that English returns
    // before other tests run.
    setUiTextTranslator(nullptr);
    EXPECT_EQ(resultInWords("W+3.5"), "White wins by 3.5 points");
}

}  // namespace
}  // namespace vanto
