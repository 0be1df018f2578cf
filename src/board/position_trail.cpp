#include "board/position_trail.h"

#include <algorithm>
#include <cassert>
#include <span>

namespace vanto {

namespace {

// A jump over this many items takes its room at once.
constexpr size_t kLongJump = 4096;

int moveColour(const ElementRecord& move) {
    return colourOfMove(move.pointType().value_or(PointType::WhiteMove));
}

}  // namespace

PositionTrail::PositionTrail(size_t checkpointEvery)
    : checkpointEvery_(std::max<size_t>(checkpointEvery, 1)) {
    for (auto& column : itemIdFrom_) column.fill(-1);
    for (auto& column : stoneFrom_) column.fill(-1);
}

void PositionTrail::rebuild(const CVariationTree& tree, ItemHandle target, const RebuildOptions& options,
                            BoardPosition& position, PositionState& state) {
    // What is kept holds for this tree as it was, on a board of this size;
    // dead stones kept or taken change every placement, and the numbering
    // flag changes what the kept numbers mean.
    if (&tree != tree_ || tree.revision() != revision_) {
        forget();
        // Looked at once for each state of the tree: a collection has
        // thousands of games under the root.
        gamesAddNothing_ = true;
        if (tree.root() != kNoItem) {
            for (ItemHandle c = tree.firstChild(tree.root()); c != kNoItem; c = tree.nextSibling(c)) {
                const ItemKind kind = tree.kind(c);
                if (kind == ItemKind::Point || kind == ItemKind::DiagramMark) gamesAddNothing_ = false;
            }
        }
    }
    if (position.size() != size_ || options.displayDeadStone != noCapture_ ||
        tree.recountVariations != recount_) {
        forget();
    }
    tree_ = &tree;
    revision_ = tree.revision();
    size_ = position.size();
    noCapture_ = options.displayDeadStone;
    recount_ = tree.recountVariations;

    const ItemHandle shown = beginRebuild(tree, target, options, state);
    const BoardPosition::KoState koShown = position.koState();
    position.saveSlot1();
    if (fresh_) start(position, state);
    if (const int meet = preferSpare(tree, shown); meet >= 0) takeUpSpare(meet, position, state);
    int keep = join(tree, shown);
    if (keep < -1) {
        // The kept path does not fit the tree.
        spare_ = {};
        start(position, state);
        keep = join(tree, shown);
    } else {
        const auto kept = static_cast<size_t>(keep + 1);
        const Checkpoint* c = checkpointAtMost(kept);
        if (reachCost(frames_.size(), checkpoints_, kept) < frames_.size() - kept) {
            if (c) {
                returnTo(tree, *c, keep, position, state);
            } else {
                if (frames_.size() >= checkpointEvery_) setAside(position, state);
                start(position, state);
                keep = join(tree, shown);
            }
        }
    }
    takeBackCandidates(keep, position, state);
    while (static_cast<int>(frames_.size()) > keep + 1) takeBackFrame(keep, position, state);
    unnumbered_ = std::min(unnumbered_, state.path.size());
    reserveFor(pending_.size(), state);
    for (auto p = pending_.rbegin(); p != pending_.rend(); ++p) apply(tree, *p, position, state);
    // The walk back of a long jump is not kept for the next one.
    if (pending_.capacity() > kLongJump) pending_ = {};

    restartNumbering(recount_ && !starts_.empty() ? starts_.back().recordsBefore : 0, position, state);
    state.moveNumber = moveNumber_;
    if (!moves_.empty()) {
        state.firstColour = moveColour(state.path[moves_.front()]);
        state.lastMove = state.path[moves_.back()];
    }
    if (collectNextCandidates(tree, shown, options, state)) {
        for (const NextCandidate& c : state.nextCandidates) {
            placeNoted(c.record, false, static_cast<int32_t>(frames_.size() + candidates_), -1, position);
            ++candidates_;
        }
    }
    // A full replay that places nothing leaves the ko state as it was.
    if (journal_.empty()) position.setKoState(koShown);
    endRebuild(tree, shown, landmarks(), state);
}

void PositionTrail::start(BoardPosition& position, PositionState& state) {
    position.reset();
    frames_.clear();
    journal_.clear();
    owners_.clear();
    candidates_ = 0;
    moves_.clear();
    markers_.clear();
    starts_.clear();
    moveNumber_ = 0;
    unnumbered_ = 0;
    state.path.clear();
    for (auto& column : itemIdFrom_) column.fill(-1);
    for (auto& column : stoneFrom_) column.fill(-1);
    checkpoints_.clear();
    fresh_ = false;
}

void PositionTrail::keepCheckpoint(const BoardPosition& position, const PositionState& state) {
    Checkpoint& c = checkpoints_.emplace_back();
    c.depth = frames_.size();
    c.board = position.snapshot();
    const int n = position.size();
    c.itemIdFrom.reserve(static_cast<size_t>(n * n));
    c.stoneFrom.reserve(static_cast<size_t>(n * n));
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            c.itemIdFrom.push_back(itemIdFrom_[x][y]);
            c.stoneFrom.push_back(stoneFrom_[x][y]);
        }
    }
    c.journal = journal_.extent();
    c.moves = moves_.size();
    c.markers = markers_.size();
    c.starts = starts_.size();
    c.path = state.path.size();
    c.moveNumber = moveNumber_;
    c.unnumbered = unnumbered_;
}

