#pragma once
// The index pane of the teaching side: the directory's items by name.
// Typing selects the first item whose name begins with the typed text,
// letter case aside (ASCII letters; other bytes compare as they are).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/library_directory.h"

namespace vanto::library {

struct IndexEntry {
    std::string name;
    int32_t id = 0;
};

// Every item of the directory in directory order.
std::vector<IndexEntry> indexEntries(const LibraryDirectory& directory);

// The first entry whose name begins with typed; nullopt when none does
// (an empty text matches the first entry).
std::optional<size_t> firstEntryStartingWith(const std::vector<IndexEntry>& entries, std::string_view typed);

}  // namespace vanto::library
