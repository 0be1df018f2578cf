// Deleting many records on one connection: a record that cannot go leaves
// the others of its batch alone, and only what is committed is gone.
#include <gtest/gtest.h>

#include "library/library_records.h"
#include "library/record_deleter.h"
#include "library_fixture.h"

namespace vanto::library {
namespace {

using test::LibraryFixture;
using test::sgfGame;

std::vector<int32_t> storedGames(const LibraryFiles& files) {
    std::vector<int32_t> ids;
    for (int32_t id = 0; id < 10; ++id)
        if (loadRecord(files, LibraryKind::Game, id)) ids.push_back(id);
    return ids;
}

TEST(RecordDeleter, RemovesInBatchesAndKeepsWhatIsNotCommitted) {
    LibraryFixture f("record_deleter");
    std::vector<std::string> paths;
    for (int i = 0; i < 5; ++i)
        paths.push_back(f.write("g" + std::to_string(i) + ".sgf", sgfGame("B" + std::to_string(i), "W")));
    ASSERT_EQ(f.import(paths).ids.size(), 5u);

    {
        RecordDeleter deleter(f.files, LibraryKind::Game);
        EXPECT_TRUE(deleter.remove(0));
        EXPECT_TRUE(deleter.remove(2));
        const Status missing = deleter.remove(7);
        EXPECT_FALSE(missing);
        EXPECT_NE(missing.reason().find("no record 7"), std::string::npos) << missing.reason();
        EXPECT_FALSE(deleter.remove(0));  // gone within the batch already
        EXPECT_TRUE(deleter.remove(4));
        EXPECT_EQ(deleter.pending(), (std::vector<int32_t>{0, 2, 4}));
        // Not committed: the deleter's end rolls the batch back.
    }
    EXPECT_EQ(storedGames(f.files), (std::vector<int32_t>{0, 1, 2, 3, 4}));

    RecordDeleter deleter(f.files, LibraryKind::Game);
    EXPECT_TRUE(deleter.remove(1));
    EXPECT_TRUE(deleter.remove(3));
    ASSERT_TRUE(deleter.commit());
    EXPECT_TRUE(deleter.pending().empty());
    EXPECT_EQ(storedGames(f.files), (std::vector<int32_t>{0, 2, 4}));
    // The next batch on the same connection.
    EXPECT_FALSE(deleter.remove(1));
    EXPECT_TRUE(deleter.remove(4));
    ASSERT_TRUE(deleter.commit());
    EXPECT_EQ(storedGames(f.files), (std::vector<int32_t>{0, 2}));
}

TEST(RecordDeleter, AMissingLibraryFailsEveryRemoval) {
    LibraryFixture f("record_deleter_missing");
    std::filesystem::remove(f.files.gameIndex());
    RecordDeleter deleter(f.files, LibraryKind::Game);
    EXPECT_FALSE(deleter.remove(0));
    EXPECT_FALSE(deleter.commit());
}

}  // namespace
}  // namespace vanto::library
