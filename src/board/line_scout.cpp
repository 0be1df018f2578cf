#include "board/line_scout.h"

#include <algorithm>

namespace vanto {

namespace {

// Calls `f` for each item from `target` back to its game; stops early when
// `f` says so.
template <typename F>
void walkBackToGame(const CVariationTree& tree, ItemHandle target, F f) {
    for (ItemHandle it = target; it != kNoItem && it != tree.root();) {
        if (!f(it) || tree.kind(it) == ItemKind::Game) return;
        it = tree.previous(it);
    }
}

}  // namespace

bool LineScout::worthScouting(const CVariationTree& tree, ItemHandle target, size_t minimum) {
    size_t items = 0;
    walkBackToGame(tree, target, [&](ItemHandle) { return ++items < minimum; });
    return items >= minimum;
}

LineScout::LineScout(const CVariationTree& tree, ItemHandle target, const RebuildOptions& options,
                     size_t checkpointEvery)
    : revision_(tree.revision()), trail_(checkpointEvery) {
    // The plain path: the view's other options only add candidates or
    // change the item shown, which the hand-over leaves out anyway.
    options_.displayDeadStone = options.displayDeadStone;
    walkBackToGame(tree, target, [&](ItemHandle it) {
        path_.push_back(it);
        return true;
    });
    std::reverse(path_.begin(), path_.end());
    if (target != kNoItem) position_.setSize(tree.boardSizeOf(target));
    trail_.reserveAlong(path_.size() + 2, state_);  // the root and the game besides
}

bool LineScout::advance(const CVariationTree& tree, size_t items) {
    if (gaveUp_ || finished_) return false;
    if (tree.revision() != revision_ || path_.empty()) {
        gaveUp_ = true;
        path_ = {};
        return false;
    }
    next_ = std::min(path_.size(), next_ + std::max<size_t>(items, 1));
    trail_.rebuild(tree, path_[next_ - 1], options_, position_, state_);
    if (next_ < path_.size()) return true;
    finished_ = true;
    path_ = {};
    return false;
}

}  // namespace vanto
