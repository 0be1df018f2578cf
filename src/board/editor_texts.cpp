// The texts the panes beside the board show and write back: the comment of
// the current item and its node name.

#include "board/board_editor.h"

namespace vanto {

namespace {

// The root shows and keeps the game comment (id 0).
uint32_t commentId(const CVariationTree& tree, ItemHandle item) {
    return item == tree.root() ? 0 : tree.idOf(item);
}

// Moves and setup stones carry a name after their point text.
bool isNamedPoint(const CVariationTree& tree, ItemHandle item) {
    const PointType type = tree.typeOf(item);
    return isMoveType(type) || type == PointType::AddBlack || type == PointType::AddWhite;
}

}  // namespace

std::string BoardEditor::commentOf(ItemHandle item) const {
    // A diagram mark's data is a move number, not an id: it has no comment.
    if (!tree_.isValid(item) || tree_.kind(item) == ItemKind::DiagramMark) return {};
    return tree_.commentOf(commentId(tree_, item));
}

bool BoardEditor::setComment(ItemHandle item, const std::string& bytes) {
    if (!tree_.isValid(item)) return false;
    const ItemKind kind = tree_.kind(item);
    if (kind == ItemKind::Variation || kind == ItemKind::Root || kind == ItemKind::DiagramMark) return false;
    if (kind == ItemKind::Game && flags_.showVariation) return false;
    const uint32_t id = commentId(tree_, item);
    if (tree_.commentOf(id) == bytes) return false;
    tree_.setComment(id, bytes);
    EditorChanges changes;
    markModified(changes);
    notify(changes);
    return true;
}

std::string BoardEditor::nodeNameOf(ItemHandle item) const {
    if (!tree_.isValid(item) || tree_.kind(item) == ItemKind::Root) return {};
    return tree_.kind(item) == ItemKind::Point ? tree_.nodeName(item) : tree_.text(item);
}

bool BoardEditor::renameNode(ItemHandle item, const std::string& bytes) {
    if (!isEditMode(mode_) || !tree_.isValid(item) || tree_.kind(item) == ItemKind::Root) return false;
    if (bytes == nodeNameOf(item)) return false;
    const bool point = tree_.kind(item) == ItemKind::Point;
    if (point && !isNamedPoint(tree_, item)) return false;  // marks and labels keep their text
    if (!point && bytes.empty()) return false;               // an emptied box never blanks a branch
    if (point) tree_.setNodeName(item, bytes);
    else tree_.setText(item, bytes);
    EditorChanges changes{kChangedItemText};
    changes.renamed = item;
    markModified(changes);
    notify(changes);
    return true;
}

}  // namespace vanto
