/*
 * Holds each game's information in a vector sorted by handle. An entry holds either packed bytes
 * in an arena plus its board size, or a GameInfo unpacked the first time find asks for it.
 * setPacked writes each non-empty header field as an index byte, a four-byte length in host order
 * and the value's bytes. It falls back to an unpacked copy when the information carries more than
 * header fields or a value longer than 32 bits can count. Once an entry is unpacked, later
 * setPacked and setBlank calls overwrite that object in place, so pointers to it stay valid.
 */
#include "record/game_info_table.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

namespace vanto {

namespace {

// A packed field: its index among the header fields, its length (four
// bytes, as in memory) and its bytes.
constexpr size_t kFieldHead = 1 + sizeof(uint32_t);

// Whether info holds nothing beyond the header fields and the board size.
bool packable(const GameInfo& info) {
    // A default GameInfo gives the values that packing can drop.
    const GameInfo blank;
    if (info.hasComments != blank.hasComments || !info.sourcePath.empty()) return false;
    return std::equal(std::begin(info.reserved), std::end(info.reserved), std::begin(blank.reserved));
}

GameInfo unpack(const char* packed, size_t size, int boardSize) {
    GameInfo info;
    info.boardSize = boardSize;
    const auto fields = gameInfoHeaderFields();
    // The loop stops once fewer than five bytes remain. A null or empty buffer gives blank
    // information with only the board size.
    for (size_t at = 0; at + kFieldHead <= size;) {
        const auto index = static_cast<unsigned char>(packed[at]);
        uint32_t length = 0;
        // memcpy is used because the length need not be aligned.
        std::memcpy(&length, packed + at + 1, sizeof length);
        at += kFieldHead;
        info.*(fields[index].member) = std::string(packed + at, length);
        at += length;
    }
    return info;
}

}  // namespace

// Handles above the last entry map to end(), the append position. The last handle maps to the last
// entry, and anything else is found by binary search.
GameInfoTable::Entries::iterator GameInfoTable::lowerBound(uint32_t game) const {
    // Readers add and fill games in order: the last one is asked for most.
    if (!entries_.empty() && entries_.back().game < game) return entries_.end();
    if (!entries_.empty() && entries_.back().game == game) return entries_.end() - 1;
    return std::lower_bound(entries_.begin(), entries_.end(), game,
                            [](const Entry& e, uint32_t g) { return e.game < g; });
}

GameInfo* GameInfoTable::find(uint32_t game) const {
    const auto it = lowerBound(game);
    if (it == entries_.end() || it->game != game) return nullptr;
    // info is mutable, so a const find can keep the unpacked copy.
    if (!it->info) it->info = std::make_unique<GameInfo>(unpack(it->packed, it->packedSize, it->boardSize));
    return it->info.get();
}

std::optional<int> GameInfoTable::boardSize(uint32_t game) const {
    const auto it = lowerBound(game);
    if (it == entries_.end() || it->game != game) return std::nullopt;
    // An unpacked copy's size wins, since set may have changed it.
    return it->info ? it->info->boardSize : it->boardSize;
}

GameInfoTable::Entry& GameInfoTable::entryFor(uint32_t game) {
    const auto at = lowerBound(game);
    if (at != entries_.end() && at->game == game) return *at;
    // Inserting at the lower bound keeps the entries sorted by handle.
    return *entries_.insert(at, Entry{game, 0, nullptr, nullptr, 0});
}

GameInfo& GameInfoTable::set(uint32_t game, GameInfo info) {
    auto stored = std::make_unique<GameInfo>(std::move(info));
    Entry& e = entryFor(game);
    // Reusing the existing GameInfo keeps references to it valid. Clearing packed keeps stale
    // bytes from being unpacked later.
    if (e.info) *e.info = std::move(*stored);
    else e.info = std::move(stored);
    e.packed = nullptr;
    e.packedSize = 0;
    return *e.info;
}

void GameInfoTable::setPacked(uint32_t game, const GameInfo& info) {
    if (!packable(info)) {
        set(game, info);
        return;
    }
    const auto fields = gameInfoHeaderFields();
    size_t size = 0;
    for (const GameInfoField& f : fields) {
        const std::string& value = info.*(f.member);
        if (value.size() > std::numeric_limits<uint32_t>::max()) {
            set(game, info);
            return;
        }
        // The first pass sums the sizes, so the arena is asked for memory only once.
        if (!value.empty()) size += kFieldHead + value.size();
    }
    char* packed = size ? packed_.allocate(size) : nullptr;
    char* out = packed;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string& value = info.*(fields[i].member);
        if (value.empty()) continue;
        const auto length = static_cast<uint32_t>(value.size());
        *out = static_cast<char>(i);
        std::memcpy(out + 1, &length, sizeof length);
        std::copy(value.begin(), value.end(), out + kFieldHead);
        out += kFieldHead + value.size();
    }
    Entry& e = entryFor(game);
    // A GameInfo handed out before stays valid and takes the new values.
    if (e.info) {
        *e.info = unpack(packed, size, info.boardSize);
        return;
    }
    e.boardSize = info.boardSize;
    e.packed = packed;
    e.packedSize = size;
}

void GameInfoTable::setBlank(uint32_t game, int boardSize) {
    Entry& e = entryFor(game);
    if (e.info) {
        *e.info = GameInfo{};
        e.info->boardSize = boardSize;
        return;
    }
    e.boardSize = boardSize;
    e.packed = nullptr;
    e.packedSize = 0;
}

void GameInfoTable::erase(uint32_t game) {
    const auto it = lowerBound(game);
    // Only an exact handle is removed; its packed bytes stay in the arena until clear.
    if (it != entries_.end() && it->game == game) entries_.erase(it);
}

void GameInfoTable::clear() {
    // Every GameInfo handed out dies here.
    entries_.clear();
    packed_.clear();
}

}  // namespace vanto
