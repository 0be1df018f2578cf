#pragma once
// Backup, load, compaction, update and the integrity check of the
// libraries. Every replacement of a library file builds the new file beside
// the old one, verifies it (PRAGMA integrity_check, the tables, the row
// counts) and only then renames it over the old one; the game library's
// two files are replaced together or not at all (library_replace.h).

#include <filesystem>
#include <string>
#include <vector>

#include "base/result.h"
#include "library/library_files.h"
#include "library/library_import.h"

namespace vanto::library {

// Game library: "GoDb.db" to folder/"GoDb.dat" and "GoData.db" to
// folder/"GoData.db"; teaching library: "GoTeach.db" to folder/"GoTeach.dat".
// The copies are taken while no one writes, and each replaces an older
// backup only when whole.
Status backupLibrary(const LibraryFiles& files, LibraryKind kind, const std::filesystem::path& folder);

// Replaces a library by a backup: for the game library `file` is the index
// backup ("GoDb.dat") and "GoData.db" beside it is the data; both must be
// sound library files, and both are replaced or neither.
Status loadLibrary(const LibraryFiles& files, LibraryKind kind, const std::filesystem::path& file);

// Copies every row into a fresh file made from the empty template in the
// resource folder ("InitDb.db" and "InitData.db", or "InitTeach.db"),
// keeping ids, items and criteria; the old files stay as "GoDb.bak" and
// "GoData.bak" (or "GoTeach.bak") in the library folder.
Status compactLibrary(const LibraryFiles& files, LibraryKind kind, const std::filesystem::path& resourceDir);

struct UpdateReport {
    size_t teachAdded = 0;  // teaching records added
    size_t teachKnown = 0;  // teaching records held already (same length and title)
    ImportReport games;     // the game records of the update
};
// Merges an update file (its teaching directory, Teach and SgfData tables)
// into both libraries: teaching items matched by name under the same
// classes, teaching records by length and title; game records go through
// a private temporary folder and are imported like "Load lastest" under
// item 0.
Result<UpdateReport> updateLibrary(const LibraryFiles& files, const std::filesystem::path& updateFile,
                                   const ImportOptions& options = {});

struct CheckReport {
    std::vector<std::string> problems;
    int64_t gameRecords = 0;
    int64_t gameData = 0;
    int64_t teachRecords = 0;
    bool ok() const { return problems.empty(); }
};
// The integrity of the three files and the links between index and data
// rows: every SgfLib row has its SgfData row with the same size and the
// other way round; each directory file has its first ItemDir row.
Result<CheckReport> checkLibraries(const LibraryFiles& files);

// Test hook: called after each row batch copied by a compaction.
void setCompactHookForTesting(void (*hook)());

}  // namespace vanto::library
