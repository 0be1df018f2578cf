#pragma once
// How the board editor tells the front end what changed, so that it repaints
// only what it must. Plain callbacks: the core has no signals.

#include <cstdint>

namespace vanto {

enum EditorChange : uint32_t {
    kChangedCurrentItem = 1u << 0,  // the selection of the tree moved
    kChangedPosition = 1u << 1,     // the board position was rebuilt or altered
    kChangedTreeShape = 1u << 2,    // items were added or removed
    kChangedModified = 1u << 3,     // the record's modified flag changed
    kChangedState = 1u << 4,        // view mode, sub-mode, tool or a flag changed
    kChangedComment = 1u << 5,      // the comment of the current item changed
    kChangedCounting = 1u << 6,     // the counting texts changed
};

class EditorObserver {
public:
    virtual ~EditorObserver() = default;
    // changes is a set of EditorChange bits.
    virtual void editorChanged(uint32_t changes) = 0;
    // The editor wants timerFired() called once after delayMs (the training
    // reply). A new request replaces a pending one.
    virtual void timerRequested(int delayMs) { (void)delayMs; }
};

}  // namespace vanto
