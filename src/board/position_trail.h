#pragma once
// The stepwise rebuild. The position is kept along the path from the root
// to the shown item together with what each item of the path changed (a
// placement journal), so that showing another item takes back the items
// that leave the path and applies the ones that join it. A step to the
// next or the previous item costs one placement whatever the move number;
// a jump costs in proportion to the items between the two paths: the walk
// back from the new item stops at the first item of the kept path (where
// the two paths part), the kept path is taken back to there and the rest
// applied. Show Next's candidates are placed the same way and taken back
// before the next step.
//
// The result is rebuildPosition's, field for field, for the same sequence
// of rebuilds, down to what a full replay carries over from the rebuild
// before: the item id of a point no item of the path set, the ko state
// when nothing was placed, the first colour and the last move when the
// path has no move.
//
// Every few thousand items along the path the trail keeps a checkpoint: the
// position and what the trail knew there. A jump that would take back more
// items than lie between the nearest checkpoint below the meeting point and
// that point goes back to the checkpoint instead and applies the kept items
// after it again, so a jump back along a long path costs at most the items
// between two checkpoints plus the new part. The empty board is the
// checkpoint at the start: Last Move and First Move cost no more than a
// full replay of the shorter path.
//
// A long path (a checkpoint's spacing or more) that a jump leaves for the empty board (First Move at the end
// of a long game) is set aside whole rather than dropped, and taken up again
// when a later jump comes back near it (Last Move again): going back and
// forth between the two costs a copy of the board each way.
//
// What is kept holds only for the tree as it was and the position as this
// class left it. A change of the tree shows in its revision and of the
// board size in the position; after a change of the position other than
// through rebuild (counting removes dead groups) call forget(). The next
// rebuild then replays the path from the root once. The position and the
// state must be the same objects at every rebuild.

#include <array>
#include <cstdint>
#include <vector>

#include "board/board_position.h"
#include "board/placement_journal.h"
#include "board/position_builder.h"
#include "record/variation_tree.h"

namespace vanto {

class PositionTrail {
public:
    // A checkpoint is kept every `checkpointEvery` items of the path.
    static constexpr size_t kCheckpointEvery = 4096;
    explicit PositionTrail(size_t checkpointEvery = kCheckpointEvery);

    // Shows `target` on position and state as rebuildPosition does.
    void rebuild(const CVariationTree& tree, ItemHandle target, const RebuildOptions& options,
                 BoardPosition& position, PositionState& state);
    // Takes what another trail kept along its path (a scout's, with its
    // position and state) as the path set aside, when both follow the same
    // tree on the same terms; the other is left empty.
    void adoptAside(PositionTrail& other, BoardPosition& otherPosition, PositionState& otherState);
    // Room for a path of `items` items at once (a scout that knows how far
    // it goes), so that it never copies what it kept on the way.
    void reserveAlong(size_t items, PositionState& state) { reserveFor(items, state); }
    // How many items the trail has applied in all (a measure of the work
    // its rebuilds did).
    uint64_t itemsApplied() const { return itemsApplied_; }
    // Drops what is kept: the next rebuild starts from an empty board.
    void forget() {
        fresh_ = true;
        spare_ = {};
    }

private:
    // One item of the path.
    struct Frame {
        ItemHandle item = kNoItem;
        int8_t numberStep = 0;  // what it added to the move counter
        uint8_t flags = 0;
    };
    static constexpr uint8_t kRecord = 1;           // a point item: a path record and a journal entry
    static constexpr uint8_t kMove = 2;             // ... that is a move
    static constexpr uint8_t kMarker = 4;           // a diagram mark
    static constexpr uint8_t kEntersVariation = 8;  // the first item inside a variation
    // What a journal entry's point had before: the depth of the entry that
    // gave it its item id and the path index of the move whose stone stood
    // there (-1 for none).
    struct Owners {
        int32_t itemIdFrom = -1;
        int32_t stoneFrom = -1;
    };
    struct Marker {
        int movesBefore = 0;
        int number = 0;
    };
    struct VariationStart {
        int movesBefore = 0;
        size_t recordsBefore = 0;
    };
    struct Pending {
        ItemHandle item = kNoItem;
        bool leftVariation = false;  // its predecessor is the variation that holds it
    };
    using PointTable = std::array<std::array<int32_t, kGridSize>, kGridSize>;
    // The trail after `depth` items of the path.
    struct Checkpoint {
        size_t depth = 0;
        BoardPosition::Snapshot board;
        std::vector<int32_t> itemIdFrom;  // the board's points of the point tables
        std::vector<int32_t> stoneFrom;
        PlacementJournal::Extent journal;
        size_t moves = 0;
        size_t markers = 0;
        size_t starts = 0;
        size_t path = 0;
        int moveNumber = 0;
        size_t unnumbered = 0;
    };

