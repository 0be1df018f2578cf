/*
 * Tests GoSetIni, which keeps an INI file as a list of lines. The first tests build it straight
 * from lines and check lookup, in-place writes and the Item0… lists. The later tests bind it to a
 * path and check load and save against a missing file, a folder, a read-only folder, a file-size
 * limit and CR LF text. namesIn shows that a save leaves only GoSet.ini in its folder.
 */
#include "app/go_set_ini.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>

#include "support/test_paths.h"
#include "support/unprivileged.h"

namespace vanto {
namespace {

// Builds an ini from lines alone, with no file behind it.
GoSetIni iniOf(std::vector<std::string> lines) {
    GoSetIni ini;
    ini.setLines(std::move(lines));
    return ini;
}

struct ReadCase {
    const char* name;
    std::vector<std::string> lines;
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

TEST(GoSetIni, ReadsEntriesByContainment) {
    // A header matches when it contains the section name, even with leading spaces, so
    // [TeachDbFind] also serves DbFind. Lines starting with // are skipped. Only a line that
    // begins with '[' ends the section. An exact key wins over a key that merely contains it, so
    // Item1 does not pick up Item10. The value is everything after the first '=', and a key with
    // no '=' reads as "".
    const std::vector<ReadCase> cases = {
        {"plain", {"[FilePath]", "NetAssPath=/tmp/x/"}, "FilePath", "NetAssPath", "/tmp/x/"},
        {"indented header", {"  [FilePath]", "NetAssPath=a"}, "FilePath", "NetAssPath", "a"},
        {"missing section", {"[Other]", "NetAssPath=a"}, "FilePath", "NetAssPath", std::nullopt},
        {"missing key", {"[FilePath]", "Other=a"}, "FilePath", "NetAssPath", std::nullopt},
        {"comment skipped", {"[DbFind]", "//Item0=old", "Item0=new"}, "DbFind", "Item0", "new"},
        {"stops at next section", {"[DbFind]", "[TeachFind]", "Item0=t"}, "DbFind", "Item0",
         std::nullopt},
        {"section name inside another", {"[TeachDbFind]", "Item0=x"}, "DbFind", "Item0", "x"},
        {"value keeps later equals", {"[DbIndex]", "Item0=a=b"}, "DbIndex", "Item0", "a=b"},
        {"line without equals", {"[DbIndex]", "Item0"}, "DbIndex", "Item0", ""},
        {"exact key beats containment", {"[DbFind]", "Item10=ten", "Item1=one"}, "DbFind",
         "Item1", "one"},
        {"containment when no exact key", {"[DbFind]", "xItem1x=odd"}, "DbFind", "Item1", "odd"},
        {"bracket inside a value stays in section",
         {"[DbKeyFind]", "Item0=a[b", "Item1=c"}, "DbKeyFind", "Item1", "c"},
    };
    for (const auto& c : cases) {
        // Tags any failure with the case's name.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(iniOf(c.lines).read(c.section, c.key), c.expected);
    }
}

struct WriteCase {
    const char* name;
    std::vector<std::string> before;
    const char* section;
    const char* key;
    const char* value;
    std::vector<std::string> after;
};

TEST(GoSetIni, WritesReplaceInsertOrAppend) {
    // An existing key is replaced in place. A new key goes after the section's last line, before
    // the next header. A missing section is appended at the end. A commented entry stays, with a
    // live one added below it. CR and LF in a value each become a space: "a\r\nb" is stored as "a
    // b".
    const std::vector<WriteCase> cases = {
        {"replace", {"[FilePath]", "NetAssPath=old", "[X]"}, "FilePath", "NetAssPath", "new",
         {"[FilePath]", "NetAssPath=new", "[X]"}},
        {"insert after section's last line", {"; top", "[DbFind]", "Item0=a", "[TeachFind]", "Item0=t"},
         "DbFind", "Item1", "b", {"; top", "[DbFind]", "Item0=a", "Item1=b", "[TeachFind]", "Item0=t"}},
        {"missing section appended at the end", {"keep me", "[Other]", "k=v"}, "DbIndex", "Item0", "v0",
         {"keep me", "[Other]", "k=v", "[DbIndex]", "Item0=v0"}},
        {"empty file", {}, "FilePath", "NetAssPath", "/p/", {"[FilePath]", "NetAssPath=/p/"}},
        {"commented entry not replaced", {"[DbFind]", "//Item0=x"}, "DbFind", "Item0", "y",
         {"[DbFind]", "//Item0=x", "Item0=y"}},
        {"line break in value", {"[DbFind]"}, "DbFind", "Item0", "a\r\nb", {"[DbFind]", "Item0=a  b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto ini = iniOf(c.before);
        ini.write(c.section, c.key, c.value);
        EXPECT_EQ(ini.lines(), c.after);
    }
}

TEST(GoSetIni, ListsShrinkAndGrow) {
    auto ini = iniOf({"[DbFind]", "Item0=a", "Item1=b", "Item2=c", "[TeachFind]", "Item0=t"});
    // Shrinking the list removes the old Item1 and Item2, and the TeachFind list is untouched.
    ini.writeList("DbFind", {"x"});
    EXPECT_EQ(ini.readList("DbFind"), std::vector<std::string>{"x"});
    EXPECT_EQ(ini.readList("TeachFind"), std::vector<std::string>{"t"});
    std::vector<std::string> many;
    for (int i = 0; i < 25; ++i) many.push_back("v" + std::to_string(i));
    // 25 values are capped at 20, Item0 to Item19. Reading Item1 and Item10 back checks that exact
    // keys win among them.
    ini.writeList("DbFind", many);
    EXPECT_EQ(ini.readList("DbFind").size(), 20u);
    EXPECT_EQ(ini.read("DbFind", "Item19"), "v19");
    EXPECT_EQ(ini.read("DbFind", "Item10"), "v10");
    EXPECT_EQ(ini.read("DbFind", "Item1"), "v1");
}

// The names in a folder, sorted: what a save left behind.
std::vector<std::string> namesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    // Sorted because directory order is not fixed.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(GoSetIni, MissingFileStaysMissingUntilTheFirstSave) {
    const auto dir = test::scratchDir("go_set_ini");
    const auto path = dir / "GoSet.ini";
    {
        // A path with no file behind it gives empty lines, creates nothing, and still loads
        // successfully.
        GoSetIni ini(path);
        EXPECT_TRUE(ini.lines().empty());
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_TRUE(ini.load().ok());
        EXPECT_FALSE(std::filesystem::exists(path));
        ASSERT_TRUE(ini.save().ok());  // nothing to write: an empty file
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(test::readFile(path), "");
        ini.write("FilePath", "NetAssPath", "/home/me/net/");
        ini.write("DbFind", "Item0", "Honinbo");
        ASSERT_TRUE(ini.save().ok());
    }
    // Saved with LF line ends and a final newline, with sections in the order they were first
    // written.
    EXPECT_EQ(test::readFile(path), "[FilePath]\nNetAssPath=/home/me/net/\n[DbFind]\nItem0=Honinbo\n");
    GoSetIni again(path);
    EXPECT_EQ(again.read("DbFind", "Item0"), "Honinbo");
    // An empty list never wipes the file.
    again.setLines({});
    // Compare with the first save: with no file present, empty lines produced an empty file, but
    // here an existing file keeps its text.
    ASSERT_TRUE(again.save().ok());
    EXPECT_EQ(test::readFile(path), "[FilePath]\nNetAssPath=/home/me/net/\n[DbFind]\nItem0=Honinbo\n");
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"GoSet.ini"});
}

TEST(GoSetIni, UnreadableFileFailsToLoadAndIsKept) {
    const auto dir = test::scratchDir("go_set_ini_folder");
    const auto path = dir / "GoSet.ini";
    // A folder placed where the file belongs makes loading fail.
    std::filesystem::create_directory(path);   // a folder where the file belongs
    GoSetIni ini(path);
    const Status loaded = ini.load();
    EXPECT_FALSE(loaded.ok());
    // The failure reason names the path, the lines stay empty, and a later write still works in
    // memory while the save fails.
    EXPECT_NE(loaded.reason().find(path.string()), std::string::npos) << loaded.reason();
    EXPECT_TRUE(ini.lines().empty());
    ini.write("DbFind", "Item0", "x");
    EXPECT_FALSE(ini.save().ok());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"GoSet.ini"});
}

