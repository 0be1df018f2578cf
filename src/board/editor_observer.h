#pragma once
// How the board editor tells the front end what changed, so that it shows
// only what it must. Plain callbacks: the core has no signals.

#include <cstdint>
#include <utility>
#include <vector>

#include "record/variation_tree.h"

namespace vanto {

enum EditorChange : uint32_t {
    kChangedCurrentItem = 1u << 0,  // the selection of the tree moved
    kChangedPosition = 1u << 1,     // the board position was rebuilt or altered
    kChangedTreeShape = 1u << 2,    // items were added or removed
    kChangedModified = 1u << 3,     // the record's modified flag changed
    kChangedState = 1u << 4,        // view mode, sub-mode, tool or a flag changed
    kChangedComment = 1u << 5,      // the comment of the current item changed
    kChangedCounting = 1u << 6,     // the counting texts changed
    kChangedItemText = 1u << 7,     // the text (node name) of an item changed
};

// One report of the editor.
struct EditorChanges {
    EditorChanges() = default;
    EditorChanges(uint32_t bits,
                  std::vector<ItemHandle> addedItems = {})  // NOLINT(google-explicit-constructor)
        : what(bits), added(std::move(addedItems)) {}

    uint32_t what = 0;  // EditorChange bits
    // With kChangedTreeShape: the items added, each after its parent, when
    // adding is all that happened. Empty means the tree changed in a way a
    // list of additions does not tell (removals, pastes, transforms): views
    // list the tree again.
    std::vector<ItemHandle> added;
    // With kChangedItemText: the item renamed.
    ItemHandle renamed = kNoItem;

    bool has(uint32_t bits) const { return (what & bits) != 0; }
};

class EditorObserver {
public:
    virtual ~EditorObserver() = default;
    virtual void editorChanged(const EditorChanges& changes) = 0;
    // The editor wants timerFired() called once after delayMs (the training
    // reply). A new request replaces a pending one.
    virtual void timerRequested(int delayMs) { (void)delayMs; }
};

}  // namespace vanto
