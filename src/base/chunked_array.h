#pragma once
// An array that grows by chunks and never moves what it holds: appending to
// a large one copies nothing and gives no memory back while it grows (a
// vector that doubles copies everything each time and frees the old copy).
// Chunk k holds 64 * 2^k elements, so a small array stays small and a large
// one has few chunks; large chunks come through PooledAllocator, so they are
// pages handed out again. For plain values only. Move-only.

#include <bit>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/block_pool.h"

namespace vanto {

template <class T>
class ChunkedArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    static constexpr size_t kFirstShift = 6;

public:
    ChunkedArray() = default;
    ~ChunkedArray() { release(); }
    ChunkedArray(ChunkedArray&& other) noexcept
        : chunks_(std::exchange(other.chunks_, {})), size_(std::exchange(other.size_, 0)) {}
    ChunkedArray& operator=(ChunkedArray&& other) noexcept {
        if (this != &other) {
            release();
            chunks_ = std::exchange(other.chunks_, {});
            size_ = std::exchange(other.size_, 0);
        }
        return *this;
    }
    ChunkedArray(const ChunkedArray&) = delete;
    ChunkedArray& operator=(const ChunkedArray&) = delete;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](size_t i) { return *at(i); }
    const T& operator[](size_t i) const { return *at(i); }
    T& back() { return (*this)[size_ - 1]; }
    const T& back() const { return (*this)[size_ - 1]; }

    // Throws std::bad_alloc (and leaves the array as it was) when there is
    // no memory.
    void push_back(const T& value) {  // NOLINT(readability-identifier-naming): as the containers
        if (size_ == capacity()) {
            chunks_.reserve(chunks_.size() + 1);
            chunks_.push_back(PooledAllocator<T>().allocate(chunkSize(chunks_.size())));
        }
        *at(size_) = value;
        ++size_;
    }

    // Empties the array and gives its chunks back.
    void clear() noexcept {
        for (size_t k = 0; k < chunks_.size(); ++k) PooledAllocator<T>().deallocate(chunks_[k], chunkSize(k));
        chunks_.clear();
        size_ = 0;
    }

private:
    void release() noexcept { clear(); }
    static size_t chunkSize(size_t k) { return size_t{1} << (kFirstShift + k); }
    // Chunks 0..k-1 hold 64 * (2^k - 1) elements.
    size_t capacity() const { return ((size_t{1} << chunks_.size()) - 1) << kFirstShift; }
    T* at(size_t i) const {
        const size_t q = (i >> kFirstShift) + 1;
        const auto k = static_cast<size_t>(std::bit_width(q) - 1);
        return chunks_[k] + (i - (((size_t{1} << k) - 1) << kFirstShift));
    }

    std::vector<T*> chunks_;
    size_t size_ = 0;
};

}  // namespace vanto
