/*
 * Wraps a SQLite connection (SqliteDb), its prepared statements (SqliteStatement) and a scoped
 * transaction (SqliteTransaction). prepare hands a statement the raw connection pointer, so a
 * statement must not outlive its SqliteDb. Errors come back as Status or Result carrying SQLite's
 * message: a statement keeps the last step code for failed(), and a failed prepare leaves its
 * reason in prepareError_. A transaction runs BEGIN, COMMIT and ROLLBACK through exec on the same
 * connection.
 */
#include "library/sqlite_db.h"

#include "base/ui_text.h"

namespace vanto::library {

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), lastCode_(other.lastCode_) {
    // The moved-from object keeps no statement, so its destructor finalizes nothing, since
    // finalizing a null pointer is a no-op.
    other.stmt_ = nullptr;
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // Finalizes the statement this object held before taking over the other one, so none is
        // leaked.
        sqlite3_finalize(stmt_);
        db_ = other.db_;
        stmt_ = other.stmt_;
        lastCode_ = other.lastCode_;
        other.stmt_ = nullptr;
    }
    return *this;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement& SqliteStatement::bind(int index, int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may die right after the call.
    sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return *this;
}

SqliteStatement& SqliteStatement::bindBlob(int index, std::string_view bytes) {
    // A zero-length blob is still a blob, never NULL.
    if (bytes.empty()) {
        sqlite3_bind_zeroblob(stmt_, index, 0);
    } else {
        sqlite3_bind_blob64(stmt_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }
    return *this;
}

bool SqliteStatement::step() {
    if (stmt_ == nullptr) return false;
    // Keeps the code so failed() can tell an error from the end of the rows.
    lastCode_ = sqlite3_step(stmt_);
    return lastCode_ == SQLITE_ROW;
}

Status SqliteStatement::run() {
    if (stmt_ == nullptr) return fail("no statement");
    lastCode_ = sqlite3_step(stmt_);
    const int code = lastCode_;
    // Resets right after the single step so the same statement can run again with new bindings,
    // which SQLite keeps across a reset.
    sqlite3_reset(stmt_);
    if (code == SQLITE_DONE || code == SQLITE_ROW) return {};
    return fail(error());
}

void SqliteStatement::reset() {
    sqlite3_reset(stmt_);
    // Clears the last code so failed() reports no error until the next step.
    lastCode_ = SQLITE_OK;
}

std::string SqliteStatement::error() const { return db_ != nullptr ? sqlite3_errmsg(db_) : "no database"; }

int64_t SqliteStatement::columnInt64(int column) const { return sqlite3_column_int64(stmt_, column); }

bool SqliteStatement::columnIsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::string_view SqliteStatement::columnView(int column) const {
    const void* data = sqlite3_column_blob(stmt_, column);
    const int size = sqlite3_column_bytes(stmt_, column);
    // NULL or zero-length values give an empty view. A non-empty view points into SQLite's memory
    // and lasts only until the next step, reset or finalize.
    if (data == nullptr || size <= 0) return {};
    return {static_cast<const char*>(data), static_cast<size_t>(size)};
}

std::string SqliteStatement::columnBytes(int column) const { return std::string(columnView(column)); }

SqliteDb& SqliteDb::operator=(SqliteDb&& other) noexcept {
    if (this != &other) {
        close();
        db_ = other.db_;
        other.db_ = nullptr;
    }
    return *this;
}

Status SqliteDb::open(const std::string& path, Mode mode) {
    // Reopening first releases any connection this object already held.
    close();
    int flags = SQLITE_OPEN_NOMUTEX;
    if (mode == kReadOnly) flags |= SQLITE_OPEN_READONLY;
    if (mode == kReadWrite) flags |= SQLITE_OPEN_READWRITE;
    if (mode == kCreate) flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite may return a handle even when opening fails; its message is more specific than
        // the one for the bare code.
        std::string reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        // Releases that handle from the failed open.
        close();
        return fail(formatText(uiText("Library", "cannot open %1: %2"), {path, reason}));
    }
    // Another connection writing at the same moment is waited for, not an error.
    sqlite3_busy_timeout(db_, 10000);
    return {};
}

void SqliteDb::close() {
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
}

Status SqliteDb::attach(const std::string& path, std::string_view schema) {
    // The schema name is the program's own word; the path is bound.
    SqliteStatement st = prepare("ATTACH DATABASE ? AS " + std::string(schema));
    if (!st.valid()) return fail(prepareError_);
    st.bind(1, path);
    if (Status s = st.run(); !s)
        return fail(formatText(uiText("Library", "cannot open %1: %2"), {path, s.reason()}));
    return {};
}

Status SqliteDb::exec(std::string_view sql) {
    char* message = nullptr;
    // sqlite3_exec needs a NUL-terminated string, which a string_view does not promise.
    const int rc = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return {};
    std::string reason = message != nullptr ? message : sqlite3_errstr(rc);
    // sqlite3_exec allocated the message, so it must be freed with sqlite3_free.
    sqlite3_free(message);
    return fail(reason);
}

SqliteStatement SqliteDb::prepare(std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    if (db_ == nullptr) {
        prepareError_ = "the database is not open";
        return {};
    }
    // The length is passed, so the SQL text needs no terminating NUL.
    const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        prepareError_ = sqlite3_errmsg(db_);
        // On error stmt is usually null, and finalizing null does nothing.
        sqlite3_finalize(stmt);
        return {};
    }
    return {db_, stmt};
}

std::string SqliteDb::error() const { return db_ != nullptr ? sqlite3_errmsg(db_) : "no database"; }

// The number of rows changed by the most recent INSERT, UPDATE or DELETE on this connection.
int64_t SqliteDb::changes() const { return db_ != nullptr ? sqlite3_changes64(db_) : 0; }

Result<int64_t> SqliteDb::queryInt(std::string_view sql, int64_t fallback) {
    SqliteStatement st = prepare(sql);
    if (!st.valid()) return fail(prepareError_);
    if (!st.step()) {
        // Without a row, a failed step is an error, while an empty result just gives fallback.
        if (st.failed()) return fail(st.error());
        return fallback;
    }
    // Aggregates such as MAX over no rows return one NULL row, which also gives fallback.
    if (st.columnIsNull(0)) return fallback;
    return st.columnInt64(0);
}

Status SqliteDb::integrityCheck(std::string_view schema) {
    // integrity_check(1) returns at most one problem row, or the single row "ok".
    SqliteStatement st = prepare("PRAGMA " + std::string(schema) + ".integrity_check(1)");
    if (!st.valid()) return fail(prepareError_);
    if (!st.step()) return fail(st.failed() ? st.error() : "no answer from the integrity check");
    std::string answer = st.columnBytes(0);
    if (answer == "ok") return {};
    return fail(answer);
}

SqliteTransaction::SqliteTransaction(SqliteDb& db, bool immediate) : db_(db) {
    // BEGIN IMMEDIATE takes the write lock now, so a busy database fails here and not at the first
    // write.
    begun_ = db_.exec(immediate ? "BEGIN IMMEDIATE" : "BEGIN");
    open_ = begun_.ok();
}

SqliteTransaction::~SqliteTransaction() {
    // Any exit without a successful commit undoes the work done since BEGIN.
    if (open_) (void)db_.exec("ROLLBACK");
}

Status SqliteTransaction::commit() {
    if (!open_) return fail(begun_.ok() ? "the transaction is over" : begun_.reason());
    Status s = db_.exec("COMMIT");
    // A failed COMMIT leaves open_ set, so the destructor still rolls back.
    if (s) open_ = false;
    return s;
}

}  // namespace vanto::library