TEST(GoSetIni, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    const auto dir = test::scratchDir("go_set_ini_read_only");
    const auto path = dir / "GoSet.ini";
    std::ofstream(path, std::ios::binary) << "[FilePath]\nNetAssPath=/old/\n";
    GoSetIni ini(path);
    ini.write("FilePath", "NetAssPath", "/new/");
    ini.write("DbFind", "Item0", "Honinbo");
    namespace fs = std::filesystem;
    // Write bits are removed from the folder, and the save runs without root rights because root
    // ignores these bits.
    fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const test::UnprivilegedOutcome saved = test::runWithoutRootRights([&ini] { return ini.save(); });
    // Owner write is restored before any ASSERT can return early, so the folder is not left
    // unwritable.
    fs::permissions(dir, fs::perms::owner_write, fs::perm_options::add);
    ASSERT_TRUE(saved.ran) << "the save could not run without root's rights";
    EXPECT_FALSE(saved.ok);
    EXPECT_NE(saved.reason.find(path.string()), std::string::npos) << saved.reason;
    // Both the old contents and the folder listing are unchanged.
    EXPECT_EQ(test::readFile(path), "[FilePath]\nNetAssPath=/old/\n");
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"GoSet.ini"});
}

// A save that fails halfway through the bytes (the file size limit stops
// the write, for root too) removes its temporary file and keeps the old one.
TEST(GoSetIni, FailedWriteLeavesNoTemporaryFile) {
    const auto dir = test::scratchDir("go_set_ini_too_big");
    const auto path = dir / "GoSet.ini";
    std::ofstream(path, std::ios::binary) << "[DbFind]\nItem0=old\n";
    GoSetIni ini(path);
    // A 64 KiB value, well over the 4096-byte limit set below.
    ini.write("DbFind", "Item0", std::string(64 * 1024, 'x'));

    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 4096;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);   // the write fails with EFBIG instead
    // The limit covers only the save call and is restored right after it, before any assertion can
    // stop the test.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const Status saved = ini.save();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved.ok());
    EXPECT_NE(saved.reason().find(path.string()), std::string::npos) << saved.reason();
    EXPECT_EQ(test::readFile(path), "[DbFind]\nItem0=old\n");
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"GoSet.ini"});
    // Within the limit the same save goes through.
    ASSERT_TRUE(ini.save().ok());
    // 64 × 1024 = 65536 characters read back from memory. The next line reloads the file from disk
    // and checks that it matches.
    EXPECT_EQ(ini.read("DbFind", "Item0")->size(), 64u * 1024);
    EXPECT_EQ(GoSetIni(path).read("DbFind", "Item0"), ini.read("DbFind", "Item0"));
}

TEST(GoSetIni, CrLfFileReadsAndKeepsOtherLines) {
    const auto dir = test::scratchDir("go_set_ini_crlf");
    const auto path = dir / "GoSet.ini";
    {
        std::ofstream out(path, std::ios::binary);
        // CR LF lines, a comment line outside any section, and backslashes in the value.
        out << "; my notes\r\n[FilePath]\r\nNetAssPath=C:\\net\\\r\n";
    }
    GoSetIni ini(path);
    // The CR is stripped when reading, and the backslashes are kept.
    EXPECT_EQ(ini.read("FilePath", "NetAssPath"), "C:\\net\\");
    ini.write("FilePath", "NetAssPath", "/n/");
    ASSERT_TRUE(ini.save().ok());
    // Every line, the comment included, is saved back with plain LF endings.
    EXPECT_EQ(test::readFile(path), "; my notes\n[FilePath]\nNetAssPath=/n/\n");
}

}  // namespace
}  // namespace vanto
