// A chunked array keeps every element where it was put while it grows.

#include "base/chunked_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vanto {
namespace {

TEST(ChunkedArray, ElementsStayPutAndReadBackAcrossChunks) {
    ChunkedArray<uint64_t> values;
    std::vector<const uint64_t*> places;
    // Across the first chunks (64, 128, 256 ...) and well into the pooled ones.
    for (uint64_t i = 0; i < 300'000; ++i) {
        values.push_back(i * 3 + 1);
        if (i % 1000 == 0 || i < 300) places.push_back(&values.back());
    }
    ASSERT_EQ(values.size(), 300'000u);
    for (size_t i = 0; i < values.size(); ++i) ASSERT_EQ(values[i], i * 3 + 1) << i;
    for (const uint64_t* place : places) EXPECT_EQ(*place % 3, 1u);
    EXPECT_EQ(&values[0], places.front());
    values[63] = 7;
    values[64] = 8;
    EXPECT_EQ(values[63] + values[64], 15u);

    ChunkedArray<uint64_t> moved(std::move(values));
    EXPECT_EQ(moved.size(), 300'000u);
    EXPECT_EQ(&moved[0], places.front());
    moved.clear();
    EXPECT_TRUE(moved.empty());
    moved.push_back(5);
    EXPECT_EQ(moved.back(), 5u);
}

}  // namespace
}  // namespace vanto
