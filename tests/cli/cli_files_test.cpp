// Files a user can name on the command line: whatever the kind of source
// or target, every command ends with a message and exit 2 or does its
// work; nothing that is not a record file is read, replaced or hung on.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "cli/cli_json.h"

namespace vanto::test {
namespace {

namespace fs = std::filesystem;

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(CliFiles, EveryCommandRefusesSourcesThatAreNotRecordFiles) {
    const fs::path dir = scratchDir("cli_files_sources");
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    writeBytes(dir / "huge.sgf", "(;B[aa]");
    fs::resize_file(dir / "huge.sgf", uint64_t{100} << 30);  // sparse: takes no room
    const std::string out = quoted(dir / "out.sgf");
    const std::string commands[] = {
        "tree",
        "position",
        "score",
        "transform --rotate -o " + out,
        "detect",
        "convert -o " + out,
        "render -o " + quoted(dir / "out.png"),
    };
    struct Source {
        fs::path path;
        const char* reason;
    } sources[] = {
        {dir / "folder", "it is a folder"},    {dir / "pipe", "it is a pipe"},
        {"/dev/zero", "it is a device"},       {dir / "huge.sgf", "more than the limit"},
        {dir / "missing.sgf", "No such file"},
    };
    for (const std::string& command : commands) {
        for (const Source& source : sources) {
            // detect reads only the start of a file, so a huge one is fine.
            const bool startOnly = command == "detect" && source.path.filename() == "huge.sgf";
            const CliResult r = runCli(command + " " + quoted(source.path));
            const std::string what = command + " " + source.path.string();
            if (startOnly) {
                EXPECT_EQ(r.exitCode, 0) << what << ": " << r.err;
                continue;
            }
            EXPECT_EQ(r.exitCode, 2) << what << ": " << r.err;
            EXPECT_NE(r.err.find(source.reason), std::string::npos) << what << ": " << r.err;
        }
        EXPECT_FALSE(fs::exists(dir / "out.sgf")) << command;
        EXPECT_FALSE(fs::exists(dir / "out.png")) << command;
    }
}

TEST(CliFiles, TheSizeLimitIsASetting) {
    const fs::path dir = scratchDir("cli_files_limit");
    writeBytes(dir / "game.sgf", "(;SZ[9];B[cc];W[gg])");
    ::setenv("VANTO_RECORD_SIZE_LIMIT", "10", 1);
    const CliResult refused = runCli("tree " + quoted(dir / "game.sgf"));
    ::unsetenv("VANTO_RECORD_SIZE_LIMIT");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("more than the limit of 10 bytes"), std::string::npos) << refused.err;
    EXPECT_EQ(runCli("tree " + quoted(dir / "game.sgf")).exitCode, 0);
}

// Targets: regular files and links to them are replaced whole; a folder, a
// pipe or a link that leads nowhere sensible is refused and left alone.
TEST(CliFiles, OutputTargetsOfEveryKind) {
    const fs::path dir = scratchDir("cli_files_targets");
    const fs::path record = dir / "game.sgf";
    writeBytes(record, "(;SZ[9];B[cc])");
    const std::string written = "(;SZ[9]FF[4];B[cc])";
    writeBytes(dir / "old.sgf", "old");
    fs::create_symlink("old.sgf", dir / "link.sgf");
    fs::create_symlink("new.sgf", dir / "dangling.sgf");
    fs::create_symlink("loop.sgf", dir / "loop.sgf");
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    struct Target {
        const char* name;
        bool written;
        fs::path holds;  // the file that then holds the record
    } targets[] = {
        {"missing.sgf", true, dir / "missing.sgf"},
        {"old.sgf", true, dir / "old.sgf"},
        {"link.sgf", true, dir / "old.sgf"},
        {"dangling.sgf", true, dir / "new.sgf"},
        {"loop.sgf", false, {}},
        {"folder", false, {}},
        {"pipe", false, {}},
    };
    for (const Target& t : targets) {
        for (const char* command : {"convert ", "transform --rotate "}) {
            const CliResult r = runCli(command + quoted(record) + " -o " + quoted(dir / t.name));
            EXPECT_EQ(r.exitCode, t.written ? 0 : 2) << command << t.name << ": " << r.err;
            if (t.written && std::string(command) == "convert ") {
                EXPECT_EQ(readFile(t.holds), written) << t.name;
            }
            if (!t.written) {
                EXPECT_FALSE(r.err.empty()) << t.name;
            }
        }
    }
    EXPECT_TRUE(fs::is_symlink(dir / "link.sgf"));
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
    for (const auto& entry : fs::directory_iterator(dir)) {
        EXPECT_EQ(entry.path().filename().string().find(".vanto-"), std::string::npos) << entry.path();
    }
}

// "-o -" writes the record or the picture to standard output.
TEST(CliFiles, StandardOutputByDash) {
    const fs::path dir = scratchDir("cli_files_stdout");
    writeBytes(dir / "game.sgf", "(;SZ[9];B[cc])");
    const CliResult sgf = runCli("convert " + quoted(dir / "game.sgf") + " -o -");
    EXPECT_EQ(sgf.exitCode, 0) << sgf.err;
    EXPECT_EQ(sgf.out, "(;SZ[9]FF[4];B[cc])");
    const CliResult rotated = runCli("transform --rotate " + quoted(dir / "game.sgf") + " -o -");
    EXPECT_EQ(rotated.exitCode, 0) << rotated.err;
    EXPECT_EQ(rotated.out.substr(0, 2), "(;");
    const CliResult png = runCli("render " + quoted(dir / "game.sgf") + " --size 64x64 -o -");
    EXPECT_EQ(png.exitCode, 0) << png.err;
    EXPECT_EQ(png.out.substr(0, 8), "\x89PNG\r\n\x1A\n");
    EXPECT_FALSE(fs::exists(dir / "-"));
}

// File names are bytes: a name that is not UTF-8 is read and written as it
// is, and the JSON reports it without passing its bytes off as characters.
TEST(CliFiles, NamesThatAreNotUtf8) {
    const fs::path dir = scratchDir("cli_files_names");
    const fs::path record = dir / "game\xFF.sgf";
    writeBytes(record, "(;SZ[9];B[cc])");
    const fs::path picture = dir / "board\xFE.png";
    // The JSON text has \udcfe where the name has the byte 0xFE.
    const CliResult rendered = runCli("render " + quoted(record) + " --size 64x64 -o " + quoted(picture));
    EXPECT_EQ(rendered.exitCode, 0) << rendered.err;
    EXPECT_TRUE(fs::is_regular_file(picture));
    EXPECT_NE(rendered.out.find("board\\udcfe.png"), std::string::npos) << rendered.out;
    const CliResult converted = runCli("convert " + quoted(record) + " -o " + quoted(dir / "copy\xFF.sgf"));
    EXPECT_EQ(converted.exitCode, 0) << converted.err;
    EXPECT_EQ(readFile(dir / "copy\xFF.sgf"), "(;SZ[9]FF[4];B[cc])");
}

}  // namespace
}  // namespace vanto::test
