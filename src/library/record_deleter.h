#pragma once
// Deletes many records of a library on one connection: the removals gather
// in a transaction that commit() makes lasting, so deleting thousands of
// records does not open the library and wait for the disk once per record.
// Each removal is whole or nothing (its own savepoint): a record that cannot
// be removed stays as it was, and the others of the batch go on. Whatever
// is not committed when the deleter goes is rolled back.
//
//   RecordDeleter deleter(files, LibraryKind::Game);
//   for (id : ids) { deleter.remove(id); if (deleter.pending() >= 200) deleter.commit(); }
//   deleter.commit();

#include <cstdint>
#include <optional>
#include <vector>

#include "base/result.h"
#include "library/library_files.h"
#include "library/library_table.h"
#include "library/sqlite_db.h"

namespace vanto::library {

class RecordDeleter {
public:
    RecordDeleter(const LibraryFiles& files, LibraryKind kind);
    ~RecordDeleter();
    RecordDeleter(const RecordDeleter&) = delete;
    RecordDeleter& operator=(const RecordDeleter&) = delete;

    // Removes a game record's index and data rows and its move index, or a
    // teaching row, in the open batch. Fails (the record as it was) when
    // there is no such record or the library cannot be changed.
    Status remove(int32_t id);
    // Makes the batch's removals lasting. On failure none of them happened.
    Status commit();
    // The records removed since the last commit.
    const std::vector<int32_t>& pending() const { return pending_; }

private:
    Status begin();

    LibraryKind kind_;
    std::optional<SqliteDb> db_;
    Status opened_;
    bool inTransaction_ = false;
    std::vector<int32_t> pending_;
};

}  // namespace vanto::library
