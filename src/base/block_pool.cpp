#include "base/block_pool.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace vanto {

namespace {

// Enough for two big reads side by side (the window reads a record aside
// before it lets the shown one go): each has its buffer, its items, and the
// arrays and text chunks of its comments, labels and games, which grow by
// doubling from 64 KB.
constexpr size_t kMaxKeptBlocks = 128;
constexpr size_t kMaxKeptBytes = size_t{1} << 30;

struct Block {
    void* start = nullptr;
    size_t bytes = 0;  // whole pages
};

class BlockPool {
public:
    void* take(size_t wanted) {
        const size_t bytes = wholePages(wanted);
        {
            const std::lock_guard lock(mutex_);
            // The smallest kept block that holds the request, unless it is
            // more than twice as large (that one waits for a request of its
            // size).
            auto best = kept_.end();
            for (auto it = kept_.begin(); it != kept_.end(); ++it) {
                if (it->bytes >= bytes && it->bytes / 2 <= bytes &&
                    (best == kept_.end() || it->bytes < best->bytes))
                    best = it;
            }
            if (best != kept_.end()) {
                const Block block = *best;
                kept_.erase(best);
                keptBytes_ -= block.bytes;
                lent_.push_back(block);
                return block.start;
            }
        }
        void* start = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (start == MAP_FAILED) throw std::bad_alloc();
        const std::lock_guard lock(mutex_);
        try {
            lent_.push_back({start, bytes});
        } catch (...) {
            ::munmap(start, bytes);
            throw;
        }
        return start;
    }

    void giveBack(void* start) noexcept {
        Block block;
        {
            const std::lock_guard lock(mutex_);
            const auto it =
                std::find_if(lent_.begin(), lent_.end(), [&](const Block& b) { return b.start == start; });
            if (it == lent_.end()) return;  // not ours: never happens
            block = *it;
            lent_.erase(it);
        }
        // The pages stay mapped; the kernel may take them back when it needs
        // memory, and then they come back as fresh zero pages.
        if (block.bytes > kMaxKeptBytes || ::madvise(block.start, block.bytes, MADV_FREE) != 0) {
            ::munmap(block.start, block.bytes);
            return;
        }
        std::vector<Block> evicted;
        {
            const std::lock_guard lock(mutex_);
            // The oldest blocks make room.
            while (!kept_.empty() &&
                   (kept_.size() >= kMaxKeptBlocks || keptBytes_ + block.bytes > kMaxKeptBytes)) {
                keptBytes_ -= kept_.front().bytes;
                evicted.push_back(kept_.front());
                kept_.erase(kept_.begin());
            }
            try {
                kept_.push_back(block);
                keptBytes_ += block.bytes;
            } catch (...) {
                evicted.push_back(block);
            }
        }
        for (const Block& b : evicted) ::munmap(b.start, b.bytes);
    }

    BlockPoolState state() {
        const std::lock_guard lock(mutex_);
        return {kept_.size(), keptBytes_};
    }

    void empty() noexcept {
        std::vector<Block> all;
        {
            const std::lock_guard lock(mutex_);
            all.swap(kept_);
            keptBytes_ = 0;
        }
        for (const Block& b : all) ::munmap(b.start, b.bytes);
    }

private:
    static size_t wholePages(size_t bytes) {
        static const auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
        if (bytes > static_cast<size_t>(-1) - page) throw std::bad_alloc();
        return (std::max<size_t>(bytes, 1) + page - 1) / page * page;
    }

    std::mutex mutex_;
    std::vector<Block> kept_;  // oldest first
    size_t keptBytes_ = 0;
    std::vector<Block> lent_;
};

// Never destroyed: blocks may be given back from static destructors.
BlockPool& pool() {
    static auto* instance = new BlockPool;
    return *instance;
}

}  // namespace

void* takeBlock(size_t bytes) { return pool().take(bytes); }

void giveBackBlock(void* block) noexcept {
    if (block) pool().giveBack(block);
}

BlockPoolState blockPoolState() { return pool().state(); }

void emptyBlockPool() noexcept { pool().empty(); }

}  // namespace vanto
