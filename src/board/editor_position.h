#pragma once
// What the board editor needs from the board position: the rebuild of the
// position at an item, the point queries the placements consult, legality,
// the colour to play, the next candidates of Show Next and training, and
// territory counting. The document's position implements it; tests may use
// a small stand-in.

#include <string>
#include <vector>

#include "board/position_builder.h"
#include "record/variation_tree.h"

namespace vanto {

// The three counting texts.
struct CountTexts {
    std::string area;
    std::string territory;
    std::string full;
};

class EditorPosition {
public:
    virtual ~EditorPosition() = default;

    // Rebuilds the position at target and returns the item actually shown
    // (training may start further on).
    virtual ItemHandle rebuild(const CVariationTree& tree, ItemHandle target,
                               const RebuildOptions& options) = 0;

    virtual int colourAt(int x, int y) const = 0;  // 0 white, 1 black, 2 empty
    virtual int markAt(int x, int y) const = 0;    // 2 none, else the mark's type
    // True when the item would be suicide or an immediate ko retake now.
    virtual bool isIllegal(int x, int y, int type) = 0;
    virtual int boardSize() const = 0;

    // The move number at the shown item (the moves shown).
    virtual int currentMoveNumber() const = 0;
    virtual int colourToPlay() const = 0;
    virtual void setColourToPlay(int colour) = 0;
    // "Exchange Move": flips the colour to play (with no moves, the first colour).
    virtual void exchangeMove() = 0;

    virtual const std::vector<NextCandidate>& nextCandidates() const = 0;

    // Counts the shown position; splitNeutral halves neutral points.
    virtual CountTexts countScore(double komi, bool splitNeutral) = 0;
    // Removes the dead group at the point (counting mode).
    virtual void removeDeadGroup(int x, int y) = 0;
};

}  // namespace vanto
