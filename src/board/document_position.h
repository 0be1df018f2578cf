#pragma once
// The document's position: a BoardPosition, the state the rebuild leaves
// (move numbers, colour to play, path, next candidates), the rebuild itself
// and the counting texts. The board editor and the board view share it.
//
// A rebuild goes stepwise from the item shown before (position_trail.h):
// a step costs the same at move 10 and at move 1,000,000. An edit, an undo
// or redo or another record changes the tree's revision, and the next
// rebuild replays the path from the root once.

#include <memory>
#include <string>
#include <vector>

#include "board/board_position.h"
#include "board/line_scout.h"
#include "board/position_builder.h"
#include "board/position_trail.h"
#include "record/variation_tree.h"

namespace vanto {

// The three counting texts.
struct CountTexts {
    std::string area;
    std::string territory;
    std::string full;
};

// How the position follows the item shown.
enum class RebuildMethod {
    Stepwise,    // take back and apply what differs between the two paths
    FullReplay,  // replay the path from the root every time (the reference)
};

class DocumentPosition {
public:
    explicit DocumentPosition(RebuildMethod method = RebuildMethod::Stepwise,
                              size_t checkpointEvery = PositionTrail::kCheckpointEvery)
        : method_(method), checkpointEvery_(checkpointEvery), trail_(checkpointEvery) {}

    // Rebuilds the position at target on its game's board and returns
    // the item actually shown (training may start further on).
    ItemHandle rebuild(const CVariationTree& tree, ItemHandle target, const RebuildOptions& options);
    // Works out ahead, a slice at a time, the path to `target` (the end of
    // a long line just opened), so that a jump there finds it ready. Lines
    // shorter than a few checkpoints are left alone.
    void scoutTowards(const CVariationTree& tree, ItemHandle target, const RebuildOptions& options);
    // Applies about `items` more items of the scouted path; false when
    // nothing is left to do.
    bool scoutAhead(const CVariationTree& tree, size_t items);
    // The items the rebuilds applied so far (the scout's not counted).
    uint64_t itemsApplied() const { return trail_.itemsApplied(); }

    int colourAt(int x, int y) const { return position_.colourAt(x, y); }  // 0 white, 1 black, 2 empty
    int markAt(int x, int y) const { return position_.markAt(x, y); }      // 2 none, else the mark's type
    // True when the item would be suicide or an immediate ko retake now.
    bool isIllegal(int x, int y, PointType type);
    int boardSize() const { return position_.size(); }

    // The move number at the shown item (the moves shown).
    int currentMoveNumber() const { return state_.moveNumber; }
    int colourToPlay() const { return state_.colourToPlay; }
    void setColourToPlay(int colour) { state_.colourToPlay = colour; }
    // "Exchange Move": flips the colour to play (with no moves, the first colour).
    void exchangeMove() { vanto::exchangeMove(state_); }
    const std::vector<NextCandidate>& nextCandidates() const { return state_.nextCandidates; }

    // Counts the shown position; splitNeutral halves neutral points.
    CountTexts countScore(double komi, bool splitNeutral);
    // Removes the dead group at the point (counting mode); the next
    // rebuild replays the path.
    void removeDeadGroup(int x, int y) {
        position_.removeDeadGroup(x, y);
        trail_.forget();
    }

    // Read only: the position changes through the calls above.
    const BoardPosition& position() const { return position_; }
    const PositionState& state() const { return state_; }

private:
    RebuildMethod method_;
    size_t checkpointEvery_;
    BoardPosition position_;
    PositionState state_;
    PositionTrail trail_;
    std::unique_ptr<LineScout> scout_;
};

}  // namespace vanto
