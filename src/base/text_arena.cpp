/*
 * Hands out byte ranges from a list of chunks: it fills the last chunk until a request does not
 * fit, then adds a new one. Nothing is freed until clear() or destruction returns every chunk to
 * PooledAllocator with its capacity.
 */
#include "base/text_arena.h"

#include <algorithm>
#include <utility>

#include "base/block_pool.h"

namespace vanto {

TextArena::~TextArena() { clear(); }

TextArena::TextArena(TextArena&& other) noexcept
    : chunks_(std::exchange(other.chunks_, {})), nextChunk_(std::exchange(other.nextChunk_, kFirstChunk)) {}

TextArena& TextArena::operator=(TextArena&& other) noexcept {
    if (this != &other) {
        clear();
        chunks_ = std::exchange(other.chunks_, {});
        nextChunk_ = std::exchange(other.nextChunk_, kFirstChunk);
    }
    return *this;
}

char* TextArena::allocate(size_t n) {
    if (!chunks_.empty()) {
        Chunk& last = chunks_.back();
        // Only the last chunk is tried; space left in earlier chunks stays unused.
        if (last.capacity - last.used >= n) {
            char* at = last.data + last.used;
            last.used += n;
            return at;
        }
    }
    // Chunks double up to the largest size; a text larger than that gets a
    // chunk of its own size.
    const size_t capacity = std::max(n, nextChunk_);
    // Reserving first keeps push_back from throwing after allocate, so the new chunk cannot leak.
    chunks_.reserve(chunks_.size() + 1);
    char* data = PooledAllocator<char>().allocate(capacity);
    chunks_.push_back({data, capacity, n});
    // Sizes run 16 KB, 32 KB and so on up to 16 MB; a 20 MB request gets a 20 MB chunk, and the
    // next size still only doubles.
    nextChunk_ = std::min(nextChunk_ * 2, kLargestChunk);
    return data;
}

bool TextArena::extend(const char* end, size_t n) {
    if (chunks_.empty()) return false;
    Chunk& last = chunks_.back();
    // A text grows only in place, at the very end of the last chunk's used bytes.
    if (end != last.data + last.used || last.capacity - last.used < n) return false;
    last.used += n;
    return true;
}

void TextArena::clear() noexcept {
    for (const Chunk& c : chunks_) PooledAllocator<char>().deallocate(c.data, c.capacity);
    chunks_.clear();
    nextChunk_ = kFirstChunk;
}

size_t TextArena::capacity() const {
    size_t total = 0;
    for (const Chunk& c : chunks_) total += c.capacity;
    return total;
}

}  // namespace vanto
