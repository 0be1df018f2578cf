/*
 * Keeps id-to-text entries whose texts sit in one arena, with an index of each key's first entry:
 * a sorted array for keys that arrive rising, a hash map for the rest, and a bit filter in front
 * of both. add appends entries; find, get, set and append act on a key's first entry through
 * firstIndex. Texts that are replaced or moved count as dropped, and dropText rebuilds the arena
 * once the dropped bytes are both at least 1 MiB and at least the live bytes. A set watcher is
 * told before each add, set and append.
 */
#include "record/id_text_map.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace vanto {

namespace {

// The search resumes after the inserted text, so a replacement is never matched again.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

// Arenas below this size are never rebuilt: the dropped texts cost little.
constexpr size_t kRebuildFloor = size_t{1} << 20;

}  // namespace

// Re-adding each entry in order gives the copy its own arena holding only live texts, and rebuilds
// both indexes. Duplicate keys stay duplicates, and the same watcher pointer is shared.
IdTextMap::IdTextMap(const IdTextMap& other) : watcher_(other.watcher_) {
    for (size_t i = 0; i < other.entries_.size(); ++i) add(other.entries_[i].key, other.entries_[i].view());
}

// Building the copy before moving it in leaves *this unchanged if the copy throws.
IdTextMap& IdTextMap::operator=(const IdTextMap& other) {
    if (this != &other) {
        IdTextMap copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// Keys at or above kFilterLimit get no bit; firstIndex searches for them directly. The bit vector
// grows by at least doubling. Example: key 200 sets bit 8 of word 3.
void IdTextMap::markPresent(uint32_t key) {
    if (key >= kFilterLimit) return;
    const size_t word = key >> 6;
    if (word >= present_.size()) present_.resize(std::max<size_t>(word + 1, present_.size() * 2), 0);
    present_[word] |= uint64_t{1} << (key & 63);
}

// For a key under the limit, a clear bit ends the lookup at -1 without any search. Otherwise a
// lower-bound binary search runs over ordered_, and then others_ is checked.
long long IdTextMap::firstIndex(uint32_t key) const {
    if (key < kFilterLimit) {
        const size_t word = key >> 6;
        if (word >= present_.size() || !(present_[word] >> (key & 63) & 1)) return -1;
    }
    // The first of the rising keys that is not below key.
    size_t low = 0, high = ordered_.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (ordered_[middle].key < key) low = middle + 1;
        else high = middle;
    }
    if (low < ordered_.size() && ordered_[low].key == key) return static_cast<long long>(ordered_[low].index);
    // Skips hashing when no key has ever come out of order.
    if (others_.empty()) return -1;
    auto other = others_.find(key);
    return other == others_.end() ? -1 : static_cast<long long>(other->second);
}

// All empty texts share this one static byte. Their size of 0 means it is never written.
char* IdTextMap::store(std::string_view text) {
    // An empty text takes no room (and is never grown in place).
    static char none[1];
    if (text.empty()) return none;
    char* at = texts_.allocate(text.size());
    std::memcpy(at, text.data(), text.size());
    return at;
}

// The entry index is stored as uint32_t in First, so the map refuses to grow past that range.
void IdTextMap::add(uint32_t key, std::string_view text) {
    if (watcher_) watcher_->entryChanging(*this, key);
    if (entries_.size() >= std::numeric_limits<uint32_t>::max()) throw std::length_error("too many texts");
    const auto index = static_cast<uint32_t>(entries_.size());
    entries_.push_back({store(text), text.size(), key});
    liveBytes_ += text.size();
    // Only a key above the last sorted key extends ordered_. A smaller or equal key goes to
    // others_ only when it has no first entry yet. Example: keys 5, 9, then 7 put 7 in others_. A
    // second 9 adds an entry but leaves the index pointing at the first.
    if (ordered_.empty() || key > ordered_.back().key) {
        ordered_.push_back({key, index});
        markPresent(key);
    } else if (firstIndex(key) < 0) {
        others_.emplace(key, index);
        markPresent(key);
    }
}

std::optional<std::string_view> IdTextMap::find(uint32_t key) const {
    const long long at = firstIndex(key);
    if (at < 0) return std::nullopt;
    return entries_[static_cast<size_t>(at)].view();
}

// The text is scanned for replacements only when a quote followed by two backslashes appears. The
// CR LF pairs are replaced before the lone \n and \r forms, so "\\r\\n" becomes one CR LF rather
// than two.
std::string IdTextMap::get(uint32_t key) const {
    const std::optional<std::string_view> stored = find(key);
    if (!stored) return {};
    std::string text(*stored);
    if (text.find("\"\\\\") != std::string::npos) {
        replaceAll(text, "\"\\\\r\\\\n\"", "\r\n");
        replaceAll(text, "\"\\\\n\\\\r\"", "\r\n");
        replaceAll(text, "\"\\\\n\"", "\r\n");
        replaceAll(text, "\"\\\\r\"", "\r\n");
    }
    return text;
}

// The text given may be one of this map's own: it is copied before any text
// of the map is given up.
void IdTextMap::set(uint32_t key, std::string_view text) {
    // For an absent key the watcher is told here and, for a non-empty text, again in add.
    if (watcher_) watcher_->entryChanging(*this, key);
    const long long at = firstIndex(key);
    if (at < 0) {
        if (!text.empty()) add(key, text);
        return;
    }
    Entry& e = entries_[static_cast<size_t>(at)];
    const size_t old = e.size;
    // memmove allows the new text to overlap the entry's own bytes. A longer text is copied to new
    // room before dropText runs, so a view into the old text is still readable. Example: old 10
    // bytes and new 4 drops 6; new 12 drops all 10.
    if (text.size() <= old) {
        // Fits where the old text stood.
        if (!text.empty()) std::memmove(e.text, text.data(), text.size());
    } else {
        e.text = store(text);
    }
    e.size = text.size();
    liveBytes_ = liveBytes_ - old + text.size();
    dropText(text.size() <= old ? old - text.size() : old);
}

// Unlike set, an absent key gets an entry even for an empty text.
void IdTextMap::append(uint32_t key, std::string_view text) {
    if (watcher_) watcher_->entryChanging(*this, key);
    const long long at = firstIndex(key);
    if (at < 0) {
        add(key, text);
        return;
    }
    // An empty text changes nothing, though the watcher has already been told.
    if (text.empty()) return;
    Entry& e = entries_[static_cast<size_t>(at)];
    const size_t old = e.size;
    liveBytes_ += text.size();
    // extend succeeds only when the entry's text ends where the arena's last allocation ends.
    if (texts_.extend(e.text + old, text.size())) {
        // The entry's text is the arena's last and grows in place: the bytes
        // after it were unused, so they cannot be the ones given.
        std::memcpy(e.text + old, text.data(), text.size());
        e.size += text.size();
        return;
    }
    // Otherwise the old and new bytes are joined in fresh room, and the whole old text is counted
    // as dropped. The join is complete before dropText can rebuild the arena.
    char* joined = texts_.allocate(old + text.size());
    std::memcpy(joined, e.text, old);
    std::memcpy(joined + old, text.data(), text.size());
    e.text = joined;
    e.size += text.size();
    dropText(old);
}

void IdTextMap::dropText(size_t size) {
    droppedBytes_ += size;
    if (droppedBytes_ < kRebuildFloor || droppedBytes_ < liveBytes_) return;
    TextArena fresh;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.size == 0) {
            e.text = store({});
            continue;
        }
        char* at = fresh.allocate(e.size);
        std::memcpy(at, e.text, e.size);
        e.text = at;
    }
    texts_ = std::move(fresh);
    droppedBytes_ = 0;
}

// The watcher is neither told nor removed.
void IdTextMap::clear() {
    entries_.clear();
    ordered_.clear();
    others_.clear();
    present_.clear();
    texts_.clear();
    liveBytes_ = 0;
    droppedBytes_ = 0;
}

}  // namespace vanto
