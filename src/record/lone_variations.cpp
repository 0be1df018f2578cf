/*
 * Dissolves each listed variation that is lone into its line and counts how many were taken.
 */
#include "record/lone_variations.h"

namespace vanto {

namespace {

// Lone means: a Variation item that is the last of its siblings, whose text is exactly
// "Variation", and that does not follow another variation.
bool isLone(const CVariationTree& tree, ItemHandle item) {
    if (item == kNoItem || tree.kind(item) != ItemKind::Variation) return false;
    if (tree.nextSibling(item) != kNoItem || tree.text(item) != "Variation") return false;
    const ItemHandle before = tree.prevSibling(item);
    return before == kNoItem || tree.kind(before) != ItemKind::Variation;
}

}  // namespace

size_t inlineLoneVariations(CVariationTree& tree, std::span<const ItemHandle> variations) {
    size_t taken = 0;
    for (const ItemHandle item : variations) {
        if (!tree.isValid(item) || !isLone(tree, item)) continue;
        // A dissolve that fails ends the whole pass. The count covers only those taken before it.
        if (!tree.dissolveBranch(item)) break;
        ++taken;
    }
    return taken;
}

}  // namespace vanto
