/*
 * Checks FolderWatch: given a start time and a folder, each check returns the newest regular file
 * written after the start and after the last file it returned, or nothing. A file written later
 * again is returned again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "network/net_assistant.h"
#include "support/test_paths.h"

namespace vanto::net {
namespace {

namespace fs = std::filesystem;

TEST(FolderWatch, GivesTheNewestFileChangedSinceItBeganOnce) {
    const fs::path dir = test::scratchDir("net-assistant");
    const auto start = fs::file_time_type::clock::now();
    std::ofstream(dir / "old.sgf") << "(;)";
    // Backdated to an hour before the watch began, so the watch must skip it.
    fs::last_write_time(dir / "old.sgf", start - std::chrono::hours(1));
    FolderWatch watch(start);
    watch.setFolder(dir);
    EXPECT_FALSE(watch.check()) << "files older than the watch are never opened";
    std::ofstream(dir / "a.sgf") << "(;B[aa])";
    std::ofstream(dir / "b.sgf") << "(;B[bb])";
    fs::last_write_time(dir / "a.sgf", start + std::chrono::seconds(5));
    fs::last_write_time(dir / "b.sgf", start + std::chrono::seconds(9));
    // Both files are newer than the start, and check returns only the newest one, b.sgf.
    EXPECT_EQ(watch.check(), dir / "b.sgf");
    EXPECT_FALSE(watch.check()) << "nothing newer since";
    fs::last_write_time(dir / "a.sgf", start + std::chrono::seconds(20));
    EXPECT_EQ(watch.check(), dir / "a.sgf");
    fs::create_directory(dir / "sub");
    fs::last_write_time(dir / "sub", start + std::chrono::seconds(60));
    EXPECT_FALSE(watch.check()) << "folders are not records";
    // A folder that does not exist gives nothing rather than an error.
    watch.setFolder(dir / "missing");
    EXPECT_FALSE(watch.check());
}

}  // namespace
}  // namespace vanto::net
