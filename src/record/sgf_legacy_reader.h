#pragma once
// The reader of the long property names of the earliest SGF files
// ("AddBlack[", "Comment[", "Black[", "White[", "Letter["). It runs when the
// SGF file reader found no point item. Points are four characters [xy] with
// letters a to s; passes and game information are not read.

#include <cstddef>
#include <string_view>

#include "record/variation_tree.h"

namespace vanto {

// Clears the tree and reads the text; returns the number of point items.
size_t readSgfLegacy(std::string_view text, CVariationTree& tree);

}  // namespace vanto
