// The library window's rules without a window: the index pane's entries
// and type-ahead, the column widths and the splitter clamp.
#include <gtest/gtest.h>

#include "library/game_list_layout.h"
#include "library/index_entries.h"

namespace vanto::library {
namespace {

TEST(IndexEntries, ItemsInDirectoryOrderAndTypeAheadIgnoresCase) {
    // Each item is a name line followed by its id line, inside folders that a "(" line opens and a
    // ")" line closes. The folders Root, Pros and Old do not become entries, so four items remain,
    // in file order.
    const LibraryDirectory d = LibraryDirectory::parse(
        "(Root\r\n(Pros\r\nhoninbo\r\n3\r\n(Old\r\nHonda\r\n7\r\n)\r\n)\r\nMeijin\r\n5\r\n"
        "\xe6\xad\xbb\xe6\xb4\xbb\r\n14\r\n)\r\n");
    const std::vector<IndexEntry> entries = indexEntries(d);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "honinbo");
    EXPECT_EQ(entries[1].id, 7);
    EXPECT_EQ(entries[2].name, "Meijin");
    struct Case {
        const char* typed;
        std::optional<size_t> match;
    };
    // Matching takes the first entry, in order, whose name begins with the typed text, ignoring
    // case. "Hond" passes honinbo and finds Honda at 1, empty text finds nothing, and text longer
    // than a name never matches it.
    const Case cases[] = {{"H", 0},
                          {"HON", 0},
                          {"Hond", 1},
                          {"mei", 2},
                          {"x", std::nullopt},
                          {"", std::nullopt},
                          {"honinbo!", std::nullopt},
                          {"\xe6\xad\xbb", 3}};
    for (const Case& c : cases) EXPECT_EQ(typeAheadMatch(entries, c.typed), c.match) << c.typed;
    EXPECT_TRUE(indexEntries(LibraryDirectory()).empty());
}

TEST(GameListLayout, ColumnWidthsFollowTheClientWidthFromSixHundredUp) {
    const auto narrow = gameColumnWidths(300);
    // Client widths under 600 give the same widths as 600.
    EXPECT_EQ(narrow, gameColumnWidths(600));
    // (600 - 125) / 6 = 79
    EXPECT_EQ(narrow, (std::array<int, kGameColumnCount>{25, 50, 159, 69, 69, 69, 79, 79, 10}));
    const auto wide = gameColumnWidths(1325);  // (1325 - 125) / 6 = 200
    // Column 2 is the share plus 80 and column 5 the share less 10: 79 + 80 = 159, 200 + 80 = 280,
    // 79 − 10 = 69 and 200 − 10 = 190.
    EXPECT_EQ(wide[2], 280);
    EXPECT_EQ(wide[5], 190);
    EXPECT_EQ(wide[7], 200);
    EXPECT_EQ(teachColumnWidths(685), (std::array<int, 2>{400, 200}));
}

TEST(GameListLayout, SplitterStaysFiftyPixelsFromEitherEdge) {
    // The splitter is held at least 50 from each edge: 10 rises to 50, and 790 falls to 800 − 50 =
    // 750.
    EXPECT_EQ(clampSplitter(10, 800), 50);
    EXPECT_EQ(clampSplitter(790, 800), 750);
    EXPECT_EQ(clampSplitter(300, 800), 300);
    EXPECT_EQ(clampSplitter(30, 80), 40);  // too narrow for both margins: the middle
}

}  // namespace
}  // namespace vanto::library