int PositionTrail::spareDepth(ItemHandle item) const {
    if (!spare_.valid || item >= depthOf_.size()) return -1;
    const int32_t d = depthOf_[item];
    return d >= 0 && static_cast<size_t>(d) < spare_.frames.size() && spare_.frames[d].item == item ? d : -1;
}

size_t PositionTrail::reachCost(size_t size, const std::vector<Checkpoint>& checkpoints, size_t depth) {
    // Taking an item back costs about a third of applying it; going back to
    // a checkpoint about as much as applying a few hundred.
    constexpr size_t kApplyCost = 3;
    constexpr size_t kReturnCost = 1000;
    size_t from = 0;
    size_t returnCost = 0;
    for (auto c = checkpoints.rbegin(); c != checkpoints.rend(); ++c) {
        if (c->depth <= depth) {
            from = c->depth;
            returnCost = kReturnCost;
            break;
        }
    }
    return std::min(size - depth, kApplyCost * (depth - from) + returnCost);
}

int PositionTrail::preferSpare(const CVariationTree& tree, ItemHandle shown) {
    if (!spare_.valid) return -1;
    constexpr size_t kApplyCost = 3;
    ItemHandle it = shown;
    // The walk back to the first item of either path.
    for (; it != kNoItem;) {
        if (keptDepth(it) >= 0) return -1;
        if (spareDepth(it) >= 0) break;
        bool left = false;
        it = predecessor(tree, it, &left);
    }
    if (it == kNoItem) return -1;
    const int ds = spareDepth(it);
    bool left = false;
    ItemHandle before = predecessor(tree, it, &left);
    if ((ds > 0 ? spare_.frames[ds - 1].item : kNoItem) != before) {
        // The path aside no longer fits the tree.
        spare_ = {};
        return -1;
    }
    const size_t spareCost = reachCost(spare_.frames.size(), spare_.checkpoints, static_cast<size_t>(ds) + 1);
    // No better than a replay from the empty board.
    if (spareCost >= kApplyCost * (static_cast<size_t>(ds) + 1)) return -1;
    // The kept path may still meet the walk a little further back; past
    // the point where the items to apply cost more than the spare, it
    // cannot be cheaper.
    size_t applied = 0;
    for (it = before; it != kNoItem && kApplyCost * applied < spareCost; ++applied) {
        if (const int d = keptDepth(it); d >= 0) {
            const size_t keptCost = reachCost(frames_.size(), checkpoints_, static_cast<size_t>(d) + 1);
            return spareCost < keptCost + kApplyCost * applied ? ds : -1;
        }
        it = predecessor(tree, it, &left);
    }
    return ds;
}

void PositionTrail::setAside(BoardPosition& position, PositionState& state) {
    // The board aside shows no candidates; the one shown keeps their item
    // ids, which a full replay carries over.
    PointTable shownIds;
    const int n = position.size();
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) shownIds[x][y] = position.itemIdAt(x, y);
    }
    takeBackCandidates(static_cast<int>(frames_.size()) - 1, position, state);
    spare_.valid = true;
    spare_.board = position.snapshot();
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) position.setItemIdAt(x, y, shownIds[x][y]);
    }
    spare_.frames = std::move(frames_);
    spare_.journal = std::move(journal_);
    spare_.owners = std::move(owners_);
    spare_.moves = std::move(moves_);
    spare_.markers = std::move(markers_);
    spare_.starts = std::move(starts_);
    spare_.moveNumber = moveNumber_;
    spare_.unnumbered = unnumbered_;
    spare_.itemIdFrom = itemIdFrom_;
    spare_.stoneFrom = stoneFrom_;
    spare_.checkpoints = std::move(checkpoints_);
    spare_.path = std::move(state.path);
    // Moved from: empty again for start().
    frames_ = {};
    journal_ = {};
    owners_ = {};
    moves_ = {};
    markers_ = {};
    starts_ = {};
    checkpoints_ = {};
    state.path = {};
}

