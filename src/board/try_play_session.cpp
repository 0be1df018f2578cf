/*
 * Runs a trial-play session on a board of its own. startPathOf collects the moves and setup stones
 * from the root to an item. open loads them as the entries and keeps a copy as saved_, with their
 * items. play appends a move after the current count and drops whatever lay beyond it. next and
 * end place entries onto the board as it stands, while previous, begin and resume reset the board
 * and replay a prefix. trialLine compares the entries with the saved copy to find where the trial
 * leaves the start path.
 */
#include "board/try_play_session.h"

#include <algorithm>

namespace vanto {

namespace {

constexpr int kPatternLines = 19;

// Every type from WhiteMove to AddWhite counts as a stone except Erase, so the test depends on the
// enum's order.
bool isStone(int type) {
    return type >= typeValue(PointType::WhiteMove) && type <= typeValue(PointType::AddWhite) &&
           type != typeValue(PointType::Erase);
}

// Any stone type other than BlackMove or AddBlack is taken as white; callers pass only stones.
int colourOfStone(int type) {
    return type == typeValue(PointType::BlackMove) || type == typeValue(PointType::AddBlack) ? kColourBlack
                                                                                             : kColourWhite;
}

}  // namespace

TryPlaySession::TryPlaySession() { board_.setSize(kPatternLines); }

TryPlaySession::StartPath TryPlaySession::startPathOf(const CVariationTree& tree, ItemHandle item) {
    StartPath path;
    if (!tree.isValid(item)) return path;
    // The root belongs to no game, so the first game stands in for it.
    path.game = item == tree.root() ? tree.firstGame() : tree.gameOf(item);
    // Back to the root by the previous-in-path step; the items passed over
    // are exactly those the board replays at the item.
    for (ItemHandle i = item; i != kNoItem && i != tree.root(); i = tree.previous(i)) {
        if (!tree.isPointItem(i)) continue;
        const ElementRecord r = tree.decode(i);
        // Unlike isStone, this range keeps Erase, so erasures on the path are replayed as well.
        if (r.type < typeValue(PointType::WhiteMove) || r.type > typeValue(PointType::AddWhite)) continue;
        path.records.push_back(r);
        path.items.push_back(i);
    }
    // The walk ran from the item towards the root; both lists are reversed together so that
    // records and items stay paired by index.
    std::reverse(path.records.begin(), path.records.end());
    std::reverse(path.items.begin(), path.items.end());
    return path;
}

void TryPlaySession::open(StartPath startPath, int boardSize, int colourToPlay) {
    board_.setSize(boardSize);
    entries_ = std::move(startPath.records);
    saved_ = entries_;
    savedItems_ = std::move(startPath.items);
    game_ = startPath.game;
    startCount_ = current_ = last_ = entries_.size();
    colourToPlay_ = colourToPlay == kColourWhite ? kColourWhite : kColourBlack;
    // While firstShow_ is set, placeEntry leaves the colour alone, so the colour handed in
    // survives the first replay instead of following the path's last stone.
    firstShow_ = true;
    replay(current_);
    firstShow_ = false;
}

void TryPlaySession::openPattern() { open({}, kPatternLines, kColourBlack); }

void TryPlaySession::placeEntry(size_t index) {
    const ElementRecord& r = entries_[index];
    board_.place(r, false);
    // Setup stones flip the colour as well as moves: after a black stone, white is to play.
    if (!firstShow_ && isStone(r.type))
        colourToPlay_ = colourOfStone(r.type) == kColourBlack ? kColourWhite : kColourBlack;
}

void TryPlaySession::replay(size_t count) {
    board_.reset();
    // Outside the first show the colour is derived again from black: replaying black, white, black
    // leaves white to play.
    if (!firstShow_) colourToPlay_ = kColourBlack;
    for (size_t i = 0; i < count && i < entries_.size(); ++i) placeEntry(i);
}

bool TryPlaySession::play(int x, int y) {
    if (x < 1 || y < 1 || x > board_.size() || y > board_.size()) return false;
    if (board_.colourAt(x, y) != kColourEmpty) return false;
    const PointType type = moveOfColour(colourToPlay_);
    if (board_.isIllegal(x, y, 0, 0, type, false)) return false;
    // The old continuation goes: the new move is the line's last.
    entries_.resize(current_);
    entries_.push_back({x, y, 0, 0, typeValue(type)});
    placeEntry(current_);
    last_ = ++current_;
    return true;
}

void TryPlaySession::begin() {
    current_ = 0;
    replay(current_);
}

void TryPlaySession::previous() {
    if (current_ == 0) return;
    // Stepping back replays current-1 entries from an empty board rather than undoing one
    // placement.
    replay(--current_);
}

void TryPlaySession::next() {
    if (current_ >= last_) return;
    // Placing onto the board as it stands is correct only because the board shows exactly the
    // first current_ entries.
    placeEntry(current_++);
}

void TryPlaySession::end() {
    while (current_ < last_) placeEntry(current_++);
}

void TryPlaySession::resume() {
    // Trial moves are dropped and the saved start path returns, with both counts at its end.
    entries_ = saved_;
    current_ = last_ = startCount_;
    replay(current_);
}

std::vector<ElementRecord> TryPlaySession::entries() const {
    return {entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(last_)};
}

std::vector<ElementRecord> TryPlaySession::shownEntries() const {
    return {entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(current_)};
}

const ElementRecord* TryPlaySession::lastShownMove() const {
    // Walks back from the newest shown entry past setup stones; null when no move is shown.
    for (size_t i = current_; i > 0; --i) {
        const ElementRecord& r = entries_[i - 1];
        if (r.isMove()) return &r;
    }
    return nullptr;
}

TryPlaySession::TrialLine TryPlaySession::trialLine() const {
    TrialLine line;
    line.game = game_;
    size_t kept = 0;
    // Counts the leading entries still equal to the saved path. With 10 saved, a step back to 7
    // and one move, kept is 7, the anchor is saved item 7, and the line holds one move. When kept
    // is 0, the anchor stays kNoItem.
    const size_t common = std::min(saved_.size(), last_);
    while (kept < common && entries_[kept] == saved_[kept]) ++kept;
    if (kept > 0) {
        line.anchor = savedItems_[kept - 1];
        line.anchorRecord = saved_[kept - 1];
    }
    for (size_t i = kept; i < last_; ++i) line.moves.push_back(entries_[i]);
    return line;
}

}  // namespace vanto
