/*
 * Keeps one BoardPosition and its state and brings them to a target item, either by full replay or
 * stepwise through the trail. An optional scout works along a long line in slices; when it
 * finishes, the trail takes over its result. Legality, counting and dead-group removal go straight
 * to the position.
 */
#include "board/document_position.h"

namespace vanto {

ItemHandle DocumentPosition::rebuild(const CVariationTree& tree, ItemHandle target, const RebuildOptions& options) {
    // Each game of a collection is shown on its own board.
    const int size = tree.boardSizeOf(target);
    // The board is resized only when the target's game uses a different size.
    if (position_.size() != size) position_.setSize(size);
    if (method_ == RebuildMethod::FullReplay) {
        rebuildPosition(tree, target, options, position_, state_);
    } else {
        trail_.rebuild(tree, target, options, position_, state_);
    }
    // The item the rebuild settled on, which may lie beyond target.
    return state_.target;
}

void DocumentPosition::scoutTowards(const CVariationTree& tree, ItemHandle target,
                                    const RebuildOptions& options) {
    // Any earlier scout is dropped first, even when no new one starts.
    scout_.reset();
    if (method_ != RebuildMethod::Stepwise || target == kNoItem) return;
    // The threshold is twice the checkpoint spacing: with checkpoints every 100 items, 200.
    if (!LineScout::worthScouting(tree, target, 2 * checkpointEvery_)) return;
    scout_ = std::make_unique<LineScout>(tree, target, options, checkpointEvery_);
}

bool DocumentPosition::scoutAhead(const CVariationTree& tree, size_t items) {
    if (!scout_) return false;
    if (scout_->advance(tree, items)) return true;
    // Only a finished scout's trail is kept; an unfinished one is discarded.
    if (scout_->done()) trail_.adoptAside(scout_->trail(), scout_->position(), scout_->state());
    scout_.reset();
    return false;
}

bool DocumentPosition::isIllegal(int x, int y, PointType type) {
    return position_.isIllegal(x, y, 0, 0, type, false);
}

CountTexts DocumentPosition::countScore(double komi, bool splitNeutral) {
    // The words are taken afresh, so a change of language shows in the next count.
    const ScoreResult r = position_.countScore(komi, splitNeutral);
    return {r.areaText, r.territoryText, r.fullText};
}

}  // namespace vanto
