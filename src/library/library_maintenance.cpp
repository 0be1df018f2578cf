/*
 * Backs up, loads, compacts and checks the library files. Backup, load and compact hold a
 * lockLibrary connection, which is an open BEGIN IMMEDIATE transaction, while they work on the
 * files. Load and compact write staged copies beside the library, verify them with
 * verifyLibraryFile and pass them to replaceLibraryFiles. Compact fills fresh template files from
 * the old ones through attached schemas and compares row counts before replacing anything.
 * checkLibraries verifies all three files, then counts mismatched index rows, data rows and sizes.
 */
#include "library/library_maintenance.h"

#include <optional>

#include "base/ui_text.h"
#include "library/library_connection.h"
#include "library/library_replace.h"
#include "library/library_schema.h"
#include "library/library_table.h"

namespace vanto::library {

namespace {

// When set, this hook is called after each copy statement inside the compact transaction.
void (*gCompactHook)() = nullptr;

struct FilePair {
    std::filesystem::path path;
    LibraryFileKind kind;
};

// Index first, then data. compactUnderLock relies on this order: pairs[0] and templates[0] are the
// index file, and the data file comes second.
std::vector<FilePair> filesOf(const LibraryFiles& files, LibraryKind kind) {
    if (kind == LibraryKind::Game) {
        return {{files.gameIndex(), LibraryFileKind::GameIndex},
                {files.gameData(), LibraryFileKind::GameData}};
    }
    return {{files.teach(), LibraryFileKind::Teach}};
}

// Holds the write lock on a library's files (other writers wait; readers
// go on) and lets the copies and renames happen under it.
Result<SqliteDb> lockLibrary(const LibraryFiles& files, LibraryKind kind) {
    Result<SqliteDb> db = kind == LibraryKind::Game ? openGameLibrary(files) : openTeachLibrary(files);
    if (!db) return db;
    // IMMEDIATE takes the write lock at once, so a busy library fails here, before any file is
    // copied.
    if (Status s = db->exec("BEGIN IMMEDIATE"); !s) return fail(s.reason());
    // A read in each file: a journal left by a crashed writer is rolled back
    // before anything is copied.
    const char* probe = kind == LibraryKind::Game ? "SELECT (SELECT COUNT(*) FROM main.ItemDir) + "
                                                    "(SELECT COUNT(*) FROM data.SgfData WHERE nId < 0)"
                                                  : "SELECT COUNT(*) FROM main.ItemDir";
    // Only the read matters, and the count itself is not used.
    if (Result<int64_t> n = db->queryInt(probe); !n) return fail(n.reason());
    return db;
}

// A sound library file of that kind: integrity, tables, the directory row.
Status verifyLibraryFile(const std::filesystem::path& path, LibraryFileKind kind) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return fail(formatText(uiText("Library", "%1 is missing"), {path.string()}));
    SqliteDb db;
    if (Status s = db.open(path.string(), SqliteDb::kReadWrite); !s) return s;
    // A failed integrity check is reported as damage, together with its reason.
    if (Status s = db.integrityCheck(); !s)
        return fail(formatText(uiText("Library", "%1 is damaged: %2"), {path.string(), s.reason()}));
    // tablesOf ends with a null pointer, and each listed table must appear exactly once in
    // sqlite_master.
    for (const char* const* table = tablesOf(kind); *table != nullptr; ++table) {
        SqliteStatement st = db.prepare("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=?");
        st.bind(1, *table);
        if (!st.step() || st.columnInt64(0) != 1) {
            return fail(formatText(uiText("Library", "%1 is no library file (no table %2)"),
                                   {path.string(), *table}));
        }
    }
    // The data file has no directory table, so only index and teaching files need a directory row.
    if (kind != LibraryFileKind::GameData) {
        Result<int64_t> dirs = db.queryInt("SELECT COUNT(*) FROM ItemDir");
        if (!dirs || *dirs < 1)
            return fail(formatText(uiText("Library", "%1 has no directory row"), {path.string()}));
    }
    return {};
}

// The table name is pasted into the SQL, and the callers here pass only fixed names.
Result<int64_t> countRows(SqliteDb& db, const std::string& table) {
    return db.queryInt("SELECT COUNT(*) FROM " + table);
}

}  // namespace

void setCompactHookForTesting(void (*hook)()) { gCompactHook = hook; }

// The index and teaching files are copied as ".dat" files, while the data file keeps the name
// "GoData.db", which loadLibrary looks for beside the chosen file. The lock lasts until return, so
// no writer changes the files mid-copy.
Status backupLibrary(const LibraryFiles& files, LibraryKind kind, const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return fail(formatText(uiText("Library", "%1 is not a folder"), {folder.string()}));
    Result<SqliteDb> lock = lockLibrary(files, kind);
    if (!lock) return fail(lock.reason());
    if (kind == LibraryKind::Game) {
        if (Status s = copyFileAtomically(files.gameIndex(), folder / "GoDb.dat"); !s) return s;
        return copyFileAtomically(files.gameData(), folder / "GoData.db");
    }
    return copyFileAtomically(files.teach(), folder / "GoTeach.dat");
}

