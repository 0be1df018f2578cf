#pragma once
// A readable listing of a game tree for tests: one line per item, indented
// by depth, with the decoded point, node name, comment, label text and the
// kept properties ("p="). withNodes marks node boundaries other than the
// usual: ";" a setup or mark item that opens a node, "&" a move that shares
// the node before it. Ids are left out so that trees read at different
// times compare equal.

#include <string>

#include "record/variation_tree.h"

namespace vanto::test {

std::string dumpTree(const CVariationTree& tree, bool withNodes = false);

// The game tree as SGF means it, whatever the layout of variation items:
// at each branching point the inline continuation (if any) comes first,
// then the variations in order; a single alternative is inlined. The game
// comment is joined to the first game's comment. Each game shows its own
// information; every item its kept properties.
std::string canonicalTree(const CVariationTree& tree);

// Game comment and first game's comment joined: writers store the first in
// the second's place.
std::string dumpGameInfo(const GameInfo& info);

}  // namespace vanto::test
