/*
 * Tests prepareLibraryFiles, which copies the seed databases GoTeach1.db, GoDb1.db and GoData1.db
 * from the resources folder into data/MyGoDb as GoTeach.db, GoDb.db and GoData.db. It returns true
 * only when it copied. Each Folders object builds a fresh scratch tree whose seed files hold their
 * own names as content, so a copy shows which seed it came from.
 */
#include "app/library_seed.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_paths.h"

namespace vanto {
namespace {

void write(const std::filesystem::path& path, const std::string& text) {
    // Creates the parent folders first, so seeds and user files can go into folders that do not
    // exist yet.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

struct Folders {
    std::filesystem::path resources;
    std::filesystem::path data;
    explicit Folders(const std::string& name) {
        const auto root = test::scratchDir(name);
        resources = root / "resources";
        data = root / "data";
        for (const char* seed : {"GoTeach1.db", "GoDb1.db", "GoData1.db"}) write(resources / seed, seed);
        std::filesystem::create_directories(data);
    }
};

TEST(LibrarySeed, FirstRunCopiesAllThree) {
    Folders f("seed_first_run");
    // True on the first run, and the "1" is dropped from each name: GoDb1.db becomes GoDb.db.
    EXPECT_TRUE(prepareLibraryFiles(f.resources, f.data));
    EXPECT_EQ(test::readFile(f.data / "MyGoDb" / "GoTeach.db"), "GoTeach1.db");
    EXPECT_EQ(test::readFile(f.data / "MyGoDb" / "GoDb.db"), "GoDb1.db");
    EXPECT_EQ(test::readFile(f.data / "MyGoDb" / "GoData.db"), "GoData1.db");
    // The second start copies nothing and keeps the user's libraries.
    write(f.data / "MyGoDb" / "GoDb.db", "my games");
    // The second call returns false and keeps the user's file.
    EXPECT_FALSE(prepareLibraryFiles(f.resources, f.data));
    EXPECT_EQ(test::readFile(f.data / "MyGoDb" / "GoDb.db"), "my games");
}

TEST(LibrarySeed, CopiesOfReadOnlySeedsAreWritableAndLeaveNoTemporaryFile) {
    Folders f("seed_read_only");
    for (const char* seed : {"GoTeach1.db", "GoDb1.db", "GoData1.db"}) {
        // The seeds are made read-only, yet each copy must still have owner write.
        std::filesystem::permissions(f.resources / seed, std::filesystem::perms::owner_read);
    }
    EXPECT_TRUE(prepareLibraryFiles(f.resources, f.data));
    for (const char* name : {"GoTeach.db", "GoDb.db", "GoData.db"}) {
        const auto perms = std::filesystem::status(f.data / "MyGoDb" / name).permissions();
        EXPECT_NE(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none) << name;
    }
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(f.data / "MyGoDb")) ++entries;
    // Exactly three entries, so no temporary file was left.
    EXPECT_EQ(entries, 3u);
}

TEST(LibrarySeed, AnExistingTeachingLibraryStopsTheCopies) {
    Folders f("seed_existing_teach");
    write(f.data / "MyGoDb" / "GoTeach.db", "mine");
    // An existing GoTeach.db alone stops all copying, even though GoDb.db and GoData.db are
    // missing.
    EXPECT_FALSE(prepareLibraryFiles(f.resources, f.data));
    EXPECT_EQ(test::readFile(f.data / "MyGoDb" / "GoTeach.db"), "mine");
    EXPECT_FALSE(std::filesystem::exists(f.data / "MyGoDb" / "GoDb.db"));
    EXPECT_FALSE(std::filesystem::exists(f.data / "MyGoDb" / "GoData.db"));
}

TEST(LibrarySeed, MissingSeedsFailSilently) {
    Folders f("seed_missing");
    std::filesystem::remove_all(f.resources);
    // Missing seeds give false without failing, yet MyGoDb is still created, empty.
    EXPECT_FALSE(prepareLibraryFiles(f.resources, f.data));
    EXPECT_TRUE(std::filesystem::is_directory(f.data / "MyGoDb"));
    EXPECT_TRUE(std::filesystem::is_empty(f.data / "MyGoDb"));
}

}  // namespace
}  // namespace vanto
