#pragma once
// A byte buffer that is not zero-filled when it is made: room for a file's
// bytes that a read() fills at once. Large buffers live in the block pool
// (block_pool.h), so that reading one big file after another reuses the
// same pages. Move-only.

#include <cstddef>
#include <string_view>

namespace vanto {

class ByteBlock {
public:
    ByteBlock() = default;
    // Room for capacity bytes, none of them set; size() is 0. Throws
    // std::bad_alloc when there is no memory.
    explicit ByteBlock(size_t capacity);
    ~ByteBlock();
    ByteBlock(ByteBlock&& other) noexcept;
    ByteBlock& operator=(ByteBlock&& other) noexcept;
    ByteBlock(const ByteBlock&) = delete;
    ByteBlock& operator=(const ByteBlock&) = delete;

    char* data() { return data_; }
    const char* data() const { return data_; }
    size_t size() const { return size_; }
    size_t capacity() const { return capacity_; }
    // The bytes from data() on that hold something; at most capacity().
    void setSize(size_t size);
    std::string_view view() const { return {data_, size_}; }

private:
    char* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

}  // namespace vanto
