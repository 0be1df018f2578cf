#pragma once
// The game information of every game item of a tree, by the item's handle.
// Readers add games with rising handles, so adding is an append and a
// lookup a binary search. A collection holds tens of thousands of games, so
// a reader's information is kept packed (the non-empty fields side by side
// in one arena) and unpacked into a GameInfo the first time it is asked
// for; from then on that GameInfo stays where it is while games come and
// go, so references to it last as long as the game.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/block_pool.h"
#include "base/text_arena.h"
#include "record/game_info.h"

namespace vanto {

class GameInfoTable {
public:
    // The information of a game (unpacked now if it was packed), or nullptr.
    GameInfo* find(uint32_t game) const;
    // Gives a game its information (replacing any it had).
    GameInfo& set(uint32_t game, GameInfo info);
    // The same, kept packed until it is asked for.
    void setPacked(uint32_t game, const GameInfo& info);
    // Empty information on a board of this size, packed.
    void setBlank(uint32_t game, int boardSize);
    // The board size of a game without unpacking it; nullopt for no game.
    std::optional<int> boardSize(uint32_t game) const;
    void erase(uint32_t game);
    void clear();
    size_t size() const { return entries_.size(); }

    // Whether f(boardSize) holds for the board size of any game.
    template <class F>
    bool anyBoardSize(F f) const {
        for (const Entry& e : entries_) {
            if (f(e.info ? e.info->boardSize : e.boardSize)) return true;
        }
        return false;
    }

private:
    struct Entry {
        uint32_t game;
        int boardSize;                           // while packed
        mutable std::unique_ptr<GameInfo> info;  // none while packed
        const char* packed;
        size_t packedSize;
    };
    // The first entry whose handle is not below game.
    using Entries = std::vector<Entry, PooledAllocator<Entry>>;
    Entries::iterator lowerBound(uint32_t game) const;
    Entry& entryFor(uint32_t game);

    mutable Entries entries_;  // by rising handle
    TextArena packed_;
};

}  // namespace vanto
