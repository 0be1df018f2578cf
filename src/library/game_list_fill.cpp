/*
 * Runs the library query on a worker thread and turns each index row into a slot. Slots are passed
 * on in batches of 200 first and 4000 after, so 4500 rows arrive as 200, 4000 and 300. The busy
 * flag keeps out a second worker, and the stop flag is polled once per row. A replaced list is
 * destroyed on the worker, after the first batch or at the end.
 */
#include "library/game_list_fill.h"

#include <utility>

#include "base/thread_priority.h"

namespace vanto::library {

GameListFill::~GameListFill() { stop(); }

void GameListFill::join() {
    if (worker_.joinable()) worker_.join();
}

bool GameListFill::start(const LibraryFiles& files, TableQuery query, BatchSink batch, DoneSink done,
                         GameList replaced) {
    if (busy_.exchange(true)) return false;
    // Assigning a new thread to one that is still joinable would end the program.
    join();  // a finished worker is still joinable
    stop_ = false;
    worker_ = std::thread([this, files, query = std::move(query), batch = std::move(batch),
                           done = std::move(done), replaced = std::move(replaced)]() mutable {
        // The window's thread comes first: the rows wait for it, not it for them.
        lowerThisThreadPriority();
        auto letGo = [&replaced] { GameList gone = std::move(replaced); };
        Batch rows;
        size_t limit = kFirstBatch;
        rows.reserve(limit);
        const Status status = forEachGameRowOf(files, query, [&](const SgfLibRow& row) {
            if (stop_.load(std::memory_order_relaxed)) return false;
            rows.push_back(slotFromRow(row));
            if (rows.size() >= limit) {
                batch(std::move(rows));
                if (limit == kFirstBatch) letGo();
                rows = Batch();
                limit = kBatch;
                rows.reserve(limit);
            }
            return true;
        });
        // The tail batch is skipped once a stop is asked, so no batch follows stop().
        if (!stop_ && !rows.empty()) batch(std::move(rows));
        // Covers reads that never filled a first batch.
        letGo();
        // A stopped fill reports a default Status instead of the reading's outcome.
        if (done) done(stop_ ? Status{} : status);
        busy_ = false;
    });
    return true;
}

void GameListFill::stop() {
    stop_ = true;
    join();
    busy_ = false;
}

Status fillGameList(const LibraryFiles& files, const TableQuery& query, GameList& list) {
    return forEachGameRowOf(files, query, [&](const SgfLibRow& row) {
        list.add(slotFromRow(row));
        return true;
    });
}

}  // namespace vanto::library
