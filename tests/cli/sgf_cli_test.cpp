#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "cli/cli_json.h"

namespace vanto::test {
namespace {

// The tree as text: a point item by its text, any other by its kind, the
// children in parentheses.
std::string shape(const Json& item) {
    std::string text = item.at("kind") == "point" ? item.at("text").get<std::string>()
                                                  : item.at("kind").get<std::string>();
    const Json& children = item.at("children");
    if (children.empty()) return text;
    text += "(";
    for (size_t i = 0; i < children.size(); ++i) text += (i ? " " : "") + shape(children[i]);
    return text + ")";
}

// How many items deep the tree goes.
size_t depth(const Json& item) {
    size_t deepest = 0;
    for (const Json& child : item.at("children")) deepest = std::max(deepest, depth(child));
    return deepest + 1;
}

// One item's own fields, without its children.
Json fieldsOf(Json item) {
    item.erase("children");
    return item;
}

TEST(CliTree, PrintsTheTreeAsJson) {
    const std::string file = dataFile("sgf/small.sgf").string();
    const Json out = cliJson("tree " + file);
    EXPECT_EQ(out.at("file"), file);
    EXPECT_EQ(out.at("format"), 10);
    EXPECT_EQ(out.at("items"), 5);
    EXPECT_EQ(out.at("keepBranchLayout"), false);
    EXPECT_EQ(out.at("recountVariations"), false);

    // The board size and the two texts the record sets; every other text is empty.
    const Json& info = out.at("gameInfo");
    EXPECT_EQ(info.at("boardSize"), 9);
    EXPECT_EQ(info.at("GN"), "small");
    EXPECT_EQ(info.at("PB"), "Al");
    for (const auto& [key, value] : info.items()) {
        if (key == "boardSize" || key == "GN" || key == "PB") continue;
        EXPECT_EQ(value, "") << key;
    }

    const Json& root = out.at("tree");
    EXPECT_EQ(shape(root), "root(game(E5 C7 A9 variation(G3) variation(H2)))");
    const Json& game = root.at("children").at(0);
    // Each game carries its own information.
    Json gameFields = fieldsOf(game);
    EXPECT_EQ(gameFields.at("gameInfo"), info);
    gameFields.erase("gameInfo");
    EXPECT_EQ(gameFields, R"({"kind": "game", "text": "Game Record", "data": 2000, "id": 2, "x": 0, "y": 0,
                              "type": 2, "comment": "gc", "label": "", "properties": ""})"_json);
    const Json& items = game.at("children");
    EXPECT_EQ(fieldsOf(items.at(0)), R"({"kind": "point", "text": "E5", "data": 3001, "id": 3, "x": 5, "y": 5,
                                         "type": 1, "comment": "x]y", "label": "", "properties": ""})"_json);
    EXPECT_EQ(fieldsOf(items.at(2)), R"({"kind": "point", "text": "A9", "data": 5009, "id": 5, "x": 1, "y": 1,
                                         "type": 9, "comment": "", "label": "A", "properties": ""})"_json);
    EXPECT_EQ(fieldsOf(items.at(3)), R"({"kind": "variation", "text": "Variation", "data": 0, "id": 0, "x": 0,
                                         "y": 0, "type": 2, "comment": "", "label": "", "properties": ""})"_json);
}

// Side lines nested 1,200 deep come out whole, as one JSON document.
TEST(CliTree, DeeplyNestedCorpusRecord) {
    const auto deep = corpusFile("deep-variations.sgf");
    if (!deep) GTEST_SKIP() << missingCorpus({"deep-variations.sgf"});
    const Json out = cliJson("tree " + deep->string());
    EXPECT_EQ(out.at("format"), 10);
    EXPECT_GE(depth(out.at("tree")), 1200u);
}

TEST(CliTree, BadInput) {
    const auto missing = runCli("tree /no/such/file.sgf");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot read /no/such/file.sgf: No such file or directory"),
              std::string::npos);
    EXPECT_EQ(runCli("tree").exitCode, 1);
}

// Bytes that are not UTF-8 (a GB2312 name) come out as lone surrogates
// \udcXX, which no character can be; UTF-8 passes as it is.
TEST(CliTree, BytesThatAreNotUtf8CannotPassForCharacters) {
    const auto dir = scratchDir("cli_tree_bytes");
    const auto path = dir / "names.sgf";
    {
        std::ofstream out(path, std::ios::binary);
        out << "(;PB[\xC4\xF4]PW[\xC3\xBF];B[aa])";  // two GB2312 bytes; "\u00FF" in UTF-8
    }
    const CliResult result = runCli("tree " + quoted(path));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("\"PB\":\"\\udcc4\\udcf4\""), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\"PW\":\"\xC3\xBF\""), std::string::npos) << result.out;
}

// A collection: each game its own information and size, the properties the
// tree does not model listed with their node, a soft line break no break;
// convert writes all of it back as it was.
TEST(CliTree, CollectionKeepsEachGameAndEveryProperty) {
    const auto dir = scratchDir("cli_tree_collection");
    const auto path = dir / "two.sgf";
    const std::string record =
        "(;SZ[13]FF[4]PB[a]CA[UTF-8]XX[kept]PL[W];W[ee]C[Black is\\\n strong]BM[1])"
        "(;SZ[9]FF[4]PB[b];B[gg]TE[2]XY[p][q])";
    {
        std::ofstream out(path, std::ios::binary);
        out << record;
    }
    const Json out = cliJson("tree " + quoted(path));
    const Json& games = out.at("tree").at("children");
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].at("gameInfo").at("boardSize"), 13);
    EXPECT_EQ(games[0].at("gameInfo").at("PB"), "a");
    EXPECT_EQ(games[0].at("properties"), "CA[UTF-8]XX[kept]PL[W]");
    EXPECT_EQ(games[1].at("gameInfo").at("boardSize"), 9);
    EXPECT_EQ(games[1].at("gameInfo").at("PB"), "b");
    const Json& move = games[0].at("children").at(0);
    EXPECT_EQ(move.at("comment"), "Black is strong");
    EXPECT_EQ(move.at("properties"), "BM[1]");
    EXPECT_EQ(games[1].at("children").at(0).at("properties"), "TE[2]XY[p][q]");

    const auto converted = dir / "out.sgf";
    const auto r = runCli("convert " + quoted(path) + " -o " + quoted(converted));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFile(converted), record);
}

TEST(CliConvert, SavesAsSgf) {
    const auto dir = scratchDir("cli-convert");
    const auto out = dir / "out.sgf";
    const auto r = runCli("convert " + dataFile("sgf/small.sgf").string() + " -o " + out.string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFile(out), "(;SZ[9]FF[4]GN[small]PB[Al]C[gc];B[ee]C[x\\]y];W[cc]LB[aa:A](;B[gg])(;B[hh]))");
    const auto notGo = dir / "note.txt";
    {
        std::FILE* f = std::fopen(notGo.c_str(), "wb");
        std::fputs("nothing of Go in here", f);
        std::fclose(f);
    }
    EXPECT_EQ(runCli("convert " + notGo.string() + " -o " + (dir / "x.sgf").string()).exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.sgf"));
    EXPECT_EQ(runCli("convert " + notGo.string()).exitCode, 1);
}

}  // namespace
}  // namespace vanto::test
