// vanto-cli library teach-move, teach-mark and teach-file: the teaching
// rows' order, marks and item, JSON out, bad input ending with exit 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/cli_json.h"

namespace vanto::test {
namespace {

namespace fs = std::filesystem;

// The ids of the teaching directory's items, in directory order.
void collectItems(const nlohmann::json& node, std::vector<int>& ids) {
    // Walks depth first in preorder; a node without "id", such as the root, adds nothing but its
    // children are still visited.
    if (node.contains("id")) ids.push_back(node["id"].get<int>());
    if (node.contains("children"))
        for (const auto& child : node["children"]) collectItems(child, ids);
}

std::vector<std::string> titlesOf(const std::string& data, int item) {
    std::vector<std::string> titles;
    for (const auto& row :
         nlohmann::json::parse(runCli(data + "list --teach --item " + std::to_string(item)).out))
        titles.push_back(row["chTitle"].get<std::string>());
    return titles;
}

// Drives one teaching item through teach-move, teach-mark and teach-file, checking each command's
// JSON and the list order after each.
TEST(LibraryTeachCli, RecordsAreOrderedMarkedAndFiled) {
    const fs::path dir = scratchDir("cli_library_teach");
    const std::string data = "library --data " + quoted(dir / "data") + " ";
    ASSERT_EQ(runCli(data + "init").exitCode, 0);
    std::vector<int> items;
    collectItems(nlohmann::json::parse(runCli(data + "dir --teach").out)["root"], items);
    ASSERT_GE(items.size(), 2u) << "the seed teaching directory has items";
    // The first two seeded items in directory order: one receives the imports, the other is the
    // target of teach-file.
    const int item = items[0];
    const int other = items[1];
    for (const char* name : {"one", "two", "three"}) {
        fs::create_directories(dir / "in");
        // All three files hold the same game, so only the file name tells the rows apart; the
        // title checks below rely on the title coming from it.
        std::ofstream(dir / "in" / (std::string(name) + ".sgf")) << "(;GM[1]SZ[9];B[cc])";
    }
    std::vector<int> ids;
    for (const char* name : {"one", "two", "three"}) {
        CliResult r = runCli(data + "import --teach --item " + std::to_string(item) + " " +
                             quoted(dir / "in" / (std::string(name) + ".sgf")));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        ids.push_back(nlohmann::json::parse(r.out)["ids"][0].get<int>());
    }
    const auto tail = [&](int i) {
        std::vector<std::string> t = titlesOf(data, i);
        // The last three titles, or fewer when the item holds fewer; min keeps the iterator inside
        // the vector.
        return std::vector<std::string>(t.end() - std::min<size_t>(t.size(), 3), t.end());
    };
    ASSERT_EQ(tail(item), (std::vector<std::string>{"one", "two", "three"}));

    // Moving "three" up swaps it with "two", the row just above it.
    CliResult moved = runCli(data + "teach-move " + std::to_string(ids[2]) + " --up");
    ASSERT_EQ(moved.exitCode, 0) << moved.err;
    EXPECT_EQ(nlohmann::json::parse(moved.out)["swappedWith"]["nId"], ids[1]);
    EXPECT_EQ(tail(item), (std::vector<std::string>{"one", "three", "two"}));
    // "two" is now last in the item, so moving it down fails with exit 2 and a message naming the
    // last place.
    CliResult last = runCli(data + "teach-move " + std::to_string(ids[1]) + " --down");
    EXPECT_EQ(last.exitCode, 2);
    EXPECT_NE(last.err.find("last"), std::string::npos) << last.err;

    CliResult mark = runCli(data + "teach-mark " + std::to_string(ids[0]) + " --bookmark");
    ASSERT_EQ(mark.exitCode, 0) << mark.err;
    EXPECT_TRUE(nlohmann::json::parse(mark.out)["BookMark"].get<bool>());
    // --bookmark alone toggles, so a second call clears it; --read --on sets the flag outright.
    mark = runCli(data + "teach-mark " + std::to_string(ids[0]) + " --bookmark");
    EXPECT_FALSE(nlohmann::json::parse(mark.out)["BookMark"].get<bool>());
    mark = runCli(data + "teach-mark " + std::to_string(ids[0]) + " --read --on");
    EXPECT_TRUE(nlohmann::json::parse(mark.out)["Readed"].get<bool>());

    CliResult filed =
        runCli(data + "teach-file " + std::to_string(ids[0]) + " --item " + std::to_string(other));
    ASSERT_EQ(filed.exitCode, 0) << filed.err;
    EXPECT_EQ(nlohmann::json::parse(filed.out)["nClassId"], other);
    // The filed row joins the other item last, and "one" leaves the first item's tail, so that
    // ends with "two".
    EXPECT_EQ(titlesOf(data, other).back(), "one");
    EXPECT_EQ(tail(item).back(), "two");
}

TEST(LibraryTeachCli, BadInputEndsWithAMessage) {
    const fs::path dir = scratchDir("cli_library_teach_bad");
    const std::string data = "library --data " + quoted(dir / "data") + " ";
    ASSERT_EQ(runCli(data + "init").exitCode, 0);
    struct Case {
        std::string args;
        int exitCode;
    };
    // Exit 1 marks a malformed command: no direction or mark, both directions, both on and off, or
    // a non-numeric id or item. Exit 2 marks a well-formed one naming an id or item the library
    // lacks. Either way stderr has a message and stdout stays empty.
    const Case cases[] = {
        {"teach-move 99999 --up", 2},
        {"teach-move 1", 1},
        {"teach-move 1 --up --down", 1},
        {"teach-move x --up", 1},
        {"teach-mark 99999 --read", 2},
        {"teach-mark 1", 1},
        {"teach-mark 1 --read --on --off", 1},
        {"teach-file 99999 --item 10", 2},
        {"teach-file 1", 1},
        {"teach-file 1 --item 987654", 2},
        {"teach-file 1 --item x", 1},
    };
    for (const Case& c : cases) {
        CliResult r = runCli(data + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
        EXPECT_FALSE(r.err.empty()) << c.args;
        EXPECT_TRUE(r.out.empty()) << c.args;
    }
}

}  // namespace
}  // namespace vanto::test
