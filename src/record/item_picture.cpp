/*
 * Chooses the picture shown beside a variation-tree item. Items other than points get one picture
 * per kind; point items are pictured by the point type held in their data. Only moves and setup
 * stones have a separate selected picture.
 */
#include "record/item_picture.h"

namespace vanto {

namespace {

// Erase, marks and labels ignore selected. The return after the switch covers values outside the
// enumerators.
ItemPicture pointPicture(PointType type, bool selected) {
    switch (type) {
        case PointType::BlackMove: return selected ? ItemPicture::BlackMoveSelected : ItemPicture::BlackMove;
        case PointType::WhiteMove: return selected ? ItemPicture::WhiteMoveSelected : ItemPicture::WhiteMove;
        case PointType::AddBlack: return selected ? ItemPicture::AddBlackSelected : ItemPicture::AddBlack;
        case PointType::AddWhite: return selected ? ItemPicture::AddWhiteSelected : ItemPicture::AddWhite;
        case PointType::Erase: return ItemPicture::Erase;
        case PointType::MarkX: return ItemPicture::MarkX;
        case PointType::MarkTriangle: return ItemPicture::MarkTriangle;
        case PointType::MarkSquare: return ItemPicture::MarkSquare;
        case PointType::MarkCircle: return ItemPicture::MarkCircle;
        case PointType::Label: return ItemPicture::Label;
    }
    return ItemPicture::Erase;
}

}  // namespace

ItemPicture itemPicture(const CVariationTree& tree, ItemHandle item, bool selected) {
    switch (tree.kind(item)) {
        case ItemKind::Root: return ItemPicture::Root;
        case ItemKind::Game: return ItemPicture::Game;
        case ItemKind::Variation: return ItemPicture::Variation;
        case ItemKind::DiagramMark: return ItemPicture::DiagramMark;
        case ItemKind::Node: return ItemPicture::Node;
        case ItemKind::Point: break;
    }
    // Point items are made from a point type, so their data holds one.
    const auto type = pointTypeOf(static_cast<int>(tree.data(item) % 1000));
    return pointPicture(type.value_or(PointType::Erase), selected);
}

}  // namespace vanto
