// vanto-cli position, score and transform.

#include <gtest/gtest.h>

#include "cli/cli_json.h"

namespace vanto::test {
namespace {

// The paths are quoted once here so each command can append them after a space.
const std::string kCapture = quoted(dataFile("board/capture-5x5.sgf"));
const std::string kVariations = quoted(dataFile("board/variations-9x9.sgf"));

// The capture record's last item: B[ab] W[aa] B[ba] takes the corner, then
// W[ee] B[dd].
const Json kLastItem = R"({
    "item": "0/6",
    "size": 5,
    "stones": [{"x": 2, "y": 1, "colour": "black", "number": 3},
               {"x": 1, "y": 2, "colour": "black", "number": 1},
               {"x": 4, "y": 4, "colour": "black", "number": 5},
               {"x": 5, "y": 5, "colour": "white", "number": 4}],
    "marks": [],
    "blackCaptures": 1,
    "whiteCaptures": 0,
    "moveNumber": 5,
    "colourToPlay": "white",
    "lastMove": {"pass": false, "x": 4, "y": 4, "colour": "black", "number": 5},
    "areaText": "Point:Black:0.75,White:4.25",
    "territoryText": "Territory+Take:Black:1+1->-1.25 White:0+0->3.25"
})"_json;

// With no --move or --item, position reports the last item; kLastItem is reused below for every
// route that must give back the unchanged record.
TEST(PositionCli, LastItemOfTheGame) { EXPECT_EQ(cliJson("position " + kCapture), kLastItem); }

TEST(PositionCli, MoveNumberAndItemPath) {
    // Move 3 is item 0/2; the white corner stone of move 2 is already taken, leaving two black
    // stones.
    const Json atMove = cliJson("position " + kCapture + " --move 3");
    EXPECT_EQ(atMove.at("item"), "0/2");
    EXPECT_EQ(atMove.at("moveNumber"), 3);
    EXPECT_EQ(atMove.at("marks"), Json::array());
    EXPECT_EQ(atMove.at("colourToPlay"), "white");
    EXPECT_EQ(atMove.at("stones"), R"([{"x": 2, "y": 1, "colour": "black", "number": 3},
                                       {"x": 1, "y": 2, "colour": "black", "number": 1}])"_json);

    // The item after move 3 holds its marks; the board is the same.
    const Json atLabel = cliJson("position " + kCapture + " --item 0/4");
    EXPECT_EQ(atLabel.at("item"), "0/4");
    EXPECT_EQ(atLabel.at("marks"), R"([{"x": 2, "y": 1, "type": "triangle", "label": ""},
                                       {"x": 3, "y": 3, "type": "label", "label": "A"}])"_json);
    // Marks belong to their own item; stones and move number do not change at 0/4.
    EXPECT_EQ(atLabel.at("stones"), atMove.at("stones"));
    EXPECT_EQ(atLabel.at("moveNumber"), 3);

    // A move beyond the end is the last item.
    EXPECT_EQ(cliJson("position " + kCapture + " --move 40"), kLastItem);

    // Move 0 is the root item: empty board, a JSON null last move, black to play.
    const Json start = cliJson("position " + kCapture + " --move 0");
    EXPECT_EQ(start.at("item"), "0");
    EXPECT_EQ(start.at("stones"), Json::array());
    EXPECT_EQ(start.at("lastMove"), nullptr);
    EXPECT_EQ(start.at("moveNumber"), 0);
    EXPECT_EQ(start.at("colourToPlay"), "black");
    EXPECT_EQ(start.at("blackCaptures"), 0);
}

TEST(PositionCli, VariationByItemPath) {
    // Game items: B cc, W gg, then the two variations; the second one's move.
    const Json second = cliJson("position " + kVariations + " --item 0/3/1");
    // Path 0/3/1 takes the second branch at item 0/3; its moves 3 and 4 sit on top of cc and gg.
    EXPECT_EQ(second.at("item"), "0/3/1");
    EXPECT_EQ(second.at("size"), 9);
    EXPECT_EQ(second.at("stones"), R"([{"x": 3, "y": 3, "colour": "black", "number": 1},
                                       {"x": 7, "y": 3, "colour": "black", "number": 3},
                                       {"x": 3, "y": 7, "colour": "white", "number": 4},
                                       {"x": 7, "y": 7, "colour": "white", "number": 2}])"_json);
    EXPECT_EQ(second.at("lastMove"), R"({"pass": false, "x": 3, "y": 7, "colour": "white", "number": 4})"_json);
    EXPECT_EQ(second.at("colourToPlay"), "black");
}

