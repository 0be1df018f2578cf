/*
 * Reads and scans record files, one at a time with scanRecordFile or ahead of the caller with
 * RecordScanner. The scanner's worker walks paths_ in order, waits while the queue is full,
 * appends every result, failed or not, to ready_ and sets done_ at the end; next() takes from the
 * front. Both sides share mutex_ and one condition variable, and the waiting flags let each wake
 * the other only when it really sleeps.
 */
#include "library/record_scan.h"

#include <new>

#include "base/file_reader.h"
#include "base/ui_text.h"
#include "library/move_index.h"
#include "record/game_record.h"
#include "record/variation_tree.h"

namespace vanto::library {

namespace {

// A failed scan counts zero bytes, so readyBytes_ stays the sum of the queued record bytes.
size_t sizeOf(const Result<ScannedRecord>& scanned) { return scanned ? scanned->bytes.size() : 0; }

}  // namespace

Result<ScannedRecord> scanRecordFile(const std::string& path, bool withMoves) {
    Result<std::string> bytes = readRegularFile(path);
    if (!bytes) return fail(bytes.reason());
    CVariationTree tree;
    CGameRecord record(tree);
    // SGF without any of record name, event, date, result and place is
    // still a record the reader opens: it comes in with the texts it has.
    if (Result<ReadInfo> read = record.indexScan(std::move(*bytes), path);
        !read && record.formatCode() != FormatCode::Sgf) {
        return fail(read.reason());
    }
    ScannedRecord scanned;
    scanned.bytes = std::string(record.buffer());
    scanned.info = record.gameInfo();
    scanned.charset = RecordCharset::forRecord(scanned.bytes);
    if (withMoves) {
        // When the moves cannot be read, moveIndex stays nullopt and marks the record unreadable
        // without failing the scan.
        if (Result<std::vector<IndexedMove>> moves = indexedMovesOfRecord(scanned.bytes); moves)
            scanned.moveIndex = encodeMoves(*moves);
    }
    return scanned;
}

RecordScanner::RecordScanner(const std::vector<std::string>& paths, size_t aheadFiles, size_t aheadBytes,
                             bool withMoves)
    : paths_(paths), aheadFiles_(aheadFiles), aheadBytes_(aheadBytes), withMoves_(withMoves), worker_([this] {
          run();
      }) {}

RecordScanner::~RecordScanner() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the worker sees it at its next wait; a file already being read is
        // finished first.
        stop_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

// The two sides wake each other once per half of the room, not once per
// file: a wake-up costs a system call and, on a busy machine, a wait for
// the scheduler.
bool RecordScanner::hasRoom() const {
    // An empty queue always has room, so a record larger than aheadBytes still passes one at a
    // time.
    return ready_.empty() || (ready_.size() < aheadFiles_ && readyBytes_ < aheadBytes_);
}

bool RecordScanner::halfFull() const {
    // With aheadFiles 64 this holds from 32 queued results, or from half of aheadBytes.
    return ready_.size() * 2 >= aheadFiles_ || readyBytes_ * 2 >= aheadBytes_;
}

void RecordScanner::run() {
    for (const std::string& path : paths_) {
        {
            std::unique_lock lock(mutex_);
            workerWaiting_ = true;
            changed_.wait(lock, [&] { return stop_ || hasRoom(); });
            workerWaiting_ = false;
            if (stop_) return;
        }
        Result<ScannedRecord> scanned = fail("not read");
        try {
            scanned = scanRecordFile(path, withMoves_);
        } catch (const std::bad_alloc&) {
            // Memory and size errors become a failed result for that file, so every path still
            // yields one result in order.
            scanned = fail(formatText(uiText("Library", "%1: not enough memory for this record"), {path}));
        } catch (const std::length_error&) {
            scanned = fail(formatText(uiText("Library", "%1: the record is too large"), {path}));
        }
        bool wake = false;
        {
            std::lock_guard lock(mutex_);
            readyBytes_ += sizeOf(scanned);
            ready_.push_back(std::move(scanned));
            // The reader is woken only when it sleeps and the queue has filled halfway.
            wake = readerWaiting_ && halfFull();
        }
        if (wake) changed_.notify_all();
    }
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    changed_.notify_all();
}

Result<ScannedRecord> RecordScanner::next() {
    std::unique_lock lock(mutex_);
    if (ready_.empty()) {
        readerWaiting_ = true;
        // The wait lasts until half full or done, batching wake-ups; done_ lets the last few
        // results out. next() is meant to be called once per path.
        changed_.wait(lock, [&] { return !ready_.empty() && (done_ || halfFull()); });
        readerWaiting_ = false;
    }
    Result<ScannedRecord> scanned = std::move(ready_.front());
    ready_.pop_front();
    readyBytes_ -= sizeOf(scanned);
    // The worker is woken only when it sleeps and the queue has drained below half.
    const bool wake = workerWaiting_ && !halfFull();
    lock.unlock();
    if (wake) changed_.notify_all();
    return scanned;
}

}  // namespace vanto::library
