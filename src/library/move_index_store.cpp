/*
 * Maintains main.SgfMoves in the game library: one row per game holding the record size it was
 * built from, the move count (-1 for an unreadable record) and the encoded moves. Building and
 * searching share IndexWalk. Candidates from SgfLib are sorted and deduplicated, their index rows
 * are read, and rows that are missing or whose size no longer matches the record are rebuilt from
 * data.SgfData. Rebuilt rows are tested against the pattern and, where the file allows writing,
 * stored in transactions of kBuildBatch rows.
 */
#include "library/move_index_store.h"

#include <algorithm>

#include "base/ui_text.h"
#include "library/library_connection.h"
#include "library/library_replace.h"
#include "library/library_table.h"

namespace vanto::library {

namespace {

// IF NOT EXISTS lets every walk run this first; when it fails, for example on a read-only file,
// the walk builds rows in memory and stores nothing.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS main.SgfMoves (nId INTEGER PRIMARY KEY, nSize INTEGER, nMoves INTEGER,"
    " Moves BLOB)";
// Index rows built between two commits.
constexpr size_t kBuildBatch = 2000;

struct Candidate {
    int32_t id = 0;
    int64_t size = 0;
};

// A control without a cancel flag is never cancelled.
bool cancelled(const SearchControl& control) { return control.cancel != nullptr && control.cancel->load(); }

// Runs the search (or, without a pattern, the build) over candidates sorted
// by id.
class IndexWalk {
public:
    IndexWalk(SqliteDb& db, const PositionPattern* pattern, const SearchControl& control)
        : db_(db), pattern_(pattern), control_(control) {}

    // Duplicates are removed so each game is examined once, and the sort by id lets the full-scan
    // path merge candidates with the index in one pass.
    Result<SearchReport> run(std::vector<Candidate> candidates) {
        std::sort(candidates.begin(), candidates.end(),
                  [](const Candidate& a, const Candidate& b) { return a.id < b.id; });
        candidates.erase(std::unique(candidates.begin(), candidates.end(),
                                     [](const Candidate& a, const Candidate& b) { return a.id == b.id; }),
                         candidates.end());
        total_ = candidates.size();
        // A library on a read-only medium is still searched: its rows are
        // then built in memory for this search only.
        canStore_ = static_cast<bool>(ensureMoveIndexTable(db_));
        std::vector<Candidate> missing;
        if (canStore_) {
            if (Status s = readIndexRows(candidates, missing); !s) return fail(s.reason());
        } else {
            missing = std::move(candidates);
        }
        if (!report_.cancelled) {
            if (Status s = buildRows(missing); !s) return fail(s.reason());
        }
        // Matches from stored rows and from rebuilt rows are appended in two runs, so they are
        // sorted by id at the end.
        std::sort(report_.matches.begin(), report_.matches.end());
        return std::move(report_);
    }

private:
    void advance() {
        ++done_;
        if (control_.progress) control_.progress({done_, total_});
    }

    void test(int32_t id, std::string_view moves) {
        ++report_.examined;
        if (pattern_ != nullptr && pattern_->matches(moves)) report_.matches.push_back(id);
    }

    // Takes the index row of a candidate: tested when it is current, else
    // listed as missing.
    void take(const Candidate& c, SqliteStatement* row, std::vector<Candidate>& missing) {
        // A size that differs from the record's nSize means the record changed after its row was
        // written, so the row is rebuilt.
        if (row == nullptr || row->columnInt64(1) != c.size) {
            missing.push_back(c);
            return;
        }
        // A stored -1 marks a record that could not be read; it is counted and not retried while
        // its size stays the same.
        if (row->columnInt64(2) < 0) {
            ++report_.unreadable;
            advance();
            return;
        }
        // The moves are a view into the current result row and are used before the statement steps
        // again.
        if (pattern_ != nullptr) test(c.id, row->columnView(3));
        advance();
    }

