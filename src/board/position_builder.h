#pragma once
// The position at an item of the game tree. Every change of the current item
// ends here: walk from the item back to the root, reset the position and
// replay the path with move numbering, captures and ko. The same rebuild
// yields the move numbers, the last move, the current move number, the
// colour to play, the diagram and variation bases and the candidates for the
// next move (Show Next and training).
//
// The board view owns the flags (RebuildOptions) and the state that lives
// from one rebuild to the next (PositionState); it calls rebuildPosition and
// then repaints.

#include <optional>
#include <vector>

#include "board/board_position.h"
#include "board/path_records.h"
#include "record/variation_tree.h"

namespace vanto {

// The side the user plays in training.
enum TrainingSide : int {
    kTrainNone = -1,
    kTrainFirst = 0,
    kTrainBlack = 1,
    kTrainWhite = 2,
    kTrainBoth = 3,
};

struct RebuildOptions {
    bool showVariation = false;     // "Show Variation Mode": step into the target's last child
    bool showNext = false;          // "Show Next Mode": the next moves appear on the board
    bool training = false;          // training mode (teaching records)
    int trainingSide = kTrainNone;
    bool displayDeadStone = false;  // captured stones stay, no captures counted
    bool normalReplayMode = true;   // the view is in its replay mode (view mode 1)
};

// One candidate for the next move.
struct NextCandidate {
    ItemHandle item = kNoItem;
    ElementRecord record;
};

// What the rebuild leaves for the view; the fields before the marked line
// also carry over from one rebuild to the next.
struct PositionState {
    int firstColour = kColourBlack;   // colour of the earliest move on the path
    int colourToPlay = kColourBlack;
    ElementRecord lastMove{0, 0, 0, 0, typeValue(PointType::WhiteMove)};  // the last move on the path
    int moveNumber = 0;               // the current move number N
    // --- set by every rebuild ---
    int previousMoveNumber = 0;       // N before this rebuild
    ItemHandle target = kNoItem;      // the item asked for, after the training start
    ItemHandle shownItem = kNoItem;   // the item the path ends at (Show Variation)
    int diagramBase = 0;              // the renderer subtracts these from move numbers
    int diagramStartNumber = 0;       // the start number of the diagram mark met
    int variationBase = 0;
    PathRecords path;  // every record of the path, root side first
    std::vector<NextCandidate> nextCandidates;
};

// Rebuilds `position` at `target` and fills `state`. A target of kNoItem
// leaves an empty board. The position's size is the caller's (SetSize).
void rebuildPosition(const CVariationTree& tree, ItemHandle target, const RebuildOptions& options,
                     BoardPosition& position, PositionState& state);

// --- the steps around the path --------------------------------------------
// rebuildPosition replays the whole path; the stepwise rebuild
// (position_trail.h) applies and takes back only the items between the old
// and the new path. Both run these steps before and after it.

// What the walk from the shown item back to the root meets besides the
// records: the nearest diagram mark and the innermost variation the path
// enters.
struct PathLandmarks {
    int moves = 0;  // moves on the path
    bool markerMet = false;
    int markerNumber = 0;  // the diagram's start number
    int movesAfterMarker = 0;
    bool variationStart = false;
    int movesAfterStart = 0;
    size_t recordsBeforeStart = 0;
};

// Before the path: the first colour at a root or game item, the training
// start and Show Variation. Returns the item the path ends at (kNoItem for
// none) and notes it, the target and the previous move number in state.
ItemHandle beginRebuild(const CVariationTree& tree, ItemHandle target, const RebuildOptions& options,
                        PositionState& state);

// After the path: the candidates for the next move (Show Next, training);
// true when they are to be placed on the position as well.
bool collectNextCandidates(const CVariationTree& tree, ItemHandle shown, const RebuildOptions& options,
                           PositionState& state);

// The number of the next move of `colour` after move number n: the first
// colour's moves carry odd numbers and the other colour's even ones, so two
// moves of one colour in a row skip a number.
int nextMoveNumber(int n, int colour, int firstColour);

// Whether an erase (AE) takes a move's number back: it empties a stone a
// move put there. Setup stones (number -1), empty points and points off
// the board keep the count.
bool erasesMoveStone(const BoardPosition& position, const ElementRecord& r);

// Last: the diagram and variation bases and the colour to play, once
// state.moveNumber and the last move are the path's.
void endRebuild(const CVariationTree& tree, ItemHandle shown, const PathLandmarks& landmarks,
                PositionState& state);

// The colour of the first move after `item` in tree order (first child, else
// next sibling, else the next sibling of the nearest ancestor); black when
// there is none.
int firstMoveColour(const CVariationTree& tree, ItemHandle item);

// The colour to play at `current` given the state of the last rebuild there.
int colourToPlay(const CVariationTree& tree, ItemHandle current, const PositionState& state);

// The colour a PL[] property tells at the target: the PL of its node or of
// a node before it in its game with no move in between; nothing when none
// tells.
std::optional<int> playerToMove(const CVariationTree& tree, ItemHandle target);

// "Exchange Move": swaps the colour to play; before the first move it swaps
// the first colour instead.
void exchangeMove(PositionState& state);

}  // namespace vanto
