// A collection's games keep their information packed until it is asked for.

#include "record/game_info_table.h"

#include <gtest/gtest.h>

namespace vanto {
namespace {

// The 300-character background makes the packed form hold a long text, which must come back
// unchanged.
GameInfo sample(const std::string& black, int size) {
    GameInfo info;
    info.blackPlayer = black;
    info.whitePlayer = "W";
    info.background = std::string(300, 'g');
    info.komi = "6.5";
    info.boardSize = size;
    return info;
}

TEST(GameInfoTable, PackedInformationComesBackWhole) {
    GameInfoTable table;
    // A game with only a board size and no other information.
    table.setBlank(4, 13);
    table.setPacked(9, sample("Black", 9));
    table.setPacked(12, sample("", 19));
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(table.boardSize(9), 9);
    EXPECT_EQ(table.boardSize(4), 13);
    // An unknown id gives no board size and a null pointer from `find`.
    EXPECT_FALSE(table.boardSize(5).has_value());
    EXPECT_EQ(table.find(5), nullptr);
    EXPECT_TRUE(table.anyBoardSize([](int s) { return s == 13; }));
    EXPECT_FALSE(table.anyBoardSize([](int s) { return s == 25; }));

    // `find` unpacks the stored information into an object the caller can edit.
    GameInfo* nine = table.find(9);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->blackPlayer, "Black");
    EXPECT_EQ(nine->whitePlayer, "W");
    EXPECT_EQ(nine->background, std::string(300, 'g'));
    EXPECT_EQ(nine->komi, "6.5");
    EXPECT_EQ(nine->boardSize, 9);
    EXPECT_EQ(nine->result, "");
    EXPECT_EQ(table.find(4)->boardSize, 13);
    EXPECT_EQ(table.find(4)->blackPlayer, "");

    // Once handed out, the object stays: edits through it are the game's,
    // later games and packed updates do not move it.
    nine->boardSize = 7;
    // After unpacking, `boardSize` reads the edited object, not the packed copy.
    EXPECT_EQ(table.boardSize(9), 7);
    table.setPacked(2, sample("first", 19));
    table.setPacked(9, sample("Renamed", 11));
    // Packing new information for an unpacked game updates the handed-out object in place; adding
    // or erasing other games does not move it.
    EXPECT_EQ(table.find(9), nine);
    EXPECT_EQ(nine->blackPlayer, "Renamed");
    EXPECT_EQ(nine->boardSize, 11);
    table.erase(2);
    EXPECT_EQ(table.find(9), nine);
    EXPECT_EQ(table.find(2), nullptr);
}

TEST(GameInfoTable, InformationBeyondTheHeaderIsNotPacked) {
    GameInfoTable table;
    GameInfo info = sample("B", 19);
    info.sourcePath = "/records/a.sgf";
    info.hasComments = true;
    // The source path and the comment flag must survive `setPacked` along with the header fields.
    table.setPacked(3, info);
    const GameInfo* stored = table.find(3);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->sourcePath, "/records/a.sgf");
    EXPECT_TRUE(stored->hasComments);
    EXPECT_EQ(stored->blackPlayer, "B");
}

}  // namespace
}  // namespace vanto
