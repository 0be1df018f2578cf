#pragma once
// The keys that step through a record along the current line, wherever the
// focus is but in a text field: Left and Right a move back and on, Up and
// Down the alternative before and after at the branch, Home and End the
// start and the end of the line, Page Up and Page Down ten moves.

class QKeyEvent;

namespace vanto::base_ui {

// The command a key stands for, or 0 for any other key (or with modifiers).
int stepCommandForKey(const QKeyEvent& event);

}  // namespace vanto::base_ui
