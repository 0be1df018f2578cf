#pragma once
// The document's position as the board editor sees it: a BoardPosition, the
// state the rebuild leaves (move numbers, colour to play, path, next
// candidates) and the rebuild itself.

#include "board/board_position.h"
#include "board/editor_position.h"
#include "board/position_builder.h"

namespace vanto {

class DocumentPosition : public EditorPosition {
public:
    ItemHandle rebuild(const CVariationTree& tree, ItemHandle target, const RebuildOptions& options) override;
    int colourAt(int x, int y) const override { return position_.ColourAt(x, y); }
    int markAt(int x, int y) const override { return position_.MarkAt(x, y); }
    bool isIllegal(int x, int y, int type) override;
    int boardSize() const override { return position_.size(); }
    int currentMoveNumber() const override { return state_.moveNumber; }
    int colourToPlay() const override { return state_.colourToPlay; }
    void setColourToPlay(int colour) override { state_.colourToPlay = colour; }
    void exchangeMove() override { vanto::exchangeMove(state_); }
    const std::vector<NextCandidate>& nextCandidates() const override { return state_.nextCandidates; }
    CountTexts countScore(double komi, bool splitNeutral) override;
    void removeDeadGroup(int x, int y) override { position_.RemoveDeadGroup(x, y); }

    BoardPosition& position() { return position_; }
    const BoardPosition& position() const { return position_; }
    PositionState& state() { return state_; }
    const PositionState& state() const { return state_; }
    // The words of the counting texts (a translation replaces them).
    ScoreWords& scoreWords() { return words_; }

private:
    BoardPosition position_;
    PositionState state_;
    ScoreWords words_;
};

}  // namespace vanto
