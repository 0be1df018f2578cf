/*
 * Rebuilds the board position shown for an item of the variation tree. rebuildPosition runs the
 * steps in order. beginRebuild picks the target and the item shown, and collectPath walks back
 * from that item gathering point records and the nearest diagram mark and variation start.
 * replayPath places the records root side first on a reset position while numbering moves, then
 * the next-move candidates are gathered, and endRebuild sets the numbering bases and the colour to
 * play. PositionState carries firstColour, the path and the move number between steps.
 * nextMoveNumber and erasesMoveStone also number the figure builder's replay.
 */
#include "board/position_builder.h"

namespace vanto {

namespace {

bool hasPoint(const ElementRecord& r) { return r.x != 0; }
int opposite(int colour) { return colour == kColourBlack ? kColourWhite : kColourBlack; }
// The colour of a move record.
int moveColour(const ElementRecord& move) {
    // A record without a point type counts as a white move.
    return colourOfMove(move.pointType().value_or(PointType::WhiteMove));
}

bool isRootOrGame(const CVariationTree& tree, ItemHandle item) {
    return item == tree.root() || tree.kind(item) == ItemKind::Game;
}

// What the walk from the target back to the root collected.
struct CollectedPath {
    std::vector<ElementRecord> records;  // target side first
    PathLandmarks landmarks;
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

// Walks back through previous, which reports in leftVariation whether the step left a variation.
// Only the diagram mark and variation start nearest the target are recorded, each with the moves
// counted so far, i.e. the moves between it and the target. firstColour ends as the colour of the
// move nearest the root.
void collectPath(const CVariationTree& tree, ItemHandle target, CollectedPath& path, int& firstColour) {
    PathLandmarks& marks = path.landmarks;
    size_t recordsAfterStart = 0;
    bool leftVariation = false;
    for (ItemHandle it = target; it != kNoItem; it = tree.previous(it, &leftVariation)) {
        const ItemKind kind = tree.kind(it);
        if (kind == ItemKind::DiagramMark) {
            if (!marks.markerMet) {
                marks.markerMet = true;
                marks.markerNumber = static_cast<int>(tree.data(it));
                marks.movesAfterMarker = marks.moves;
            }
        } else if (kind != ItemKind::Point) {
            // Reached from its first child: the walk just left a variation.
            if (!marks.variationStart && leftVariation) {
                marks.variationStart = true;
                marks.movesAfterStart = marks.moves;
                recordsAfterStart = path.records.size();
            }
        } else {
            const ElementRecord r = tree.decode(it);
            path.records.push_back(r);
            if (r.isMove()) {
                ++marks.moves;
                firstColour = moveColour(r);
            }
        }
    }
    // The records on the root side of the variation start.
    if (marks.variationStart) marks.recordsBeforeStart = path.records.size() - recordsAfterStart;
}

void replayPath(const CVariationTree& tree, const CollectedPath& collected, const RebuildOptions& options,
                BoardPosition& position, PositionState& state) {
    const size_t total = collected.records.size();
    // Records before the variation start show no number in re-count mode.
    const PathLandmarks& marks = collected.landmarks;
    // Moves before the variation start show no number only when the tree recounts variations.
    const size_t unnumbered = tree.recountVariations && marks.variationStart ? marks.recordsBeforeStart : 0;
    int n = 0;
    for (size_t i = 0; i < total; ++i) {
        ElementRecord r = collected.records[total - 1 - i];
        if (r.isMove()) {
            n = nextMoveNumber(n, moveColour(r), state.firstColour);
            r.number = n;
            state.path.add(r);
            // The path keeps the counted number; only the placed stone and lastMove lose it.
            if (i < unnumbered) r.number = 0;
            state.lastMove = r;
        } else {
            // Setup records are numbered -1 here, so erasing such a stone leaves the count alone.
            if (erasesMoveStone(position, r)) --n;
            r.number = -1;
            state.path.add(r);
        }
        position.place(r, options.displayDeadStone);
    }
    state.path.setUnnumbered(unnumbered);
    state.moveNumber = n;
}

// Each Variation sibling after the target adds its first move child. The first non-variation
// sibling is the line's next item and ends the scan. A game target also adds its own first move
// child, so variation hints come before the main next move.
void addNextCandidates(const CVariationTree& tree, ItemHandle target, PositionState& state) {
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

// With black first: n=0 and black gives 1, then white gives 2. Two black moves give 1 then 3,
// because 2 is even and black is the first colour. A white move at n=0 gives 2. The first colour
// always keeps odd numbers.
int nextMoveNumber(int n, int colour, int firstColour) {
    ++n;
    const bool odd = n % 2 != 0;
    if ((odd && colour != firstColour) || (!odd && colour == firstColour)) ++n;
    return n;
}

bool erasesMoveStone(const BoardPosition& position, const ElementRecord& r) {
    if (r.pointType() != PointType::Erase) return false;
    const bool onBoard = r.x >= 1 && r.y >= 1 && r.x <= position.size() && r.y <= position.size();
    return onBoard && position.colourAt(r.x, r.y) != kColourEmpty && position.numberAt(r.x, r.y) >= 0;
}

// Black when no move follows the item.
int firstMoveColour(const CVariationTree& tree, ItemHandle item) {
    if (item == kNoItem) return kColourBlack;
    for (ItemHandle it = tree.nextInWalk(item); it != kNoItem; it = tree.nextInWalk(it)) {
        if (!tree.isPointItem(it)) continue;
        const ElementRecord r = tree.decode(it);
        if (hasPoint(r) && r.isMove()) return moveColour(r);
    }
    return kColourBlack;
}

// At the root or a game, the first colour plays. After at least one move, the side opposite the
// last move plays. With no move yet, it is the colour of the next move found walking forward, and
// only when none follows is it the side opposite lastMove.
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

// A PL value on the nearest point, node or game item decides while no move or game item has been
// passed. Only a first character B/b or W/w counts; anything else lets the walk go on.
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
        // The game item is the game's first node: before it lie other games.
        if (kind == ItemKind::Game || (kind == ItemKind::Point && tree.decode(it).isMove())) break;
    }
    return std::nullopt;
}

// Swaps the turn. After moves it flips colourToPlay and the recorded colour of the last move;
// before any move it flips which colour starts.
void exchangeMove(PositionState& state) {
    if (state.moveNumber != 0) {
        state.colourToPlay = opposite(state.colourToPlay);
        state.lastMove.type = typeValue(moveOfColour(opposite(moveColour(state.lastMove))));
    } else {
        state.firstColour = opposite(state.firstColour);
        state.colourToPlay = state.firstColour;
    }
}

ItemHandle beginRebuild(const CVariationTree& tree, ItemHandle target, const RebuildOptions& options,
                        PositionState& state) {
    // state.moveNumber still holds the previous rebuild's number here; it is kept as
    // previousMoveNumber and steers trainingStart.
    const int shownMoveNumber = state.moveNumber;
    if (target != kNoItem && isRootOrGame(tree, target)) {
        state.firstColour = firstMoveColour(tree, target);
        state.colourToPlay = state.firstColour;
        state.lastMove.type = typeValue(moveOfColour(opposite(state.firstColour)));
        if (options.training) target = trainingStart(tree, target, options.trainingSide, shownMoveNumber);
    }
    state.target = target;
    // state.target stays the requested item, while shownItem becomes its last child when
    // variations are shown.
    if (target != kNoItem && options.showVariation && tree.hasChildren(target)) target = tree.lastChild(target);
    state.shownItem = target;
    state.previousMoveNumber = shownMoveNumber;
    return target;
}

bool collectNextCandidates(const CVariationTree& tree, ItemHandle shown, const RebuildOptions& options,
                           PositionState& state) {
    state.nextCandidates.clear();
    // True only when candidates are to be drawn. In training they are collected but not placed.
    if (shown == kNoItem || !(options.showNext || options.training) || !options.normalReplayMode)
        return false;
    addNextCandidates(tree, shown, state);
    return options.showNext;
}

void endRebuild(const CVariationTree& tree, ItemHandle shown, const PathLandmarks& landmarks,
                PositionState& state) {
    const int n = state.moveNumber;
    state.diagramStartNumber = landmarks.markerMet ? landmarks.markerNumber : 0;
    // The counted number of the move before the mark: n=150 with 30 moves after the mark gives
    // 120. shownMoveNumber then turns stored 121 into the mark's start number.
    state.diagramBase = landmarks.markerMet ? n - landmarks.movesAfterMarker : 0;
    // When the mark itself is shown, every move so far lies before the restart.
    if (shown != kNoItem && tree.kind(shown) == ItemKind::DiagramMark) state.diagramBase = n;
    state.variationBase =
        tree.recountVariations && landmarks.variationStart ? n - landmarks.movesAfterStart : 0;
    state.colourToPlay = colourToPlay(tree, shown, state);
    // A PL property overrides the computed colour.
    if (const std::optional<int> told = playerToMove(tree, shown)) state.colourToPlay = *told;
}

void rebuildPosition(const CVariationTree& tree, ItemHandle target, const RebuildOptions& options,
                     BoardPosition& position, PositionState& state) {
    const ItemHandle shown = beginRebuild(tree, target, options, state);
    CollectedPath collected;
    if (shown != kNoItem) collectPath(tree, shown, collected, state.firstColour);

    position.saveSlot1();
    position.reset();
    state.path.clear();
    state.path.reserve(collected.records.size());
    replayPath(tree, collected, options, position, state);

    if (collectNextCandidates(tree, shown, options, state)) {
        // Candidates are placed after the replay, so they stay out of state.path and the move
        // count.
        for (const NextCandidate& c : state.nextCandidates) position.place(c.record, false);
    }
    endRebuild(tree, shown, collected.landmarks, state);
}

}  // namespace vanto
