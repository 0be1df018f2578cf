/*
 * Generates the built-in wood textures in code. A hash gives each lattice cell a repeatable
 * pseudo-random value. periodicNoise smooths those values into noise that wraps at the tile's
 * edges, and fractalNoise sums several octaves of it. makeWood combines sine grain lines, noise
 * patches and fibres into a blend between each wood's light and dark colour. builtInTexture caches
 * each tile by index and pixel ratio, so a tile is generated once per pair.
 */
#include "board/ui/board_textures.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

namespace vanto::board_ui {

namespace {

// One wood look: the two colours each pixel is blended between, plus the grain parameters used by
// makeWood.
struct WoodKind {
    QColor light;
    QColor dark;
    int grainLines;   // grain lines across the tile
    double warp;      // how far the grain wanders
    double fibre;     // strength of the fine fibres
};

const std::array<WoodKind, 4> kWoods = {{
    {QColor(238, 198, 124), QColor(204, 152, 78), 34, 0.55, 0.10},   // golden, straight grain
    {QColor(246, 222, 168), QColor(222, 184, 120), 46, 0.35, 0.08},  // pale, fine grain
    {QColor(216, 160, 90), QColor(172, 112, 52), 26, 0.70, 0.12},    // amber, darker
    {QColor(236, 200, 136), QColor(196, 146, 80), 14, 1.60, 0.09},   // flat-sawn, wavy
}};

// Equal inputs always give equal output, so a tile comes out the same each time it is made.
std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// Value noise over the unit square that repeats at its edges: periodU cells
// across, periodV cells down.
double periodicNoise(double u, double v, int periodU, int periodV, std::uint32_t seed) {
    const double fu = u * periodU, fv = v * periodV;
    const int iu = int(std::floor(fu)), iv = int(std::floor(fv));
    const double tu = fu - iu, tv = fv - iv;
    auto at = [&](int a, int b) {
        // Cell indices wrap into 0..period-1, negatives included (a = -1 with periodU 4 gives 3).
        // Cell periodU is therefore cell 0 again, and the right edge matches the left.
        const auto pa = std::uint32_t(((a % periodU) + periodU) % periodU);
        const auto pb = std::uint32_t(((b % periodV) + periodV) % periodV);
        return (hash(pa, pb, seed) & 0xffff) / 65535.0;
    };
    // This smoothstep has zero slope at both ends, so the blend shows no creases at cell borders.
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double su = smooth(tu), sv = smooth(tv);
    const double top = at(iu, iv) * (1 - su) + at(iu + 1, iv) * su;
    const double bottom = at(iu, iv + 1) * (1 - su) + at(iu + 1, iv + 1) * su;
    return top * (1 - sv) + bottom * sv;
}

// Each octave halves the amplitude and doubles the periods, which keeps every octave seamless.
// With 4 octaves, total is 0.5+0.25+0.125+0.0625 = 0.9375, and dividing by it keeps the sum in
// 0..1.
double fractalNoise(double u, double v, int periodU, int periodV, std::uint32_t seed, int octaves = 4) {
    double sum = 0, amplitude = 0.5, total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        total += amplitude;
        sum += amplitude * periodicNoise(u, v, periodU, periodV, seed + octave);
        amplitude *= 0.5;
        periodU *= 2;
        periodV *= 2;
    }
    return sum / total;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    // Clamping keeps the result between a and b.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QImage makeWood(const WoodKind& wood, int side, std::uint32_t seed) {
    QImage image(side, side, QImage::Format_RGB32);
    constexpr double kTwoPi = 6.283185307179586;
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double v = double(y) / side;
        for (int x = 0; x < side; ++x) {
            const double u = double(x) / side;
            // The grain runs down the board; the noise bends it gently.
            const double bend = fractalNoise(u, v, 2, 2, seed, 2) - 0.5;
            // With bend at zero, t covers exactly grainLines sine periods across the tile, and
            // grainLines is an integer, so the grain meets itself at the side edges.
            const double t = u * wood.grainLines + bend * wood.warp * 6;
            // Late-wood lines: thin and darker, their strength varying.
            double grain = 0.5 + 0.5 * std::sin(kTwoPi * t);
            // The fourth power thins the lines: 0.5 becomes 0.0625 while 1 stays 1. The
            // multiplier, 0.6 to 1.4, varies each line's strength along its length.
            grain = std::pow(grain, 4.0) * (0.6 + 0.8 * periodicNoise(u, v, wood.grainLines, 3, seed + 5));
            const double patch = fractalNoise(u, v, 2, 2, seed + 17) - 0.5;
            const double fibre = periodicNoise(u, v, 384, 8, seed + 31) - 0.5;
            // For the first wood, shade runs from about 0.28-0.15-0.10 = 0.03 up to
            // 0.28+0.392+0.15+0.10 = 0.922.
            const double shade = 0.28 * grain + 0.30 * patch + wood.fibre * fibre * 2 + 0.28;
            line[x] = mix(wood.light, wood.dark, shade).rgb();
        }
    }
    return image;
}

}  // namespace

int builtInTextureCount() { return int(kWoods.size()); }

const QImage& builtInTexture(int index, qreal dpr) {
    assert(index >= 0 && index < builtInTextureCount());
    // Built on first call and kept for the program's life. std::map does not move its elements on
    // insert, so references already returned stay valid.
    static std::map<std::pair<int, int>, QImage> cache;
    // The ratio is rounded to hundredths (1.25 gives 125), so near-equal floating ratios share one
    // tile.
    const std::pair<int, int> key{index, int(std::lround(dpr * 100))};
    auto it = cache.find(key);
    if (it == cache.end()) {
        // The side is in device pixels: 512 at ratio 1.5 gives 768.
        const int side = int(std::lround(kTextureTileSide * dpr));
        QImage tile = makeWood(kWoods[std::size_t(index)], side, 0x51ed + std::uint32_t(index) * 7919u);
        // With the ratio set, a painter draws the tile at kTextureTileSide logical pixels.
        tile.setDevicePixelRatio(dpr);
        it = cache.emplace(key, std::move(tile)).first;
    }
    return it->second;
}

}  // namespace vanto::board_ui
