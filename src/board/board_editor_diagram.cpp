// Diagram marks: "Turn to Next Diagram" splits the printed game there.
#include "board/board_editor.h"

namespace vanto {

// A diagram mark may go only on an item in edit mode whose parent is neither missing nor the root,
// and never on a game item.
bool BoardEditor::canInsertDiagramMark() const {
    const ItemHandle sel = tree_.selection();
    if (sel == kNoItem || sel == tree_.root() || !editMode()) return false;
    const ItemHandle parent = tree_.parent(sel);
    return parent != kNoItem && parent != tree_.root() && tree_.kind(sel) != ItemKind::Game;
}

bool BoardEditor::insertDiagramMark(int startNumber) {
    // startNumber is checked before the unsigned cast, so a zero or negative value is refused, not
    // wrapped.
    if (!canInsertDiagramMark() || startNumber < 1) return false;
    const ItemHandle sel = tree_.selection();
    // The mark becomes a sibling placed right after the selection, under the same parent.
    const ItemHandle mark =
        tree_.addDiagramMark(kDiagramMarkText, static_cast<uint32_t>(startNumber), tree_.parent(sel), sel);
    EditorChanges changes{kChangedTreeShape, {mark}};
    markModified(changes, VANTO_TEXT_NOOP("Board", "Turn to Next Diagram"), mark);
    show(mark, changes);
    return true;
}

// Replaces the whole tree with one game built from diagram records: it clears the tree, resets
// game info, adds a root and a single game.
void BoardEditor::loadDiagramRecords(const std::vector<ElementRecord>& records, int size) {
    tree_.clear();
    tree_.gameInfo().reset();
    tree_.gameInfo().boardSize = size;
    tree_.addRoot();
    const ItemHandle game = tree_.addGame("Game Record");
    tree_.setExpanded(tree_.root(), true);
    ItemHandle last = game;
    for (const ElementRecord& r : records) {
        const std::optional<PointType> type = pointTypeOf(r.type);
        // Records of unknown type or off the board are skipped. For example, with size 19, x = 20
        // is dropped.
        if (!type || r.x < 1 || r.y < 1 || r.x > size || r.y > size) continue;
        last = tree_.appendPoint(r.x, r.y, *type, game);
    }
    resetForRecord(ViewMode::Normal, SubMode::Modify);
    // The undo history is emptied, so the load itself cannot be undone, while the record is still
    // marked as modified. The selection ends on the last point appended, or on the game when none
    // was.
    history_.reset();
    modified_ = true;
    show(last, {kChangedState | kChangedModified | kChangedTreeShape});
}

}  // namespace vanto
