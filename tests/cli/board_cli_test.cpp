// vanto-cli position, score and transform.

#include <gtest/gtest.h>

#include "support/test_paths.h"

namespace vanto::test {
namespace {

// The JSON on one line: line breaks and the indentation after them go.
std::string oneLine(const std::string& json) {
    std::string out;
    for (size_t i = 0; i < json.size(); ++i) {
        if (json[i] != '\n') {
            out += json[i];
            continue;
        }
        while (i + 1 < json.size() && json[i + 1] == ' ') ++i;
    }
    return out;
}

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

const std::string kCapture = quoted(dataFile("board/capture-5x5.sgf"));
const std::string kVariations = quoted(dataFile("board/variations-9x9.sgf"));

TEST(PositionCli, LastItemOfTheGame) {
    const CliResult r = runCli("position " + kCapture);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string json = oneLine(r.out);
    EXPECT_NE(json.find(R"("size": 5)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("stones": [{"x": 2,"y": 1,"colour": "black","number": 3},)"
                        R"({"x": 1,"y": 2,"colour": "black","number": 1},)"
                        R"({"x": 4,"y": 4,"colour": "black","number": 5},)"
                        R"({"x": 5,"y": 5,"colour": "white","number": 4}])"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("marks": [])"), std::string::npos);
    EXPECT_NE(json.find(R"("blackCaptures": 1,"whiteCaptures": 0)"), std::string::npos);
    EXPECT_NE(json.find(R"("moveNumber": 5)"), std::string::npos);
    EXPECT_NE(json.find(R"("colourToPlay": "white")"), std::string::npos);
    EXPECT_NE(json.find(R"("lastMove": {"pass": false,"x": 4,"y": 4,"colour": "black","number": 5})"),
              std::string::npos);
    EXPECT_NE(json.find(R"("areaText": "Point:Black:0.75,White:4.25")"), std::string::npos);
    EXPECT_NE(json.find(R"("territoryText": "Territory+Take:Black:1+1->-1.25 White:0+0->3.25")"),
              std::string::npos);
}

TEST(PositionCli, MoveNumberAndItemPath) {
    const std::string atMove = oneLine(runCli("position " + kCapture + " --move 3").out);
    EXPECT_NE(atMove.find(R"("item": "0/2")"), std::string::npos) << atMove;
    EXPECT_NE(atMove.find(R"("marks": [])"), std::string::npos);
    EXPECT_NE(atMove.find(R"("colourToPlay": "white")"), std::string::npos);

    const std::string atLabel = oneLine(runCli("position " + kCapture + " --item 0/4").out);
    EXPECT_NE(atLabel.find(R"("marks": [{"x": 2,"y": 1,"type": "triangle","label": ""},)"
                           R"({"x": 3,"y": 3,"type": "label","label": "A"}])"),
              std::string::npos)
        << atLabel;

    const std::string beyond = oneLine(runCli("position " + kCapture + " --move 40").out);
    EXPECT_NE(beyond.find(R"("moveNumber": 5)"), std::string::npos);
    const std::string start = oneLine(runCli("position " + kCapture + " --move 0").out);
    EXPECT_NE(start.find(R"("stones": [])"), std::string::npos) << start;
    EXPECT_NE(start.find(R"("lastMove": null)"), std::string::npos);
    EXPECT_NE(start.find(R"("colourToPlay": "black")"), std::string::npos);
}

TEST(PositionCli, VariationByItemPath) {
    // Game items: B cc, W gg, then the two variations.
    const std::string second = oneLine(runCli("position " + kVariations + " --item 0/3/1").out);
    EXPECT_NE(second.find(R"({"x": 3,"y": 7,"colour": "white","number": 4})"), std::string::npos) << second;
    EXPECT_NE(second.find(R"({"x": 7,"y": 3,"colour": "black","number": 3})"), std::string::npos);
}

TEST(PositionCli, Errors) {
    struct Case {
        const char* args;
        int exitCode;
    };
    for (const Case& c : {Case{"position", 1}, Case{"position FILE --move 2 --item 0/1", 1},
                          Case{"position FILE --move -3", 1}, Case{"position FILE --item 0/x", 1},
                          Case{"position FILE --item 0/9", 2}, Case{"position /no/such/file.sgf", 2},
                          Case{"score FILE --dead 3", 1}, Case{"score FILE --dead 9,9", 2},
                          Case{"transform FILE -o OUT", 1}, Case{"transform FILE --rotate", 1},
                          Case{"transform FILE --rotate --flip-vertical -o OUT", 1}}) {
        std::string args = c.args;
        if (const auto at = args.find("FILE"); at != std::string::npos) args.replace(at, 4, kCapture);
        if (const auto at = args.find("OUT"); at != std::string::npos) {
            args.replace(at, 3, quoted(scratchDir("board-cli-errors") / "out.sgf"));
        }
        const CliResult r = runCli(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << args << "\n" << r.err;
        EXPECT_FALSE(r.err.empty()) << args;
    }
    const auto garbage = scratchDir("board-cli-garbage") / "garbage.sgf";
    {
        std::FILE* f = std::fopen(garbage.c_str(), "wb");
        std::fputs("\x01\x02\x03 this is no record", f);
        std::fclose(f);
    }
    EXPECT_EQ(runCli("position " + quoted(garbage)).exitCode, 2);
}

TEST(ScoreCli, DeadGroupsAndNeutralPoints) {
    const CliResult plain = runCli("score " + kCapture);
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(plain.out,
              "China Rule (Point, Komi) :\r\nBlack Rank:0.75\r\nWhite Rank:4.25\r\n"
              "Japan Rule (Territory, Take, Komi) :\r\nBlack Rank:1+1->-1.25\r\nWhite Rank:0+0->3.25\r\n");
    const CliResult split = runCli("score " + kCapture + " --split-neutral");
    EXPECT_NE(split.out.find("Black Rank:10.75\r\nWhite Rank:14.25"), std::string::npos) << split.out;
    const CliResult dead = runCli("score " + kCapture + " --dead 5,5");
    EXPECT_EQ(dead.out,
              "China Rule (Point, Komi) :\r\nBlack Rank:21.75\r\nWhite Rank:3.25\r\n"
              "Japan Rule (Territory, Take, Komi) :\r\nBlack Rank:22+2->20.75\r\nWhite Rank:0+0->3.25\r\n");
}

TEST(TransformCli, RotatedRecordShowsTheRotatedBoard) {
    const auto dir = scratchDir("board-cli-transform");
    const std::string out = quoted(dir / "rotated.sgf");
    const CliResult r = runCli("transform " + kCapture + " --rotate -o " + out);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string json = oneLine(runCli("position " + out).out);
    EXPECT_NE(json.find(R"("stones": [{"x": 4,"y": 1,"colour": "black","number": 1},)"
                        R"({"x": 5,"y": 2,"colour": "black","number": 3},)"
                        R"({"x": 2,"y": 4,"colour": "black","number": 5},)"
                        R"({"x": 1,"y": 5,"colour": "white","number": 4}])"),
              std::string::npos)
        << json;
    // Four quarter turns give the record back.
    std::string current = out;
    for (int i = 0; i < 3; ++i) {
        const std::string next = quoted(dir / ("r" + std::to_string(i) + ".sgf"));
        ASSERT_EQ(runCli("transform " + current + " --rotate -o " + next).exitCode, 0);
        current = next;
    }
    EXPECT_EQ(runCli("position " + current).out, runCli("position " + kCapture).out);
    for (const char* flip : {"--flip-vertical", "--flip-horizontal"}) {
        const std::string once = quoted(dir / "once.sgf"), twice = quoted(dir / "twice.sgf");
        ASSERT_EQ(runCli("transform " + kCapture + " " + flip + " -o " + once).exitCode, 0);
        EXPECT_NE(runCli("position " + once).out, runCli("position " + kCapture).out);
        ASSERT_EQ(runCli("transform " + once + " " + flip + " -o " + twice).exitCode, 0);
        EXPECT_EQ(runCli("position " + twice).out, runCli("position " + kCapture).out);
    }
}

}  // namespace
}  // namespace vanto::test