    Status readIndexRows(const std::vector<Candidate>& candidates, std::vector<Candidate>& missing) {
        // Without a pattern (building) the moves are not read at all; with
        // one they are looked at in place, as long as the search needs.
        const char* moves = pattern_ != nullptr ? "Moves" : "NULL";
        Result<int64_t> rows = db_.queryInt("SELECT COUNT(*) FROM main.SgfMoves");
        if (!rows) return fail(rows.reason());
        // A few rows of a big library are looked up one by one; otherwise the
        // index is read through once beside the sorted candidates.
        if (static_cast<int64_t>(candidates.size()) * 16 < *rows) {
            SqliteStatement st = db_.prepare(std::string("SELECT nId, nSize, nMoves, ") + moves +
                                             " FROM main.SgfMoves WHERE nId=?");
            if (!st.valid()) return fail(db_.prepareError());
            for (const Candidate& c : candidates) {
                if (cancelled(control_)) {
                    report_.cancelled = true;
                    return {};
                }
                st.reset();
                st.bind(1, c.id);
                take(c, st.step() ? &st : nullptr, missing);
                if (st.failed()) return fail(st.error());
            }
            return {};
        }
        SqliteStatement st = db_.prepare(std::string("SELECT nId, nSize, nMoves, ") + moves +
                                         " FROM main.SgfMoves ORDER BY nId");
        if (!st.valid()) return fail(db_.prepareError());
        bool more = st.step();
        for (const Candidate& c : candidates) {
            // Cancellation is checked only when done_ is a multiple of 1024.
            if ((done_ & 1023) == 0 && cancelled(control_)) {
                report_.cancelled = true;
                return {};
            }
            while (more && st.columnInt64(0) < c.id) more = st.step();
            take(c, more && st.columnInt64(0) == c.id ? &st : nullptr, missing);
        }
        if (st.failed()) return fail(st.error());
        return {};
    }

    Status buildRows(const std::vector<Candidate>& missing) {
        if (missing.empty()) return {};
        // Record bytes come from the schema attached as "data".
        SqliteStatement data = db_.prepare("SELECT Data FROM data.SgfData WHERE nId=?");
        if (!data.valid()) return fail(db_.prepareError());
        MoveIndexWriter writer(db_);
        size_t inBatch = 0;
        bool open = false;
        // Commits the open batch and resets the counter; it does nothing when no transaction is
        // open.
        const auto commit = [&]() -> Status {
            if (!open) return {};
            open = false;
            inBatch = 0;
            return db_.exec("COMMIT");
        };
        for (const Candidate& c : missing) {
            if (cancelled(control_)) {
                report_.cancelled = true;
                break;
            }
            data.reset();
            data.bind(1, c.id);
            if (!data.step()) {
                // An index row without its data: nothing to read or store.
                if (data.failed()) return fail(data.error());
                ++report_.unreadable;
                advance();
                continue;
            }
            Result<std::vector<IndexedMove>> moves = indexedMovesOfRecord(data.columnBytes(0));
            // Resetting right after the bytes are read ends this read of the data table before the
            // index write.
            data.reset();
            if (canStore_) {
                if (!open) {
                    // BEGIN IMMEDIATE takes the write lock when the batch starts.
                    if (Status s = db_.exec("BEGIN IMMEDIATE"); !s) return s;
                    open = true;
                }
                std::optional<std::string> stored;
                // An unreadable record is still stored, with no moves, so the next walk counts it
                // instead of reading it again.
                if (moves) stored = encodeMoves(*moves);
                if (Status s = writer.write(c.id, c.size, stored); !s) {
                    (void)db_.exec("ROLLBACK");
                    return s;
                }
                ++report_.built;
                if (++inBatch >= kBuildBatch) {
                    if (Status s = commit(); !s) return s;
                }
            }
            if (moves) {
                // The pattern is tested on the same encoding that stored rows hold.
                if (pattern_ != nullptr) test(c.id, encodeMoves(*moves));
            } else {
                ++report_.unreadable;
            }
            advance();
        }
        // Commits the last partial batch, including after a cancel.
        return commit();
    }

