#pragma once
// A game result as words for the window title: "B+R" -> "Black wins by
// resignation", "W+3.5" -> "White wins by 3.5 points", "0" -> "Draw",
// "Void" -> "No result", "?" -> "Unknown result". Texts that are not SGF
// results are returned as they are; the words come in the user's language.

#include <string>
#include <string_view>

namespace vanto {

std::string resultInWords(std::string_view result);

}  // namespace vanto
