#pragma once
// Room for many small texts in a few large chunks: a record's comments and
// labels are hundreds of thousands of short texts, and one allocation each
// (with the fresh heap pages a big read faults in) costs more than reading
// them. Texts are never freed one by one; clear() gives everything back.
// Large chunks come from the block pool (block_pool.h), so reading one big
// record after another writes into the same pages. Move-only.

#include <cstddef>
#include <vector>

namespace vanto {

class TextArena {
public:
    TextArena() = default;
    ~TextArena();
    TextArena(TextArena&& other) noexcept;
    TextArena& operator=(TextArena&& other) noexcept;
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;

    // Room for n bytes (not aligned, not set); throws std::bad_alloc.
    char* allocate(size_t n);
    // Makes the n bytes right after [text, end) part of that text when end is
    // where the last allocation ends and the chunk has room; false otherwise.
    bool extend(const char* end, size_t n);
    // Gives every chunk back.
    void clear() noexcept;

    // Bytes of the chunks held (for measurements).
    size_t capacity() const;

private:
    struct Chunk {
        char* data;
        size_t capacity;
        size_t used;
    };
    std::vector<Chunk> chunks_;  // the last one takes new texts
    size_t nextChunk_ = kFirstChunk;

    static constexpr size_t kFirstChunk = size_t{16} << 10;
    static constexpr size_t kLargestChunk = size_t{16} << 20;
};

}  // namespace vanto
