/*
 * Owns one buffer from PooledAllocator<char>; the destructor returns it with the same capacity it
 * was allocated with, and that capacity decides between operator delete and the block pool.
 */
#include "base/byte_block.h"

#include <cassert>
#include <utility>

#include "base/block_pool.h"

namespace vanto {

ByteBlock::ByteBlock(size_t capacity) : capacity_(capacity) {
    if (capacity > 0) data_ = PooledAllocator<char>().allocate(capacity);
}

ByteBlock::~ByteBlock() {
    if (data_) PooledAllocator<char>().deallocate(data_, capacity_);
}

ByteBlock::ByteBlock(ByteBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

ByteBlock& ByteBlock::operator=(ByteBlock&& other) noexcept {
    if (this != &other) {
        // Moving the current buffer into a local frees it when this scope ends.
        ByteBlock old(std::move(*this));
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

void ByteBlock::setSize(size_t size) {
    assert(size <= capacity_);
    size_ = size <= capacity_ ? size : capacity_;
}

}  // namespace vanto
