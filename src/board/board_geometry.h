#pragma once
// CBoardGeometry maps board points to pixels and back. The view recomputes it
// on every resize, board size change, coordinate or Big Board toggle and when
// it enters or leaves the diagram-editing layout; printing and image export
// lay out their own instance on the target rectangle.
//
// The grid is not square: the column pitch is 23/24 of the row pitch, as on a
// real Go board, except with Big Board, where both pitches are equal.

#include <vector>

#include "record/point_text.h"

namespace vanto {

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// How the board is laid out in its rectangle.
enum class LayoutKind : int {
    kScreen = 0,              // no coordinates, margin 20
    kScreenCoordinates = 1,   // coordinates shown, margin 40
    kBigBoard = 2,            // square grid filling the height, margin 20
    kBigBoardCoordinates = 3, // as 2 with coordinates, margin 40
    kDiagramInput = 4,        // 19 lines, fixed 10-pixel border
};

// The screen layout for the two view switches (diagram editing aside).
LayoutKind screenLayoutKind(bool coordinates, bool bigBoard);

class CBoardGeometry {
public:
    explicit CBoardGeometry(int size = 19) : size_(size) {}
    virtual ~CBoardGeometry() = default;

    // Recomputes every field for the rectangle (screen layouts).
    void layout(int left, int top, int right, int bottom, LayoutKind kind);
    // Printing and image export: kinds 0 and 1 only, centred on (right / 2,
    // bottom / 2) of a target rectangle that starts at (0, 0).
    void layoutForPrint(int left, int top, int right, int bottom, LayoutKind kind);

    // Whether a pixel selects a board point.
    bool pointHit(int px, int py) const;
    // The point under a pixel, clamped to the board.
    Point pixelToPoint(int px, int py) const;
    // The line count the next Layout uses.
    void setSize(int size);

    int size() const { return size_; }
    // Lines of the laid-out grid: 19 in the diagram-input layout, else size.
    int gridLines() const { return kind_ == LayoutKind::kDiagramInput ? 19 : size_; }
    LayoutKind kind() const { return kind_; }
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int rowPitch() const { return h_; }     // h
    int columnPitch() const { return w_; }  // w
    int stoneRadius() const { return r_; }
    // The stone box of point (1, 1).
    const PixelRect& stoneBox() const { return stoneBox_; }
    // The wooden board behind the lines; clicks count inside it.
    const PixelRect& boardRect() const { return board_; }
    // The rectangle last passed to Layout.
    const PixelRect& layoutRect() const { return layout_; }

    // Pixel centre of point (x, y), x and y from 1.
    int centreX(int x) const { return x1_ + (x - 1) * w_; }
    int centreY(int y) const { return y1_ + (y - 1) * h_; }
    PixelRect stoneBoxAt(int x, int y) const;

private:
    void layoutScreen(int a, int b, int c, int d, int margin, int cx, int cy);
    void layoutBigBoard(int a, int b, int c, int d, int margin, int cx, int cy);
    void layoutDiagramInput(int a, int b, int c, int d);
    void finish();

    int size_ = 19;
    int x1_ = 0;
    int y1_ = 0;
    int h_ = 1;
    int w_ = 1;
    int r_ = 0;
    PixelRect stoneBox_;
    PixelRect board_;
    PixelRect layout_;
    LayoutKind kind_ = LayoutKind::kScreen;
};

// The drawn stone diameter and the stone image chosen for it: from the column
// pitch less the stone size adjustment, in the steps of the stone images
// (49 images per colour for diameters 12 to 60).
struct StoneDiameter {
    int diameter = 10;   // D: the stone is drawn from centre - D / 2
    int imageIndex = 0;  // 0..48, image diameter 12 + index
};
inline constexpr int kStoneImageCount = 49;
inline constexpr int kSmallestStoneImage = 12;
StoneDiameter stoneDiameterFor(int columnPitch, int sizeAdjustment);

// The star points of a board of `size` lines, row by row from the top. A 9 x 9
// board has five, on the third lines and in the centre; from 7 lines up the
// others have them at the crossings of line 4, the middle line and line
// size - 3; smaller boards have the centre point when they have one.
std::vector<Point> starPoints(int size);

// The board size command's rule: values 3..29 are accepted and an even value
// is raised to the next odd one (18 gives 19); other values give 0.
int acceptedBoardSize(int value);

}  // namespace vanto
