/*
 * Checks that a parsed directory text is written back unchanged, and that the next item id is one
 * above the largest id in the text but never below ten, across line-ending and digit-parsing
 * cases.
 */
#include <gtest/gtest.h>

#include "library/library_directory.h"

namespace vanto::library {
namespace {

TEST(LibraryDirectory, TextRoundTripsAndIdsFollowTheLargestWithAFloorOfTen) {
    const std::string text =
        "(Library\r\n(Openings\r\nfirst item name\r\n10\r\nsecond item name\r\n11\r\n)\r\nthird item "
        "name\r\n12\r\n)\r\n";
    LibraryDirectory dir = LibraryDirectory::parse(text);
    EXPECT_EQ(dir.text(), text);
    ASSERT_EQ(dir.items().size(), 3u);
    EXPECT_EQ(dir.items()[2]->name, "third item name");
    // The largest id in the text is 12, so the next one is 13.
    EXPECT_EQ(dir.nextItemId(), 13);

    struct Case {
        std::string text;
        int32_t next;
    };
    const Case cases[] = {
        {"(Root\r\nitem\r\n5\r\n)\r\n", 10},              // floor
        {"(Root\r\n)\r\n", 10},                           // no item
        {"(Root\n(C\nitem\n42abc\n)\n)\n", 43},           // LF only, leading digits
        {"(Ro\rot\r\nitem\r\n0\r\nx\r\n9\r\n)\r\n", 10},  // CR dropped anywhere
    };
    for (const Case& c : cases) EXPECT_EQ(LibraryDirectory::parse(c.text).nextItemId(), c.next) << c.text;
    EXPECT_EQ(LibraryDirectory::parse("(Ro\rot\r\n)\r\n").root().name, "Root");
    EXPECT_TRUE(LibraryDirectory::parse("").empty());
    // The text is written back with CRLF and keeps only the leading digits of an id, so 42abc
    // comes out as 42.
    EXPECT_EQ(LibraryDirectory::parse("(Root\nitem\n42abc\n)\n").text(), "(Root\r\nitem\r\n42\r\n)\r\n");
}

}  // namespace
}  // namespace vanto::library
