#include "app/desktop_integration.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/test_paths.h"

namespace vanto {
namespace {

TEST(DesktopIntegration, ExecArgumentIsQuotedSafely) {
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

TEST(DesktopIntegration, InstallsAndRemovesBothFiles) {
    const auto home = test::scratchDir("desktop_integration");
    ASSERT_EQ(installDesktopIntegration(home, "/opt/vanto/Vanto", "/opt/vanto/resources/vanto.svg"), "");
    const auto paths = desktopPaths(home);
    const std::string entry = test::readFile(paths.desktopFile);
    EXPECT_NE(entry.find("Exec=\"/opt/vanto/Vanto\" %f\n"), std::string::npos);
    EXPECT_NE(entry.find("MimeType=application/x-go-sgf;"), std::string::npos);
    const std::string mime = test::readFile(paths.mimeFile);
    EXPECT_EQ(recordExtensions().size(), 13u);
    for (const auto& ext : recordExtensions()) {
        EXPECT_NE(mime.find(std::string("pattern=\"*.") + ext.extension + "\""), std::string::npos)
            << ext.extension;
        EXPECT_NE(entry.find(ext.mimeType), std::string::npos) << ext.extension;
    }
    removeDesktopIntegration(home);
    EXPECT_FALSE(std::filesystem::exists(paths.desktopFile));
    EXPECT_FALSE(std::filesystem::exists(paths.mimeFile));
    removeDesktopIntegration(home);  // twice: nothing to remove, no failure
}

TEST(DesktopIntegration, ChosenExtensionsOnly) {
    const auto home = test::scratchDir("desktop_integration_some");
    EXPECT_TRUE(associatedExtensions(home).empty());
    const std::vector<std::string> some = {"sgf", "vlo", "gib"};
    ASSERT_EQ(installDesktopIntegration(home, "/opt/Vanto", "", some), "");
    EXPECT_EQ(associatedExtensions(home), (std::vector<std::string>{"sgf", "gib", "vlo"}));
    const std::string entry = test::readFile(desktopPaths(home).desktopFile);
    EXPECT_EQ(entry.find("x-vanto-bdx"), std::string::npos);
    EXPECT_NE(entry.find("x-vanto-vlo"), std::string::npos);
    // None chosen: the entry stays for the menu, the types go.
    ASSERT_EQ(installDesktopIntegration(home, "/opt/Vanto", "", {}), "");
    EXPECT_TRUE(associatedExtensions(home).empty());
    EXPECT_TRUE(std::filesystem::exists(desktopPaths(home).desktopFile));
    EXPECT_FALSE(std::filesystem::exists(desktopPaths(home).mimeFile));
    // Every dialog row is used once.
    std::vector<int> rows;
    for (const auto& ext : recordExtensions()) rows.push_back(ext.dialogRow);
    std::sort(rows.begin(), rows.end());
    for (int i = 0; i < 13; ++i) EXPECT_EQ(rows[static_cast<size_t>(i)], i);
}

}  // namespace
}  // namespace vanto
