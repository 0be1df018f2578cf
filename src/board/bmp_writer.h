#pragma once
// Writes pictures as Windows BMP files of 1, 4, 8 or 24 bits per pixel:
// the 14-byte file header, the 40-byte information header, the palette
// (2, 16 or 256 entries; none at 24 bits) and the rows bottom-up, each
// padded to a multiple of 4 bytes. Pixels of the lower depths take the
// nearest colour of the palette: black and white at 1 bit, the 16 standard
// colours at 4 bits, a 6 x 6 x 6 colour cube and 40 greys at 8 bits.

#include <cstdint>
#include <string>
#include <vector>

#include "base/result.h"

namespace vanto {

// A picture as 0xAARRGGBB pixels, rows from the top.
struct RgbPixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x];
    }
};

bool isBmpDepth(int bits);
// The palette of a depth (0xRRGGBB), empty at 24 bits.
std::vector<uint32_t> bmpPalette(int bits);
// The bytes of one row, padding included: ((bits * width + 31) / 32) * 4.
size_t bmpRowBytes(int bits, int width);
// The whole file; fails for a depth other than 1, 4, 8, 24 or an empty or
// inconsistent picture.
Result<std::string> encodeBmp(const RgbPixels& picture, int bits);
// encodeBmp written through a temporary file beside the target.
Status writeBmpFile(const std::string& path, const RgbPixels& picture, int bits);

}  // namespace vanto
