/*
 * Builds the index pane's name list from the directory and finds the first name that begins with
 * typed text. The prefix compare folds only ASCII A to Z, byte by byte.
 */
#include "library/teach_index.h"

namespace vanto::library {

namespace {

// Maps ASCII upper case to lower case and leaves every other byte, UTF-8 bytes included,
// unchanged.
char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool startsWith(std::string_view text, std::string_view prefix) {
    // A prefix longer than the name can never match; an empty prefix matches every name.
    if (prefix.size() > text.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (folded(text[i]) != folded(prefix[i])) return false;
    }
    return true;
}

}  // namespace

std::vector<IndexEntry> indexEntries(const LibraryDirectory& directory) {
    std::vector<IndexEntry> entries;
    for (const DirectoryNode* item : directory.items()) entries.push_back({item->name, item->id});
    return entries;
}

std::optional<size_t> firstEntryStartingWith(const std::vector<IndexEntry>& entries, std::string_view typed) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (startsWith(entries[i].name, typed)) return i;
    }
    return std::nullopt;
}

}  // namespace vanto::library
