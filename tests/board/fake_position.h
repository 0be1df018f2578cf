#pragma once
// A small stand-in for the board position in editor tests: replays the path
// to the target (stones, marks, move numbers, simple captures), answers the
// point queries and lists the next candidates. Points listed in `illegal`
// are refused by isIllegal.

#include <set>
#include <utility>
#include <vector>

#include "board/editor_position.h"

namespace vanto::test {

class FakePosition : public EditorPosition {
public:
    ItemHandle rebuild(const CVariationTree& tree, ItemHandle target, const RebuildOptions& options) override;
    int colourAt(int x, int y) const override { return inside(x, y) ? colour_[x][y] : 2; }
    int markAt(int x, int y) const override { return inside(x, y) ? mark_[x][y] : 2; }
    bool isIllegal(int x, int y, int type) override;
    int boardSize() const override { return size_; }
    int currentMoveNumber() const override { return moves_; }
    int colourToPlay() const override { return toPlay_; }
    void setColourToPlay(int colour) override { toPlay_ = colour; }
    void exchangeMove() override { toPlay_ = toPlay_ == 1 ? 0 : 1; }
    const std::vector<NextCandidate>& nextCandidates() const override { return candidates_; }
    CountTexts countScore(double komi, bool splitNeutral) override;
    void removeDeadGroup(int x, int y) override;

    std::set<std::pair<int, int>> illegal;
    int rebuilds = 0;
    ItemHandle lastTarget = kNoItem;
    int deadRemoved = 0;

private:
    bool inside(int x, int y) const { return x >= 1 && y >= 1 && x <= size_ && y <= size_; }
    void place(const ElementRecord& r);
    int firstMoveColour(const CVariationTree& tree, ItemHandle from) const;

    int size_ = 19;
    int colour_[31][31]{};
    int mark_[31][31]{};
    int moves_ = 0;
    int toPlay_ = 1;
    std::vector<NextCandidate> candidates_;
};

}  // namespace vanto::test
