// Large blocks given back are handed out again, so that reading one big
// record after another writes into pages that are already there.

#include "base/block_pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/byte_block.h"
#include "base/text_arena.h"

namespace vanto {
namespace {

constexpr size_t kMB = size_t{1} << 20;

TEST(BlockPool, AGivenBackBlockServesARequestOfAboutItsSize) {
    emptyBlockPool();
    void* block = takeBlock(4 * kMB);
    std::memset(block, 1, 4 * kMB);
    giveBackBlock(block);
    EXPECT_EQ(blockPoolState().blocks, 1u);
    EXPECT_EQ(blockPoolState().bytes, 4 * kMB);
    // Less than half its size: a fresh block, the kept one waits.
    void* small = takeBlock(kMB);
    EXPECT_NE(small, block);
    // Up to its size: the same block.
    void* again = takeBlock(3 * kMB);
    EXPECT_EQ(again, block);
    EXPECT_EQ(blockPoolState().blocks, 0u);
    // Still writable to its last byte.
    static_cast<char*>(again)[4 * kMB - 1] = 2;
    giveBackBlock(again);
    giveBackBlock(small);
    giveBackBlock(nullptr);
    EXPECT_EQ(blockPoolState().blocks, 2u);
    emptyBlockPool();
    EXPECT_EQ(blockPoolState().blocks, 0u);
    EXPECT_EQ(blockPoolState().bytes, 0u);
}

TEST(BlockPool, ThePoolKeepsABoundedNumberOfBlocks) {
    emptyBlockPool();
    std::vector<void*> blocks;
    for (int i = 0; i < 300; ++i) blocks.push_back(takeBlock(kPooledBlockBytes));
    for (void* b : blocks) giveBackBlock(b);
    EXPECT_GT(blockPoolState().blocks, 0u);
    EXPECT_LT(blockPoolState().blocks, blocks.size());
    emptyBlockPool();
}

TEST(BlockPool, ContainersGrowThroughThePoolAndKeepTheirElements) {
    emptyBlockPool();
    {
        std::vector<int, PooledAllocator<int>> numbers;
        for (int i = 0; i < 1'000'000; ++i) numbers.push_back(i);
        for (int i = 0; i < 1'000'000; i += 9973) ASSERT_EQ(numbers[static_cast<size_t>(i)], i);
        // Small sizes are left to operator new; the large ones went through
        // the pool and came back as the vector grew.
        EXPECT_GT(blockPoolState().blocks, 0u);
    }
    const size_t kept = blockPoolState().blocks;
    {
        std::vector<int, PooledAllocator<int>> again;
        for (int i = 0; i < 1'000'000; ++i) again.push_back(-i);
        EXPECT_EQ(again.back(), -999'999);
    }
    // The second vector found every size it needed in the pool.
    EXPECT_EQ(blockPoolState().blocks, kept);
    emptyBlockPool();
}

TEST(ByteBlock, HoldsWhatIsSetAndMovesItsMemory) {
    ByteBlock block(3 * kMB);
    EXPECT_EQ(block.capacity(), 3 * kMB);
    EXPECT_EQ(block.size(), 0u);
    std::memcpy(block.data(), "(;B[aa])", 8);
    block.setSize(8);
    EXPECT_EQ(block.view(), "(;B[aa])");
    const char* data = block.data();
    ByteBlock moved(std::move(block));
    EXPECT_EQ(moved.data(), data);
    EXPECT_EQ(moved.view(), "(;B[aa])");
    EXPECT_EQ(block.data(), nullptr);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(block.size(), 0u);
    ByteBlock small(10);
    small = std::move(moved);
    EXPECT_EQ(small.view(), "(;B[aa])");
}

TEST(TextArena, TextsStaySetAndOnlyTheLastGrowsInPlace) {
    TextArena arena;
    char* first = arena.allocate(5);
    std::memcpy(first, "hello", 5);
    char* second = arena.allocate(3);
    std::memcpy(second, "abc", 3);
    // Only the text allocated last can grow where it stands.
    EXPECT_FALSE(arena.extend(first + 5, 2));
    EXPECT_TRUE(arena.extend(second + 3, 2));
    std::memcpy(second + 3, "de", 2);
    char* third = arena.allocate(1);
    EXPECT_EQ(third, second + 5);
    // A text larger than any chunk gets one of its own; the others stay.
    char* big = arena.allocate(40 * kMB);
    std::memset(big, 'x', 40 * kMB);
    EXPECT_EQ(std::string(first, 5), "hello");
    EXPECT_EQ(std::string(second, 5), "abcde");
    EXPECT_GE(arena.capacity(), 40 * kMB);
    TextArena moved(std::move(arena));
    EXPECT_EQ(std::string(first, 5), "hello");
    moved.clear();
    EXPECT_EQ(moved.capacity(), 0u);
}

}  // namespace
}  // namespace vanto
