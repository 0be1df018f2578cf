#pragma once
// The position on the board: the stone, mark and move number of every point,
// the captures of each side and the ko state of the last placement. Items of
// the game record are placed on it with the rules of Go: opponent groups left
// without liberties are removed and counted; IsIllegal tells suicide and the
// immediate retake of a ko.
//
// The grid is 31 x 31 with a border of colour 1 around the board, so boards
// from 2 to 29 lines fit. All scratch lists are fixed arrays: Place and the
// floods never allocate and never recurse.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/ui_text.h"
#include "board/placement_journal.h"
#include "record/variation_tree.h"

namespace vanto {

// Colours of a point.
inline constexpr int kColourWhite = 0;
inline constexpr int kColourBlack = 1;
inline constexpr int kColourEmpty = 2;
// The mark value of a point without a mark.
inline constexpr int kNoMark = 2;

// Moves and colours share their numbers (0 white, 1 black); these two say
// where code turns one into the other.
constexpr int colourOfMove(PointType move) {
    return move == PointType::BlackMove ? kColourBlack : kColourWhite;
}
constexpr PointType moveOfColour(int colour) {
    return colour == kColourBlack ? PointType::BlackMove : PointType::WhiteMove;
}

inline constexpr int kMinBoardLines = 2;
inline constexpr int kMaxBoardLines = 29;
inline constexpr int kGridSize = kMaxBoardLines + 2;                 // 31: board plus border
inline constexpr int kMaxBoardPoints = kMaxBoardLines * kMaxBoardLines;  // 841

// The state of one point.
struct BoardPoint {
    int colour = kColourEmpty;
    int mark = kNoMark;          // kNoMark or the mark's item type (5-9, 12, 13)
    int number = 0;              // move number shown; 0 none; -1 set by setup or AE
    int itemId = 0;              // id of the item that last set the point or its mark
    int regionOwner = kColourEmpty;  // counting scratch: 1 black, 0 white, 2 none
    bool visited = false;        // flood scratch
};

// What a point looked like in save slot 1.
struct PreviousPoint {
    int colour = kColourEmpty;
    int number = 0;
    int itemId = 0;
};

// The counting texts, each a whole line with its values as %1, %2 so a
// translation can put them where its language wants them. They are shown
// through uiText("Board", ...).
struct ScoreWords {
    std::string area = VANTO_TEXT_NOOP("Board", "Point:Black:%1,White:%2");
    std::string territory = VANTO_TEXT_NOOP("Board", "Territory+Take:Black:%1 White:%2");
    std::string blackRank = VANTO_TEXT_NOOP("Board", "Black Rank:%1");
    std::string whiteRank = VANTO_TEXT_NOOP("Board", "White Rank:%1");
    std::string areaHeading = VANTO_TEXT_NOOP("Board", "China Rule (Point, Komi) :");
    std::string territoryHeading = VANTO_TEXT_NOOP("Board", "Japan Rule (Territory, Take, Komi) :");
};

// The result of CountScore. Counts are doubled so a neutral point can be split.
struct ScoreResult {
    std::string areaText;
    std::string territoryText;
    std::string fullText;
    int blackDoubled = 0;     // Bd
    int whiteDoubled = 0;     // Wd
    int blackTerritory = 0;   // Tb
    int whiteTerritory = 0;   // Tw
    double blackArea = 0;
    double whiteArea = 0;
    double blackScore = 0;    // territory + captures - komi / 2
    double whiteScore = 0;    // territory + captures + komi / 2
};

// Komi from the KM text: the leading decimal number, 0 when there is none.
double parseKomi(std::string_view text);

class BoardPosition {
public:
    struct GridPoint {
        int x = 0;
        int y = 0;
    };
    struct LibertyResult {
        bool hasLiberty = false;
        int count = 0;  // stones in the group list
    };
    // The state the last Place left for the ko rule.
    struct KoState {
        int lastCaptured = 0;
        int koX = 0;
        int koY = 0;
        int koCount = 0;
        friend bool operator==(const KoState&, const KoState&) = default;
    };

    BoardPosition();

    // Queries.
    int size() const { return size_; }
    int blackCaptures() const { return blackCaptures_; }
    int whiteCaptures() const { return whiteCaptures_; }
    int colourAt(int x, int y) const;     // 2 outside 0..size+1
    int markAt(int x, int y) const;       // 2 outside 1..size
    int numberAt(int x, int y) const;     // -1 outside 0..size
    int itemIdAt(int x, int y) const;     // 0 outside the grid
    int regionOwnerAt(int x, int y) const;  // 2 outside the grid
    PreviousPoint previousPointAt(int x, int y) const;
    int previousMarkAt(int x, int y) const;
    // The ko state left by the last Place.
    int capturedByLastPlacement() const { return lastCaptured_; }
    GridPoint koPoint() const { return {koX_, koY_}; }
    int koCount() const { return koCount_; }
    KoState koState() const { return {lastCaptured_, koX_, koY_, koCount_}; }

