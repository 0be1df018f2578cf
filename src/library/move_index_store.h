#pragma once
// Where the move index lives: the table SgfMoves of the game index file
// ("GoDb.db"), one row per game record with the record's size when the
// index was made, the number of moves indexed (-1 for a record the reader
// cannot read) and the moves (move_index.h). Libraries made before the
// table existed get it on first use, and the rows they lack are built from
// the records' data; a row whose size no longer equals the record's is
// built again. The other tables are never touched.
//
// A position search reads the index rows only: the record data is read just
// for the rows that have to be built.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "library/library_files.h"
#include "library/library_records.h"
#include "library/move_index.h"
#include "library/position_pattern.h"
#include "library/sqlite_db.h"

namespace vanto::library {

// Creates SgfMoves in the connection's main schema when it is missing.
Status ensureMoveIndexTable(SqliteDb& db);

// Writes (or replaces) the index row of a record; moves is nullopt for a
// record that cannot be read.
Status storeMoveIndex(SqliteDb& db, int32_t id, int64_t recordSize,
                      const std::optional<std::vector<IndexedMove>>& moves);
Status storeMoveIndex(SqliteDb& db, int32_t id, int64_t recordSize,
                      const std::optional<std::string>& encoded);

// The same for many rows on one connection, with the statement prepared once
// (the import writes one row per record).
class MoveIndexWriter {
public:
    explicit MoveIndexWriter(SqliteDb& db);
    bool valid() const { return st_.valid(); }
    Status write(int32_t id, int64_t recordSize, const std::optional<std::string>& encoded);

private:
    SqliteStatement st_;
};

// Removes the index row of a record (deleted, or its bytes replaced).
Status dropMoveIndex(SqliteDb& db, int32_t id);

struct SearchProgress {
    size_t done = 0;
    size_t total = 0;
};

struct SearchControl {
    std::function<void(const SearchProgress&)> progress;  // after every row, from the calling thread
    const std::atomic<bool>* cancel = nullptr;
};

struct SearchReport {
    std::vector<int32_t> matches;  // ids in ascending order
    size_t examined = 0;           // rows tested
    size_t built = 0;              // index rows made on the way
    size_t unreadable = 0;         // records the reader cannot read (never match)
    bool cancelled = false;
};

// Builds the missing or outdated index rows of all game records.
Result<SearchReport> buildMoveIndex(const LibraryFiles& files, const SearchControl& control = {});

// The records among the rows of the query (on SgfLib) that match.
Result<SearchReport> findGames(const LibraryFiles& files, const PositionPattern& pattern,
                               const TableQuery& rows, const SearchControl& control = {});
// The same for given record ids (the rows of a list); ids without a record
// do not match.
Result<SearchReport> findGamesAmong(const LibraryFiles& files, const PositionPattern& pattern,
                                    std::span<const int32_t> ids, const SearchControl& control = {});

}  // namespace vanto::library
