#pragma once
// Reading record files for the library: the bytes as they are on disk, the
// game information of the index scan and the record's charset. RecordScanner
// reads the files of a list ahead of the caller on a worker thread, so that
// reading and scanning one file overlaps with storing the one before; the
// caller takes the results strictly in list order.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/result.h"
#include "record/game_info.h"
#include "record/record_charset.h"

namespace vanto::library {

struct ScannedRecord {
    std::string bytes;
    GameInfo info;
    RecordCharset charset;
    // The move index (move_index.h), made when asked for; nullopt when the
    // record reader cannot read the record.
    std::optional<std::string> moveIndex;
};

// Fails for a file that cannot be read or holds no record of a known format.
// withMoves also makes the record's move index.
Result<ScannedRecord> scanRecordFile(const std::string& path, bool withMoves = false);

class RecordScanner {
public:
    // Keeps at most aheadFiles results, or aheadBytes of record bytes, waiting.
    explicit RecordScanner(const std::vector<std::string>& paths, size_t aheadFiles = 64,
                           size_t aheadBytes = size_t{64} << 20, bool withMoves = false);
    ~RecordScanner();
    RecordScanner(const RecordScanner&) = delete;
    RecordScanner& operator=(const RecordScanner&) = delete;

    // The scan of the next file of the list; waits until it is ready.
    Result<ScannedRecord> next();

private:
    void run();
    bool hasRoom() const;
    bool halfFull() const;

    const std::vector<std::string>& paths_;
    const size_t aheadFiles_;
    const size_t aheadBytes_;
    const bool withMoves_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Result<ScannedRecord>> ready_;
    size_t readyBytes_ = 0;
    bool stop_ = false;
    bool workerWaiting_ = false;
    bool readerWaiting_ = false;
    bool done_ = false;
    std::thread worker_;
};

}  // namespace vanto::library
