/*
 * Builds a position pattern from entered stones and tests stored move indexes against it. make()
 * checks the stones, keeps all of them in order or a colour-filtered set, and precomputes the key
 * list of each of the eight symmetries, dropping lists that repeat. matches() then compares a
 * stored move string against those lists, either key by key from the first move (ordered) or as a
 * set over the leading examined moves (unordered) through a per-thread bit set. parsePatternMoves
 * turns typed text into the stones make() takes.
 */
#include "library/position_pattern.h"

#include <algorithm>

#include "base/ui_text.h"
#include "record/point_text.h"

namespace vanto::library {

namespace {

constexpr int kPatternBoard = 19;
// A mirrored coordinate c becomes kMirror - c, so 1 and 19 swap and 10 stays put on the 1-based
// board.
constexpr int kMirror = kPatternBoard + 1;

// One bit for every possible key; set for a game's examined moves and
// cleared again after the test, so a search touches only what it sets.
class KeySet {
public:
    // key >> 6 picks one of the 1024 words and key & 63 the bit in it; for example key 130 is word
    // 2, bit 2.
    void add(uint16_t key) { words_[key >> 6] |= uint64_t{1} << (key & 63); }
    bool has(uint16_t key) const { return (words_[key >> 6] >> (key & 63)) & 1; }
    void remove(uint16_t key) { words_[key >> 6] &= ~(uint64_t{1} << (key & 63)); }

private:
    // 65536 bits cover every uint16_t value, so no key needs a range check; the set takes 8 KiB.
    std::array<uint64_t, 65536 / 64> words_{};
};

// Stored moves are two bytes each, low byte first: bytes 0x34 then 0x12 give 0x1234. p must point
// at two readable bytes.
uint16_t loadKey(const char* p) {
    return static_cast<uint16_t>(static_cast<uint8_t>(p[0]) | (static_cast<uint8_t>(p[1]) << 8));
}

}  // namespace

IndexedMove orientMove(IndexedMove m, int symmetry) {
    const int x = m.x;
    const int y = m.y;
    int nx = x;
    int ny = y;
    // symmetry & 7 folds any int into 0..7. Case 1 takes (4,16) to (20-16, 4) = (4,4); case 6
    // swaps the axes.
    switch (symmetry & 7) {
        case 0: break;
        case 1: nx = kMirror - y, ny = x; break;
        case 2: nx = kMirror - x, ny = kMirror - y; break;
        case 3: nx = y, ny = kMirror - x; break;
        case 4: nx = kMirror - x; break;
        case 5: ny = kMirror - y; break;
        case 6: nx = y, ny = x; break;
        case 7: nx = kMirror - y, ny = kMirror - x; break;
    }
    // Each coordinate is kept, swapped or turned into 20 - c, so inputs in 1..19 give outputs in
    // 1..19.
    return {static_cast<uint8_t>(nx), static_cast<uint8_t>(ny), m.black};
}

Result<PositionPattern> PositionPattern::make(std::span<const IndexedMove> stones,
                                              const PatternOptions& options) {
    // All stones are checked before any work, so one bad stone fails the whole pattern.
    for (const IndexedMove& s : stones) {
        if (s.x < 1 || s.x > kPatternBoard || s.y < 1 || s.y > kPatternBoard)
            return fail(uiText("Library", "a pattern stone lies off the 19-line board"));
    }
    PositionPattern p;
    p.ordered_ = !options.noMatchOrder;
    // Ordered: every stone is kept, and exactly that many leading moves are compared.
    if (p.ordered_) {
        p.kept_.assign(stones.begin(), stones.end());
        p.examined_ = static_cast<int>(p.kept_.size());
    } else {
        // Search Steps is checked only here; an ordered pattern ignores it.
        if (options.searchSteps < kMinSearchSteps || options.searchSteps > kMaxSearchSteps)
            return fail(uiText("Library", "Search Steps must lie between 1 and 500"));
        // With both flags set, or neither, both are false and every stone is kept.
        const bool onlyWhite = options.noMatchBlack && !options.noMatchWhite;
        const bool onlyBlack = options.noMatchWhite && !options.noMatchBlack;
        for (const IndexedMove& s : stones) {
            if ((onlyWhite && s.black) || (onlyBlack && !s.black)) continue;
            p.kept_.push_back(s);
        }
        p.examined_ = options.searchSteps;
    }
    // Unordered lists are sorted and deduplicated, so a stone entered twice counts once and two
    // symmetries giving the same stones in another order are stored once; ordered lists keep entry
    // order. A single stone on (10,10) gives the same list under all eight, leaving one
    // orientation.
    for (int sym = 0; sym < 8; ++sym) {
        std::vector<uint16_t> keys;
        keys.reserve(p.kept_.size());
        for (const IndexedMove& s : p.kept_) keys.push_back(moveKey(orientMove(s, sym)));
        if (!p.ordered_) {
            std::sort(keys.begin(), keys.end());
            keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        }
        if (std::find(p.orientations_.begin(), p.orientations_.end(), keys) == p.orientations_.end())
            p.orientations_.push_back(std::move(keys));
    }
    return p;
}

bool PositionPattern::matches(std::string_view storedMoves) const {
    // A trailing odd byte is dropped by the integer division.
    const size_t count = storedMoves.size() / 2;
    if (ordered_) {
        // A game shorter than the pattern cannot match, and this check keeps the reads below
        // inside storedMoves.
        if (count < kept_.size()) return false;
        for (const auto& keys : orientations_) {
            bool same = true;
            // An empty pattern leaves this loop unrun, so it matches every game.
            for (size_t i = 0; i < keys.size() && same; ++i)
                same = loadKey(storedMoves.data() + 2 * i) == keys[i];
            if (same) return true;
        }
        return false;
    }
    // Only the leading min(count, examined_) moves count: 80 stored moves with Search Steps 100
    // examine 80.
    return matchesKeys(storedMoves.data(), std::min<size_t>(count, static_cast<size_t>(examined_)));
}

bool PositionPattern::matches(std::span<const IndexedMove> moves) const {
    // The moves are encoded to the stored form first, so both overloads share one matching path.
    return matches(std::string_view(encodeMoves(moves)));
}

bool PositionPattern::matchesKeys(const char* stored, size_t count) const {
    // One set per thread, reused by every call; it is all zero between calls because each bit set
    // below is cleared again.
    thread_local KeySet seen;
    for (size_t i = 0; i < count; ++i) seen.add(loadKey(stored + 2 * i));
    bool found = false;
    for (const auto& stones : orientations_) {
        // all_of on an empty list is true, so a pattern with no kept stones matches any game.
        found = std::all_of(stones.begin(), stones.end(), [&](uint16_t k) { return seen.has(k); });
        if (found) break;
    }
    // Clearing only the bits that were set keeps each call proportional to the moves examined, not
    // to the 1024 words.
    for (size_t i = 0; i < count; ++i) seen.remove(loadKey(stored + 2 * i));
    return found;
}

Result<std::vector<IndexedMove>> parsePatternMoves(std::string_view text) {
    std::vector<IndexedMove> out;
    size_t pos = 0;
    // Spaces, tabs and commas separate words, in runs and at either end; empty text gives an empty
    // list, not a failure.
    while (pos < text.size()) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == ',')) ++pos;
        if (pos >= text.size()) break;
        size_t end = pos;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != ',') ++end;
        const std::string_view word = text.substr(pos, end - pos);
        pos = end;
        const size_t colon = word.find(':');
        if (colon == std::string_view::npos)
            return fail(formatText(uiText("Library", "a move needs a colour: \"%1\""), {word}));
        std::string colour(word.substr(0, colon));
        // Colours are case-insensitive: "b:d4" reads as "B:D4".
        for (char& c : colour) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        bool black = false;
        if (colour == "B" || colour == "AB") {
            black = true;
        } else if (colour != "W" && colour != "AW") {
            return fail(formatText(uiText("Library", "unknown colour in \"%1\" (B, W, AB or AW)"), {word}));
        }
        std::string point(word.substr(colon + 1));
        for (char& c : point) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const Point p = decodePointText(point, kPatternBoard);
        // The text must be the point's own ("D4", no "I" column, no name).
        if (p.x < 1 || p.x > kPatternBoard || p.y < 1 || p.y > kPatternBoard ||
            pointText(p, kPatternBoard) != point)
            return fail(formatText(uiText("Library", "not a point of the 19-line board: \"%1\""), {word}));
        out.push_back({static_cast<uint8_t>(p.x), static_cast<uint8_t>(p.y), black});
    }
    return out;
}

}  // namespace vanto::library
