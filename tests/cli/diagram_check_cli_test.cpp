// vanto-cli diagram-check: the "Input Test" report of a typed sheet.

#include <gtest/gtest.h>

#include <fstream>

#include "cli/cli_json.h"

namespace vanto::test {
namespace {

// Each sheet lives in a scratch folder named after the case, so different cases keep separate
// files. Reusing a name, as the malformed test does, replaces the sheet.
std::filesystem::path writeSheet(const std::string& name, const std::string& json) {
    const auto path = scratchDir("cli-diagram-" + name) / "sheet.json";
    std::ofstream(path) << json;
    return path;
}

TEST(CliDiagramCheck, ReportsAndRecords) {
    // words are pieces the report text must contain; records is how many records the output lists.
    struct Case {
        const char* name;
        std::string sheet;
        bool right;
        std::vector<std::string> words;
        size_t records;
    };
    // In "right", 4 records are two points, one preset and the box entry "3 = 1". "missing" skips
    // number 3 between 2 and 4. Each failing case expects no records.
    const Case cases[] = {
        {"right",
         R"({"points": [{"x": 4, "y": 4, "number": 1}, {"x": 16, "y": 16, "number": 2}],
                      "presets": [{"x": 1, "y": 1, "colour": "white"}],
                      "box": [3, "=", 1, ";"]})",
         true,
         {"Input Right"},
         4},
        {"missing",
         R"({"points": [{"x": 1, "y": 1, "number": 1}, {"x": 2, "y": 1, "number": 2},
                                  {"x": 3, "y": 1, "number": 4}]})",
         false,
         {"No Input:\n3"},
         0},
        {"repeat",
         R"({"points": [{"x": 1, "y": 1, "number": 1}, {"x": 2, "y": 1, "number": 1}]})",
         false,
         {"Repeat Input:", "Left Area: Row: 1 Column: 1 Value: 1",
          "And~ Left Area: Row: 1 Column: 2 Value: 1"},
         0},
        {"preset named",
         R"({"presets": [{"x": 1, "y": 1, "colour": "black"}],
                             "points": [{"x": 2, "y": 1, "number": 1}],
                             "box": [2, "=", {"number": 1, "names": "preset"}, ";"]})",
         true,
         {"Input Right"},
         3},
        {"no stone after equals",
         R"({"points": [{"x": 1, "y": 1, "number": 1}], "box": [2, "=", ";"]})",
         false,
         {"Input is no valid:", "Right Area: Row: 1 Column: 2 Value: ="},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // cliJson needs exit 0 even when the sheet is wrong: the verdict is the "right" field, not
        // the exit code.
        const Json out = cliJson("diagram-check " + quoted(writeSheet(c.name, c.sheet)));
        ASSERT_TRUE(out.is_object());
        EXPECT_EQ(out["right"], c.right);
        for (const std::string& word : c.words) {
            EXPECT_NE(out["report"].get<std::string>().find(word), std::string::npos) << out["report"];
        }
        EXPECT_EQ(out["records"].size(), c.records);
    }
}

TEST(CliDiagramCheck, RecordsOfTheBoxEntryUseTheNamedPoint) {
    const Json out =
        cliJson("diagram-check " + quoted(writeSheet("named", R"({"points": [{"x": 4, "y": 4, "number": 1},
                                 {"x": 16, "y": 16, "number": 2}], "box": [3, "=", 1, ";"]})")));
    ASSERT_TRUE(out.is_object());
    ASSERT_EQ(out["records"].size(), 3u);
    // The box entry "3 = 1" becomes the third record: number 3 at stone 1's point (4, 4), with
    // type 1.
    EXPECT_EQ(out["records"][2], (Json{{"x", 4}, {"y", 4}, {"number", 3}, {"type", 1}}));
}

TEST(CliDiagramCheck, MalformedSheetsAreBadInput) {
    // Text that is not JSON, a top-level array, x 30, a box starting with "+" and number 500 must
    // all be refused as bad input: exit 2 with a message.
    for (const std::string& bad :
         {std::string("not json"), std::string("[1, 2]"),
          std::string(R"({"points": [{"x": 30, "y": 1, "number": 1}]})"), std::string(R"({"box": ["+"]})"),
          std::string(R"({"points": [{"x": 1, "y": 1, "number": 500}]})")}) {
        SCOPED_TRACE(bad);
        const auto result = runCli("diagram-check " + quoted(writeSheet("bad", bad)));
        EXPECT_EQ(result.exitCode, 2) << result.err;
        EXPECT_FALSE(result.err.empty());
    }
    // A call with no sheet at all is a usage error instead.
    EXPECT_EQ(runCli("diagram-check").exitCode, 1);
}

}  // namespace
}  // namespace vanto::test
