/*
 * Encodes an RGB picture into the bytes of a BMP file and writes them through a temporary file.
 * encodeBmp checks the depth and the picture's size, takes the palette from bmpPalette and the row
 * size from bmpRowBytes, then writes both headers, the palette as blue, green, red, zero quads,
 * and the pixel rows from the bottom one up. Below 24 bits each pixel becomes a palette index
 * chosen by NearestColour, which caches the answer per colour; indices are packed one per byte at
 * 8 bits, two at 4 bits and eight at 1 bit.
 */
#include "board/bmp_writer.h"

#include <limits>
#include <unordered_map>

#include "base/atomic_file.h"
#include "base/ui_text.h"

namespace vanto {
namespace {

// BMP fields are little-endian: the low byte goes first.
void put16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

int red(uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
int green(uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
int blue(uint32_t c) { return static_cast<int>(c & 0xFF); }

// The index of the palette colour nearest to `c`, remembered per colour:
// a figure has few distinct colours.
class NearestColour {
public:
    explicit NearestColour(const std::vector<uint32_t>& palette) : palette_(palette) {}
    uint8_t operator()(uint32_t c) {
        // The alpha byte is dropped, so colours that differ only in alpha share a cache entry.
        c &= 0xFFFFFF;
        if (const auto it = cache_.find(c); it != cache_.end()) return it->second;
        uint8_t best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (size_t i = 0; i < palette_.size(); ++i) {
            const int dr = red(c) - red(palette_[i]);
            const int dg = green(c) - green(palette_[i]);
            const int db = blue(c) - blue(palette_[i]);
            // Weighted squared distance, green counting most and blue least; example: 0x7F7F7F
            // against 0x808080 gives 3 + 4 + 2 = 9.
            const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            // The strict comparison keeps the first of equally near entries.
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<uint8_t>(i);
            }
        }
        cache_.emplace(c, best);
        return best;
    }

private:
    // A reference: the palette must outlive this object, as it does inside encodeBmp.
    const std::vector<uint32_t>& palette_;
    std::unordered_map<uint32_t, uint8_t> cache_;
};

}  // namespace

bool isBmpDepth(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24; }

std::vector<uint32_t> bmpPalette(int bits) {
    if (bits == 1) return {0x000000, 0xFFFFFF};
    if (bits == 4) {
        return {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    }
    // 24 bits, and any depth not accepted, get no palette.
    if (bits != 8) return {};
    std::vector<uint32_t> palette;
    palette.reserve(256);
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                // Steps of 51 give the levels 0, 51, 102, 153, 204 and 255 on each channel: 216
                // colours.
                palette.push_back(static_cast<uint32_t>((r * 51) << 16 | (g * 51) << 8 | (b * 51)));
            }
        }
    }
    // Greys between the cube's own greys, for the shades of stones and wood.
    for (int i = 1; palette.size() < 256; ++i) {
        // The remaining 40 entries, for i from 1 to 40: i = 1 gives 6 and i = 40 gives 248, and
        // none of them lands on a multiple of 51.
        const auto v = static_cast<uint32_t>(i * 255 / 41);
        palette.push_back(v << 16 | v << 8 | v);
    }
    return palette;
}

size_t bmpRowBytes(int bits, int width) {
    // Example: 4 bits and width 5 give 20 bits, (20 + 31) / 32 = 1 word, so 4 bytes.
    return ((static_cast<size_t>(bits) * static_cast<size_t>(width) + 31) / 32) * 4;
}

Result<std::string> encodeBmp(const RgbPixels& picture, int bits) {
    if (!isBmpDepth(bits)) return fail(uiText("Board", "the colour depth must be 1, 4, 8 or 24 bits"));
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)) {
        return fail(uiText("Board", "the picture is empty"));
    }
    const std::vector<uint32_t> palette = bmpPalette(bits);
    const size_t rowBytes = bmpRowBytes(bits, picture.width);
    const size_t paletteBytes = palette.size() * 4;
    const size_t pixelBytes = rowBytes * static_cast<size_t>(picture.height);
    // Example: 8 bits at 19 x 19 give a 1024-byte palette, rows of 20 bytes, 380 pixel bytes and a
    // file of 14 + 40 + 1024 + 380 = 1458 bytes.
    const size_t fileSize = 14 + 40 + paletteBytes + pixelBytes;
    // The header's size field holds only 32 bits.
    if (fileSize > std::numeric_limits<uint32_t>::max())
        return fail(uiText("Board", "the picture is too large for a BMP file"));

    std::string out;
    out.reserve(fileSize);
    out += "BM";
    put32(out, static_cast<uint32_t>(fileSize));
    // Two reserved fields, both 0.
    put16(out, 0);
    put16(out, 0);
    // Offset of the pixels: the two headers, 54 bytes, plus the palette.
    put32(out, static_cast<uint32_t>(54 + paletteBytes));
    put32(out, 40);
    put32(out, static_cast<uint32_t>(picture.width));
    put32(out, static_cast<uint32_t>(picture.height));  // positive: rows bottom-up
    // One colour plane.
    put16(out, 1);
    put16(out, static_cast<uint32_t>(bits));
    // Compression, image size, both resolutions, colours used and important colours.
    for (int i = 0; i < 6; ++i) put32(out, 0);  // no compression, the rest 0
    for (const uint32_t c : palette) {
        out.push_back(static_cast<char>(blue(c)));
        out.push_back(static_cast<char>(green(c)));
        out.push_back(static_cast<char>(red(c)));
        out.push_back(0);
    }

    NearestColour nearest(palette);
    // One buffer serves every row; it is cleared each time because the lower depths OR bits into
    // it and the padding must stay zero.
    std::string row(rowBytes, '\0');
    // A positive height means bottom-up, so the picture's last row is written first.
    for (int y = picture.height - 1; y >= 0; --y) {
        std::fill(row.begin(), row.end(), '\0');
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t c = picture.at(x, y);
            const auto ux = static_cast<size_t>(x);
            if (bits == 24) {
                row[ux * 3] = static_cast<char>(blue(c));
                row[ux * 3 + 1] = static_cast<char>(green(c));
                row[ux * 3 + 2] = static_cast<char>(red(c));
                continue;
            }
            const uint8_t index = nearest(c);
            if (bits == 8) {
                row[ux] = static_cast<char>(index);
            } else if (bits == 4) {
                // Two pixels per byte, the even x in the high nibble.
                row[ux / 2] =
                    static_cast<char>(static_cast<uint8_t>(row[ux / 2]) | (ux % 2 == 0 ? index << 4 : index));
            } else if (index != 0) {
                // Only index 1 (white) sets a bit, counted from the high bit: x = 0 is 0x80 of the
                // first byte and x = 9 is 0x40 of the second.
                row[ux / 8] = static_cast<char>(static_cast<uint8_t>(row[ux / 8]) | (0x80 >> (ux % 8)));
            }
        }
        out += row;
    }
    return out;
}

Status writeBmpFile(const std::string& path, const RgbPixels& picture, int bits) {
    const Result<std::string> bytes = encodeBmp(picture, bits);
    // Nothing is written when encoding fails; its reason is passed on.
    if (!bytes) return fail(bytes.reason());
    return writeFileAtomically(path, *bytes);
}

}  // namespace vanto
