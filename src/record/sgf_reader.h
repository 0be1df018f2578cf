#pragma once
// The SGF readers: turn SGF text into the game tree.
//
// The file reader reads games, variations, every node property the tree
// holds and the game information of the first game; the text reader reads
// the same without game information, either into a fresh tree or into an
// existing game or variation item. Neither ever fails on syntax: what does
// not fit is passed over. Both are single passes without recursion.

#include <cstddef>
#include <string_view>
#include <vector>

#include "record/game_info.h"
#include "record/variation_tree.h"

namespace vanto {

enum class SgfReadMode {
    File,   // clears the tree, reads game information, runs the layout test
    Text,   // no game information; into a fresh tree or a target item
};

struct SgfReadStats {
    size_t items = 0;          // point items created
    bool layoutBreaker = false; // VF[] or RF[] was read
    size_t properties = 0;      // properties recognised
    // The variation items made that may be the only way their line goes on
    // (no variation stood before them when they were made), in order.
    std::vector<ItemHandle> variations;
};

// Reads text into tree. info is the reader's game information: SZ and (in
// file mode) the game-information properties land there; at the end it is
// copied into the tree's. With mode Text and a target, the tree is kept and
// the items go under the target; otherwise the tree is cleared first.
SgfReadStats readSgf(std::string_view text, CVariationTree& tree, GameInfo& info, SgfReadMode mode,
                     ItemHandle target = kNoItem);

// The file reader: readSgf in file mode, then the layout test that decides
// tree.keepBranchLayout.
SgfReadStats readSgfFile(std::string_view text, CVariationTree& tree, GameInfo& info);

// The text reader. Without a target the tree is rebuilt from the text and
// the game comment read before the first item moves to the first game. The
// tree's game information becomes info. Returns the number of point items.
size_t readSgfText(std::string_view text, CVariationTree& tree, GameInfo& info,
                   ItemHandle target = kNoItem);

// The text reader over a cleared tree that also reads the game information
// of each game, as the file reader does (the first game's into info): the
// own format's body, whose header holds only the first game's. Returns the
// number of point items.
size_t readSgfRecordText(std::string_view text, CVariationTree& tree, GameInfo& info);

// The layout test: true when the first game's children are non-variation
// items followed by one or more variations, not four or more children that
// are all variations, and the first variation holds at least two variations.
bool passesLayoutTest(const CVariationTree& tree);

// Texts longer than this skip the layout test.
inline constexpr size_t kLayoutTestLimit = 50000;

}  // namespace vanto
