/*
 * Provides an EditorPosition test double. rebuild clears 31 by 31 colour and mark grids, collects
 * point items walking back from the target to the root, and replays them oldest first. Along the
 * way it counts moves, picks the colour to play and, when the options ask, lists next-move
 * candidates. Grids use 2 for empty and for no mark, and add-stone records become 1 or 0.
 */
#include "fake_position.h"

#include <string>

namespace vanto::test {

// Returns the type of the first move with a real point (x != 0) at or after `from` in walk order,
// or 1 when none exists.
int FakePosition::firstMoveColour(const CVariationTree& tree, ItemHandle from) const {
    for (ItemHandle i = from; i != kNoItem; i = tree.nextInWalk(i)) {
        if (!tree.isPointItem(i)) continue;
        const ElementRecord r = tree.decode(i);
        if (r.x != 0 && isMoveType(r.type)) return r.type;
    }
    return 1;
}

void FakePosition::place(const ElementRecord& r) {
    if (!inside(r.x, r.y)) return;
    // Any move resets every mark, so marks shown are only those placed since the last move.
    if (isMoveType(r.type)) {
        for (auto& column : mark_) {
            for (int& m : column) m = 2;
        }
    }
    // Types at or above kMarkX go to the mark grid and leave the stone colour alone.
    if (r.type >= kMarkX) {
        mark_[r.x][r.y] = r.type;
        return;
    }
    // AddBlack stores 1, AddWhite stores 0, and other types are stored as their own value.
    colour_[r.x][r.y] = r.type == kAddBlack ? 1 : r.type == kAddWhite ? 0 : r.type;
}

ItemHandle FakePosition::rebuild(const CVariationTree& tree, ItemHandle target, const RebuildOptions& options) {
    ++rebuilds;
    lastTarget = target;
    size_ = tree.boardSize();
    // The whole grid is cleared whatever the board size, so a smaller record keeps no stones from
    // a larger one.
    for (int x = 0; x < 31; ++x) {
        for (int y = 0; y < 31; ++y) {
            colour_[x][y] = 2;
            mark_[x][y] = 2;
        }
    }
    ItemHandle t = target;
    // With showVariation, a target that has children is replayed through its last child, though
    // the target itself is returned.
    if (options.showVariation && tree.hasChildren(t)) t = tree.lastChild(t);
    std::vector<ElementRecord> path;
    // Items are collected from the target back toward the root, then replayed in reverse so the
    // oldest comes first.
    for (ItemHandle i = t; i != kNoItem && i != tree.root(); i = tree.previous(i)) {
        if (tree.isPointItem(i)) path.push_back(tree.decode(i));
    }
    moves_ = 0;
    int last = -1;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (isMoveType(it->type)) {
            ++moves_;
            last = it->type;
        }
        place(*it);
    }
    // On the root or a game item, the colour comes from the first move ahead. Otherwise it is the
    // opposite of the last replayed move, so a last type 1 gives 0. With no move yet it also looks
    // ahead.
    const bool structural = target == tree.root() || tree.kind(target) == ItemKind::Game;
    if (structural) toPlay_ = firstMoveColour(tree, target);
    else if (last >= 0) toPlay_ = last == 1 ? 0 : 1;
    else toPlay_ = firstMoveColour(tree, target);

    candidates_.clear();
    // Candidates are listed only in normal replay mode when showNext or training is set.
    if ((options.showNext || options.training) && options.normalReplayMode) {
        auto firstMoveIn = [&](ItemHandle branch) {
            for (ItemHandle c = tree.firstChild(branch); c != kNoItem; c = tree.nextSibling(c)) {
                if (tree.isPointItem(c) && isMoveType(tree.decode(c).type)) {
                    candidates_.push_back({c, tree.decode(c)});
                    return;
                }
            }
        };
        // On a game item, its own first move is a candidate.
        if (tree.kind(target) == ItemKind::Game) firstMoveIn(target);
        // Each following Variation sibling adds its first move. The first sibling that is not a
        // variation is added, whatever its kind, and ends the search.
        for (ItemHandle s = tree.nextSibling(target); s != kNoItem; s = tree.nextSibling(s)) {
            if (tree.kind(s) == ItemKind::Variation) {
                firstMoveIn(s);
                continue;
            }
            candidates_.push_back({s, tree.decode(s)});
            break;
        }
    }
    return target;
}

bool FakePosition::isIllegal(int x, int y, int type) {
    (void)type;
    // The move type is ignored: only points listed in `illegal` are refused.
    return illegal.count({x, y}) > 0;
}

// Counts stones on the board, not territory. Komi is shown times ten and truncated, so 6.5 gives
// "komi 65". With splitNeutral the third text gains a "split " prefix.
CountTexts FakePosition::countScore(double komi, bool splitNeutral) {
    int black = 0, white = 0;
    for (int x = 1; x <= size_; ++x) {
        for (int y = 1; y <= size_; ++y) {
            black += colour_[x][y] == 1;
            white += colour_[x][y] == 0;
        }
    }
    const std::string counts = "B" + std::to_string(black) + " W" + std::to_string(white);
    return {counts, "komi " + std::to_string(static_cast<int>(komi * 10)), splitNeutral ? "split " + counts : counts};
}

// Clears just the one point, not a group, and counts each removal.
void FakePosition::removeDeadGroup(int x, int y) {
    if (!inside(x, y) || colour_[x][y] == 2) return;
    colour_[x][y] = 2;
    ++deadRemoved;
}

}  // namespace vanto::test
