#pragma once
// A variation that is the only way a line goes on (nothing follows it and no
// other variation stands beside it) is the line itself: files written in the
// nested style, (;B[sc](;W[pi](;B[ba]))), hold whole games that way. Readers
// take such variations into their line, so that a game of 50,000 moves is a
// sequence of 50,000 moves, not 50,000 nested variations. A variation with a
// name of its own is kept.

#include "record/variation_tree.h"

namespace vanto {

// Returns the number of variation items taken into their lines.
size_t inlineLoneVariations(CVariationTree& tree);

}  // namespace vanto
