// vanto-cli library: a folder of records in, listed, exported byte for
// byte, checked; bad input ends with a message and exit 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/cli_json.h"

namespace vanto::test {
namespace {

namespace fs = std::filesystem;

// A shell word holding any text, apostrophes too.
std::string shellWord(const std::string& text) {
    // Each apostrophe closes the quote, adds an escaped one and reopens it: O'Neil becomes
    // 'O'\''Neil', which the shell reads back as O'Neil.
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    // Creates missing parent folders first, since the import tree nests sub/deeper.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(LibraryCli, AFolderOfRecordsIsImportedListedExportedAndChecked) {
    const fs::path dir = scratchDir("cli_library");
    const std::string data = "library --data " + quoted(dir / "data") + " ";
    CliResult init = runCli(data + "init");
    ASSERT_EQ(init.exitCode, 0) << init.err;
    // init copies the seed data only the first time. The second call reports copied false and
    // leaves the data as it is.
    EXPECT_TRUE(nlohmann::json::parse(init.out)["copied"].get<bool>());
    EXPECT_FALSE(nlohmann::json::parse(runCli(data + "init").out)["copied"].get<bool>());
    // seeded counts the rows init brought, the base for the row counts below.
    const int seeded = static_cast<int>(nlohmann::json::parse(runCli(data + "list").out).size());
    EXPECT_GT(seeded, 0);

    // This record must be stored and exported byte for byte in Shift_JIS, while list shows its
    // fields decoded.
    const std::string sjis =
        "(;CA[Shift_JIS]EV[\x96\x7B\x88\xF6\x96\x56]PB[\x8D\x95]PW[\x94\x92]DT[2021];B[aa])";
    writeBytes(dir / "in" / "a.sgf", "(;EV[O'Neil Cup]PB[O'Neil]PW[Cho]DT[2024];B[pd])");
    writeBytes(dir / "in" / "sub" / "deeper" / "sjis.sgf", sjis);
    writeBytes(dir / "in" / "sub" / "junk.sgf", "no record");
    writeBytes(dir / "in" / "sub" / "empty.sgf", "");
    // Of the four files, the two records are imported, and the text without a record and the empty
    // file are skipped. ids[1] is taken to be the Shift_JIS record.
    CliResult imported = runCli(data + "import " + quoted(dir / "in") + " --item 12");
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    const auto report = nlohmann::json::parse(imported.out);
    EXPECT_EQ(report["imported"], 2);
    EXPECT_EQ(report["skipped"], 2);
    const int sjisId = report["ids"][1];

    const auto rows =
        nlohmann::json::parse(runCli(data + "list --item 12 --event " + shellWord("本因坊")).out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["chBlack"], "黒");
    EXPECT_EQ(rows[0]["nId"], sjisId);
    // shellWord keeps the apostrophe, so the player filter receives O'Neil whole.
    EXPECT_EQ(nlohmann::json::parse(runCli(data + "list --player " + shellWord("O'Neil")).out).size(), 1u);

    CliResult exported = runCli(data + "export " + std::to_string(sjisId) + " -o " + quoted(dir / "out.sgf"));
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(readFile(dir / "out.sgf"), sjis);
    EXPECT_EQ(runCli(data + "show " + std::to_string(sjisId)).out, sjis);

    CliResult check = runCli(data + "check");
    EXPECT_EQ(check.exitCode, 0) << check.out;
    EXPECT_TRUE(nlohmann::json::parse(check.out)["ok"].get<bool>());
    EXPECT_EQ(runCli(data + "delete " + std::to_string(sjisId)).exitCode, 0);
    // The row is gone after the first delete, so deleting it again is exit 2.
    EXPECT_EQ(runCli(data + "delete " + std::to_string(sjisId)).exitCode, 2);
    // seeded + 1: the seed rows plus a.sgf, now that the Shift_JIS row is deleted.
    EXPECT_EQ(nlohmann::json::parse(runCli(data + "list").out).size(), static_cast<size_t>(seeded + 1));
    // A backup taken now and loaded after more imports brings the rows back.
    fs::create_directories(dir / "backup");
    EXPECT_EQ(runCli(data + "backup " + quoted(dir / "backup")).exitCode, 0);
    EXPECT_EQ(runCli(data + "import " + quoted(dir / "in" / "a.sgf")).exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(runCli(data + "list").out).size(), static_cast<size_t>(seeded + 2));
    EXPECT_EQ(runCli(data + "load " + quoted(dir / "backup")).exitCode, 0);
    // Loading the backup drops the row imported after it was taken, back to seeded + 1.
    EXPECT_EQ(nlohmann::json::parse(runCli(data + "list").out).size(), static_cast<size_t>(seeded + 1));
    EXPECT_EQ(runCli(data + "compact").exitCode, 0);
    EXPECT_EQ(runCli(data + "compact --teach").exitCode, 0);
    // Neither compact run may lose or add game records.
    EXPECT_EQ(nlohmann::json::parse(runCli(data + "check").out)["gameRecords"], seeded + 1);
}

TEST(LibraryCli, BadInputEndsWithAMessage) {
    const fs::path dir = scratchDir("cli_library_bad");
    const std::string data = "library --data " + quoted(dir / "data") + " ";
    struct Case {
        std::string args;
        int exitCode;
    };
    // Before init there is no data, so these reading commands end with exit 2 and a message.
    const Case before[] = {{"list", 2}, {"show 1", 2}, {"check", 2}};
    for (const Case& c : before) {
        CliResult r = runCli(data + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
        EXPECT_FALSE(r.err.empty()) << c.args;
    }
    ASSERT_EQ(runCli(data + "init").exitCode, 0);
    // Malformed arguments and unknown subcommands are usage errors with 1. A missing id, file or
    // folder is exit 2.
    const Case cases[] = {
        {"show x", 1},          {"show 999", 2},       {"export 0", 1},   {"import", 1},
        {"import /nowhere", 2}, {"load /nowhere", 2},  {"frobnicate", 1}, {"update /nowhere.dat", 2},
        {"list --item x", 1},   {"backup /nowhere", 2}};
    for (const Case& c : cases) {
        CliResult r = runCli(data + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
        EXPECT_FALSE(r.err.empty()) << c.args;
    }
    // After every refused command, the data must still pass check.
    EXPECT_EQ(runCli(data + "check").exitCode, 0);
}

}  // namespace
}  // namespace vanto::test