    // Changes.
    void reset();
    void setSize(int lines);  // clamped to 2..29
    void copyFrom(const BoardPosition& other);
    // Puts an item on the point: a move or setup stone (captures unless
    // noCapture; true when it captured), an erase, or a mark. A move first
    // clears every mark.
    bool place(int x, int y, int number, int itemId, PointType type, bool noCapture) {
        return placeType(x, y, number, itemId, typeValue(type), noCapture);
    }
    bool isIllegal(int x, int y, int number, int itemId, PointType type, bool skipTest) {
        return isIllegalType(x, y, number, itemId, typeValue(type), skipTest);
    }
    // The same for a record, whose type is the stored number: besides the
    // point types, 12 and 13 put the green and blue disc marks, and any other
    // number leaves the point alone.
    bool place(const ElementRecord& r, bool noCapture) {
        return placeType(r.x, r.y, r.number, r.id, r.type, noCapture);
    }
    bool isIllegal(const ElementRecord& r, bool skipTest) {
        return isIllegalType(r.x, r.y, r.number, r.id, r.type, skipTest);
    }
    // Place, noting in the journal what it changes (placement_journal.cpp).
    bool place(const ElementRecord& r, bool noCapture, PlacementJournal& journal) {
        return placeType(r.x, r.y, r.number, r.id, r.type, noCapture, &journal);
    }
    // Takes back the journal's newest placement: the position is as it was
    // before it, except that the point keeps its item id when restoreItemId
    // is false.
    void takeBack(PlacementJournal& journal, bool restoreItemId = true);
    // The number a stone shows, changed in place: move numbers restart
    // inside a variation when the numbering asks for it.
    void setNumberAt(int x, int y, int number) {
        if (onBoard(x, y)) grid_[x][y].number = number;
    }
    void setKoState(const KoState& ko);
    // The board's points (item ids included), captures, ko state and flags,
    // to come back to later at once. A snapshot holds only the points of
    // the board it was taken on.
    class Snapshot {
        friend class BoardPosition;
        std::vector<BoardPoint> points_;
        int blackCaptures_ = 0;
        int whiteCaptures_ = 0;
        KoState ko_;
        bool marksClear_ = true;
        bool scratchClear_ = true;
    };
    Snapshot snapshot() const;
    // Back to a snapshot of a board of the same size.
    void restore(const Snapshot& s);
    void setItemIdAt(int x, int y, int itemId) {
        if (onBoard(x, y)) grid_[x][y].itemId = itemId;
    }
    void saveSlot1();
    void restoreSlot1();
    void saveSlot2();
    void restoreSlot2();
    LibertyResult groupHasLiberty(int x, int y);
    void removeGroupList(int count);
    const GridPoint& groupPoint(int index) const { return groupList_[index]; }

    // Counting (board_count.cpp).
    ScoreResult countScore(double komi, bool splitNeutral, const ScoreWords& words = {});
    void removeDeadGroup(int x, int y);
    int regionCount() const { return regionCount_; }

private:
    using Grid = std::array<std::array<BoardPoint, kGridSize>, kGridSize>;
    struct Counters {
        int blackCaptures = 0;
        int whiteCaptures = 0;
        int lastCaptured = 0;
        int koX = 0;
        int koY = 0;
        int koCount = 0;
    };

    bool placeType(int x, int y, int number, int itemId, int type, bool noCapture,
                   PlacementJournal* journal = nullptr);
    PlacementJournal::Entry& openEntry(PlacementJournal& journal, int x, int y) const;
    void clearMarks(PlacementJournal* journal);
    void noteCaptured(PlacementJournal& journal, int count) const;
    bool isIllegalType(int x, int y, int number, int itemId, int type, bool skipTest);
    bool onBoard(int x, int y) const { return x >= 1 && y >= 1 && x <= size_ && y <= size_; }
    bool inGrid(int x, int y) const { return x >= 0 && y >= 0 && x < kGridSize && y < kGridSize; }
    void clearScratch();
    void unvisitGroup();
    bool hasEmptyNeighbour(int x, int y) const;
    void floodRegion(int x, int y, bool* touchesWhite, bool* touchesBlack);
    Counters counters() const;
    void setCounters(const Counters& c);

    int size_ = 19;
    Grid grid_{};
    int blackCaptures_ = 0;
    int whiteCaptures_ = 0;
    int lastCaptured_ = 0;
    int koX_ = 0;
    int koY_ = 0;
    int koCount_ = 0;

    // Scratch lists. The group list keeps the last group found; the flood stack
    // holds each point once at most.
    std::array<GridPoint, 900> groupList_{};
    int groupCount_ = 0;
    std::array<GridPoint, kMaxBoardPoints> regionList_{};
    int regionCount_ = 0;
    std::array<GridPoint, kMaxBoardPoints> floodStack_{};

    // Shortcuts that keep Place cheap: while set, no board point has a mark
    // (resp. a visited flag or a region owner), so the clearing loops can be
    // skipped.
    bool marksClear_ = true;
    bool scratchClear_ = true;

    Grid slot1_{};
    Grid slot2_{};
    Counters slot2Counters_{};
    bool slot1MarksClear_ = true;
    bool slot1ScratchClear_ = true;
    bool slot2MarksClear_ = true;
    bool slot2ScratchClear_ = true;
};

}  // namespace vanto
