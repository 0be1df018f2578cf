#pragma once
// An id -> text dictionary: node comments (id 0 is the game comment) and
// label texts. Adding appends even when the key is present; get and set see
// the first entry of a key. Readers hand out ids in rising order, so the
// index of first entries is a sorted array with a hash map beside it for
// keys that arrive out of order. The texts sit side by side in an arena:
// a big record has hundreds of thousands of them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/chunked_array.h"
#include "base/text_arena.h"

namespace vanto {

class IdTextMap;

// Told before an entry of a map changes (undo keeps what it was).
class IdTextMapWatcher {
public:
    virtual ~IdTextMapWatcher() = default;
    virtual void entryChanging(const IdTextMap& map, uint32_t key) = 0;
};

class IdTextMap {
public:
    IdTextMap() = default;
    IdTextMap(const IdTextMap& other);
    IdTextMap& operator=(const IdTextMap& other);
    IdTextMap(IdTextMap&&) noexcept = default;
    IdTextMap& operator=(IdTextMap&&) noexcept = default;
    ~IdTextMap() = default;

    // The watcher told before each change; none by default.
    void setWatcher(IdTextMapWatcher* watcher) { watcher_ = watcher; }

    // Appends an entry, even when the key is present.
    void add(uint32_t key, std::string_view text);

    // The text of the first entry with the key, or "". On the way out the
    // literal escape texts "\\r\\n", "\\n\\r", "\\n" and "\\r" (with their
    // quotes) become CR LF, as older files stored line breaks that way.
    std::string get(uint32_t key) const;

    // The stored text of the first entry, untouched; nullopt when absent.
    // The view lasts until the map changes.
    std::optional<std::string_view> find(uint32_t key) const;

    // Replaces the text of the first entry; when the key is absent the entry
    // is added only for a non-empty text.
    void set(uint32_t key, std::string_view text);

    // Appends text to the first entry, or adds one.
    void append(uint32_t key, std::string_view text);

    void clear();

    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        char* text;
        size_t size;
        uint32_t key;
        std::string_view view() const { return {text, size}; }
    };
    // The entry index of a key's first entry, or -1.
    long long firstIndex(uint32_t key) const;
    // A copy of text in the arena.
    char* store(std::string_view text);
    // Counts a text that is no longer used; when the arena holds more of
    // those than of live text, it is rebuilt.
    void dropText(size_t size);

    struct First {
        uint32_t key;
        uint32_t index;  // of the key's first entry
    };
    // Neither moves while it grows: a big record adds hundreds of thousands.
    ChunkedArray<Entry> entries_;
    ChunkedArray<First> ordered_;                        // by rising key
    std::unordered_map<uint32_t, size_t> others_;        // keys that came out of order
    // One bit per key below kFilterLimit that has an entry: most lookups are
    // for items without text and end here.
    static constexpr uint32_t kFilterLimit = 1u << 26;
    std::vector<uint64_t, PooledAllocator<uint64_t>> present_;
    void markPresent(uint32_t key);
    TextArena texts_;
    size_t liveBytes_ = 0;     // the texts of the entries
    size_t droppedBytes_ = 0;  // texts in the arena that no entry uses
    IdTextMapWatcher* watcher_ = nullptr;
};

}  // namespace vanto
