#pragma once
// CLibraryTable and its five table classes: one object per operation, with
// the database path (replaceable before opening, as maintenance does to
// point at a copy), a command (a clause with bound values; empty means the
// default query), the row buffer with the columns in the table's order,
// and while open the connection and the current row.
//
//   CSgfLibTable table(files.gameIndex());
//   table.setCommand({"WHERE nId=?", {id}});
//   if (table.open() && table.moveNext()) table.row().chEvent = ...;
//
// Tables of one file, or of files attached to one connection, can share a
// connection (useConnection) so that one transaction covers them all.

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "base/result.h"
#include "library/sqlite_db.h"

namespace vanto::library {

using SqlValue = std::variant<int64_t, std::string>;

// A WHERE / ORDER BY clause with ? placeholders and the values they take.
struct TableQuery {
    std::string clause;
    std::vector<SqlValue> values;
};

void bindValues(SqliteStatement& st, const std::vector<SqlValue>& values, int first = 1);

struct SgfLibRow {
    int32_t nId = 0;
    std::string chEvent, chDate, chPlace, chBlack, chWhite, chRecult;
    int32_t nIndex = 0;
    int32_t nClass = 0;
    int16_t bCom = 0;
    int16_t bDel = 0;
    int32_t nSize = 0;
};

struct SgfDataRow {
    int32_t nId = 0;
    int32_t nSize = 0;
    std::string Data;  // NOLINT(readability-identifier-naming): the column name; filled by readBlob()
};

struct TeachRow {
    int32_t nId = 0;
    int32_t nClassId = 0;
    int16_t Readed = 0;    // NOLINT(readability-identifier-naming): the column name
    int16_t BookMark = 0;  // NOLINT(readability-identifier-naming): the column name
    int32_t nIndex = 0;
    std::string chTitle, chRemark;
    std::string GoData;  // NOLINT(readability-identifier-naming): the column name; filled by readBlob()
    int32_t nDataLength = 0;
};

struct ItemDirRow {
    int32_t nId = 0;
    int32_t nSize = 0;
    std::string chData;  // filled by readBlob()
};

struct ItemStringRow {
    int32_t nId = 0;
    std::string chSql;
};

class CLibraryTable {
public:
    CLibraryTable(std::filesystem::path path, const char* table);
    virtual ~CLibraryTable() = default;
    CLibraryTable(const CLibraryTable&) = delete;
    CLibraryTable& operator=(const CLibraryTable&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void setPath(std::filesystem::path path) { path_ = std::move(path); }
    void setCommand(TableQuery command) { command_ = std::move(command); }
    // Works through a connection opened elsewhere, on the table of that
    // schema ("main" or an attached file); the path is then not used.
    void useConnection(SqliteDb& db, std::string schema = "main");

    Status open();
    // True when a row was fetched into the buffer; false at the end of the
    // rows (and on a read error, see failed()).
    bool moveNext();
    // The last row of the command into the buffer.
    bool moveLast();
    bool failed() const { return select_.failed(); }
    // The long-binary column of the current row, whole.
    Result<std::string> readBlob();
    // The bytes and their count go into the buffer's long-binary and length
    // columns.
    void setBlob(std::string bytes);
    Status update();
    Status insert();
    Status remove();
    void close();

    // The largest nId plus one, or 0 for an empty table.
    Result<int32_t> nextId();
    SqliteDb& db() { return *db_; }

protected:
    // The table's columns in order, the long-binary column (-1 for none)
    // and the length column that goes with it.
    virtual const std::vector<const char*>& columns() const = 0;
    virtual int blobColumn() const { return -1; }
    // Binds every column but the blob one, in order, from index `first`.
    virtual void bindRow(SqliteStatement& st, int first) const = 0;
    // Reads every column but the blob one from the select (column 0 is rowid).
    virtual void readRow(const SqliteStatement& st) = 0;
    virtual std::string& blobBuffer() = 0;
    virtual void setBlobLength(int32_t length) = 0;

private:
    std::string qualifiedName() const { return schema_ + "." + table_; }
    Status ensureConnection();
    SqliteStatement& cached(SqliteStatement& st, const std::string& sql);

    std::filesystem::path path_;
    std::string table_;
    std::string schema_ = "main";
    TableQuery command_;
    SqliteDb ownDb_;
    SqliteDb* db_ = nullptr;
    SqliteStatement select_;
    SqliteStatement insert_, update_, updateWithBlob_, delete_;
    int64_t currentRowid_ = -1;
    bool blobSet_ = false;
};

class CSgfLibTable : public CLibraryTable {
public:
    explicit CSgfLibTable(std::filesystem::path path) : CLibraryTable(std::move(path), "SgfLib") {}
    SgfLibRow& row() { return row_; }
    const std::vector<const char*>& columns() const override;
    void bindRow(SqliteStatement& st, int first) const override;
    void readRow(const SqliteStatement& st) override;

protected:
    std::string& blobBuffer() override { return unused_; }
    void setBlobLength(int32_t length) override { row_.nSize = length; }

private:
    SgfLibRow row_;
    std::string unused_;
};

class CSgfDataTable : public CLibraryTable {
public:
    explicit CSgfDataTable(std::filesystem::path path) : CLibraryTable(std::move(path), "SgfData") {}
    SgfDataRow& row() { return row_; }
    const std::vector<const char*>& columns() const override;
    int blobColumn() const override { return 2; }
    void bindRow(SqliteStatement& st, int first) const override;
    void readRow(const SqliteStatement& st) override;

protected:
    std::string& blobBuffer() override { return row_.Data; }
    void setBlobLength(int32_t length) override { row_.nSize = length; }

private:
    SgfDataRow row_;
};

class CTeachTable : public CLibraryTable {
public:
    explicit CTeachTable(std::filesystem::path path) : CLibraryTable(std::move(path), "Teach") {}
    TeachRow& row() { return row_; }
    const std::vector<const char*>& columns() const override;
    int blobColumn() const override { return 7; }
    void bindRow(SqliteStatement& st, int first) const override;
    void readRow(const SqliteStatement& st) override;

protected:
    std::string& blobBuffer() override { return row_.GoData; }
    void setBlobLength(int32_t length) override { row_.nDataLength = length; }

private:
    TeachRow row_;
};

class CItemDirTable : public CLibraryTable {
public:
    // The directory of the game library ("GoDb.db") or of the teaching
    // library ("GoTeach.db"): the caller passes that file's path.
    explicit CItemDirTable(std::filesystem::path path) : CLibraryTable(std::move(path), "ItemDir") {}
    ItemDirRow& row() { return row_; }
    const std::vector<const char*>& columns() const override;
    int blobColumn() const override { return 2; }
    void bindRow(SqliteStatement& st, int first) const override;
    void readRow(const SqliteStatement& st) override;

protected:
    std::string& blobBuffer() override { return row_.chData; }
    void setBlobLength(int32_t length) override { row_.nSize = length; }

private:
    ItemDirRow row_;
};

class CItemStringTable : public CLibraryTable {
public:
    explicit CItemStringTable(std::filesystem::path path) : CLibraryTable(std::move(path), "ItemString") {}
    ItemStringRow& row() { return row_; }
    const std::vector<const char*>& columns() const override;
    void bindRow(SqliteStatement& st, int first) const override;
    void readRow(const SqliteStatement& st) override;

protected:
    std::string& blobBuffer() override { return unused_; }
    void setBlobLength(int32_t) override {}

private:
    ItemStringRow row_;
    std::string unused_;
};

}  // namespace vanto::library
