#pragma once
// Record files become library rows: each game record an index row in
// SgfLib (texts from its game information, decoded to UTF-8) and a data
// row in SgfData with the file's bytes as they are; each teaching record a
// Teach row. One call imports a whole file list, reports progress after
// every file and can be cancelled between files; it may run off the UI
// thread (it opens its own connection).
//
// Rows go in in batched transactions, the index and data rows of a record
// always in the same one: a crash loses at most the open batch, never half
// a record. Files that cannot be read or hold no record are skipped.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/result.h"
#include "library/library_files.h"
#include "record/game_info.h"
#include "record/record_charset.h"

namespace vanto::library {

struct ImportProgress {
    size_t done = 0;  // files handled so far, this one included
    size_t total = 0;
    std::string_view path;
    bool imported = false;  // this file became a row
    int32_t id = -1;        // its id when it did
};

struct ImportOptions {
    int32_t item = 0;  // the directory item the records are filed under
    // "Load lastest": skip game records whose white player, black player
    // and date equal those of a record held before this run.
    bool latest = false;
    std::string keywords;  // teaching records: their key words
    std::function<void(const ImportProgress&)> progress;
    const std::atomic<bool>* cancel = nullptr;
    // A transaction is committed after this many records or bytes.
    size_t batchRecords = 50000;
    size_t batchBytes = size_t{128} << 20;
};

struct ImportReport {
    std::vector<int32_t> ids;  // the new records, in list order
    size_t skipped = 0;        // files not imported (unreadable, no record, held already)
    bool cancelled = false;
};

Result<ImportReport> importGameRecords(const LibraryFiles& files, const std::vector<std::string>& paths,
                                       const ImportOptions& options);
Result<ImportReport> importTeachRecords(const LibraryFiles& files, const std::vector<std::string>& paths,
                                        const ImportOptions& options);

// The index texts of a game record as stored: decoded from the record's
// charset (CA[] or detection) to UTF-8 and cut at their kept bytes.
struct GameIndexTexts {
    std::string event, date, place, black, white, result;
};
GameIndexTexts indexTextsOf(const GameInfo& info, const RecordCharset& charset);

// The title of a teaching record: its event, or the file's name up to its
// first dot; cut at 200 bytes.
std::string teachTitleOf(const GameInfo& info, const RecordCharset& charset, const std::string& path);

// Every file of a folder, then of each subfolder depth first; names in
// byte order, links to folders not followed.
std::vector<std::string> listFolderTree(const std::string& folder);

}  // namespace vanto::library
