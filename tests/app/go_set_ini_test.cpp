#include "app/go_set_ini.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_paths.h"

namespace vanto {
namespace {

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
    ini.writeList("DbFind", {"x"});
    EXPECT_EQ(ini.readList("DbFind"), std::vector<std::string>{"x"});
    EXPECT_EQ(ini.readList("TeachFind"), std::vector<std::string>{"t"});
    std::vector<std::string> many;
    for (int i = 0; i < 25; ++i) many.push_back("v" + std::to_string(i));
    ini.writeList("DbFind", many);
    EXPECT_EQ(ini.readList("DbFind").size(), 20u);
    EXPECT_EQ(ini.read("DbFind", "Item19"), "v19");
    EXPECT_EQ(ini.read("DbFind", "Item10"), "v10");
    EXPECT_EQ(ini.read("DbFind", "Item1"), "v1");
}

TEST(GoSetIni, FileIsCreatedAndWrittenBackWhole) {
    const auto dir = test::scratchDir("go_set_ini");
    const auto path = dir / "GoSet.ini";
    {
        GoSetIni ini(path);
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_TRUE(ini.lines().empty());
        EXPECT_TRUE(ini.save());  // nothing to write: the file stays empty
        EXPECT_EQ(test::readFile(path), "");
        ini.write("FilePath", "NetAssPath", "/home/me/net/");
        ini.write("DbFind", "Item0", "Honinbo");
        EXPECT_TRUE(ini.save());
    }
    EXPECT_EQ(test::readFile(path), "[FilePath]\nNetAssPath=/home/me/net/\n[DbFind]\nItem0=Honinbo\n");
    GoSetIni again(path);
    EXPECT_EQ(again.read("DbFind", "Item0"), "Honinbo");
}

TEST(GoSetIni, CrLfFileReadsAndKeepsOtherLines) {
    const auto dir = test::scratchDir("go_set_ini_crlf");
    const auto path = dir / "GoSet.ini";
    {
        std::ofstream out(path, std::ios::binary);
        out << "; my notes\r\n[FilePath]\r\nNetAssPath=C:\\net\\\r\n";
    }
    GoSetIni ini(path);
    EXPECT_EQ(ini.read("FilePath", "NetAssPath"), "C:\\net\\");
    ini.write("FilePath", "NetAssPath", "/n/");
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(test::readFile(path), "; my notes\n[FilePath]\nNetAssPath=/n/\n");
}

}  // namespace
}  // namespace vanto