void PositionTrail::adoptAside(PositionTrail& other, BoardPosition& otherPosition,
                               PositionState& otherState) {
    if (fresh_ || other.fresh_ || other.tree_ != tree_ || !(other.revision_ == revision_) ||
        other.size_ != size_ || other.noCapture_ != noCapture_ || other.recount_ != recount_ ||
        other.frames_.empty()) {
        return;
    }
    // Depths are the same in both for the same tree: keep the longer table
    // and write the other path into it.
    const bool swapped = other.depthOf_.size() > depthOf_.size();
    if (swapped) std::swap(depthOf_, other.depthOf_);
    for (const Frame& f : swapped ? frames_ : other.frames_) {
        if (f.item >= depthOf_.size()) depthOf_.resize(f.item + 1, -1);
    }
    const std::vector<Frame>& written = swapped ? frames_ : other.frames_;
    for (size_t d = 0; d < written.size(); ++d) depthOf_[written[d].item] = static_cast<int32_t>(d);
    other.setAside(otherPosition, otherState);
    spare_ = std::move(other.spare_);
    other.forget();
}

void PositionTrail::takeUpSpare(int keep, BoardPosition& position, PositionState& state) {
    // A full replay leaves the item id a point shows when no item of the
    // new path sets it: the ids shown now stay where no item of the path
    // aside up to `keep`, where the new path leaves it, set one.
    PointTable shownIds;
    const int n = position.size();
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) shownIds[x][y] = position.itemIdAt(x, y);
    }
    Spare taken = std::move(spare_);
    spare_ = {};
    if (frames_.size() >= checkpointEvery_) setAside(position, state);
    position.restore(taken.board);
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            if (taken.itemIdFrom[x][y] < 0 || taken.itemIdFrom[x][y] > keep)
                position.setItemIdAt(x, y, shownIds[x][y]);
        }
    }
    frames_ = std::move(taken.frames);
    journal_ = std::move(taken.journal);
    owners_ = std::move(taken.owners);
    candidates_ = 0;
    moves_ = std::move(taken.moves);
    markers_ = std::move(taken.markers);
    starts_ = std::move(taken.starts);
    moveNumber_ = taken.moveNumber;
    unnumbered_ = taken.unnumbered;
    itemIdFrom_ = taken.itemIdFrom;
    stoneFrom_ = taken.stoneFrom;
    checkpoints_ = std::move(taken.checkpoints);
    state.path = std::move(taken.path);
}

const PositionTrail::Checkpoint* PositionTrail::checkpointAtMost(size_t depth) const {
    for (auto c = checkpoints_.rbegin(); c != checkpoints_.rend(); ++c) {
        if (c->depth <= depth) return &*c;
    }
    return nullptr;
}

void PositionTrail::returnTo(const CVariationTree& tree, const Checkpoint& c, int keep,
                             BoardPosition& position, PositionState& state) {
    // The kept items after the checkpoint come again first: the walk back
    // queued the new ones newest first.
    for (auto d = static_cast<size_t>(keep + 1); d-- > c.depth;) {
        bool left = false;
        predecessor(tree, frames_[d].item, &left);
        pending_.push_back({frames_[d].item, left});
    }
    // A full replay leaves the item id a point shows when no item of the
    // path sets it: the ids shown now stay where no item up to the
    // checkpoint set one.
    PointTable shownIds;
    const int n = position.size();
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) shownIds[x][y] = position.itemIdAt(x, y);
    }
    position.restore(c.board);
    size_t i = 0;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y, ++i) {
            itemIdFrom_[x][y] = c.itemIdFrom[i];
            stoneFrom_[x][y] = c.stoneFrom[i];
            if (c.itemIdFrom[i] < 0) position.setItemIdAt(x, y, shownIds[x][y]);
        }
    }
    frames_.resize(c.depth);
    journal_.truncate(c.journal);
    owners_.resize(c.journal.entries);
    candidates_ = 0;
    moves_.resize(c.moves);
    markers_.resize(c.markers);
    starts_.resize(c.starts);
    state.path.truncate(c.path);
    moveNumber_ = c.moveNumber;
    unnumbered_ = c.unnumbered;
    // The checkpoint itself stays: it holds for the path up to here.
    const size_t depth = c.depth;
    while (!checkpoints_.empty() && checkpoints_.back().depth > depth) checkpoints_.pop_back();
}

