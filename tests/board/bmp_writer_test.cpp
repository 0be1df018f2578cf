// The BMP files of the image export: headers, palettes and padded rows at
// each depth. Reading them back with an image library is the Qt test
// tests/board/ui/figure_image_test.cpp.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "board/bmp_writer.h"

namespace vanto {
namespace {

uint32_t le32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint32_t le16(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8;
}

// A picture of `width` x 2: the top row white, the bottom row black but a
// red first pixel.
RgbPixels twoRows(int width) {
    RgbPixels p{width, 2, {}};
    p.pixels.assign(static_cast<size_t>(width), 0xFFFFFFFF);
    for (int x = 0; x < width; ++x) p.pixels.push_back(x == 0 ? 0xFFFF0000 : 0xFF000000);
    return p;
}

TEST(BmpWriter, HeadersPalettesAndPaddingAtEachDepth) {
    struct Case {
        int bits, width;
        size_t paletteEntries, rowBytes;
    };
    for (const Case c : {Case{1, 3, 2, 4}, Case{1, 33, 2, 8}, Case{4, 9, 16, 8}, Case{8, 5, 256, 8},
                         Case{24, 3, 0, 12}, Case{24, 4, 0, 12}}) {
        SCOPED_TRACE("bits " + std::to_string(c.bits) + " width " + std::to_string(c.width));
        const Result<std::string> bmp = encodeBmp(twoRows(c.width), c.bits);
        ASSERT_TRUE(bmp);
        const std::string& b = *bmp;
        EXPECT_EQ(b.substr(0, 2), "BM");
        EXPECT_EQ(bmpRowBytes(c.bits, c.width), c.rowBytes);
        const size_t paletteBytes = c.paletteEntries * 4;
        EXPECT_EQ(le32(b, 2), 14 + 40 + paletteBytes + 2 * c.rowBytes);
        EXPECT_EQ(b.size(), le32(b, 2));
        EXPECT_EQ(le32(b, 6), 0u);
        EXPECT_EQ(le32(b, 10), 54 + paletteBytes);
        EXPECT_EQ(le32(b, 14), 40u);
        EXPECT_EQ(le32(b, 18), static_cast<uint32_t>(c.width));
        EXPECT_EQ(le32(b, 22), 2u);  // positive: bottom-up
        EXPECT_EQ(le16(b, 26), 1u);
        EXPECT_EQ(le16(b, 28), static_cast<uint32_t>(c.bits));
        for (size_t at = 30; at < 54; at += 4) EXPECT_EQ(le32(b, at), 0u) << at;
        EXPECT_EQ(bmpPalette(c.bits).size(), c.paletteEntries);
        // The padding bytes of every row are zero.
        const size_t pixels = 54 + paletteBytes;
        const size_t used = (static_cast<size_t>(c.bits) * static_cast<size_t>(c.width) + 7) / 8;
        for (int row = 0; row < 2; ++row) {
            for (size_t i = used; i < c.rowBytes; ++i) EXPECT_EQ(b[pixels + row * c.rowBytes + i], 0);
        }
    }
}

TEST(BmpWriter, FirstRowInTheFileIsTheBottomOfThePicture) {
    const Result<std::string> bmp = encodeBmp(twoRows(3), 24);
    ASSERT_TRUE(bmp);
    const std::string& b = *bmp;
    // Bottom row first: red (B, G, R order), then black.
    EXPECT_EQ(static_cast<uint8_t>(b[54]), 0);
    EXPECT_EQ(static_cast<uint8_t>(b[56]), 255);
    EXPECT_EQ(static_cast<uint8_t>(b[57]), 0);
    // Then the white top row.
    EXPECT_EQ(static_cast<uint8_t>(b[54 + 12]), 255);

    // At 1 bit white is index 1: the top row is all ones, the bottom zeros.
    const Result<std::string> mono = encodeBmp(twoRows(3), 1);
    ASSERT_TRUE(mono);
    EXPECT_EQ(static_cast<uint8_t>((*mono)[62]), 0x00);
    EXPECT_EQ(static_cast<uint8_t>((*mono)[66]), 0xE0);
}

TEST(BmpWriter, RefusesBadDepthsAndEmptyPictures) {
    EXPECT_FALSE(encodeBmp(twoRows(3), 16));
    EXPECT_FALSE(encodeBmp(RgbPixels{}, 24));
    RgbPixels wrong{4, 4, {0, 0}};
    EXPECT_FALSE(encodeBmp(wrong, 8));
}

}  // namespace
}  // namespace vanto
