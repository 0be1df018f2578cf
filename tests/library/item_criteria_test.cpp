// Item criteria: their text, the rows their query lists (with bound values,
// so apostrophes, % and _ are plain characters), and the search pane's
// queries.
#include <gtest/gtest.h>

#include "library/item_criteria.h"
#include "library/library_records.h"
#include "library/search_history.h"
#include "library_fixture.h"

namespace vanto::library {
namespace {

using test::LibraryFixture;
using test::sgfGame;

// Collects the ids of the rows the query lists, in the order given; the callback returns true each
// time, and the walk itself must succeed.
std::vector<int32_t> idsOf(const LibraryFiles& files, const TableQuery& query) {
    std::vector<int32_t> ids;
    EXPECT_TRUE(forEachGameRowOf(files, query, [&](const SgfLibRow& row) {
        ids.push_back(row.nId);
        return true;
    }));
    return ids;
}

TEST(ItemCriteria, TextRoundTripsAndAnythingButAndReadsAsOr) {
    ItemCriteria c;
    c.player = "Go Seigen";
    c.place = "Tokyo";
    const std::string text = c.text();
    // The first line is the connector " AND ", then one CRLF-ended line per field: the player
    // first, six empty fields, and the place last.
    EXPECT_EQ(text, " AND \r\nGo Seigen\r\n\r\n\r\n\r\n\r\n\r\n\r\nTokyo\r\n");
    const ItemCriteria back = ItemCriteria::parse(text);
    EXPECT_FALSE(back.orConnector);
    EXPECT_EQ(back.player, "Go Seigen");
    EXPECT_EQ(back.place, "Tokyo");
    // The connector must read exactly " AND "; a lower-case " and" reads as OR.
    EXPECT_TRUE(ItemCriteria::parse(" and\r\n").orConnector);
    // An empty text parses to empty criteria.
    EXPECT_TRUE(ItemCriteria::parse("").empty());
}

class ItemQueryTest : public ::testing::Test {
protected:
    LibraryFixture f{"item_query"};
    void SetUp() override {
        // ids 0..7; 0 and 1 filed under item 20, the rest under 30.
        f.import({f.write("0.sgf", sgfGame("Go Seigen", "Honinbo", "Oteai", "1939-09-28")),
                  f.write("1.sgf", sgfGame("Other", "Player", "Cup"))},
                 test::inItem(20));
        f.import(
            {f.write("2.sgf", sgfGame("GoSeigen", "Kitani", "Oteai 100%", "1933-10-16")),
             f.write("3.sgf", sgfGame("Kitani", "Go Seigen", "Jubango", "1939-09-28")),
             f.write("4.sgf",
                     "(;GM[1]SZ[19]EV[Meijin]PC[Nihon Ki-in]DT[1962]PB[Fujisawa]PW[O'Hara]RE[B+R];B[pd])"),
             f.write("5.sgf", sgfGame("Sakata", "Takagawa", "Honinbo_Sen", "1961")),
             f.write("6.sgf", sgfGame("Sakata", "Fujisawa", "HoninboXSen", "1961")),
             f.write("7.sgf",
                     "(;GM[1]SZ[19]EV[Kisei]PC[Nihon\xe3\x80\x80Ki-in]DT[1977]PB[Fujisawa]PW[Kato]RE[W+R];B["
                     "pd])")},
            test::inItem(30));
    }
};

TEST_F(ItemQueryTest, EachLineMatchesAsItsClauseDoesAndTheItemsOwnRecordsAlwaysCome) {
    struct Case {
        const char* what;
        ItemCriteria criteria;
        std::vector<int32_t> ids;
    };
    const auto make = [](auto set) {
        ItemCriteria c;
        set(c);
        return c;
    };
    // Records 0 and 1 are filed under item 20, so every query for item 20 lists them whatever the
    // criteria. Worked cases: "Go Seigen" also finds "GoSeigen" (record 2); "o_S" finds
    // Honinbo_Sen (5) but not HoninboXSen (6); place spaces count, so the ideographic space finds
    // only 7, the ASCII space only 4, and no space finds neither.
    const Case cases[] = {
        {"nothing: the item's records", ItemCriteria{}, {0, 1}},
        {"player with a space, also without",
         make([](ItemCriteria& c) { c.player = "Go Seigen"; }),
         {0, 1, 2, 3}},
        {"black only", make([](ItemCriteria& c) { c.black = "Kitani"; }), {0, 1, 3}},
        {"white with an apostrophe", make([](ItemCriteria& c) { c.white = "O'Hara"; }), {0, 1, 4}},
        {"black AND white",
         make([](ItemCriteria& c) {
             c.black = "Sakata";
             c.white = "Takagawa";
         }),
         {0, 1, 5}},
        {"black OR white",
         make([](ItemCriteria& c) {
             c.orConnector = true;
             c.black = "Sakata";
             c.white = "Takagawa";
         }),
         {0, 1, 5, 6}},
        {"pairing either way",
         make([](ItemCriteria& c) {
             c.pairFirst = "Kitani";
             c.pairSecond = "Go Seigen";
         }),
         {0, 1, 2, 3}},
        {"only one pairing name: no clause", make([](ItemCriteria& c) { c.pairFirst = "Kitani"; }), {0, 1}},
        {"event part, % literal", make([](ItemCriteria& c) { c.event = "100%"; }), {0, 1, 2}},
        {"event part, _ literal", make([](ItemCriteria& c) { c.event = "o_S"; }), {0, 1, 5}},
        {"place with an ideographic space",
         make([](ItemCriteria& c) { c.place = "Nihon\xe3\x80\x80Ki-in"; }),
         {0, 1, 7}},
        {"place with an ASCII space", make([](ItemCriteria& c) { c.place = "Nihon Ki-in"; }), {0, 1, 4}},
        {"place without its space", make([](ItemCriteria& c) { c.place = "NihonKi-in"; }), {0, 1}},
        {"date part", make([](ItemCriteria& c) { c.date = "1939"; }), {0, 1, 3}},
    };
    // Every case queries item 20 and compares ids in order.
    for (const Case& c : cases) EXPECT_EQ(idsOf(f.files, itemQuery(c.criteria, 20)), c.ids) << c.what;
}

TEST_F(ItemQueryTest, CriteriaAreStoredUpdatedAndRemoved) {
    // Nothing is stored yet, so the loaded criteria are empty.
    EXPECT_TRUE(loadItemCriteria(f.files, 20)->empty());
    ItemCriteria c;
    c.player = "Go Seigen";
    ASSERT_TRUE(saveItemCriteria(f.files, 20, c));
    // itemQueryOf builds the query from the criteria stored for the item, giving the same rows as
    // the player case above.
    EXPECT_EQ(idsOf(f.files, itemQueryOf(f.files, 20)), (std::vector<int32_t>{0, 1, 2, 3}));
    c.player = "Sakata";
    c.event = std::string(2000, 'x');  // cut to 1023 bytes, no failure
    ASSERT_TRUE(saveItemCriteria(f.files, 20, c));
    EXPECT_EQ(loadItemCriteria(f.files, 20)->player, "Sakata");
    ASSERT_TRUE(deleteItemCriteria(f.files, 20));
    EXPECT_TRUE(loadItemCriteria(f.files, 20)->empty());
    EXPECT_TRUE(deleteItemCriteria(f.files, 20));  // none left: not an error
}

TEST_F(ItemQueryTest, SearchPaneQueriesListEachRecordOnceAndTakeTextLiterally) {
    // With true only the event equal to "Oteai" (record 0) is listed; with false "Oteai 100%"
    // (record 2) comes too.
    EXPECT_EQ(idsOf(f.files, eventSearchQuery("Oteai", true)), (std::vector<int32_t>{0}));
    EXPECT_EQ(idsOf(f.files, eventSearchQuery("Oteai", false)), (std::vector<int32_t>{0, 2}));
    // "_" is literal: only "Honinbo_Sen" (record 5) matches, not "HoninboXSen".
    EXPECT_EQ(idsOf(f.files, eventSearchQuery("_", false)), (std::vector<int32_t>{5}));
    // Fujisawa is black in 4 and 7 and white in 6: each listed once.
    EXPECT_EQ(idsOf(f.files, otherInfoSearchQuery("Fujisawa")), (std::vector<int32_t>{4, 6, 7}));
    EXPECT_EQ(idsOf(f.files, otherInfoSearchQuery("O'Hara")), (std::vector<int32_t>{4}));
    // The date part "1939" finds records 0 and 3.
    EXPECT_EQ(idsOf(f.files, otherInfoSearchQuery("1939")), (std::vector<int32_t>{0, 3}));
}

}  // namespace
}  // namespace vanto::library

namespace vanto::library {
namespace {

TEST(SearchHistory, TheTextGoesOnTopOnceAndTwentyNonEmptyEntriesStay) {
    using V = std::vector<std::string>;
    // "a" is put on top and its first copy is dropped, so the list reads as it did.
    EXPECT_EQ(withSearchTextOnTop({"a", "b", "a"}, "a"), (V{"a", "b", "a"}));  // the first copy goes
    // Empty entries are dropped.
    EXPECT_EQ(withSearchTextOnTop({"a", "", "b"}, "c"), (V{"c", "a", "b"}));
    V many;
    for (int i = 0; i < 30; ++i) many.push_back(std::to_string(i));
    const V kept = withSearchTextOnTop(many, "new");
    // Thirty entries plus "new" are cut to kSearchHistoryLimit: "new" first, then "0" to "18", so
    // the oldest entries go.
    ASSERT_EQ(kept.size(), kSearchHistoryLimit);
    EXPECT_EQ(kept.front(), "new");
    EXPECT_EQ(kept.back(), "18");
}

}  // namespace
}  // namespace vanto::library