Status loadLibrary(const LibraryFiles& files, LibraryKind kind, const std::filesystem::path& file) {
    // sources[i] pairs with targets[i]. For the game library, the chosen file is the index and
    // GoData.db beside it is the data.
    std::vector<std::filesystem::path> sources{file};
    if (kind == LibraryKind::Game) sources.push_back(file.parent_path() / "GoData.db");
    const std::vector<FilePair> targets = filesOf(files, kind);
    // The backups are checked where they are, then copied beside the
    // library and checked again there before anything is replaced.
    std::vector<FileReplacement> pairs;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (Status s = verifyLibraryFile(sources[i], targets[i].kind); !s) return s;
        const auto staged = stagedPath(targets[i].path, "load");
        if (Status s = copyFileAtomically(sources[i], staged); !s) return s;
        if (Status s = verifyLibraryFile(staged, targets[i].kind); !s) return s;
        pairs.push_back({staged, targets[i].path});
    }
    std::error_code ec;
    // A load can install a library where none exists. The lock is taken only when every target
    // exists, because openExisting fails on a missing file.
    std::filesystem::create_directories(files.folder, ec);
    std::optional<SqliteDb> lock;
    bool existing = true;
    for (const auto& target : targets) existing = existing && std::filesystem::exists(target.path, ec);
    if (existing) {
        Result<SqliteDb> locked = lockLibrary(files, kind);
        if (!locked) return fail(locked.reason());
        // The lock is held in an optional until replaceLibraryFiles returns, so other writers stay
        // out during the renames.
        lock = std::move(*locked);
    }
    return replaceLibraryFiles(files, pairs);
}

namespace {

// Copies a library into fresh files beside it and renames them over it.
Status compactUnderLock(const LibraryFiles& files, LibraryKind kind, const std::filesystem::path& resourceDir,
                        SqliteDb& source) {
    const std::vector<FilePair> targets = filesOf(files, kind);
    // templates[1] is used only for the game library, because the teaching library has a single
    // target.
    const char* templates[] = {kind == LibraryKind::Game ? kEmptyGameIndex : kEmptyTeach, kEmptyGameData};
    std::vector<FileReplacement> pairs;
    for (size_t i = 0; i < targets.size(); ++i) {
        const auto staged = stagedPath(targets[i].path, "compact");
        if (Status s = copyFileAtomically(resourceDir / templates[i], staged); !s) return s;
        if (Status s = verifyLibraryFile(staged, targets[i].kind); !s) return s;
        // The old file stays as a backup ("GoDb.bak").
        auto backup = targets[i].path;
        // "GoDb.db" becomes "GoDb.bak" and "GoData.db" becomes "GoData.bak".
        backup.replace_extension(".bak");
        if (Status s = copyFileAtomically(targets[i].path, backup); !s) return s;
        pairs.push_back({staged, targets[i].path});
    }
    SqliteDb target;
    // The staged index or teaching file is schema main, and the live file is attached as "old".
    // The game library also attaches the staged data file and the live data file.
    if (Status s = target.open(pairs[0].staged.string(), SqliteDb::kReadWrite); !s) return s;
    if (Status s = target.exec("PRAGMA journal_mode=DELETE"); !s) return s;
    if (Status s = target.attach(targets[0].path.string(), "old"); !s) return s;
    if (kind == LibraryKind::Game) {
        if (Status s = target.attach(pairs[1].staged.string(), "data"); !s) return s;
        if (Status s = target.attach(targets[1].path.string(), "olddata"); !s) return s;
    }
    std::vector<std::string> copies;
    std::vector<std::pair<std::string, std::string>> counted;  // new table, old table
    if (kind == LibraryKind::Game) {
        // SELECT * needs the template and the old file to have the same column layout. ORDER BY
        // nId writes the rows in id order.
        copies = {"INSERT INTO main.SgfLib SELECT * FROM old.SgfLib ORDER BY nId",
                  "INSERT INTO main.ItemString SELECT * FROM old.ItemString ORDER BY nId",
                  "INSERT INTO data.SgfData SELECT * FROM olddata.SgfData ORDER BY nId"};
        // Both names are the same because each is read on a different connection. On target, main
        // is the staged file; on source, the lock connection, main is the live library.
        counted = {{"main.SgfLib", "main.SgfLib"},
                   {"main.ItemString", "main.ItemString"},
                   {"data.SgfData", "data.SgfData"}};
    } else {
        copies = {"INSERT INTO main.Teach SELECT * FROM old.Teach ORDER BY nId"};
        counted = {{"main.Teach", "main.Teach"}};
    }
    // The directory: the template's first row gives way to the library's.
    copies.emplace_back(
        "DELETE FROM main.ItemDir WHERE EXISTS (SELECT 1 FROM old.ItemDir);"
        "INSERT INTO main.ItemDir SELECT * FROM old.ItemDir ORDER BY rowid LIMIT 1");
    {
        // Deferred: the old files are only read, and their write lock is
        // held by the caller's connection.
        SqliteTransaction tx(target, false);
        if (!tx.begun()) return tx.begun();
        for (const std::string& sql : copies) {
            if (Status s = target.exec(sql); !s) return s;
            if (gCompactHook != nullptr) gCompactHook();
        }
        if (Status s = tx.commit(); !s) return s;
    }
    // A count mismatch or a failed count aborts before any rename, and compactLibrary then removes
    // the staged files.
    for (const auto& [fresh, old] : counted) {
        Result<int64_t> now = countRows(target, fresh);
        Result<int64_t> before = countRows(source, old);
        if (!now || !before || *now != *before)
            return fail(formatText(uiText("Library", "the copy of %1 is incomplete"), {old}));
    }
    // Closed so the staged files are no longer open in this connection when they are verified and
    // renamed.
    target.close();
    for (size_t i = 0; i < targets.size(); ++i) {
        if (Status s = verifyLibraryFile(pairs[i].staged, targets[i].kind); !s) return s;
    }
    return replaceLibraryFiles(files, pairs);
}

}  // namespace

