/*
 * Maps an unmodified navigation key to the command id that steps through the record; every other
 * key gives 0 and is left to the caller.
 */
#include "base/ui/step_keys.h"

#include <QKeyEvent>

#include "base/command_ids.h"

namespace vanto::base_ui {

int stepCommandForKey(const QKeyEvent& event) {
    // The keypad's arrows count as the arrows.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return 0;
    switch (event.key()) {
        case Qt::Key_Left: return cmd::kStepBack;
        case Qt::Key_Right: return cmd::kStepForward;
        case Qt::Key_Up: return cmd::kPreviousAlternative;
        case Qt::Key_Down: return cmd::kNextAlternative;
        case Qt::Key_Home: return cmd::kLineStart;
        case Qt::Key_End: return cmd::kLineEnd;
        case Qt::Key_PageUp: return cmd::kStepBackTen;
        case Qt::Key_PageDown: return cmd::kStepForwardTen;
        default: return 0;
    }
}

}  // namespace vanto::base_ui
