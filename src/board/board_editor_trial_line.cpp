// The board editor's side of the try-play window: a tried line kept as a
// variation of the record.
#include "board/board_editor.h"
#include "record/tree_navigation.h"

namespace vanto {

bool BoardEditor::addTrialLine(ItemHandle game, ItemHandle after, std::span<const ElementRecord> moves) {
    // An empty line adds nothing. Lines are also refused during network play and its setup.
    if (moves.empty() || mode_ == ViewMode::Network || mode_ == ViewMode::NetworkSetup) return false;
    ItemHandle parent = kNoItem;
    ItemHandle insertAfter = kInsertFirst;
    // Picks the parent in this order: after a valid non-root item, the variation follows the end
    // of that item's node under that end's parent; next, the given game; then the first game;
    // last, a new main branch.
    if (tree_.isValid(after) && after != tree_.root()) {
        const ItemHandle end = nav::nodeEnd(tree_, after);
        parent = tree_.parent(end);
        insertAfter = end;
    } else if (tree_.isValid(game) && nav::isGame(tree_, game)) {
        parent = game;
    } else if (tree_.firstGame() != kNoItem) {
        parent = tree_.firstGame();
    } else {
        parent = nav::addMainBranch(tree_);
    }
    if (parent == kNoItem) return false;
    const ItemHandle variation = tree_.addVariation(parent, insertAfter);
    ItemHandle last = variation;
    for (const ElementRecord& r : moves) {
        const std::optional<PointType> type = r.pointType();
        // Records without a point type are skipped. If every record is skipped, the variation
        // stays empty and the selection goes to the variation itself.
        if (!type) continue;
        last = tree_.appendPoint(r.x, r.y, *type, variation);
    }
    EditorChanges changes{kChangedTreeShape};
    markModified(changes, VANTO_TEXT_NOOP("Board", "Try Play"), last);
    show(last, changes);
    return true;
}

}  // namespace vanto
