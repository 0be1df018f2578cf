/*
 * Turns a rectangle and a layout kind into pixel positions for a Go board, and turns pixels back
 * into points. layout() and layoutForPrint() choose the screen, Big Board or diagram-input
 * routine; each routine sets the row and column pitches, the board rectangle and the centre of
 * point (1, 1). finish() then derives the stone radius and the stone box of (1, 1), which
 * stoneBoxAt and the hit tests shift by whole pitches. setSize must be called before layout,
 * because the routines read size_. Free functions choose stone image sizes, star points and
 * accepted board sizes.
 */
#include "board/board_geometry.h"

#include <algorithm>
#include <cassert>

namespace vanto {

LayoutKind screenLayoutKind(bool coordinates, bool bigBoard) {
    if (bigBoard) return coordinates ? LayoutKind::kBigBoardCoordinates : LayoutKind::kBigBoard;
    return coordinates ? LayoutKind::kScreenCoordinates : LayoutKind::kScreen;
}

namespace {

bool showsCoordinates(LayoutKind kind) {
    return kind == LayoutKind::kScreenCoordinates || kind == LayoutKind::kBigBoardCoordinates;
}

}  // namespace

void CBoardGeometry::setSize(int size) {
    // The range is checked only by an assertion; it has no effect in builds that disable asserts.
    assert(size >= 1 && size <= kMaxBoardSize);
    size_ = size;
}

void CBoardGeometry::layout(int left, int top, int right, int bottom, LayoutKind kind) {
    layout_ = {left, top, right, bottom};
    kind_ = kind;
    if (kind == LayoutKind::kDiagramInput) {
        layoutDiagramInput(left, top, right, bottom);
        finish();
        return;
    }
    int a = left, b = top, c = right, d = bottom;
    const bool coordinates = showsCoordinates(kind);
    if (coordinates) {
        // With coordinates, the area shrinks by 3 pixels on each side and the margin grows from 20
        // to 40.
        a += 3;
        b += 3;
        c -= 3;
        d -= 3;
    }
    const int margin = coordinates ? 40 : 20;
    const int cx = a + (c - a) / 2;
    const int cy = b + (d - b) / 2;
    if (kind == LayoutKind::kBigBoard || kind == LayoutKind::kBigBoardCoordinates) {
        layoutBigBoard(a, b, c, d, margin, cx, cy);
    } else {
        layoutScreen(a, b, c, d, margin, cx, cy);
    }
    finish();
}

void CBoardGeometry::layoutForPrint(int left, int top, int right, int bottom, LayoutKind kind) {
    assert(kind == LayoutKind::kScreen || kind == LayoutKind::kScreenCoordinates);
    layout_ = {left, top, right, bottom};
    kind_ = kind;
    int a = left, b = top, c = right, d = bottom;
    const bool coordinates = showsCoordinates(kind);
    if (coordinates) {
        a += 3;
        b += 3;
        c -= 3;
        d -= 3;
    }
    // The centre is taken as (c / 2, d / 2) of the already inset edges. With coordinates, that is
    // (right - 3) / 2 and (bottom - 3) / 2.
    layoutScreen(a, b, c, d, coordinates ? 40 : 20, c / 2, d / 2);
    finish();
}

void CBoardGeometry::layoutScreen(int a, int b, int c, int d, int margin, int cx, int cy) {
    const int half = size_ / 2;
    // The row pitch first comes from the height. Example: height 400, margin 20, size 19 gives h =
    // 380 / 20 = 19 and w = 19 * 23 / 24 = 18.
    h_ = (d - b - margin) / (size_ + 1);
    w_ = h_ * 23 / 24;
    auto placeBoard = [&] {
        board_.top = cy - h_ * half - w_;
        board_.bottom = cy + h_ * half + w_;
        board_.left = cx - w_ * (half + 1);
        board_.right = cx + w_ * (half + 1);
    };
    placeBoard();
    // Too narrow for that height: the width decides.
    if (c < (size_ + 1) * w_ + margin) {
        // Here the width decides instead. Example: c - a = 300, margin 20, size 19 gives w = 280 /
        // 20 = 14 and h = 14 * 24 / 23 = 14.
        w_ = (c - a - margin) / (size_ + 1);
        h_ = w_ * 24 / 23;
        placeBoard();
    }
    // Clamping keeps both pitches at least 1 for very small rectangles.
    h_ = std::max(h_, 1);
    w_ = std::max(w_, 1);
    // The first line lies one column pitch inside the board edge, horizontally and vertically
    // alike.
    x1_ = board_.left + w_;
    y1_ = board_.top + w_;
}

void CBoardGeometry::layoutBigBoard(int a, int b, int c, int d, int margin, int cx, int cy) {
    const int half = size_ / 2;
    // Both pitches equal the height, less the margin, divided by the line count. The board reaches
    // half a pitch plus 2 pixels past the outer lines.
    const int e = (d - b - margin) / size_;
    h_ = w_ = e;
    const int m = -e / 2 - e * half;
    board_.left = cx + m - 2;
    board_.right = cx + e * half + e / 2 + 2;
    board_.top = cy + m - 2;
    board_.bottom = cy + e * half + e / 2 + 2;
    if (c < e * size_ + margin) {
        const int f = (c - a - margin) / size_;
        h_ = w_ = f;
        board_.left = cx - f / 2 - half * f - 2;
        board_.right = cx + half * f + f / 2 + 2;
        board_.top = cy - f / 2 - half * f - 2;
        board_.bottom = cy + half * f + f / 2 + 2;
    }
    h_ = std::max(h_, 1);
    w_ = std::max(w_, 1);
    x1_ = board_.left + w_ / 2 + 2;
    y1_ = board_.top + w_ / 2 + 2;
}

// Always lays out 19 lines, whatever size_ is. Example: height 400 gives e = 380, h = 20, w = 19
// and spare = 380 - 360 = 20, so the first line sits 20 pixels inside the rectangle.
void CBoardGeometry::layoutDiagramInput(int a, int b, int /*c*/, int d) {
    board_.left = a + 10;
    board_.top = b + 10;
    board_.bottom = d - 10;
    const int e = d - b - 20;
    h_ = std::max(e / 19, 1);
    w_ = std::max(h_ * 23 / 24, 1);
    const int spare = board_.bottom - board_.top - 18 * h_;
    board_.right = a + 10 + spare + 18 * w_;
    x1_ = a + 10 + spare / 2;
    y1_ = b + 10 + spare / 2;
}

void CBoardGeometry::finish() {
    // The radius is 0.49 of the column pitch, truncated. Example: w = 18 gives 8.
    r_ = static_cast<int>(w_ * 0.49);
    stoneBox_ = {x1_ - r_, y1_ - r_, x1_ + r_, y1_ + r_};
}

PixelRect CBoardGeometry::stoneBoxAt(int x, int y) const {
    const int dx = (x - 1) * w_;
    const int dy = (y - 1) * h_;
    return {stoneBox_.left + dx, stoneBox_.top + dy, stoneBox_.right + dx, stoneBox_.bottom + dy};
}

bool CBoardGeometry::pointHit(int px, int py) const {
    const int w = std::max(w_, 1);
    const int h = std::max(h_, 1);
    // Integer division truncates toward zero, so a pixel up to one pitch left of or above the
    // stone box still gives column or row 1. Only the board-rectangle test can reject such a
    // pixel.
    const int col = (px - (x1_ - r_)) / w + 1;
    const int row = (py - (y1_ - r_)) / h + 1;
    if (col < 1 || col > size_ || row < 1 || row > size_) return false;
    return px >= board_.left && px < board_.right && py >= board_.top && py < board_.bottom;
}

Point CBoardGeometry::pixelToPoint(int px, int py) const {
    const int w = std::max(w_, 1);
    const int h = std::max(h_, 1);
    int col = (px - (x1_ - r_)) / w;
    col = col >= 0 ? col + 1 : 1;
    int row = (py - (y1_ - r_)) / h;
    row = row >= 0 ? row + 1 : 1;
    return {std::min(col, size_), std::min(row, size_)};
}

StoneDiameter stoneDiameterFor(int columnPitch, int sizeAdjustment) {
    // Example: d = 30 gives diameter 32 and image 20, whose diameter is 12 + 20 = 32. d = 45 gives
    // diameter 47 but image 34, the 46-pixel one.
    const int d = columnPitch - sizeAdjustment;
    if (d >= 59) return {60, kStoneImageCount - 1};
    if (d <= 10) return {10, 0};
    // The image for 45 is one step smaller; the images were made that way.
    const int index = d == 45 ? 34 : d - 10;
    return {d + 2, index};
}

std::vector<Point> starPoints(int size) {
    // Below 7 lines, an odd size has its centre point, such as (3, 3) for 5 lines, and an even
    // size has none.
    if (size == 9) return {{3, 3}, {7, 3}, {5, 5}, {3, 7}, {7, 7}};
    if (size < 7) {
        if (size % 2 == 0) return {};
        return {{size / 2 + 1, size / 2 + 1}};
    }
    // 19 lines give {4, 10, 16}, so 9 points. 7 lines give {4, 4, 4}, which sort and unique reduce
    // to one point at (4, 4). 8 lines give {4, 5} and 4 points.
    std::vector<int> lines{4, size / 2 + 1, size - 3};
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    std::vector<Point> points;
    for (int y : lines) {
        for (int x : lines) points.push_back({x, y});
    }
    return points;
}

int acceptedBoardSize(int value) {
    if (value < 3 || value > kMaxBoardSize) return 0;
    // Odd values stay the same and even values go up by one. Examples: 18 gives 19, 19 gives 19
    // and 2 gives 0.
    return value / 2 * 2 + 1;
}

}  // namespace vanto
