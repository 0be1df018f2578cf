#pragma once
// The worker that fills the game result list: it reads the index rows of a
// query on its own thread and hands them on in batches, each row with its
// slot data, so whoever receives a batch adds rows and slots together. The
// first batch is small so the first rows show at once. A list that the new
// rows replace can be handed over with the start: the worker lets go of it
// once the first batch is out, so neither the window's thread nor the first
// rows wait for a million rows to be freed. One fill at a time:
// a start while one runs is refused (the busy flag). Stopping, or
// destroying the filler, ends the worker and waits for it.

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "library/game_list.h"
#include "library/library_files.h"
#include "library/library_records.h"

namespace vanto::library {

class GameListFill {
public:
    using Batch = std::vector<GameSlot>;
    // Called on the worker thread with each batch in order.
    using BatchSink = std::function<void(Batch&&)>;
    // Called on the worker thread last, with how the reading ended.
    using DoneSink = std::function<void(const Status&)>;

    GameListFill() = default;
    ~GameListFill();
    GameListFill(const GameListFill&) = delete;
    GameListFill& operator=(const GameListFill&) = delete;

    // False (and nothing starts, `replaced` is freed here) while a fill runs.
    bool start(const LibraryFiles& files, TableQuery query, BatchSink batch, DoneSink done,
               GameList replaced = {});
    bool busy() const { return busy_.load(); }
    // Asks the worker to stop and waits for it; no batch comes after.
    void stop();

    static constexpr size_t kFirstBatch = 200;
    static constexpr size_t kBatch = 4000;

private:
    void join();

    std::thread worker_;
    std::atomic<bool> busy_{false};
    std::atomic<bool> stop_{false};
};

// The same reading on the calling thread (the search pane's variant).
Status fillGameList(const LibraryFiles& files, const TableQuery& query, GameList& list);

}  // namespace vanto::library