    SqliteDb& db_;
    const PositionPattern* pattern_;
    const SearchControl& control_;
    SearchReport report_;
    size_t done_ = 0;
    size_t total_ = 0;
    bool canStore_ = false;
};

Result<std::vector<Candidate>> candidatesOf(SqliteDb& db, const TableQuery& query) {
    // The query's clause follows FROM directly, so it may filter and order the candidates.
    SqliteStatement st = db.prepare("SELECT nId, nSize FROM main.SgfLib " + query.clause);
    if (!st.valid()) return fail(db.prepareError());
    bindValues(st, query.values);
    std::vector<Candidate> out;
    while (st.step()) out.push_back({st.columnInt(0), st.columnInt64(1)});
    if (st.failed()) return fail(st.error());
    return out;
}

}  // namespace

Status ensureMoveIndexTable(SqliteDb& db) { return db.exec(kCreateTable); }

MoveIndexWriter::MoveIndexWriter(SqliteDb& db)
    : st_(db.prepare(
          "INSERT OR REPLACE INTO main.SgfMoves (nId, nSize, nMoves, Moves) VALUES (?, ?, ?, ?)")) {}

// nMoves is the byte count halved, so 240 bytes give 120 moves; without an encoding, -1 and an
// empty blob are stored. INSERT OR REPLACE overwrites any earlier row with the same nId.
Status MoveIndexWriter::write(int32_t id, int64_t recordSize, const std::optional<std::string>& encoded) {
    if (!st_.valid()) return fail(uiText("Library", "the move index cannot be written"));
    st_.reset();
    st_.bind(1, id).bind(2, recordSize);
    st_.bind(3, encoded ? static_cast<int64_t>(encoded->size() / 2) : int64_t{-1});
    st_.bindBlob(4, encoded ? std::string_view(*encoded) : std::string_view());
    return st_.run();
}

Status storeMoveIndex(SqliteDb& db, int32_t id, int64_t recordSize,
                      const std::optional<std::string>& encoded) {
    return MoveIndexWriter(db).write(id, recordSize, encoded);
}

Status storeMoveIndex(SqliteDb& db, int32_t id, int64_t recordSize,
                      const std::optional<std::vector<IndexedMove>>& moves) {
    std::optional<std::string> encoded;
    if (moves) encoded = encodeMoves(*moves);
    return storeMoveIndex(db, id, recordSize, encoded);
}

Status dropMoveIndex(SqliteDb& db, int32_t id) {
    Result<int64_t> has =
        db.queryInt("SELECT COUNT(*) FROM main.sqlite_master WHERE type='table' AND name='SgfMoves'");
    if (!has) return fail(has.reason());
    // A library that never had an index has nothing to drop.
    if (*has == 0) return {};
    SqliteStatement st = db.prepare("DELETE FROM main.SgfMoves WHERE nId=?");
    if (!st.valid()) return fail(db.prepareError());
    st.bind(1, id);
    return st.run();
}

Result<SearchReport> buildMoveIndex(const LibraryFiles& files, const SearchControl& control) {
    Result<SqliteDb> db = openGameLibrary(files);
    if (!db) return fail(db.reason());
    Result<std::vector<Candidate>> candidates = candidatesOf(*db, {"ORDER BY nId", {}});
    if (!candidates) return fail(candidates.reason());
    // Without a pattern, missing or stale rows are built and nothing is tested.
    return IndexWalk(*db, nullptr, control).run(std::move(*candidates));
}

Result<SearchReport> findGames(const LibraryFiles& files, const PositionPattern& pattern,
                               const TableQuery& rows, const SearchControl& control) {
    Result<SqliteDb> db = openGameLibrary(files);
    if (!db) return fail(db.reason());
    Result<std::vector<Candidate>> candidates = candidatesOf(*db, rows);
    if (!candidates) return fail(candidates.reason());
    return IndexWalk(*db, &pattern, control).run(std::move(*candidates));
}

Result<SearchReport> findGamesAmong(const LibraryFiles& files, const PositionPattern& pattern,
                                    std::span<const int32_t> ids, const SearchControl& control) {
    Result<SqliteDb> db = openGameLibrary(files);
    if (!db) return fail(db.reason());
    SqliteStatement st = db->prepare("SELECT nSize FROM main.SgfLib WHERE nId=?");
    if (!st.valid()) return fail(db->prepareError());
    std::vector<Candidate> candidates;
    candidates.reserve(ids.size());
    for (int32_t id : ids) {
        st.reset();
        st.bind(1, id);
        // Ids with no SgfLib row are skipped; duplicate ids are removed later by run().
        if (st.step()) candidates.push_back({id, st.columnInt64(0)});
        if (st.failed()) return fail(st.error());
    }
    return IndexWalk(*db, &pattern, control).run(std::move(candidates));
}

}  // namespace vanto::library
