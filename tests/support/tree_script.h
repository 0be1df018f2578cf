#pragma once
// A compact text form of a game tree for tests.
//
//   "B:dd W:pp@w2 (@v B:cc W:cd) TR:dd LB:ee=A # B:aa"
//
// B, W are moves; AB, AW, AE setup; MA, TR, SQ, CR marks; LB a label with
// its text after '='. The two letters are x and y from 'a' = 1; "--" is a
// pass. "(" ... ")" is a variation item holding a sequence; "#" starts the
// next game. "@name" names an item (after a point, or right after "(").

#include <map>
#include <string>
#include <string_view>

#include "record/variation_tree.h"

namespace vanto::test {

using ItemNames = std::map<std::string, ItemHandle, std::less<>>;

// Sets the board size, clears the tree and builds root, games and sequences from the script.
ItemNames buildTree(CVariationTree& tree, std::string_view script, int boardSize = 19);

// The games of the tree in the same form (without names).
std::string scriptOfTree(const CVariationTree& tree);

// The text form of one item ("B:dd", "(", "#"...).
std::string itemToken(const CVariationTree& tree, ItemHandle item);

}  // namespace vanto::test
