#pragma once
// A readable listing of a game tree for tests: one line per item, indented
// by depth, with the decoded point, node name, comment and label text.
// Ids are left out so that trees read at different times compare equal.

#include <string>

#include "record/variation_tree.h"

namespace vanto::test {

std::string dumpTree(const CVariationTree& tree);

// Game comment and first game's comment joined: writers store the first in
// the second's place.
std::string dumpGameInfo(const GameInfo& info);

}  // namespace vanto::test
