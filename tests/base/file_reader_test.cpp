// Reading what a user names: regular files only, refused before anything
// is opened for reading or allocated.

#include "base/file_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "support/test_paths.h"
#include "support/unprivileged.h"

namespace vanto {
namespace {

namespace fs = std::filesystem;

// Builds one source of each kind in a folder, then reads every path both ways and requires the two
// results to match.
TEST(FileReader, SourcesOfEveryKind) {
    const fs::path dir = test::scratchDir("file_reader_kinds");
    std::ofstream(dir / "game.sgf", std::ios::binary) << "(;B[aa])";
    std::ofstream(dir / "empty.sgf", std::ios::binary);
    // The relative link resolves inside dir to game.sgf.
    fs::create_symlink("game.sgf", dir / "link.sgf");
    fs::create_directory(dir / "folder");
    ::mkfifo((dir / "pipe").c_str(), 0644);
    {
        // 100 GB that take no room on disk.
        std::ofstream(dir / "huge.sgf", std::ios::binary) << "(;";
        // resize_file extends the file with a hole to 100 << 30 bytes, so any refusal must come
        // from the reported size rather than from reading.
        fs::resize_file(dir / "huge.sgf", uint64_t{100} << 30);
    }
    struct Case {
        std::string path;
        bool read;
        // When read is true this is the whole content; when false, it is a part the reason must
        // contain.
        std::string expected;  // the bytes, or a part of the reason
    } cases[] = {
        {(dir / "game.sgf").string(), true, "(;B[aa])"},
        {(dir / "empty.sgf").string(), true, ""},
        {(dir / "link.sgf").string(), true, "(;B[aa])"},
        {(dir / "missing.sgf").string(), false, "No such file"},
        {(dir / "folder").string(), false, "it is a folder"},
        {(dir / "pipe").string(), false, "it is a pipe"},
        {"/dev/zero", false, "it is a device"},
        {(dir / "huge.sgf").string(), false, "100 GiB, more than the limit of 2 GiB"},
    };
    for (const Case& c : cases) {
        // Both ways of reading a whole file agree: into a string, and into
        // a block that is not zero-filled first.
        const Result<std::string> bytes = readRegularFile(c.path);
        const Result<ByteBlock> block = readFileIntoBlock(c.path);
        // These are ASSERTs because dereferencing a result whose success differs from the expected
        // one below would be meaningless.
        ASSERT_EQ(bytes.ok(), c.read) << c.path << ": " << bytes.reason();
        ASSERT_EQ(block.ok(), c.read) << c.path << ": " << block.reason();
        if (c.read) {
            EXPECT_EQ(*bytes, c.expected) << c.path;
            EXPECT_EQ(block->view(), c.expected) << c.path;
        } else {
            // A refusal must give the same reason text from both readers.
            EXPECT_EQ(block.reason(), bytes.reason());
            EXPECT_NE(bytes.reason().find(c.path), std::string::npos) << bytes.reason();
            EXPECT_NE(bytes.reason().find(c.expected), std::string::npos) << bytes.reason();
        }
    }
}

// A big file lands in memory that an earlier read gave back: it holds the
// new file's bytes and nothing of the old one.
TEST(FileReader, ABlockReusedForAnotherFileHoldsOnlyItsBytes) {
    const fs::path dir = test::scratchDir("file_reader_reuse");
    // The second file is 5000 bytes shorter and ends in 'z'; if the reused block kept the first
    // length, view would show stray 'a's.
    const std::string first(1 << 20, 'a');
    std::string second((1 << 20) - 5000, 'b');
    second.back() = 'z';
    std::ofstream(dir / "first.sgf", std::ios::binary) << first;
    std::ofstream(dir / "second.sgf", std::ios::binary) << second;
    const void* firstAt = nullptr;
    {
        const Result<ByteBlock> block = readFileIntoBlock((dir / "first.sgf").string());
        ASSERT_TRUE(block.ok()) << block.reason();
        EXPECT_EQ(block->view(), first);
        // The block is destroyed when the scope ends, and the next read is expected to land at
        // this same address.
        firstAt = block->data();
    }
    const Result<ByteBlock> block = readFileIntoBlock((dir / "second.sgf").string());
    ASSERT_TRUE(block.ok()) << block.reason();
    EXPECT_EQ(block->data(), firstAt);
    EXPECT_EQ(block->size(), second.size());
    EXPECT_EQ(block->view(), second);
}

TEST(FileReader, TheLimitIsASettingAndTheStartReadsOnlyWhatIsAsked) {
    const fs::path dir = test::scratchDir("file_reader_limit");
    std::ofstream(dir / "game.sgf", std::ios::binary) << "(;SZ[19];B[aa];W[bb])";
    // An explicit limit of 8 is below the file's 21 bytes.
    EXPECT_FALSE(readRegularFile((dir / "game.sgf").string(), 8).ok());
    ::setenv("VANTO_RECORD_SIZE_LIMIT", "10", 1);
    EXPECT_EQ(recordSizeLimit(), 10u);
    EXPECT_FALSE(readRegularFile((dir / "game.sgf").string()).ok());
    ::unsetenv("VANTO_RECORD_SIZE_LIMIT");
    EXPECT_TRUE(readRegularFile((dir / "game.sgf").string()).ok());

    std::ofstream(dir / "huge.sgf", std::ios::binary) << "(;SZ[19]";
    fs::resize_file(dir / "huge.sgf", uint64_t{100} << 30);
    // Only the first 5 bytes are read, so the 100 GiB size does not cause a refusal.
    const Result<std::string> start = readFileStart((dir / "huge.sgf").string(), 5);
    ASSERT_TRUE(start.ok()) << start.reason();
    EXPECT_EQ(*start, "(;SZ[");
    // Asking for more than the file holds returns the 21 bytes it has.
    EXPECT_EQ(readFileStart((dir / "game.sgf").string(), 1000).value().size(), 21u);
    EXPECT_FALSE(readFileStart((dir).string(), 5).ok());
}

TEST(FileReader, AnUnreadableFileSaysWhy) {
    const fs::path dir = test::scratchDir("file_reader_unreadable");
    fs::permissions(dir, fs::perms(0777));
    const fs::path path = dir / "secret.sgf";
    std::ofstream(path, std::ios::binary) << "(;B[aa])";
    // Mode 0200 lets the owner write but not read; without root rights, the open is then refused.
    fs::permissions(path, fs::perms(0200));
    // The lambda turns the Result into a Status, whose ok and reason come back as outcome's
    // fields.
    const auto outcome = test::runWithoutRootRights([&]() -> Status {
        const Result<std::string> bytes = readRegularFile(path.string());
        if (!bytes) return fail(bytes.reason());
        return {};
    });
    ASSERT_TRUE(outcome.ran);
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.reason.find("Permission denied"), std::string::npos) << outcome.reason;
}

}  // namespace
}  // namespace vanto
