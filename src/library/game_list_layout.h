#pragma once
// The library window's proportions: the game list's column widths from its
// client width, the teaching list's two text columns, and the splitter
// between the left part and the list kept 50 pixels from either edge.

#include <array>

#include "library/game_list.h"

namespace vanto::library {

// Columns 0 to 8 for a client width w (taken as 600 when smaller).
std::array<int, kGameColumnCount> gameColumnWidths(int clientWidth);
// The teaching list's title and key-word columns.
std::array<int, 2> teachColumnWidths(int clientWidth);

inline constexpr int kSplitterMargin = 50;
// The splitter position kept at least 50 pixels from both edges of a
// client area `width` wide.
int clampSplitter(int position, int width);

}  // namespace vanto::library
