// The atomic writer over every kind of target a user can name: it replaces
// regular files (through links too) and refuses everything else without
// touching it.

#include "base/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/test_paths.h"
#include "support/unprivileged.h"

namespace vanto {
namespace {

namespace fs = std::filesystem;

// Lists the entry names of dir in sorted order, so a listing taken before a write and one taken
// after compare equal whatever order directory_iterator yields them in.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Writes text as the whole file with no newline translation; the temporary stream closes and
// flushes at the end of the statement, before the caller goes on.
void writePlain(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Each case builds its target in a scratch folder of its own, writes the same record to it, then
// checks the outcome, the reason, the folder's entries and the case's own check.
TEST(AtomicFile, TargetsOfEveryKind) {
    struct Case {
        const char* what;
        // Makes the target in dir and returns the path to write.
        std::function<fs::path(const fs::path& dir)> make;
        // True when the write must succeed; false cases must also leave the folder's names as they
        // were.
        bool written;
        const char* reasonHas;  // part of the reason when refused
        // Checked afterwards.
        std::function<void(const fs::path& dir, const fs::path& target)> check;
    } cases[] = {
        {"a missing file", [](const fs::path& d) { return d / "new.sgf"; }, true, "",
         [](const fs::path&, const fs::path& t) { EXPECT_EQ(test::readFile(t), "(;B[aa])"); }},
        {"a regular file",
         [](const fs::path& d) {
             writePlain(d / "old.sgf", "old");
             // The mode 0640 differs from what a new file would get, so the check can show that
             // replacing the file keeps its mode.
             fs::permissions(d / "old.sgf", fs::perms(0640));
             return d / "old.sgf";
         },
         true, "",
         [](const fs::path&, const fs::path& t) {
             EXPECT_EQ(test::readFile(t), "(;B[aa])");
             // Masking with perms::all compares only the nine permission bits and drops set-id and
             // sticky bits.
             EXPECT_EQ(fs::status(t).permissions() & fs::perms::all, fs::perms(0640)) << "the mode is kept";
         }},
        {"a link to a regular file",
         [](const fs::path& d) {
             writePlain(d / "real.sgf", "old");
             // The link target is relative, so it resolves inside d; the check expects the link
             // itself to stay a link, with the new bytes in real.sgf.
             fs::create_symlink("real.sgf", d / "link.sgf");
             return d / "link.sgf";
         },
         true, "",
         [](const fs::path& d, const fs::path& t) {
             EXPECT_TRUE(fs::is_symlink(t));
             EXPECT_EQ(test::readFile(d / "real.sgf"), "(;B[aa])");
         }},
        {"a dangling link creates the file it names",
         [](const fs::path& d) {
             // The link names a file that does not exist yet; success means made.sgf is created
             // next to it and the link is kept.
             fs::create_symlink("made.sgf", d / "dangling.sgf");
             return d / "dangling.sgf";
         },
         true, "",
         [](const fs::path& d, const fs::path& t) {
             EXPECT_TRUE(fs::is_symlink(t));
             EXPECT_EQ(test::readFile(d / "made.sgf"), "(;B[aa])");
         }},
        {"a link loop",
         [](const fs::path& d) {
             // a.sgf and b.sgf name each other, so resolving never ends; the refusal must mention
             // symbolic links and both links must survive.
             fs::create_symlink("b.sgf", d / "a.sgf");
             fs::create_symlink("a.sgf", d / "b.sgf");
             return d / "a.sgf";
         },
         false, "symbolic links",
         [](const fs::path& d, const fs::path& t) {
             EXPECT_TRUE(fs::is_symlink(t));
             EXPECT_TRUE(fs::is_symlink(d / "b.sgf"));
         }},
        {"a FIFO",
         [](const fs::path& d) {
             ::mkfifo((d / "pipe").c_str(), 0644);
             // The result of mkfifo is not checked; if it failed, the is_fifo check afterwards
             // would fail instead.
             return d / "pipe";
         },
         false, "FIFO", [](const fs::path&, const fs::path& t) { EXPECT_TRUE(fs::is_fifo(t)); }},
        {"a link to a device",
         [](const fs::path& d) {
             // Reaches the system null device through a link in the scratch folder; the check only
             // confirms the device is still a character file.
             fs::create_symlink("/dev/null", d / "null.sgf");
             return d / "null.sgf";
         },
         false, "device",
         [](const fs::path&, const fs::path&) { EXPECT_TRUE(fs::is_character_file("/dev/null")); }},
        {"a folder",
         [](const fs::path& d) {
             // The folder holds a child, so the check can show it was neither removed nor
             // replaced.
             fs::create_directories(d / "folder" / "inside");
             return d / "folder";
         },
         false, "folder",
         [](const fs::path&, const fs::path& t) { EXPECT_TRUE(fs::is_directory(t / "inside")); }},
        {"a file in a missing folder", [](const fs::path& d) { return d / "missing" / "x.sgf"; }, false, "",
         [](const fs::path& d, const fs::path&) { EXPECT_FALSE(fs::exists(d / "missing")); }},
    };
    // Numbers the scratch folders, so each case starts in a separate folder of its own.
    int n = 0;
    for (const Case& c : cases) {
        const fs::path dir = test::scratchDir("atomic_kinds_" + std::to_string(n++));
        const fs::path target = c.make(dir);
        // Taken after make, so the files a case sets up count as what was there before.
        const std::vector<std::string> before = namesIn(dir);
        const Status written = writeFileAtomically(target.string(), "(;B[aa])");
        EXPECT_EQ(written.ok(), c.written) << c.what << ": " << written.reason();
        if (!c.written) {
            // Every refusal must name the path exactly as the caller gave it.
            EXPECT_NE(written.reason().find(target.string()), std::string::npos)
                << c.what << ": " << written.reason();
            // An empty reasonHas matches any reason, since find of an empty string returns 0.
            EXPECT_NE(written.reason().find(c.reasonHas), std::string::npos)
                << c.what << ": " << written.reason();
            EXPECT_EQ(namesIn(dir), before) << c.what << ": nothing made, nothing left";
        }
        c.check(dir, target);
        // Runs for successes too: any name holding ".vanto-" counts as a temporary file left
        // behind.
        for (const std::string& name : namesIn(dir)) {
            EXPECT_EQ(name.find(".vanto-"), std::string::npos) << c.what << ": a temporary file was left";
        }
    }
}

// Root writes everywhere; the read-only cases run without its rights.
TEST(AtomicFile, ReadOnlyFilesAndFoldersAreKept) {
    const fs::path dir = test::scratchDir("atomic_read_only");
    // The folder is opened to everyone, so the unprivileged run can make files in it and the
    // refusal can only come from the file's own mode 0444.
    fs::permissions(dir, fs::perms(0777));
    const fs::path locked = dir / "locked.sgf";
    writePlain(locked, "old");
    fs::permissions(locked, fs::perms(0444));
    const auto file = test::runWithoutRootRights([&] { return writeFileAtomically(locked.string(), "new"); });
    ASSERT_TRUE(file.ran);
    EXPECT_FALSE(file.ok);
    // Searching for "ermission" accepts the word with either a capital or a small first letter.
    EXPECT_NE(file.reason.find("ermission"), std::string::npos) << file.reason;
    EXPECT_EQ(test::readFile(locked), "old");

    const fs::path folder = test::scratchDir("atomic_read_only_folder");
    writePlain(folder / "game.sgf", "old");
    fs::permissions(folder / "game.sgf", fs::perms(0666));
    // The file itself is writable (0666), but the folder is not, so no new entry can be made
    // beside it.
    fs::permissions(folder, fs::perms(0555));
    const auto inFolder = test::runWithoutRootRights(
        [&] { return writeFileAtomically((folder / "game.sgf").string(), "new"); });
    // Restores the folder's write bit before any ASSERT can end the test early.
    fs::permissions(folder, fs::perms(0755));
    ASSERT_TRUE(inFolder.ran);
    EXPECT_FALSE(inFolder.ok);
    EXPECT_EQ(test::readFile(folder / "game.sgf"), "old");
    // Only game.sgf may remain: no temporary file got into the folder.
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"game.sgf"});
}

// A save killed halfway leaves its temporary file; the next save of the
// same file removes it, but never the file of a save still running.
TEST(AtomicFile, TemporaryFilesOfKilledSavesAreCleanedUp) {
    const fs::path dir = test::scratchDir("atomic_stale");
    const fs::path target = dir / "game.sgf";
    writePlain(target, "old");
    // mkstemp fills the pattern in place and creates the file, which is why it gets the string's
    // own buffer.
    std::string stale = temporaryNamePattern(target.string());
    const int staleFd = ::mkstemp(stale.data());
    ASSERT_GE(staleFd, 0);
    ::close(staleFd);  // its writer is gone
    std::string running = temporaryNamePattern(target.string());
    const int runningFd = ::mkstemp(running.data());
    ASSERT_GE(runningFd, 0);
    // The exclusive flock stays held on the open descriptor; the test expects the writer to remove
    // the unlocked file and keep this one.
    ASSERT_EQ(::flock(runningFd, LOCK_EX), 0);  // a save still at work
    // Carries the suffix but belongs to another target, so cleanup must not touch it.
    writePlain(dir / "other.sgf.vanto-abcdef", "not ours");

    ASSERT_TRUE(writeFileAtomically(target.string(), "new").ok());
    EXPECT_EQ(test::readFile(target), "new");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(dir / "other.sgf.vanto-abcdef"));
    ::close(runningFd);
}

}  // namespace
}  // namespace vanto