    // Empties the position and what is kept: the next join collects the
    // whole path.
    void start(BoardPosition& position, PositionState& state);
    // Room for `items` more items of the path at once.
    void reserveFor(size_t items, PositionState& state);
    // The item before `item` on its path: tree.previous, except that a game
    // goes straight to the root when the games before it add nothing.
    ItemHandle predecessor(const CVariationTree& tree, ItemHandle item, bool* leftVariation) const;
    int keptDepth(ItemHandle item) const;
    int spareDepth(ItemHandle item) const;
    // What reaching `depth` of a path of `size` items costs from its end, in
    // units of a take-back: taking back the items after it, or going back to
    // a checkpoint and applying the items after that.
    static size_t reachCost(size_t size, const std::vector<Checkpoint>& checkpoints, size_t depth);
    // Where the walk back from `shown` meets the path set aside, when that
    // costs less than meeting the kept one; -1 otherwise.
    int preferSpare(const CVariationTree& tree, ItemHandle shown);
    // The kept path goes aside (when it is long) and the one aside comes
    // back, with its board.
    void setAside(BoardPosition& position, PositionState& state);
    // `keep`: the depth where the new path leaves the one aside.
    void takeUpSpare(int keep, BoardPosition& position, PositionState& state);
    void keepCheckpoint(const BoardPosition& position, const PositionState& state);
    // The newest checkpoint at most `depth` items deep; null: the start.
    const Checkpoint* checkpointAtMost(size_t depth) const;
    // Goes back to the checkpoint and queues the kept items from there to
    // `keep` to be applied again.
    void returnTo(const CVariationTree& tree, const Checkpoint& c, int keep, BoardPosition& position,
                  PositionState& state);
    // Collects the items from `shown` back to the kept path into pending_
    // and returns the depth where they join it (-1: only at the start;
    // -2: the kept path no longer fits the tree).
    int join(const CVariationTree& tree, ItemHandle shown);
    void apply(const CVariationTree& tree, const Pending& pending, BoardPosition& position,
               PositionState& state);
    void applyRecord(ElementRecord r, Frame& frame, BoardPosition& position, PositionState& state);
    void placeNoted(const ElementRecord& r, bool noCapture, int32_t depth, int32_t pathIndex,
                    BoardPosition& position);
    void takeBackFrame(int keep, BoardPosition& position, PositionState& state);
    void takeBackEntry(int keep, BoardPosition& position, const PositionState& state);
    void takeBackCandidates(int keep, BoardPosition& position, const PositionState& state);
    // Moves numbering's restart to `restart` records from the start.
    void restartNumbering(size_t restart, BoardPosition& position, PositionState& state);
    void showNumber(int x, int y, BoardPosition& position, const PositionState& state) const;
    PathLandmarks landmarks() const;

    const CVariationTree* tree_ = nullptr;
    CVariationTree::Revision revision_;
    int size_ = 0;
    bool fresh_ = true;
    bool noCapture_ = false;
    bool recount_ = false;
    bool gamesAddNothing_ = false;  // no point or diagram mark among the root's children

    std::vector<Frame> frames_;
    std::vector<int32_t> depthOf_;  // by handle: the depth the item had when it was applied last
    PlacementJournal journal_;
    std::vector<Owners> owners_;  // one for each journal entry
    size_t candidates_ = 0;       // journal entries of the candidates shown, at its end
    std::vector<uint32_t> moves_;  // the path indices of the moves
    std::vector<Marker> markers_;
    std::vector<VariationStart> starts_;
    int moveNumber_ = 0;
    size_t unnumbered_ = 0;  // the numbering restart the position shows
    PointTable itemIdFrom_{};
    PointTable stoneFrom_{};
    std::vector<Pending> pending_;
    size_t checkpointEvery_;
    std::vector<Checkpoint> checkpoints_;  // deepest last

    // A long path set aside, with what it kept and its board.
    struct Spare {
        bool valid = false;
        std::vector<Frame> frames;
        PlacementJournal journal;
        std::vector<Owners> owners;
        std::vector<uint32_t> moves;
        std::vector<Marker> markers;
        std::vector<VariationStart> starts;
        int moveNumber = 0;
        size_t unnumbered = 0;
        PointTable itemIdFrom{};
        PointTable stoneFrom{};
        std::vector<Checkpoint> checkpoints;
        BoardPosition::Snapshot board;
        PathRecords path;
    };
    Spare spare_;
    uint64_t itemsApplied_ = 0;
};

}  // namespace vanto