// Exit code 1 covers bad arguments: no file, both --move and --item, a negative move, a
// non-numeric path, a transform missing -o or given two transforms. Exit code 2 covers input that
// parses but cannot be served: a path past the items, a missing file, a dead point off the 5 by 5
// board. Every case must also write to stderr.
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
        // FILE and OUT are replaced with the capture record and a scratch output path before the
        // run.
        if (const auto at = args.find("FILE"); at != std::string::npos) args.replace(at, 4, kCapture);
        if (const auto at = args.find("OUT"); at != std::string::npos) {
            args.replace(at, 3, quoted(scratchDir("board-cli-errors") / "out.sgf"));
        }
        const CliResult r = runCli(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << args << "\n" << r.err;
        EXPECT_FALSE(r.err.empty()) << args;
    }
    // Bytes that are not a record give a read failure, code 2, not an argument error.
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

// The expected stones fix the turn as x' = 6 - y, y' = x on the 5 by 5 board: black 1 at 1,2 lands
// at 4,1 and black 3 at 2,1 at 5,2.
TEST(TransformCli, RotatedRecordShowsTheRotatedBoard) {
    const auto dir = scratchDir("board-cli-transform");
    const std::string out = quoted(dir / "rotated.sgf");
    const CliResult r = runCli("transform " + kCapture + " --rotate -o " + out);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(cliJson("position " + out).at("stones"),
              R"([{"x": 4, "y": 1, "colour": "black", "number": 1},
                  {"x": 5, "y": 2, "colour": "black", "number": 3},
                  {"x": 2, "y": 4, "colour": "black", "number": 5},
                  {"x": 1, "y": 5, "colour": "white", "number": 4}])"_json);
    // Four quarter turns give the record back.
    std::string current = out;
    // Three more turns from the rotated file make four in all, which must give back kLastItem
    // whole, item path and scores included.
    for (int i = 0; i < 3; ++i) {
        const std::string next = quoted(dir / ("r" + std::to_string(i) + ".sgf"));
        ASSERT_EQ(runCli("transform " + current + " --rotate -o " + next).exitCode, 0);
        current = next;
    }
    EXPECT_EQ(cliJson("position " + current), kLastItem);

    // A mirror moves every stone; the same mirror again gives the record back.
    struct Flip {
        const char* option;
        Json stones;
    };
    const Flip flips[] = {
        {"--flip-vertical", R"([{"x": 5, "y": 1, "colour": "white", "number": 4},
                                {"x": 4, "y": 2, "colour": "black", "number": 5},
                                {"x": 1, "y": 4, "colour": "black", "number": 1},
                                {"x": 2, "y": 5, "colour": "black", "number": 3}])"_json},
        {"--flip-horizontal", R"([{"x": 4, "y": 1, "colour": "black", "number": 3},
                                  {"x": 5, "y": 2, "colour": "black", "number": 1},
                                  {"x": 2, "y": 4, "colour": "black", "number": 5},
                                  {"x": 1, "y": 5, "colour": "white", "number": 4}])"_json},
    };
    // Vertical maps y to 6 - y (black 1 from 1,2 to 1,4), horizontal maps x to 6 - x (to 5,2);
    // applying the same flip to the flipped file must give back kLastItem.
    for (const Flip& flip : flips) {
        SCOPED_TRACE(flip.option);
        // Both options reuse once.sgf and twice.sgf, each run overwriting the previous files.
        const std::string once = quoted(dir / "once.sgf"), twice = quoted(dir / "twice.sgf");
        ASSERT_EQ(runCli("transform " + kCapture + " " + flip.option + " -o " + once).exitCode, 0);
        EXPECT_EQ(cliJson("position " + once).at("stones"), flip.stones);
        ASSERT_EQ(runCli("transform " + once + " " + flip.option + " -o " + twice).exitCode, 0);
        EXPECT_EQ(cliJson("position " + twice), kLastItem);
    }
}

}  // namespace
}  // namespace vanto::test
