/*
 * Opens the library files as SQLite connections, and each opener first calls finishPendingReplace
 * so that an interrupted replacement of the files is completed before anything is read.
 * openExisting refuses a path that is not a regular file, and its message says how to create the
 * library. Otherwise it opens the file read-write and sets the rollback journal mode.
 * openGameLibrary then attaches the data file as schema "data" with the same mode, so one
 * transaction can span both files.
 */
#include "library/library_connection.h"

#include "base/ui_text.h"
#include "library/library_replace.h"

namespace vanto::library {

namespace {

Result<SqliteDb> openExisting(const std::filesystem::path& path) {
    std::error_code ec;
    // When the check itself errors, is_regular_file sets ec and returns false, so an unreadable
    // path is also reported as missing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return fail(formatText(
            uiText("Library", "%1 is missing (run \"vanto-cli library init\" or start Vanto once)"),
            {path.string()}));
    }
    SqliteDb db;
    if (Status s = db.open(path.string(), SqliteDb::kReadWrite); !s) return fail(s.reason());
    // The journal mode that makes transactions over attached files atomic.
    if (Status s = db.exec("PRAGMA journal_mode=DELETE"); !s) return fail(s.reason());
    return db;
}

}  // namespace

Result<SqliteDb> openGameLibrary(const LibraryFiles& files) {
    if (Status s = finishPendingReplace(files); !s) return fail(s.reason());
    Result<SqliteDb> db = openExisting(files.gameIndex());
    if (!db) return db;
    std::error_code ec;
    // The data file gets the same existence check as the index before it is attached.
    if (!std::filesystem::is_regular_file(files.gameData(), ec)) {
        return fail(files.gameData().string() + " is missing");
    }
    if (Status s = db->attach(files.gameData().string(), "data"); !s) return fail(s.reason());
    if (Status s = db->exec("PRAGMA data.journal_mode=DELETE"); !s) return fail(s.reason());
    return db;
}

Result<SqliteDb> openTeachLibrary(const LibraryFiles& files) {
    if (Status s = finishPendingReplace(files); !s) return fail(s.reason());
    return openExisting(files.teach());
}

Result<SqliteDb> openDirectoryFile(const LibraryFiles& files, LibraryKind kind) {
    if (Status s = finishPendingReplace(files); !s) return fail(s.reason());
    return openExisting(files.directoryFile(kind));
}

}  // namespace vanto::library
