#pragma once
// An id -> text dictionary: node comments (id 0 is the game comment) and
// label texts. Adding appends even when the key is present; get and set see
// the first entry of a key. A hash index keeps lookups constant-time.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vanto {

class IdTextMap {
public:
    // Appends an entry, even when the key is present.
    void add(uint32_t key, std::string text);

    // The text of the first entry with the key, or "". On the way out the
    // literal escape texts "\\r\\n", "\\n\\r", "\\n" and "\\r" (with their
    // quotes) become CR LF, as older files stored line breaks that way.
    std::string get(uint32_t key) const;

    // The stored text of the first entry, untouched; nullptr when absent.
    const std::string* find(uint32_t key) const;

    // Replaces the text of the first entry; when the key is absent the entry
    // is added only for a non-empty text.
    void set(uint32_t key, std::string text);

    // Appends text to the first entry, or adds one.
    void append(uint32_t key, std::string_view text);

    void clear();

    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    const std::vector<std::pair<uint32_t, std::string>>& entries() const { return entries_; }

private:
    std::vector<std::pair<uint32_t, std::string>> entries_;
    std::unordered_map<uint32_t, size_t> first_;
};

}  // namespace vanto