Status compactLibrary(const LibraryFiles& files, LibraryKind kind, const std::filesystem::path& resourceDir) {
    Result<SqliteDb> lock = lockLibrary(files, kind);
    if (!lock) return fail(lock.reason());
    Status done = compactUnderLock(files, kind, resourceDir, *lock);
    // The staged files are removed on failure, while the .bak copies stay. The lock is released
    // when lock leaves scope.
    if (!done) {
        std::error_code ec;
        for (const auto& target : filesOf(files, kind))
            std::filesystem::remove(stagedPath(target.path, "compact"), ec);
    }
    return done;
}

Result<CheckReport> checkLibraries(const LibraryFiles& files) {
    // A half-done replacement is completed first, so it is not reported as damage.
    if (Status s = finishPendingReplace(files); !s) return fail(s.reason());
    CheckReport report;
    for (const FilePair& file : {FilePair{files.gameIndex(), LibraryFileKind::GameIndex},
                                 FilePair{files.gameData(), LibraryFileKind::GameData},
                                 FilePair{files.teach(), LibraryFileKind::Teach}}) {
        if (Status s = verifyLibraryFile(file.path, file.kind); !s) report.problems.push_back(s.reason());
    }
    // File problems stop the check before the cross-file queries, which need the tables
    // verifyLibraryFile checked.
    if (!report.ok()) return report;
    Result<SqliteDb> game = openGameLibrary(files);
    if (!game) return fail(game.reason());
    // IS NOT also treats NULL as a value, so a NULL size against a stored length counts as a
    // mismatch.
    const std::pair<const char*, const char*> links[] = {
        {"SELECT COUNT(*) FROM main.SgfLib l WHERE NOT EXISTS (SELECT 1 FROM data.SgfData d WHERE "
         "d.nId=l.nId)",
         VANTO_TEXT_NOOP("Library", "%1 index rows without their data row")},
        {"SELECT COUNT(*) FROM data.SgfData d WHERE NOT EXISTS (SELECT 1 FROM main.SgfLib l WHERE "
         "l.nId=d.nId)",
         VANTO_TEXT_NOOP("Library", "%1 data rows without their index row")},
        {"SELECT COUNT(*) FROM main.SgfLib l JOIN data.SgfData d ON d.nId=l.nId"
         " WHERE l.nSize IS NOT d.nSize OR d.nSize IS NOT length(d.Data)",
         VANTO_TEXT_NOOP("Library", "%1 records whose sizes disagree")},
    };
    for (const auto& [sql, what] : links) {
        Result<int64_t> n = game->queryInt(sql);
        if (!n) return fail(n.reason());
        if (*n > 0) report.problems.push_back(formatText(uiText("Library", what), {std::to_string(*n)}));
    }
    // A failed count is reported as 0 rather than as an error.
    report.gameRecords = countRows(*game, "main.SgfLib").valueOr(0);
    report.gameData = countRows(*game, "data.SgfData").valueOr(0);
    Result<SqliteDb> teach = openTeachLibrary(files);
    if (!teach) return fail(teach.reason());
    Result<int64_t> badTeach =
        teach->queryInt("SELECT COUNT(*) FROM Teach WHERE nDataLength IS NOT length(GoData)");
    if (!badTeach) return fail(badTeach.reason());
    if (*badTeach > 0)
        report.problems.push_back(formatText(uiText("Library", "%1 teaching records whose sizes disagree"),
                                             {std::to_string(*badTeach)}));
    report.teachRecords = countRows(*teach, "Teach").valueOr(0);
    return report;
}

}  // namespace vanto::library
