/*
 * Checks the first-run BoardSettings, the fixed-layout byte block the settings are written to and
 * read back from, and the clamping applied when damaged values are read. It also covers the
 * helpers for grey grades, out-of-range texture indexes and the dialog defaults.
 */
#include <gtest/gtest.h>

#include "board/board_settings.h"

namespace vanto {
namespace {

TEST(BoardSettings, FirstRunDefaults) {
    const BoardSettings s;
    EXPECT_TRUE(s.bigBoard);
    EXPECT_FALSE(s.coordinates);
    EXPECT_EQ(s.boardColour, (RgbColour{232, 189, 91}));
    EXPECT_EQ(s.backgroundColour, (RgbColour{168, 166, 98}));
    EXPECT_EQ(s.greyGradeStep, 5);
    // A missing or damaged block reads as the defaults.
    EXPECT_EQ(boardSettingsFromBlock({}), s);
    // Both an empty block and a 100-byte block, shorter than the layout checked below, fall back
    // to the defaults.
    EXPECT_EQ(boardSettingsFromBlock(std::vector<std::uint8_t>(100, 7)), s);
}

TEST(BoardSettings, BlockRoundTripAndLayout) {
    BoardSettings s;
    s.boardColour = {1, 2, 3};
    s.backgroundColour = {4, 5, 6};
    s.blackStoneGrey = {80, 80, 80};
    s.boardType = BoardSurface::kCustomImage;
    s.textureIndex = 3;
    s.stoneType = StoneKind::kDrawn;
    s.stoneSizeAdjustment = 4;
    s.stoneStyle = 1;
    s.customBlackStoneFile = "/home/me/black.png";
    s.customWhiteStoneFile = "/home/me/white.bmp";
    s.customBoardFile = "/home/me/kaya.bmp";
    s.lines3d = true;
    s.coordinates = true;
    s.wideLines = true;
    s.bigBoard = false;
    s.greyGradeStep = 9;

    const auto block = boardSettingsToBlock(s);
    ASSERT_EQ(block.size(), kBoardSettingsBlockSize);
    EXPECT_EQ(boardSettingsFromBlock(block), s);
    // Colours red first; ints little-endian; paths at 32, 292, 552; flags at 812.
    EXPECT_EQ(block[0], 1);
    // Each colour takes four bytes with the fourth byte zero. The board type therefore sits at 12
    // and the texture index at 16, and the three paths lie 260 bytes apart.
    EXPECT_EQ(block[2], 3);
    EXPECT_EQ(block[3], 0);
    EXPECT_EQ(block[12], 2);
    EXPECT_EQ(block[16], 3);
    EXPECT_EQ(block[32], '/');
    EXPECT_EQ(block[292], '/');
    EXPECT_EQ(block[552], '/');
    EXPECT_EQ(block[812], 1);
    EXPECT_EQ(block[813], 1);
    EXPECT_EQ(block[815], 0);
    EXPECT_EQ(block[816], 1);
    EXPECT_EQ(block[817], 0);
    // The grey grade step sits at 820, after the flag bytes.
    EXPECT_EQ(block[820], 9);
}

// Board type 7 and stone type 0xffffffff fall back to the built-in choices. Adjustment 40 comes
// back as 10 and style 5 as 1. A 260-byte path with no zero is read as 259 characters.
TEST(BoardSettings, DamagedValuesComeBackInRange) {
    auto block = boardSettingsToBlock(BoardSettings{});
    block[12] = 7;        // board type
    block[20] = 0xff;     // stone type
    block[21] = 0xff;
    block[22] = 0xff;
    block[23] = 0xff;
    block[24] = 40;       // adjustment
    block[28] = 5;        // style
    for (std::size_t i = 32; i < 292; ++i) block[i] = 'a';  // no terminating zero
    const auto s = boardSettingsFromBlock(block);
    EXPECT_EQ(s.boardType, BoardSurface::kBuiltInTexture);
    EXPECT_EQ(s.stoneType, StoneKind::kBuiltInImages);
    EXPECT_EQ(s.stoneSizeAdjustment, 10);
    EXPECT_EQ(s.stoneStyle, 1);
    EXPECT_EQ(s.customBlackStoneFile.size(), 259u);
}

// Grades step by 20 grey levels: grade 12 is 240, and grey 100 reads back as grade 5.
TEST(BoardSettings, GreyGrade) {
    EXPECT_EQ(greyForGrade(0), (RgbColour{0, 0, 0}));
    EXPECT_EQ(greyForGrade(12), (RgbColour{240, 240, 240}));
    EXPECT_EQ(gradeForGrey({240, 240, 240}), 12);
    EXPECT_EQ(gradeForGrey({100, 100, 100}), 5);
}

// With 4 textures the valid indexes are 0..3. Index 9 is reset to 0 and the call returns true;
// index 3 stays and the call returns false.
TEST(BoardSettings, TextureIndexOutsideTheListIsReset) {
    BoardSettings s;
    s.textureIndex = 9;
    EXPECT_TRUE(resetTextureIndexIfOutside(s, 4));
    EXPECT_EQ(s.textureIndex, 0);
    s.textureIndex = 3;
    EXPECT_FALSE(resetTextureIndexIfOutside(s, 4));
    EXPECT_EQ(s.textureIndex, 3);
}

// The dialog defaults set a grey 160 background, big board, thin lines and built-in stones, but
// keep the custom board path.
TEST(BoardSettings, DialogDefaultUsesAGreyBackgroundAndKeepsPaths) {
    BoardSettings s;
    s.customBoardFile = "/x/board.png";
    s.stoneType = StoneKind::kCustomImages;
    s.bigBoard = false;
    s.wideLines = true;
    resetToDialogDefaults(s);
    EXPECT_EQ(s.customBoardFile, "/x/board.png");
    EXPECT_FALSE(s.wideLines);
    EXPECT_EQ(s.backgroundColour, (RgbColour{160, 160, 160}));
    EXPECT_TRUE(s.bigBoard);
    EXPECT_EQ(s.stoneType, StoneKind::kBuiltInImages);
}

}  // namespace
}  // namespace vanto
