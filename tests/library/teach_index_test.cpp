// The teaching side's index pane: items in directory order, found by the
// beginning of their names whatever the letter case.
#include <gtest/gtest.h>

#include "library/teach_index.h"

namespace vanto::library {
namespace {

TEST(TeachIndex, TypingFindsTheFirstItemBeginningWithTheText) {
    const LibraryDirectory dir = LibraryDirectory::parse(
        "(Teach Library\r\nLadders\r\n10\r\n(Life\r\nlife and death\r\n12\r\nLife "
        "2\r\n13\r\n)\r\n\xe6\xad\xbb\xe6\xb4\xbb\r\n14\r\n)\r\n");
    const std::vector<IndexEntry> entries = indexEntries(dir);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[1].name, "life and death");
    EXPECT_EQ(entries[1].id, 12);
    const std::pair<const char*, std::optional<size_t>> cases[] = {
        {"", 0},
        {"l", 0},
        {"LI", 1},
        {"life 2", 2},
        {"lifeX", std::nullopt},
        {"\xe6\xad\xbb", 3},
        {"Ladders and more", std::nullopt},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(firstEntryStartingWith(entries, typed), expected) << typed;
}

}  // namespace
}  // namespace vanto::library
