/*
 * Derives the library window's widths from the client width, which is floored at 600.
 */
#include "library/game_list_layout.h"

#include <algorithm>

namespace vanto::library {

std::array<int, kGameColumnCount> gameColumnWidths(int clientWidth) {
    const int w = std::max(clientWidth, 600);
    const int share = (w - 125) / 6;
    // At 600: share is 79, giving 25, 50, 159, 69, 69, 69, 79, 79 and 10.
    return {25, 50, share + 80, share - 10, share - 10, share - 10, share, share, 10};
}

std::array<int, 2> teachColumnWidths(int clientWidth) {
    const int w = std::max(clientWidth, 600);
    // Two thirds and one third of what is left after 85 pixels: 343 and 171 at 600.
    return {2 * (w - 85) / 3, (w - 85) / 3};
}

int clampSplitter(int position, int width) {
    // Too narrow to keep both margins, so the splitter goes to the centre.
    if (width < 2 * kSplitterMargin) return width / 2;
    return std::clamp(position, kSplitterMargin, width - kSplitterMargin);
}

}  // namespace vanto::library
