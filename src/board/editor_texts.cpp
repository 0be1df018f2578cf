// The texts the panes beside the board show and write back: the comment of
// the current item and its node name.

#include "board/board_editor.h"
#include "record/annotations.h"

namespace vanto {

// The game holding the selection, or the tree's first game when gameOf gives kNoItem for the
// selection.
ItemHandle BoardEditor::currentGame() const {
    const ItemHandle game = tree_.gameOf(tree_.selection());
    return game != kNoItem ? game : tree_.firstGame();
}

// Comments are keyed by the id of the item's node owner. No item and the root both give id 0.
uint32_t BoardEditor::commentIdOf(ItemHandle item) const {
    if (item == kNoItem || item == tree_.root()) return 0;
    return tree_.idOf(nav::nodeOwner(tree_, item));
}

std::string BoardEditor::commentOf(ItemHandle item) const {
    // A diagram mark's data is a move number, not an id: it has no comment.
    if (!tree_.isValid(item) || tree_.kind(item) == ItemKind::DiagramMark) return {};
    return tree_.commentOf(commentIdOf(item));
}

// Refuses variations, the root, diagram marks, and a game item while the view shows a variation.
// Unchanged text returns false before anything is written, so a no-op neither marks the editor
// modified nor notifies listeners.
bool BoardEditor::setComment(ItemHandle item, const std::string& bytes) {
    if (!tree_.isValid(item)) return false;
    const ItemHandle owner = nav::nodeOwner(tree_, item);
    const ItemKind kind = tree_.kind(owner);
    if (kind == ItemKind::Variation || kind == ItemKind::Root || kind == ItemKind::DiagramMark) return false;
    if (kind == ItemKind::Game && flags_.showVariation) return false;
    const uint32_t id = tree_.idOf(owner);
    if (tree_.commentOf(id) == bytes) return false;
    tree_.setComment(id, bytes);
    EditorChanges changes;
    markModified(changes, VANTO_TEXT_NOOP("Board", "Comment"));
    notify(changes);
    return true;
}

// Only points, nodes and games carry annotations. The phrases are built from the properties kept
// under the owner's id.
std::vector<std::string> BoardEditor::annotationsOf(ItemHandle item) const {
    if (!tree_.isValid(item) || item == tree_.root()) return {};
    const ItemHandle owner = nav::nodeOwner(tree_, item);
    const ItemKind kind = tree_.kind(owner);
    if (kind != ItemKind::Point && kind != ItemKind::Node && kind != ItemKind::Game) return {};
    return annotationPhrases(tree_.keptProperties(tree_.idOf(owner)));
}

std::string BoardEditor::nodeNameOf(ItemHandle item) const {
    if (!tree_.isValid(item) || tree_.kind(item) == ItemKind::Root) return {};
    item = nav::nodeOwner(tree_, item);
    // A point keeps its name in a separate slot. Any other owner shows its item text as its name.
    return tree_.kind(item) == ItemKind::Point ? tree_.nodeName(item) : tree_.text(item);
}

// Returns false outside edit mode, for invalid items, for the root, and when the text equals the
// current name. On a Node item an emptied name falls back to "Node". On other non-point owners an
// empty name is refused.
bool BoardEditor::renameNode(ItemHandle item, const std::string& bytes) {
    if (!isEditMode(mode_) || !tree_.isValid(item) || tree_.kind(item) == ItemKind::Root) return false;
    item = nav::nodeOwner(tree_, item);
    if (bytes == nodeNameOf(item)) return false;
    const ItemKind kind = tree_.kind(item);
    if (kind == ItemKind::Point) {
        tree_.setNodeName(item, bytes);
    } else if (kind == ItemKind::Node) {
        tree_.setText(item, bytes.empty() ? "Node" : bytes);
    } else {
        if (bytes.empty()) return false;  // an emptied box never blanks a branch
        tree_.setText(item, bytes);
    }
    // The change names the renamed owner so listeners can refresh that one item's text.
    EditorChanges changes{kChangedItemText};
    changes.renamed = item;
    markModified(changes, VANTO_TEXT_NOOP("Board", "Node Name"));
    notify(changes);
    return true;
}

}  // namespace vanto
