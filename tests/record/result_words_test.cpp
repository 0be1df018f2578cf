#include "record/result_words.h"

#include <gtest/gtest.h>

namespace vanto {
namespace {

TEST(ResultWords, MapsSgfResults) {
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

}  // namespace
}  // namespace vanto
