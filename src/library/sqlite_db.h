#pragma once
// A thin RAII layer over the SQLite C API. Every value reaches SQL as a
// bound parameter: statement texts are fixed by the program and never
// carry user text.
//
//   SqliteDb db;
//   if (Status s = db.open(path, SqliteDb::kReadWrite); !s) return s;
//   SqliteStatement st = db.prepare("SELECT nId FROM SgfLib WHERE chBlack=?");
//   st.bind(1, name);
//   while (st.step()) use(st.columnInt(0));

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.h"

namespace vanto::library {

class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    bool valid() const { return stmt_ != nullptr; }

    // Parameters count from 1. Texts and blobs are copied by SQLite.
    SqliteStatement& bind(int index, int64_t value);
    SqliteStatement& bind(int index, int value) { return bind(index, static_cast<int64_t>(value)); }
    SqliteStatement& bind(int index, std::string_view text);
    SqliteStatement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
    SqliteStatement& bind(int index, const std::string& text) { return bind(index, std::string_view(text)); }
    SqliteStatement& bindBlob(int index, std::string_view bytes);

    // True while a row is there; false at the end or on an error (see
    // failed()).
    bool step();
    // Runs a statement that returns no rows; the reason on failure.
    Status run();
    // Back to the start with the bindings kept (for the next row).
    void reset();
    bool failed() const {
        return lastCode_ != SQLITE_ROW && lastCode_ != SQLITE_DONE && lastCode_ != SQLITE_OK;
    }
    std::string error() const;

    int64_t columnInt64(int column) const;
    int columnInt(int column) const { return static_cast<int>(columnInt64(column)); }
    bool columnIsNull(int column) const;
    // Text or blob bytes as stored.
    std::string columnBytes(int column) const;
    std::string_view columnView(int column) const;

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    int lastCode_ = SQLITE_OK;
};

class SqliteDb {
public:
    enum Mode { kReadOnly, kReadWrite, kCreate };

    SqliteDb() = default;
    SqliteDb(SqliteDb&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }
    SqliteDb& operator=(SqliteDb&& other) noexcept;
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;
    ~SqliteDb() { close(); }

    // Opens a database file. kReadOnly and kReadWrite need the file to exist.
    Status open(const std::string& path, Mode mode);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }

    // Attaches another file under a schema name (as a bound parameter).
    Status attach(const std::string& path, std::string_view schema);
    // Runs fixed SQL text (one or more statements without parameters).
    Status exec(std::string_view sql);
    // An invalid statement carries the reason in prepareError().
    SqliteStatement prepare(std::string_view sql);
    const std::string& prepareError() const { return prepareError_; }
    std::string error() const;

    int64_t changes() const;
    // The single integer a query returns, or fallback for no row or NULL.
    Result<int64_t> queryInt(std::string_view sql, int64_t fallback = 0);
    // "ok" from PRAGMA integrity_check of a schema, or the first problem.
    Status integrityCheck(std::string_view schema = "main");

private:
    sqlite3* db_ = nullptr;
    std::string prepareError_;
};

// BEGIN on construction (IMMEDIATE: takes the write lock at once), ROLLBACK
// on destruction unless commit() succeeded.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDb& db, bool immediate = true);
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    ~SqliteTransaction();
    const Status& begun() const { return begun_; }
    Status commit();

private:
    SqliteDb& db_;
    Status begun_;
    bool open_ = false;
};

}  // namespace vanto::library
