/*
 * Tests the desktop entry and MIME package that installDesktopIntegration writes under a scratch
 * home folder. Most checks compare the written files with desktopEntryText and mimePackageText, so
 * they test what is written to disk rather than the text format. Separate tests cover quoting of
 * the program path, a chosen subset of extensions, reinstalling over longer files, and folders
 * blocked by plain files.
 */
#include "app/desktop_integration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "support/test_paths.h"

namespace vanto {
namespace {

// Passes for a success and shows the reason of a failure.
::testing::AssertionResult succeeded(const Status& status) {
    // Status tests true on success; the reason is only read on failure.
    if (status) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << status.reason();
}

TEST(DesktopIntegration, ExecArgumentIsQuotedSafely) {
    // The path is wrapped in double quotes. Each of $, ` and " gets two backslash characters in
    // front of it, a backslash becomes four, % doubles to %%, and a newline is dropped. For
    // example /opt/100%/Vanto becomes "/opt/100%%/Vanto".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/opt/vanto/Vanto", R"("/opt/vanto/Vanto")"},
        {"/opt/my apps/Vanto", R"("/opt/my apps/Vanto")"},
        {"/opt/$HOME/`x`/Vanto", R"("/opt/\\$HOME/\\`x\\`/Vanto")"},
        {"/opt/100%/Vanto", R"("/opt/100%%/Vanto")"},
        {"/opt/a\"b/Vanto", R"("/opt/a\\"b/Vanto")"},
        {"/opt/a\\b/Vanto", R"("/opt/a\\\\b/Vanto")"},
        {"/opt/a\nExec=evil", R"("/opt/aExec=evil")"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(quoteExecArgument(path), expected) << path;
}

// The names in a folder, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    // directory_iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DesktopIntegration, InstallsAndRemovesBothFiles) {
    const auto home = test::scratchDir("desktop_integration");
    ASSERT_TRUE(
        succeeded(installDesktopIntegration(home, "/opt/vanto/Vanto", "/opt/vanto/resources/vanto.svg")));
    const auto paths = desktopPaths(home);
    const std::string entry = test::readFile(paths.desktopFile);
    // Each file holds its whole text and nothing was left beside it.
    EXPECT_EQ(entry, desktopEntryText("/opt/vanto/Vanto", "/opt/vanto/resources/vanto.svg"));
    EXPECT_EQ(test::readFile(paths.mimeFile), mimePackageText());
    EXPECT_EQ(namesIn(paths.desktopFile.parent_path()), std::vector<std::string>{"vanto.desktop"});
    EXPECT_EQ(namesIn(paths.mimeFile.parent_path()), std::vector<std::string>{"vanto.xml"});
    // The Exec line holds the quoted program path followed by %f.
    EXPECT_NE(entry.find("Exec=\"/opt/vanto/Vanto\" %f\n"), std::string::npos);
    EXPECT_NE(entry.find("MimeType=application/x-go-sgf;"), std::string::npos);
    const std::string mime = test::readFile(paths.mimeFile);
    // All 13 known extensions appear: each has a glob pattern in the MIME package and its MIME
    // type in the entry.
    EXPECT_EQ(recordExtensions().size(), 13u);
    for (const auto& ext : recordExtensions()) {
        EXPECT_NE(mime.find(std::string("pattern=\"*.") + ext.extension + "\""), std::string::npos)
            << ext.extension;
        EXPECT_NE(entry.find(ext.mimeType), std::string::npos) << ext.extension;
    }
    removeDesktopIntegration(home);
    EXPECT_FALSE(std::filesystem::exists(paths.desktopFile));
    EXPECT_FALSE(std::filesystem::exists(paths.mimeFile));
    // The first removal already deleted both files.
    removeDesktopIntegration(home);  // twice: nothing to remove, no failure
}

TEST(DesktopIntegration, ChosenExtensionsOnly) {
    const auto home = test::scratchDir("desktop_integration_some");
    // A home folder with nothing installed reports no associations.
    EXPECT_TRUE(associatedExtensions(home).empty());
    const std::vector<std::string> some = {"sgf", "vlo", "gib"};
    ASSERT_TRUE(succeeded(installDesktopIntegration(home, "/opt/Vanto", "", some)));
    // The extensions go in as sgf, vlo, gib and come back as sgf, gib, vlo, so the returned order
    // does not follow the input order.
    EXPECT_EQ(associatedExtensions(home), (std::vector<std::string>{"sgf", "gib", "vlo"}));
    const std::string entry = test::readFile(desktopPaths(home).desktopFile);
    // The text builders take a pointer to the chosen list; without one, as in the first test,
    // every extension is included.
    EXPECT_EQ(entry, desktopEntryText("/opt/Vanto", "", &some));
    EXPECT_EQ(test::readFile(desktopPaths(home).mimeFile), mimePackageText(&some));
    // bdx was not chosen, so its type is absent, while the chosen vlo is present.
    EXPECT_EQ(entry.find("x-vanto-bdx"), std::string::npos);
    EXPECT_NE(entry.find("x-vanto-vlo"), std::string::npos);
    // None chosen: the entry stays for the menu, the types go.
    ASSERT_TRUE(succeeded(installDesktopIntegration(home, "/opt/Vanto", "", {})));
    EXPECT_TRUE(associatedExtensions(home).empty());
    EXPECT_TRUE(std::filesystem::exists(desktopPaths(home).desktopFile));
    EXPECT_FALSE(std::filesystem::exists(desktopPaths(home).mimeFile));
    // Every dialog row is used once.
    std::vector<int> rows;
    for (const auto& ext : recordExtensions()) rows.push_back(ext.dialogRow);
    std::sort(rows.begin(), rows.end());
    // After sorting, the dialog rows are exactly 0 to 12, so each of the 13 extensions has its own
    // row.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(rows[static_cast<size_t>(i)], i);
}

// A shorter install over a longer one leaves exactly the new texts, with no
// tail of the old files.
TEST(DesktopIntegration, ReinstallReplacesTheWholeFiles) {
    const auto home = test::scratchDir("desktop_integration_again");
    ASSERT_TRUE(succeeded(
        installDesktopIntegration(home, "/opt/a/much/longer/path/to/the/program/Vanto", "/opt/icon.svg")));
    const std::vector<std::string> one = {"sgf"};
    // The second install has no icon and a single extension, so both files come out shorter than
    // before.
    ASSERT_TRUE(succeeded(installDesktopIntegration(home, "/opt/Vanto", "", one)));
    const auto paths = desktopPaths(home);
    EXPECT_EQ(test::readFile(paths.desktopFile), desktopEntryText("/opt/Vanto", "", &one));
    EXPECT_EQ(test::readFile(paths.mimeFile), mimePackageText(&one));
    EXPECT_EQ(namesIn(paths.desktopFile.parent_path()), std::vector<std::string>{"vanto.desktop"});
    EXPECT_EQ(namesIn(paths.mimeFile.parent_path()), std::vector<std::string>{"vanto.xml"});
}

// A file where a folder belongs: the install fails with the path in its
// reason and the file stays.
TEST(DesktopIntegration, FolderThatCannotBeMadeIsAFailureWithAReason) {
    const auto home = test::scratchDir("desktop_integration_blocked");
    // A regular file named applications takes the place where the desktop entry's folder goes.
    std::ofstream(home / "applications", std::ios::binary) << "mine";
    const Status blocked = installDesktopIntegration(home, "/opt/Vanto", "");
    EXPECT_FALSE(blocked);
    EXPECT_NE(blocked.reason().find((home / "applications").string()), std::string::npos) << blocked.reason();
    // The install does not overwrite or remove the blocking file.
    EXPECT_EQ(test::readFile(home / "applications"), "mine");

    // The mime folder blocked: the entry is written, the package fails.
    const auto other = test::scratchDir("desktop_integration_blocked_mime");
    std::ofstream(other / "mime", std::ios::binary) << "mine";
    const Status mimeBlocked = installDesktopIntegration(other, "/opt/Vanto", "");
    EXPECT_FALSE(mimeBlocked);
    EXPECT_NE(mimeBlocked.reason().find((other / "mime").string()), std::string::npos)
        << mimeBlocked.reason();
    // The desktop entry keeps its full default text even though the MIME step failed, so the first
    // step is not rolled back.
    EXPECT_EQ(test::readFile(desktopPaths(other).desktopFile), desktopEntryText("/opt/Vanto", ""));
}

}  // namespace
}  // namespace vanto
