#pragma once
// The picture the variation tree shows beside an item. Every kind of item
// and every point type has its own, so a triangle never looks like a square
// and a setup stone never like a move; moves and setup stones have a second
// picture for the selected item. The item's icon number still tells its kind
// (see variation_tree.h); the picture is for the eye only.

#include "record/variation_tree.h"

namespace vanto {

enum class ItemPicture : int {
    BlackMove,
    BlackMoveSelected,
    WhiteMove,
    WhiteMoveSelected,
    AddBlack,
    AddBlackSelected,
    AddWhite,
    AddWhiteSelected,
    Erase,
    MarkX,
    MarkTriangle,
    MarkSquare,
    MarkCircle,
    Label,
    Variation,
    DiagramMark,
    Game,
    Root,
    Node,
};
inline constexpr int kItemPictureCount = static_cast<int>(ItemPicture::Node) + 1;

ItemPicture itemPicture(const CVariationTree& tree, ItemHandle item, bool selected);

}  // namespace vanto
