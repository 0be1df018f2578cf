// The texts of an IdTextMap sit side by side in an arena: appending, setting
// and rewriting must never let one entry's text run into another's, and a
// text handed in may be one of the map's own.

#include "record/id_text_map.h"

#include <gtest/gtest.h>

#include <string>

namespace vanto {
namespace {

TEST(IdTextMapTexts, EditsKeepEveryEntryApart) {
    IdTextMap map;
    map.add(1, "one");
    map.add(2, "two");
    map.add(3, "");
    map.append(1, "+a");     // not the last text: moves
    map.append(2, "+b");     // not the last text either
    map.append(2, "+c");     // now the last: grows in place
    map.append(3, "three");  // an empty text grows too
    map.set(1, "1");         // shorter: where it stood
    map.set(2, "a much longer text than before");
    map.add(4, "four");
    EXPECT_EQ(map.get(1), "1");
    EXPECT_EQ(map.get(2), "a much longer text than before");
    EXPECT_EQ(map.get(3), "three");
    EXPECT_EQ(map.get(4), "four");
    map.set(4, "");
    EXPECT_EQ(map.find(4), std::string_view());
    map.append(4, "back");
    EXPECT_EQ(map.get(4), "back");
}

TEST(IdTextMapTexts, AMapsOwnTextCanBeGivenBack) {
    IdTextMap map;
    map.add(0, "game comment");
    map.add(7, "move");
    map.append(7, *map.find(0));
    map.append(0, *map.find(0));
    map.set(7, map.find(7)->substr(4));
    EXPECT_EQ(map.get(0), "game commentgame comment");
    EXPECT_EQ(map.get(7), "game comment");
}

// A comment edited over and over leaves its old texts behind; the arena is
// rebuilt before they outweigh the live ones, and nothing is lost.
TEST(IdTextMapTexts, RewritingALotKeepsTheTexts) {
    IdTextMap map;
    for (uint32_t key = 0; key < 100; ++key) map.add(key, "text " + std::to_string(key));
    std::string grown;
    for (int round = 0; round < 3000; ++round) {
        grown += static_cast<char>('a' + round % 26);
        map.set(50, grown);
        map.append(51, "x");
    }
    EXPECT_EQ(map.get(50), grown);
    EXPECT_EQ(map.get(51), "text 51" + std::string(3000, 'x'));
    for (uint32_t key = 0; key < 100; ++key) {
        if (key != 50 && key != 51) {
            ASSERT_EQ(map.get(key), "text " + std::to_string(key));
        }
    }
    const IdTextMap copy = map;
    map.clear();
    EXPECT_EQ(copy.get(50), grown);
    EXPECT_EQ(copy.size(), 100u);
}

}  // namespace
}  // namespace vanto