ItemHandle PositionTrail::predecessor(const CVariationTree& tree, ItemHandle item,
                                      bool* leftVariation) const {
    // The walk of a full replay passes the games before this one and
    // collects nothing from them.
    if (gamesAddNothing_ && tree.parent(item) == tree.root() && tree.kind(item) == ItemKind::Game) {
        *leftVariation = false;
        return tree.root();
    }
    return tree.previous(item, leftVariation);
}

// A jump far along a line takes room for the whole new part at once, with
// an eighth more for the steps after it: growing by doubling would hold up
// to three times the path while it copies. Jumps that follow one another
// along the line (the scout's slices) grow the room by half at least, so
// that the copies add up to a few times the path, not its square.
namespace {
template <typename V>
void reserveMore(V& v, size_t items) {
    const size_t needed = v.size() + items;
    if (v.capacity() >= needed) return;
    v.reserve(std::max(needed + items / 8, v.capacity() + v.capacity() / 2));
}
}  // namespace

void PositionTrail::reserveFor(size_t items, PositionState& state) {
    if (items < kLongJump) return;
    reserveMore(frames_, items);
    reserveMore(owners_, items);
    reserveMore(moves_, items);
    reserveMore(journal_, items);
    reserveMore(state.path, items);
}

int PositionTrail::keptDepth(ItemHandle item) const {
    if (item >= depthOf_.size()) return -1;
    const int32_t d = depthOf_[item];
    return d >= 0 && static_cast<size_t>(d) < frames_.size() && frames_[d].item == item ? d : -1;
}

int PositionTrail::join(const CVariationTree& tree, ItemHandle shown) {
    pending_.clear();
    for (ItemHandle it = shown; it != kNoItem;) {
        bool left = false;
        const ItemHandle before = predecessor(tree, it, &left);
        if (const int d = keptDepth(it); d >= 0) {
            // Where the paths meet, the kept item before must still be
            // the one before: a cheap check against an edit not told of.
            const ItemHandle keptBefore = d > 0 ? frames_[d - 1].item : kNoItem;
            return keptBefore == before ? d : -2;
        }
        pending_.push_back({it, left});
        it = before;
    }
    return -1;
}

void PositionTrail::apply(const CVariationTree& tree, const Pending& pending, BoardPosition& position,
                          PositionState& state) {
    ++itemsApplied_;
    Frame frame{pending.item};
    // Entering a variation from the item that holds it: a full replay
    // restarts numbering there (re-count mode) at the innermost one.
    if (pending.leftVariation && !frames_.empty()) {
        const ItemKind holder = tree.kind(frames_.back().item);
        if (holder != ItemKind::Point && holder != ItemKind::DiagramMark) {
            starts_.push_back({static_cast<int>(moves_.size()), state.path.size()});
            frame.flags |= kEntersVariation;
        }
    }
    const ItemKind kind = tree.kind(pending.item);
    if (kind == ItemKind::DiagramMark) {
        markers_.push_back({static_cast<int>(moves_.size()), static_cast<int>(tree.data(pending.item))});
        frame.flags |= kMarker;
    } else if (kind == ItemKind::Point) {
        applyRecord(tree.decode(pending.item), frame, position, state);
    }
    if (pending.item >= depthOf_.size()) depthOf_.resize(pending.item + 1, -1);
    depthOf_[pending.item] = static_cast<int32_t>(frames_.size());
    frames_.push_back(frame);
    if (frames_.size() % checkpointEvery_ == 0 &&
        (checkpoints_.empty() || checkpoints_.back().depth < frames_.size())) {
        keepCheckpoint(position, state);
    }
}

void PositionTrail::applyRecord(ElementRecord r, Frame& frame, BoardPosition& position,
                                PositionState& state) {
    const size_t index = state.path.size();
    int32_t stone = -1;
    frame.flags |= kRecord;
    if (r.isMove()) {
        const int first = moves_.empty() ? moveColour(r) : moveColour(state.path[moves_.front()]);
        const int n = nextMoveNumber(moveNumber_, moveColour(r), first);
        frame.numberStep = static_cast<int8_t>(n - moveNumber_);
        frame.flags |= kMove;
        moveNumber_ = n;
        r.number = n;
        moves_.push_back(static_cast<uint32_t>(index));
        stone = static_cast<int32_t>(index);
    } else {
        if (erasesMoveStone(position, r)) {
            frame.numberStep = -1;
            --moveNumber_;
        }
        r.number = -1;
    }
    // Records join the path behind the numbering restart: they show the
    // numbers they count.
    state.path.add(r);
    placeNoted(r, noCapture_, static_cast<int32_t>(frames_.size()), stone, position);
}

