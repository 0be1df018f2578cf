#pragma once
// A variation that is the only way a line goes on (nothing follows it and no
// other variation stands beside it) is the line itself: files written in the
// nested style, (;B[sc](;W[pi](;B[ba]))), hold whole games that way. Readers
// take such variations into their line, so that a game of 50,000 moves is a
// sequence of 50,000 moves, not 50,000 nested variations. A variation with a
// name of its own is kept.

#include <span>

#include "record/variation_tree.h"

namespace vanto {

// Takes those of the given variation items (the ones a reader made) into
// their lines (entries of none are passed over); returns how many. Whether a variation is the only way on
// does not change when another one is taken into its line, so they are
// looked at one by one, without a walk over the tree.
size_t inlineLoneVariations(CVariationTree& tree, std::span<const ItemHandle> variations);

}  // namespace vanto
