#pragma once
// NGF: a line-oriented text record holding the main line of the first game.
//   1 event   2 board size   3/4 players   5 a web address   6 handicap
//   7 "0"   8 komi's first character   9 date   10 "10" or "0"   11 result
//   12 number of move lines, then one line per move: "PMA", a move letter
//   ('A' + number mod 26), 'B' or 'W', then X Y Y X with X = 'A' + x.
// The writer puts the black player on line 3 and the white player on line
// 4; the reader takes line 3 as white and line 4 as black, so a round trip
// swaps them.

#include <string>
#include <string_view>

#include "base/result.h"
#include "record/variation_tree.h"

namespace vanto::formats {

// Line 5 of the files this program writes.
inline constexpr std::string_view kNgfWebAddress = "http://www.vantelo.net/kifu";
// Line 1, 3, 4, 9 or 11 of a written file whose field is empty.
inline constexpr std::string_view kNgfUnknown = "Unknow";

// Files written by other programs carry their own web address on line 5:
// true when line 5 is a web address, line 12 a count and the lines after it
// (as many as line 12 counts, or as there are) have the move-line shape
// "PM" + seven characters.
bool hasNgfLayout(std::string_view bytes);

// The NGF text of the tree's first game.
std::string ngfText(const CVariationTree& tree);
// Writes ngfText to path through a temporary file beside it; false (the
// old file intact, the reason in why) when it cannot be written.
Status writeNgf(const CVariationTree& tree, const std::string& path);

}  // namespace vanto::formats