void PositionTrail::placeNoted(const ElementRecord& r, bool noCapture, int32_t depth, int32_t pathIndex,
                               BoardPosition& position) {
    position.place(r, noCapture, journal_);
    const PlacementJournal::Entry& e = journal_.back();
    Owners before;
    if (e.setItemId()) {
        before.itemIdFrom = itemIdFrom_[e.x][e.y];
        itemIdFrom_[e.x][e.y] = depth;
    }
    if (e.setStone()) {
        before.stoneFrom = stoneFrom_[e.x][e.y];
        stoneFrom_[e.x][e.y] = pathIndex;
    }
    owners_.push_back(before);
}

void PositionTrail::takeBackFrame(int keep, BoardPosition& position, PositionState& state) {
    const Frame frame = frames_.back();
    frames_.pop_back();
    if (!checkpoints_.empty() && checkpoints_.back().depth > frames_.size()) checkpoints_.pop_back();
    if (frame.flags & kRecord) {
        takeBackEntry(keep, position, state);
        state.path.removeLast();
        moveNumber_ -= frame.numberStep;
        if (frame.flags & kMove) moves_.pop_back();
    }
    if (frame.flags & kMarker) markers_.pop_back();
    if (frame.flags & kEntersVariation) starts_.pop_back();
}

void PositionTrail::takeBackEntry(int keep, BoardPosition& position, const PositionState& state) {
    const PlacementJournal::Entry e = journal_.back();
    const Owners before = owners_.back();
    owners_.pop_back();
    if (e.setItemId()) itemIdFrom_[e.x][e.y] = before.itemIdFrom;
    if (e.setStone()) stoneFrom_[e.x][e.y] = before.stoneFrom;
    // A full replay gives a point the item id of the last item of the new
    // path that set it, and leaves the id it shows when none did: the id
    // from before this entry comes back only from an item that stays.
    const bool keptItemId = before.itemIdFrom >= 0 && before.itemIdFrom <= keep;
    if (!recount_) {
        position.takeBack(journal_, keptItemId);
        return;
    }
    // The stones that come back show the numbers of the restart in force
    // now, which may not be the one they were taken under.
    std::vector<PlacementJournal::Stone> captured;
    const std::span<const PlacementJournal::Stone> taken = journal_.capturedByLast();
    captured.assign(taken.begin(), taken.end());
    position.takeBack(journal_, keptItemId);
    if (e.setStone()) showNumber(e.x, e.y, position, state);
    for (const PlacementJournal::Stone& s : captured) showNumber(s.x, s.y, position, state);
}

void PositionTrail::takeBackCandidates(int keep, BoardPosition& position, const PositionState& state) {
    for (; candidates_ > 0; --candidates_) takeBackEntry(keep, position, state);
}

void PositionTrail::showNumber(int x, int y, BoardPosition& position, const PositionState& state) const {
    const int32_t from = stoneFrom_[x][y];
    if (from < 0 || position.colourAt(x, y) == kColourEmpty) return;
    const auto index = static_cast<size_t>(from);
    position.setNumberAt(x, y, index < unnumbered_ ? 0 : state.path.countedNumber(index));
}

void PositionTrail::restartNumbering(size_t restart, BoardPosition& position, PositionState& state) {
    if (restart != unnumbered_) {
        const size_t low = std::min(restart, unnumbered_), high = std::max(restart, unnumbered_);
        unnumbered_ = restart;
        for (int x = 1; x <= position.size(); ++x) {
            for (int y = 1; y <= position.size(); ++y) {
                const int32_t from = stoneFrom_[x][y];
                if (from >= 0 && static_cast<size_t>(from) >= low && static_cast<size_t>(from) < high) {
                    showNumber(x, y, position, state);
                }
            }
        }
    }
    state.path.setUnnumbered(restart);
}

PathLandmarks PositionTrail::landmarks() const {
    PathLandmarks marks;
    marks.moves = static_cast<int>(moves_.size());
    if (!markers_.empty()) {
        marks.markerMet = true;
        marks.markerNumber = markers_.back().number;
        marks.movesAfterMarker = marks.moves - markers_.back().movesBefore;
    }
    if (!starts_.empty()) {
        marks.variationStart = true;
        marks.movesAfterStart = marks.moves - starts_.back().movesBefore;
        marks.recordsBeforeStart = starts_.back().recordsBefore;
    }
    return marks;
}

}  // namespace vanto
