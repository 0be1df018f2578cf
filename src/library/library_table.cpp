/*
 * Provides the cursor that every library table class builds on, plus the column lists and row
 * conversions of the five tables. open() builds "SELECT rowid, <columns> FROM schema.table
 * <clause>" and binds the command's values. Each moveNext() copies the row into the subclass
 * buffer through readRow and remembers its rowid, so update() and remove() act on exactly that
 * row. Blob columns are never copied by readRow: readBlob() takes them from the current row on
 * demand, and setBlob() stages new bytes for update() or insert(). The connection is either one
 * handed in by useConnection or the table's own, opened from the path on first need.
 */
#include "library/library_table.h"

namespace vanto::library {

// Values take consecutive placeholders from `first` on, so they must follow the order of the
// clause's ? marks; an int64_t binds as a number, anything else as text. For example, {"WHERE
// nId=? AND nClass=?", {5, 2}} binds 5 to placeholder 1 and 2 to placeholder 2.
void bindValues(SqliteStatement& st, const std::vector<SqlValue>& values, int first) {
    int index = first;
    for (const SqlValue& value : values) {
        if (const auto* number = std::get_if<int64_t>(&value)) {
            st.bind(index++, *number);
        } else {
            st.bind(index++, std::get<std::string>(value));
        }
    }
}

CLibraryTable::CLibraryTable(std::filesystem::path path, const char* table)
    : path_(std::move(path)), table_(table) {}

void CLibraryTable::useConnection(SqliteDb& db, std::string schema) {
    db_ = &db;
    schema_ = std::move(schema);
}

// A connection set by useConnection takes precedence; otherwise the table's own connection is
// opened read-write from the path once, and later calls reuse whatever db_ points at.
Status CLibraryTable::ensureConnection() {
    if (db_ != nullptr) return {};
    if (Status s = ownDb_.open(path_.string(), SqliteDb::kReadWrite); !s) return s;
    db_ = &ownDb_;
    return {};
}

Status CLibraryTable::open() {
    if (Status s = ensureConnection(); !s) return s;
    // Result column 0 is always the rowid, so table column k is read at index k + 1 by readRow and
    // readBlob.
    std::string sql = "SELECT rowid";
    for (const char* column : columns()) sql += std::string(", ") + column;
    sql += " FROM " + qualifiedName();
    if (!command_.clause.empty()) sql += " " + command_.clause;
    select_ = db_->prepare(sql);
    if (!select_.valid()) return fail(db_->prepareError());
    bindValues(select_, command_.values);
    // There is no current row until the first moveNext, so update, remove and readBlob fail right
    // after open.
    currentRowid_ = -1;
    return {};
}

bool CLibraryTable::moveNext() {
    // Moving to another row drops any blob staged for the previous one; an update after a move
    // writes the blob only if setBlob is called again.
    blobSet_ = false;
    if (!select_.step()) {
        currentRowid_ = -1;
        return false;
    }
    currentRowid_ = select_.columnInt64(0);
    readRow(select_);
    return true;
}

// Makes one pass to learn the last rowid, then restarts and steps until that rowid returns, so the
// buffer holds that row and readBlob reads from it. This costs two passes over the result. If the
// rowid never comes back, moveNext ends at the last row and this returns false.
bool CLibraryTable::moveLast() {
    select_.reset();
    bool any = false;
    int64_t lastRowid = -1;
    while (select_.step()) {
        any = true;
        lastRowid = select_.columnInt64(0);
    }
    // Fetch that row again so the buffer and the blob column are its own.
    select_.reset();
    while (any && moveNext()) {
        if (currentRowid_ == lastRowid) return true;
    }
    return false;
}

Result<std::string> CLibraryTable::readBlob() {
    // The blob sits one result column further on because of the rowid; for example, Teach's GoData
    // (table column 7) is read from result column 8.
    if (currentRowid_ < 0 || blobColumn() < 0) return fail("no current row");
    return select_.columnBytes(blobColumn() + 1);
}

void CLibraryTable::setBlob(std::string bytes) {
    // The length goes into the row's length column (nSize or nDataLength) as an int32_t, and
    // blobSet_ tells the next update to write the blob column as well.
    setBlobLength(static_cast<int32_t>(bytes.size()));
    blobBuffer() = std::move(bytes);
    blobSet_ = true;
}

// Each statement slot is prepared once; after that the SQL passed in is ignored, which is why the
// update with a blob and the update without one have separate slots.
SqliteStatement& CLibraryTable::cached(SqliteStatement& st, const std::string& sql) {
    if (!st.valid()) st = db_->prepare(sql);
    return st;
}

Status CLibraryTable::update() {
    if (currentRowid_ < 0) return fail("no current row");
    // Without a staged blob, the blob column is left out of SET, so the stored bytes stay as they
    // are.
    const bool withBlob = blobSet_ && blobColumn() >= 0;
    std::string sql = "UPDATE " + qualifiedName() + " SET ";
    int count = 0;
    for (size_t i = 0; i < columns().size(); ++i) {
        if (static_cast<int>(i) == blobColumn()) continue;
        sql += std::string(count++ > 0 ? ", " : "") + columns()[i] + "=?";
    }
    if (withBlob) sql += std::string(", ") + columns()[static_cast<size_t>(blobColumn())] + "=?";
    sql += " WHERE rowid=?";
    SqliteStatement& st = cached(withBlob ? updateWithBlob_ : update_, sql);
    if (!st.valid()) return fail(db_->prepareError());
    // Placeholders 1 to count take the non-blob columns, then the blob if present, then the rowid.
    // For SgfData with a blob: nId is 1, nSize 2, Data 3 and rowid 4.
    bindRow(st, 1);
    int next = count + 1;
    if (withBlob) st.bindBlob(next++, blobBuffer());
    st.bind(next, currentRowid_);
    if (Status s = st.run(); !s) return s;
    // Zero changes means the row was deleted after it was read.
    if (db_->changes() != 1) return fail("the row is gone");
    return {};
}

// Lists the non-blob columns in order and puts the blob column last, so bindRow's numbering from 1
// matches and the blob placeholder is columns().size(); for Teach, columns 1 to 8 come from
// bindRow and GoData is 9. The blob is bound from the buffer whether or not setBlob was called.
Status CLibraryTable::insert() {
    if (!insert_.valid()) {
        std::string names;
        std::string marks;
        for (size_t i = 0; i < columns().size(); ++i) {
            if (static_cast<int>(i) == blobColumn()) continue;
            names += std::string(names.empty() ? "" : ", ") + columns()[i];
            marks += marks.empty() ? "?" : ", ?";
        }
        if (blobColumn() >= 0) {
            names += std::string(", ") + columns()[static_cast<size_t>(blobColumn())];
            marks += ", ?";
        }
        insert_ = db_->prepare("INSERT INTO " + qualifiedName() + " (" + names + ") VALUES (" + marks + ")");
        if (!insert_.valid()) return fail(db_->prepareError());
    }
    bindRow(insert_, 1);
    if (blobColumn() >= 0) insert_.bindBlob(static_cast<int>(columns().size()), blobBuffer());
    return insert_.run();
}

// Unlike update, this does not check the change count, so deleting a row that is already gone does
// not fail.
Status CLibraryTable::remove() {
    if (currentRowid_ < 0) return fail("no current row");
    SqliteStatement& st = cached(delete_, "DELETE FROM " + qualifiedName() + " WHERE rowid=?");
    if (!st.valid()) return fail(db_->prepareError());
    st.bind(1, currentRowid_);
    return st.run();
}

// Statements are released before the table's own connection is closed. A connection set by
// useConnection stays open and is used again by the next open.
void CLibraryTable::close() {
    select_ = SqliteStatement();
    insert_ = SqliteStatement();
    update_ = SqliteStatement();
    updateWithBlob_ = SqliteStatement();
    delete_ = SqliteStatement();
    ownDb_.close();
    if (db_ == &ownDb_) db_ = nullptr;
    currentRowid_ = -1;
}

Result<int32_t> CLibraryTable::nextId() {
    if (Status s = ensureConnection(); !s) return fail(s.reason());
    // For ids 1, 4 and 9 this yields 10. The check below fails rather than letting the cast wrap
    // past INT32_MAX.
    Result<int64_t> next = db_->queryInt("SELECT MAX(nId) + 1 FROM " + qualifiedName(), 0);
    if (!next) return fail(next.reason());
    if (*next > INT32_MAX) return fail("no id is left in " + table_);
    return static_cast<int32_t>(*next);
}

// ---- the five tables ----

namespace {
int32_t int32At(const SqliteStatement& st, int column) {
    return static_cast<int32_t>(st.columnInt64(column));
}
// Any nonzero stored value becomes 1, so flags read back as exactly 0 or 1.
int16_t boolAt(const SqliteStatement& st, int column) { return st.columnInt64(column) != 0 ? 1 : 0; }
}  // namespace

// This order must match both bindRow's offsets and readRow's indices, which are this position plus
// one.
const std::vector<const char*>& CSgfLibTable::columns() const {
    static const std::vector<const char*> kColumns{"nId",     "chEvent", "chDate",   "chPlace",
                                                   "chBlack", "chWhite", "chRecult", "nIndex",
                                                   "nClass",  "bCom",    "bDel",     "nSize"};
    return kColumns;
}

void CSgfLibTable::bindRow(SqliteStatement& st, int i) const {
    st.bind(i, row_.nId).bind(i + 1, row_.chEvent).bind(i + 2, row_.chDate).bind(i + 3, row_.chPlace);
    st.bind(i + 4, row_.chBlack).bind(i + 5, row_.chWhite).bind(i + 6, row_.chRecult);
    st.bind(i + 7, row_.nIndex).bind(i + 8, row_.nClass).bind(i + 9, row_.bCom).bind(i + 10, row_.bDel);
    st.bind(i + 11, row_.nSize);
}

void CSgfLibTable::readRow(const SqliteStatement& st) {
    row_.nId = int32At(st, 1);
    row_.chEvent = st.columnBytes(2);
    row_.chDate = st.columnBytes(3);
    row_.chPlace = st.columnBytes(4);
    row_.chBlack = st.columnBytes(5);
    row_.chWhite = st.columnBytes(6);
    row_.chRecult = st.columnBytes(7);
    row_.nIndex = int32At(st, 8);
    row_.nClass = int32At(st, 9);
    row_.bCom = boolAt(st, 10);
    row_.bDel = boolAt(st, 11);
    row_.nSize = int32At(st, 12);
}

const std::vector<const char*>& CSgfDataTable::columns() const {
    static const std::vector<const char*> kColumns{"nId", "nSize", "Data"};
    return kColumns;
}

void CSgfDataTable::bindRow(SqliteStatement& st, int i) const {
    st.bind(i, row_.nId).bind(i + 1, row_.nSize);
}

// Data is emptied, not read, so bytes from an earlier row are never mistaken for this row's;
// readBlob fetches the real bytes.
void CSgfDataTable::readRow(const SqliteStatement& st) {
    row_.nId = int32At(st, 1);
    row_.nSize = int32At(st, 2);
    row_.Data.clear();
}

const std::vector<const char*>& CTeachTable::columns() const {
    static const std::vector<const char*> kColumns{"nId",     "nClassId", "Readed", "BookMark",   "nIndex",
                                                   "chTitle", "chRemark", "GoData", "nDataLength"};
    return kColumns;
}

void CTeachTable::bindRow(SqliteStatement& st, int i) const {
    st.bind(i, row_.nId).bind(i + 1, row_.nClassId).bind(i + 2, row_.Readed).bind(i + 3, row_.BookMark);
    st.bind(i + 4, row_.nIndex).bind(i + 5, row_.chTitle).bind(i + 6, row_.chRemark);
    st.bind(i + 7, row_.nDataLength);
}

// Result column 8 (GoData, the blob) is skipped; nDataLength follows at 9.
void CTeachTable::readRow(const SqliteStatement& st) {
    row_.nId = int32At(st, 1);
    row_.nClassId = int32At(st, 2);
    row_.Readed = boolAt(st, 3);
    row_.BookMark = boolAt(st, 4);
    row_.nIndex = int32At(st, 5);
    row_.chTitle = st.columnBytes(6);
    row_.chRemark = st.columnBytes(7);
    row_.GoData.clear();
    row_.nDataLength = int32At(st, 9);
}

const std::vector<const char*>& CItemDirTable::columns() const {
    static const std::vector<const char*> kColumns{"nId", "nSize", "chData"};
    return kColumns;
}

void CItemDirTable::bindRow(SqliteStatement& st, int i) const {
    st.bind(i, row_.nId).bind(i + 1, row_.nSize);
}

void CItemDirTable::readRow(const SqliteStatement& st) {
    row_.nId = int32At(st, 1);
    row_.nSize = int32At(st, 2);
    row_.chData.clear();
}

const std::vector<const char*>& CItemStringTable::columns() const {
    static const std::vector<const char*> kColumns{"nId", "chSql"};
    return kColumns;
}

void CItemStringTable::bindRow(SqliteStatement& st, int i) const {
    st.bind(i, row_.nId).bind(i + 1, row_.chSql);
}

// ItemString has no blob, so every column is read here.
void CItemStringTable::readRow(const SqliteStatement& st) {
    row_.nId = int32At(st, 1);
    row_.chSql = st.columnBytes(2);
}

}  // namespace vanto::library
