/*
 * Imports record files into the game or teaching library, each import on its own connection. An
 * import reads the next record from a RecordScanner, fills the table rows with ids counted up from
 * the tables' next free ids, and passes that step to runImport as addOne. runImport loops over the
 * paths: it checks for cancellation, calls addOne, reports progress and lets Batch decide when to
 * commit. Batch keeps one transaction open across many files. Ids reach the report only after
 * their commit succeeds.
 */
#include "library/library_import.h"

#include <algorithm>
#include <filesystem>

#include "library/library_connection.h"
#include "library/library_table.h"
#include "library/move_index_store.h"
#include "library/record_scan.h"

namespace vanto::library {

namespace {

constexpr size_t kTitleBytes = 200;
constexpr size_t kKeywordBytes = 51;

// Decodes raw bytes from the record's charset to UTF-8, then cuts the text to the given byte count
// with cutUtf8.
std::string kept(const RecordCharset& charset, const std::string& raw, size_t bytes) {
    return std::string(cutUtf8(charset.decode(raw), bytes));
}

// Commits every batchRecords records or batchBytes bytes; what was
// committed is what the report lists.
class Batch {
public:
    Batch(SqliteDb& db, const ImportOptions& options) : db_(db), options_(options) {}
    // An early error return from runImport lands here, and the open batch is rolled back with its
    // result ignored. Batches committed earlier stay in the library.
    ~Batch() {
        if (open_) (void)db_.exec("ROLLBACK");
    }
    // begin is called before every file but opens a transaction only when none is open, so one
    // transaction spans files until full() forces a commit.
    Status begin() {
        if (open_) return {};
        if (Status s = db_.exec("BEGIN IMMEDIATE"); !s) return s;
        open_ = true;
        return {};
    }
    void added(int32_t id, size_t bytes) {
        pending_.push_back(id);
        bytes_ += bytes;
    }
    // Either limit ends a batch. With the defaults, records of 200 KiB each reach 128 MiB at the
    // 656th record (134217728 / 204800 is about 655.4), long before 50000. Skipped files add
    // nothing.
    bool full() const { return pending_.size() >= options_.batchRecords || bytes_ >= options_.batchBytes; }
    // When COMMIT fails, pending_ and open_ are kept, so the destructor rolls the batch back and
    // those ids never reach the report.
    Status commit(std::vector<int32_t>& committed) {
        if (!open_) return {};
        if (Status s = db_.exec("COMMIT"); !s) return s;
        open_ = false;
        committed.insert(committed.end(), pending_.begin(), pending_.end());
        pending_.clear();
        bytes_ = 0;
        return {};
    }

private:
    SqliteDb& db_;
    const ImportOptions& options_;
    std::vector<int32_t> pending_;
    size_t bytes_ = 0;
    bool open_ = false;
};

// Runs the per-file loop shared by both imports: addOne returns the new id
// or nothing for a skipped file.
template <class AddOne>
Result<ImportReport> runImport(SqliteDb& db, const std::vector<std::string>& paths,
                               const ImportOptions& options, AddOne addOne) {
    ImportReport report;
    Batch batch(db, options);
    for (size_t i = 0; i < paths.size(); ++i) {
        // Cancellation is checked only between files. The records already added to the open batch
        // are still committed by the final commit.
        if (options.cancel != nullptr && options.cancel->load()) {
            report.cancelled = true;
            break;
        }
        if (Status s = batch.begin(); !s) return fail(s.reason());
        size_t bytes = 0;
        // Each call of addOne takes one scanner.next() result, one for each entry of paths.
        const std::optional<int32_t> id = addOne(paths[i], bytes);
        if (id) {
            batch.added(*id, bytes);
        } else {
            ++report.skipped;
        }
        if (batch.full()) {
            if (Status s = batch.commit(report.ids); !s) return fail(s.reason());
        }
        // Imported means the rows were inserted, and the batch holding them may not be committed
        // yet.
        if (options.progress)
            options.progress({i + 1, paths.size(), paths[i], id.has_value(), id.value_or(-1)});
    }
    // Commits the last, partial batch, and does nothing when no transaction is open.
    if (Status s = batch.commit(report.ids); !s) return fail(s.reason());
    return report;
}

}  // namespace

// The kept byte lengths are 50 for event, place and both players, and 30 for date and result.
GameIndexTexts indexTextsOf(const GameInfo& info, const RecordCharset& charset) {
    return {kept(charset, info.event, 50),       kept(charset, info.date, 30),
            kept(charset, info.place, 50),       kept(charset, info.blackPlayer, 50),
            kept(charset, info.whitePlayer, 50), kept(charset, info.result, 30)};
}

// For "lessons/opening.v2.sgf" with no event, the title is "opening". The stem's charset is
// detected on its own, because the record's charset need not match the file name.
std::string teachTitleOf(const GameInfo& info, const RecordCharset& charset, const std::string& path) {
    std::string title = charset.decode(info.event);
    if (title.empty()) {
        const std::string name = std::filesystem::path(path).filename().string();
        const std::string stem = name.substr(0, name.find('.'));
        title = RecordCharset::detect(stem).decode(stem);
    }
    return std::string(cutUtf8(title, kTitleBytes));
}

Result<ImportReport> importGameRecords(const LibraryFiles& files, const std::vector<std::string>& paths,
                                       const ImportOptions& options) {
    Result<SqliteDb> db = openGameLibrary(files);
    if (!db) return fail(db.reason());
    // A batch fits in the page cache, so nothing is written before its commit
    // (and readers are not locked out while it grows).
    (void)db->exec("PRAGMA cache_size=-262144; PRAGMA mmap_size=1073741824");
    CSgfLibTable index("");
    index.useConnection(*db);
    CSgfDataTable data("");
    data.useConnection(*db, "data");
    Result<int32_t> firstId = index.nextId();
    if (!firstId) return fail(firstId.reason());
    Result<int32_t> dataNext = data.nextId();
    if (!dataNext) return fail(dataNext.reason());
    // A data row without its index row (left by an older program) never
    // takes the id of a new record.
    int32_t nextId = std::max(*firstId, *dataNext);
    // Fixed at the first new id, so the duplicate check only matches records held before this run,
    // never ones this run has added.
    const int32_t heldBelow = nextId;
    SqliteStatement held =
        db->prepare("SELECT 1 FROM main.SgfLib WHERE chWhite=? AND chBlack=? AND chDate=? AND nId<? LIMIT 1");
    if (!held.valid()) return fail(db->prepareError());
    // The move index of each record goes in beside its rows; a library whose
    // file refuses the new table is imported without it (it is built later).
    const bool withMoves = static_cast<bool>(ensureMoveIndexTable(*db));
    RecordScanner scanner(paths, 64, size_t{64} << 20, withMoves);
    MoveIndexWriter moveIndex(*db);

    const auto addOne = [&](const std::string&, size_t& bytes) -> std::optional<int32_t> {
        Result<ScannedRecord> record = scanner.next();
        if (!record) return std::nullopt;
        const GameIndexTexts texts = indexTextsOf(record->info, record->charset);
        // The check compares the stored, cut texts, so two records that differ only beyond the
        // kept bytes count as the same.
        if (options.latest) {
            held.reset();
            held.bind(1, texts.white).bind(2, texts.black).bind(3, texts.date).bind(4, heldBelow);
            if (held.step()) return std::nullopt;
        }
        // Ids end at INT32_MAX, and the size must fit the int32 size field. Such a record is
        // skipped, not treated as a failure.
        if (nextId == INT32_MAX || record->bytes.size() > INT32_MAX) return std::nullopt;
        SgfLibRow& row = index.row();
        // options.item files the record under its directory item, and the comments flag is 1 when
        // the game information has comments.
        row = SgfLibRow{nextId,
                        texts.event,
                        texts.date,
                        texts.place,
                        texts.black,
                        texts.white,
                        texts.result,
                        nextId,
                        options.item,
                        static_cast<int16_t>(record->info.hasComments ? 1 : 0),
                        0,
                        static_cast<int32_t>(record->bytes.size())};
        data.row().nId = nextId;
        bytes = record->bytes.size();
        // The size is taken before the bytes move into setBlob, after which record->bytes is no
        // longer read.
        const int64_t recordSize = static_cast<int64_t>(record->bytes.size());
        data.setBlob(std::move(record->bytes));
        // A failed insert only skips this file. nextId is not advanced, so the next record takes
        // the same id.
        if (!index.insert()) return std::nullopt;
        if (!data.insert()) {
            // Never an index row without its data: take the index row back.
            SqliteStatement undo = db->prepare("DELETE FROM main.SgfLib WHERE nId=?");
            undo.bind(1, nextId);
            (void)undo.run();
            return std::nullopt;
        }
        // A missing index row is only slower to search: it is built then.
        if (withMoves) (void)moveIndex.write(nextId, recordSize, record->moveIndex);
        // Post-increment returns the id just stored and moves on to the next.
        return nextId++;
    };
    return runImport(*db, paths, options, addOne);
}

Result<ImportReport> importTeachRecords(const LibraryFiles& files, const std::vector<std::string>& paths,
                                        const ImportOptions& options) {
    Result<SqliteDb> db = openTeachLibrary(files);
    if (!db) return fail(db.reason());
    CTeachTable teach("");
    teach.useConnection(*db);
    Result<int32_t> firstId = teach.nextId();
    if (!firstId) return fail(firstId.reason());
    int32_t nextId = *firstId;
    // The keywords are made valid UTF-8 and cut to 51 bytes once, and every record of the run
    // shares them.
    const std::string keywords(cutUtf8(validUtf8(options.keywords), kKeywordBytes));
    RecordScanner scanner(paths);

    const auto addOne = [&](const std::string& path, size_t& bytes) -> std::optional<int32_t> {
        Result<ScannedRecord> record = scanner.next();
        if (!record) return std::nullopt;
        if (nextId == INT32_MAX || record->bytes.size() > INT32_MAX) return std::nullopt;
        TeachRow& row = teach.row();
        row =
            TeachRow{nextId,   options.item, 0, 0, nextId, teachTitleOf(record->info, record->charset, path),
                     keywords, {},           0};
        bytes = record->bytes.size();
        teach.setBlob(std::move(record->bytes));
        if (!teach.insert()) return std::nullopt;
        return nextId++;
    };
    return runImport(*db, paths, options, addOne);
}

std::vector<std::string> listFolderTree(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    std::vector<std::filesystem::path> filesHere;
    std::vector<std::filesystem::path> folders;
    // Any error from the iterator or from a status query ends this folder's walk, keeping the
    // entries already found.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto status = it->symlink_status(ec);
        // symlink_status does not follow links, so a link to a folder is not descended. The
        // following is_directory check then keeps it out of the file list too.
        if (std::filesystem::is_directory(status)) {
            folders.push_back(it->path());
        } else if (!std::filesystem::is_directory(it->path(), ec)) {
            filesHere.push_back(it->path());
        }
    }
    // Files of this folder come first and subfolders after, each sorted by path ordering.
    std::sort(filesHere.begin(), filesHere.end());
    std::sort(folders.begin(), folders.end());
    for (const auto& file : filesHere) out.push_back(file.string());
    for (const auto& sub : folders) {
        std::vector<std::string> inner = listFolderTree(sub.string());
        out.insert(out.end(), inner.begin(), inner.end());
    }
    return out;
}

}  // namespace vanto::library
