// The board editor's part in network play: taking moves back when the
// players agree on an undo.

#include "board/board_editor.h"

namespace vanto {

void BoardEditor::takeBack(ItemHandle item, ItemHandle selectAfter) {
    if (item == kNoItem || !tree_.isValid(item) || item == tree_.root()) return;
    DeletePlan plan;
    plan.remove = item;
    plan.selectAfter = selectAfter;
    deleteWithPlan(plan);
}

}  // namespace vanto
