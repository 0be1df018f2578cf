#pragma once
// The try-play window's rules, without a window: its own board that starts
// from the position of an item of the main record, trial moves with
// captures and ko, and steps through the entries (the start path followed
// by the trial moves).
//
//   TryPlaySession s;
//   s.open(TryPlaySession::startPathOf(tree, tree.selection()), boardSize, colourToPlay);
//   s.play(x, y);            // a trial move of the colour to play
//   s.previous(); s.next(); s.begin(); s.end(); s.resume();
//
// A new move after stepping back replaces the old continuation: the last
// count becomes the new move's, so Next and End never reach moves of a line
// the user left. The entries have no fixed limit. The same session serves
// the position search's pattern entry (openPattern): a 19-line board
// without moves, where the entries are the pattern's stones.

#include <cstddef>
#include <vector>

#include "board/board_position.h"
#include "record/variation_tree.h"

namespace vanto {

class TryPlaySession {
public:
    TryPlaySession();

    // The start path of an item: the moves and setup stones on the path
    // from the root, root side first (variation items, diagram marks, marks
    // and labels left out), each with its item; and the game they are in.
    struct StartPath {
        std::vector<ElementRecord> records;
        std::vector<ItemHandle> items;
        ItemHandle game = kNoItem;
    };
    static StartPath startPathOf(const CVariationTree& tree, ItemHandle item);

    // Starts on the path with the main board's size and colour to play.
    void open(StartPath startPath, int boardSize, int colourToPlay);
    // The pattern entry: 19 lines, no moves, black first.
    void openPattern();

    // A trial move of the colour to play on a free point where it is legal
    // (no suicide, no ko retake). False, changing nothing, otherwise.
    bool play(int x, int y);

    void begin();     // current count := 0
    void previous();  // one step back, not below 0 (the right click)
    void next();      // one step on, not beyond the last count
    void end();       // current count := last count
    // Back to the start position, with the start path as it was at opening.
    void resume();
    // The pattern entry's "Clear": back to the empty board.
    void clear() { resume(); }

    const BoardPosition& position() const { return board_; }
    int boardSize() const { return board_.size(); }
    size_t startCount() const { return startCount_; }
    size_t currentCount() const { return current_; }
    size_t lastCount() const { return last_; }
    int colourToPlay() const { return colourToPlay_; }
    bool canStepBack() const { return current_ > 0; }
    bool canStepOn() const { return current_ < last_; }
    // Entries 1..lastCount (what Next and End can reach).
    std::vector<ElementRecord> entries() const;
    // The entries shown on the board (1..currentCount).
    std::vector<ElementRecord> shownEntries() const;
    // The newest entry on the board that is a move, or nothing.
    const ElementRecord* lastShownMove() const;

    // The trial line to keep in the record: where it leaves the start path
    // (the item of the last start-path entry it keeps, with that entry;
    // none when it leaves before the first: then it starts the game) and
    // the moves from there to the last count. No moves when nothing new was
    // played.
    struct TrialLine {
        ItemHandle game = kNoItem;
        ItemHandle anchor = kNoItem;
        ElementRecord anchorRecord;
        std::vector<ElementRecord> moves;
    };
    TrialLine trialLine() const;

private:
    // Resets the board and places the first `count` entries.
    void replay(size_t count);
    // Places entry `index` (the next one) on the board as it stands.
    void placeEntry(size_t index);

    BoardPosition board_;
    std::vector<ElementRecord> entries_;
    std::vector<ElementRecord> saved_;
    std::vector<ItemHandle> savedItems_;
    ItemHandle game_ = kNoItem;
    size_t startCount_ = 0;
    size_t current_ = 0;
    size_t last_ = 0;
    int colourToPlay_ = kColourBlack;
    bool firstShow_ = true;
};

}  // namespace vanto
