#pragma once
// Large blocks of memory that are handed out again once given back.
//
// Reading a big record writes its bytes and its tree items into fresh
// memory, and the kernel hands out every fresh 4 KB page with a fault and
// a page of zeros: for a 50 MB collection that is tens of thousands of
// faults, a good part of the read. A block given back here stays mapped and
// is told to the kernel as free (MADV_FREE): the next read of a similar size
// writes into the same pages without a fault, and when memory runs short
// the kernel takes the pages back on its own. A few blocks are kept, up to
// a total size; what does not fit is unmapped.
//
// The contents of a block are undefined when it is handed out: whoever takes
// one writes before reading. Blocks below kPooledBlockBytes are left to
// operator new; PooledAllocator does that choice for containers.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace vanto {

// Requests smaller than this are not pooled (the C library keeps such
// blocks in its heap, or maps them fresh from 128 KB on).
inline constexpr size_t kPooledBlockBytes = size_t{64} << 10;

// A block of at least `bytes` (rounded up to whole pages); throws
// std::bad_alloc when there is no memory. Safe from any thread.
void* takeBlock(size_t bytes);
// Gives a block from takeBlock back; nullptr is ignored.
void giveBackBlock(void* block) noexcept;

// What the pool holds now (for tests and measurements).
struct BlockPoolState {
    size_t blocks = 0;
    size_t bytes = 0;
};
BlockPoolState blockPoolState();
// Unmaps every kept block.
void emptyBlockPool() noexcept;

// An allocator for containers whose storage may grow large (the tree's
// items): large requests come from the pool, small ones from operator new.
template <class T>
struct PooledAllocator {
    using value_type = T;  // NOLINT(readability-identifier-naming): the allocator's interface
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "operator new and pages align it");
    PooledAllocator() = default;
    template <class U>
    PooledAllocator(const PooledAllocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor)

    T* allocate(size_t n) {
        if (n > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        const size_t bytes = n * sizeof(T);
        if (bytes < kPooledBlockBytes) return static_cast<T*>(::operator new(bytes));
        return static_cast<T*>(takeBlock(bytes));
    }
    void deallocate(T* p, size_t n) noexcept {
        const size_t bytes = n * sizeof(T);
        if (bytes < kPooledBlockBytes) ::operator delete(p);
        else giveBackBlock(p);
    }
    // An element made without arguments is default-initialised: a trivial
    // type is left as it is, so resize() only makes room for the caller
    // to write.
    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    friend bool operator==(const PooledAllocator&, const PooledAllocator&) { return true; }
};

}  // namespace vanto
