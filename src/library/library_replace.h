#pragma once
// Replacing library files by new ones built beside them, so that a crash
// or a power loss at any moment leaves the old files or the new ones, never
// a mix: the new files are flushed, then a note naming every pair is
// written (atomically), then each new file is renamed over its old one and
// the note is removed. Whoever opens the libraries next finds a note still
// there and finishes the renames, so a game library never ends up with a
// new index beside old data.

#include <filesystem>
#include <vector>

#include "base/result.h"
#include "library/library_files.h"

namespace vanto::library {

struct FileReplacement {
    std::filesystem::path staged;  // in files.folder
    std::filesystem::path target;  // in files.folder
};

// The name of the note in the library folder.
inline constexpr const char* kReplaceNote = "replace.pending";

// A staged name beside a library file (".GoDb.db.<purpose>").
std::filesystem::path stagedPath(const std::filesystem::path& target, const char* purpose);

Status replaceLibraryFiles(const LibraryFiles& files, const std::vector<FileReplacement>& pairs);
Status finishPendingReplace(const LibraryFiles& files);

// Flushes a file (and, for a folder, its entries) to the disk.
Status syncPath(const std::filesystem::path& path);
// Copies a file to a new name beside the target, flushed; then renames it
// over the target. The old target stays whole when anything fails.
Status copyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

// Test hook: called between the renames of a replacement.
void setReplaceHookForTesting(void (*hook)(size_t renamed));

}  // namespace vanto::library
