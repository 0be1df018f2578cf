// The training settings of the board editor: the user's side and Show
// Next, set together from the training settings dialog.
#include "board/board_editor.h"

namespace vanto {

void BoardEditor::setTrainingSettings(bool on, int side, bool showNext) {
    flags_.training = on;
    flags_.trainingSide = side;
    if (on) {
        flags_.showNext = showNext;
        flags_.showVariation = false;  // the two replay modes exclude it
    }
    replyPending_ = false;
    refresh();
}

}  // namespace vanto
