#pragma once
// The index pane's entries: every item of a directory by name, in
// directory order (depth first, children in order), with its id; and the
// type-ahead that finds the first entry beginning with a typed text.

#include <cstdint>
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

std::vector<IndexEntry> indexEntries(const LibraryDirectory& directory);

// The first entry whose name begins with `typed`, ASCII letters compared
// without regard to case; nullopt for none (and for an empty text).
std::optional<size_t> typeAheadMatch(const std::vector<IndexEntry>& entries, std::string_view typed);

}  // namespace vanto::library
