/*
 * Deletes records of one library on a single connection opened in the constructor; an open failure
 * is kept in opened_ and returned by every later call. remove() starts one BEGIN IMMEDIATE
 * transaction on first use and wraps each record's deletes in a savepoint, so a failure undoes
 * only that record. commit() ends the transaction and clears the pending list; the destructor
 * rolls back whatever is still open.
 */
#include "library/record_deleter.h"

#include <string>

#include "library/library_connection.h"
#include "library/move_index_store.h"

namespace vanto::library {

RecordDeleter::RecordDeleter(const LibraryFiles& files, LibraryKind kind) : kind_(kind) {
    Result<SqliteDb> db = kind == LibraryKind::Game ? openGameLibrary(files) : openTeachLibrary(files);
    if (!db) {
        opened_ = fail(db.reason());
        return;
    }
    db_.emplace(std::move(*db));
}

RecordDeleter::~RecordDeleter() {
    // inTransaction_ is only set after begin() succeeded, so db_ holds a connection here.
    if (inTransaction_) (void)db_->exec("ROLLBACK");
}

Status RecordDeleter::begin() {
    if (!opened_) return opened_;
    // Later calls reuse the transaction the first one opened.
    if (inTransaction_) return {};
    if (Status s = db_->exec("BEGIN IMMEDIATE"); !s) return s;
    inTransaction_ = true;
    return {};
}

Status RecordDeleter::remove(int32_t id) {
    if (Status s = begin(); !s) return s;
    SqliteDb& db = *db_;
    if (Status s = db.exec("SAVEPOINT one_record"); !s) return s;
    int64_t removed = 0;
    const auto run = [&](const char* sql) -> Status {
        SqliteStatement st = db.prepare(sql);
        if (!st.valid()) return fail(db.prepareError());
        st.bind(1, id);
        if (Status s = st.run(); !s) return s;
        // removed sums the rows deleted by every statement run; the move index drop is not
        // counted.
        removed += db.changes();
        return {};
    };
    Status status;
    if (kind_ == LibraryKind::Game) {
        status = run("DELETE FROM main.SgfLib WHERE nId=?");
        if (status) status = run("DELETE FROM data.SgfData WHERE nId=?");
        if (status) status = dropMoveIndex(db, id);
    } else {
        status = run("DELETE FROM main.Teach WHERE nId=?");
    }
    // No row deleted means the id has no record; this fails so the id never enters pending_.
    if (status && removed == 0)
        status = fail(std::string("the ") + libraryName(kind_) + " holds no record " + std::to_string(id));
    if (!status) {
        (void)db.exec("ROLLBACK TO one_record");
        (void)db.exec("RELEASE one_record");
        return status;
    }
    if (Status s = db.exec("RELEASE one_record"); !s) return s;
    pending_.push_back(id);
    return {};
}

Status RecordDeleter::commit() {
    if (!inTransaction_) return opened_;
    Status s = db_->exec("COMMIT");
    if (!s) {
        (void)db_->exec("ROLLBACK");
    }
    inTransaction_ = false;
    pending_.clear();
    return s;
}

}  // namespace vanto::library
