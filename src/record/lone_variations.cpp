#include "record/lone_variations.h"

#include <vector>

namespace vanto {

namespace {

bool isLone(const CVariationTree& tree, ItemHandle item) {
    if (item == kNoItem || tree.kind(item) != ItemKind::Variation) return false;
    if (tree.nextSibling(item) != kNoItem || tree.text(item) != "Variation") return false;
    const ItemHandle before = tree.prevSibling(item);
    return before == kNoItem || tree.kind(before) != ItemKind::Variation;
}

}  // namespace

// Parent by parent, without recursion: nested files go a million levels deep.
size_t inlineLoneVariations(CVariationTree& tree) {
    size_t taken = 0;
    if (tree.root() == kNoItem) return taken;
    std::vector<ItemHandle> pending;
    for (ItemHandle game = tree.firstGame(); game != kNoItem; game = tree.nextSibling(game))
        pending.push_back(game);
    while (!pending.empty()) {
        const ItemHandle parent = pending.back();
        pending.pop_back();
        for (ItemHandle last = tree.lastChild(parent); isLone(tree, last); last = tree.lastChild(parent)) {
            if (!tree.dissolveBranch(last)) return taken;
            ++taken;
        }
        for (ItemHandle child = tree.firstChild(parent); child != kNoItem; child = tree.nextSibling(child)) {
            if (tree.kind(child) == ItemKind::Variation) pending.push_back(child);
        }
    }
    return taken;
}

}  // namespace vanto
