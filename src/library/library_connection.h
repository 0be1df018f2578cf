#pragma once
// Connections to the library files. The game library is one connection to
// "GoDb.db" with "GoData.db" attached as schema "data": a transaction then
// covers index and data rows together (SQLite commits attached files
// atomically in its rollback-journal modes, which the libraries keep).
// Opening first finishes a replacement of library files that a crash
// interrupted (library_replace.h).

#include "base/result.h"
#include "library/library_files.h"
#include "library/sqlite_db.h"

namespace vanto::library {

Result<SqliteDb> openGameLibrary(const LibraryFiles& files);
Result<SqliteDb> openTeachLibrary(const LibraryFiles& files);
// The file holding a library's directory.
Result<SqliteDb> openDirectoryFile(const LibraryFiles& files, LibraryKind kind);

}  // namespace vanto::library
