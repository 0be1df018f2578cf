#pragma once
// Takes the keys that reach a window with no text field focused (the board
// steps through the record with them).

class QKeyEvent;

namespace vanto::base_ui {

class KeyHandler {
public:
    virtual ~KeyHandler() = default;
    // True when the key was taken.
    virtual bool handleKey(QKeyEvent* event) = 0;
};

}  // namespace vanto::base_ui
