/*
 * Flattens a directory tree into named entries for the index pane and finds the first entry that a
 * typed prefix matches.
 */
#include "library/index_entries.h"

namespace vanto::library {

namespace {

void collect(const DirectoryNode& node, std::vector<IndexEntry>& out) {
    for (const DirectoryNode& child : node.children) {
        // Class nodes are walked into but are not entries themselves; only their non-class
        // descendants are listed.
        if (child.isClass) collect(child, out);
        else out.push_back({child.name, child.id});
    }
}

// Only ASCII A to Z are folded; other bytes, UTF-8 included, compare exactly.
char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool beginsWith(std::string_view name, std::string_view typed) {
    if (typed.size() > name.size()) return false;
    for (size_t i = 0; i < typed.size(); ++i)
        if (folded(name[i]) != folded(typed[i])) return false;
    return true;
}

}  // namespace

std::vector<IndexEntry> indexEntries(const LibraryDirectory& directory) {
    std::vector<IndexEntry> out;
    if (const DirectoryNode* root = directory.rootOrNull()) collect(*root, out);
    return out;
}

std::optional<size_t> typeAheadMatch(const std::vector<IndexEntry>& entries, std::string_view typed) {
    if (typed.empty()) return std::nullopt;
    // A linear scan, so the earliest entry in directory order wins when several match.
    for (size_t i = 0; i < entries.size(); ++i)
        if (beginsWith(entries[i].name, typed)) return i;
    return std::nullopt;
}

}  // namespace vanto::library
