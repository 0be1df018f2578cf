#include "board/position_builder.h"

namespace vanto {

namespace {

bool hasPoint(const ElementRecord& r) { return r.x != 0; }
int opposite(int colour) { return colour == kColourBlack ? kColourWhite : kColourBlack; }
// The colour of a move record.
int moveColour(const ElementRecord& move) {
    return colourOfMove(move.pointType().value_or(PointType::WhiteMove));
}
// AE on a stone that a move put there takes its number back; setup stones
// (number -1), empty points and points off the board do not.
bool erasesMoveStone(const BoardPosition& position, const ElementRecord& r) {
    const bool onBoard = r.x >= 1 && r.y >= 1 && r.x <= position.size() && r.y <= position.size();
    return onBoard && position.colourAt(r.x, r.y) != kColourEmpty && position.numberAt(r.x, r.y) >= 0;
}

bool isRootOrGame(const CVariationTree& tree, ItemHandle item) {
    return item == tree.root() || tree.kind(item) == ItemKind::Game;
}

// What the walk from the target back to the root collected.
struct CollectedPath {
    std::vector<ElementRecord> records;  // target side first
    int moves = 0;
    bool markerMet = false;
    int markerNumber = 0;
    int movesAfterMarker = 0;
    bool variationStart = false;
    int movesAfterStart = 0;
    size_t recordsAfterStart = 0;
};

// Training: the record starts at the game's first node, or one move further
// when the user plays the side that moves second.
ItemHandle trainingStart(const CVariationTree& tree, ItemHandle t, int side, int shownMoveNumber) {
    if (t == tree.root()) t = tree.firstChild(t);
    if (t == kNoItem) return tree.root();
    ItemHandle b = t;
    ItemHandle run = kNoItem;
    ItemHandle c = tree.firstChild(t);
    for (; c != kNoItem; c = tree.nextSibling(c)) {
        const ElementRecord r = tree.decode(c);
        if (!hasPoint(r) || r.isMove()) break;
        run = c;
    }
    if (run != kNoItem && c != kNoItem) b = run;

    const int first = firstMoveColour(tree, t);
    const bool opponentStarts =
        (side == kTrainBlack && first == kColourWhite) || (side == kTrainWhite && first == kColourBlack);
    if (!opponentStarts) return b;
    ItemHandle n = tree.nextInWalk(b);
    if (n == kNoItem) return tree.root();
    ItemHandle result = n;
    bool met = false;
    while (n != kNoItem) {
        const ElementRecord r = tree.decode(n);
        if (!hasPoint(r)) break;
        if (r.isMove() && (met || shownMoveNumber == 0)) break;
        if (r.isMove()) met = true;
        result = n;
        n = tree.nextInWalk(n);
    }
    return result;
}

void collectPath(const CVariationTree& tree, ItemHandle target, CollectedPath& path, int& firstColour) {
    bool leftVariation = false;
    for (ItemHandle it = target; it != kNoItem; it = tree.previous(it, &leftVariation)) {
        const ItemKind kind = tree.kind(it);
        if (kind == ItemKind::DiagramMark) {
            if (!path.markerMet) {
                path.markerMet = true;
                path.markerNumber = static_cast<int>(tree.data(it));
                path.movesAfterMarker = path.moves;
            }
        } else if (kind != ItemKind::Point) {
            // Reached from its first child: the walk just left a variation.
            if (!path.variationStart && leftVariation) {
                path.variationStart = true;
                path.movesAfterStart = path.moves;
                path.recordsAfterStart = path.records.size();
            }
        } else {
            const ElementRecord r = tree.decode(it);
            path.records.push_back(r);
            if (r.isMove()) {
                ++path.moves;
                firstColour = moveColour(r);
            }
        }
    }
}

void replayPath(const CVariationTree& tree, const CollectedPath& collected, const RebuildOptions& options,
                BoardPosition& position, PositionState& state) {
    const size_t total = collected.records.size();
    // Records before the variation start show no number in re-count mode.
    const size_t unnumbered =
        tree.recountVariations && collected.variationStart ? total - collected.recordsAfterStart : 0;
    int n = 0;
    for (size_t i = 0; i < total; ++i) {
        ElementRecord r = collected.records[total - 1 - i];
        if (r.isMove()) {
            ++n;
            const bool odd = n % 2 != 0;
            const int colour = moveColour(r);
            if ((odd && colour != state.firstColour) || (!odd && colour == state.firstColour)) ++n;
            r.number = i < unnumbered ? 0 : n;
            state.lastMove = r;
        } else {
            if (r.pointType() == PointType::Erase && erasesMoveStone(position, r)) --n;
            r.number = -1;
        }
        state.path.push_back(r);
        position.place(r, options.displayDeadStone);
    }
    state.moveNumber = n;
}

void collectNextCandidates(const CVariationTree& tree, ItemHandle target, PositionState& state) {
    auto firstMoveInside = [&](ItemHandle branch) {
        for (ItemHandle c = tree.firstChild(branch); c != kNoItem; c = tree.nextSibling(c)) {
            const ElementRecord r = tree.decode(c);
            if (tree.isPointItem(c) && r.isMove()) {
                state.nextCandidates.push_back({c, r});
                return;
            }
        }
    };
    for (ItemHandle s = tree.nextSibling(target); s != kNoItem; s = tree.nextSibling(s)) {
        if (tree.kind(s) == ItemKind::Variation) {
            firstMoveInside(s);
            continue;
        }
        state.nextCandidates.push_back({s, tree.decode(s)});
        break;
    }
    if (tree.kind(target) == ItemKind::Game) firstMoveInside(target);
}

}  // namespace

int firstMoveColour(const CVariationTree& tree, ItemHandle item) {
    if (item == kNoItem) return kColourBlack;
    for (ItemHandle it = tree.nextInWalk(item); it != kNoItem; it = tree.nextInWalk(it)) {
        if (!tree.isPointItem(it)) continue;
        const ElementRecord r = tree.decode(it);
        if (hasPoint(r) && r.isMove()) return moveColour(r);
    }
    return kColourBlack;
}

int colourToPlay(const CVariationTree& tree, ItemHandle current, const PositionState& state) {
    if (current == kNoItem || isRootOrGame(tree, current)) return state.firstColour;
    if (state.moveNumber != 0) return opposite(moveColour(state.lastMove));
    for (ItemHandle it = tree.nextInWalk(current); it != kNoItem; it = tree.nextInWalk(it)) {
        if (!tree.isPointItem(it)) continue;
        const ElementRecord r = tree.decode(it);
        if (hasPoint(r) && r.isMove()) return moveColour(r);
    }
    return opposite(moveColour(state.lastMove));
}

std::optional<int> playerToMove(const CVariationTree& tree, ItemHandle target) {
    for (ItemHandle it = target; it != kNoItem && it != tree.root(); it = tree.previous(it)) {
        const ItemKind kind = tree.kind(it);
        if (kind != ItemKind::Point && kind != ItemKind::Node && kind != ItemKind::Game) continue;
        if (const auto told = tree.keptValue(tree.idOf(it), "PL"); told && !told->empty()) {
            const char c = (*told)[0];
            if (c == 'B' || c == 'b') return kColourBlack;
            if (c == 'W' || c == 'w') return kColourWhite;
        }
        // After a move the turn alternates: a PL before it no longer tells.
        if (kind == ItemKind::Point && tree.decode(it).isMove()) break;
    }
    return std::nullopt;
}

void exchangeMove(PositionState& state) {
    if (state.moveNumber != 0) {
        state.colourToPlay = opposite(state.colourToPlay);
        state.lastMove.type = typeValue(moveOfColour(opposite(moveColour(state.lastMove))));
    } else {
        state.firstColour = opposite(state.firstColour);
        state.colourToPlay = state.firstColour;
    }
}

void rebuildPosition(const CVariationTree& tree, ItemHandle target, const RebuildOptions& options,
                     BoardPosition& position, PositionState& state) {
    const int shownMoveNumber = state.moveNumber;
    if (target != kNoItem && isRootOrGame(tree, target)) {
        state.firstColour = firstMoveColour(tree, target);
        state.colourToPlay = state.firstColour;
        state.lastMove.type = typeValue(moveOfColour(opposite(state.firstColour)));
        if (options.training) target = trainingStart(tree, target, options.trainingSide, shownMoveNumber);
    }
    state.target = target;
    if (target != kNoItem && options.showVariation && tree.hasChildren(target)) target = tree.lastChild(target);
    state.shownItem = target;

    CollectedPath collected;
    if (target != kNoItem) collectPath(tree, target, collected, state.firstColour);

    position.saveSlot1();
    position.reset();
    state.previousMoveNumber = shownMoveNumber;
    state.path.clear();
    state.path.reserve(collected.records.size());
    replayPath(tree, collected, options, position, state);
    const int n = state.moveNumber;

    state.nextCandidates.clear();
    if (target != kNoItem && (options.showNext || options.training) && options.normalReplayMode) {
        collectNextCandidates(tree, target, state);
        if (options.showNext) {
            for (const NextCandidate& c : state.nextCandidates) {
                position.place(c.record, false);
            }
        }
    }

    state.diagramStartNumber = collected.markerMet ? collected.markerNumber : 0;
    state.diagramBase = collected.markerMet ? n - collected.movesAfterMarker : 0;
    if (target != kNoItem && tree.kind(target) == ItemKind::DiagramMark) state.diagramBase = n;
    state.variationBase =
        tree.recountVariations && collected.variationStart ? n - collected.movesAfterStart : 0;
    state.colourToPlay = colourToPlay(tree, target, state);
    if (const std::optional<int> told = playerToMove(tree, target)) state.colourToPlay = *told;
}

}  // namespace vanto
