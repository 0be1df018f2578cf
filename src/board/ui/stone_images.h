#pragma once
// The built-in stone images: two styles, each with 49 black and 49 white
// images for diameters 12 to 60 pixels (image index 0..48). They are drawn
// once, when first asked for, at the screen's device pixel ratio, and kept.
//
// Each image carries an alpha channel; its fully transparent pixels hold the
// stone set's transparent colour as well (white around the black stones,
// black around the white stones), so colour-keyed copies see the same stone.

#include <QImage>

namespace vanto::board_ui {

inline constexpr int kStoneStyleCount = 2;

// style 0 "Stone Type 1": shaded slate and shell stones with a soft shadow;
// style 1 "Stone Type 2": flat stones with a crisp rim.
// colour: 1 black, 0 white (the board's colour numbers).
const QImage& builtInStoneImage(int style, int colour, int imageIndex, qreal devicePixelRatio);
// The same stones at any diameter; boards whose pitch outgrows the largest
// image (small boards in large windows) draw their stones with these.
const QImage& builtInStoneImageOfDiameter(int style, int colour, int diameter, qreal devicePixelRatio);

// Draws one stone of the given style into a square image of side diameter
// (logical pixels); used by the cache above.
QImage drawStoneImage(int style, int colour, int diameter, qreal devicePixelRatio);

// A custom stone file (BMP or PNG) made ready for drawing: scaled to the
// diameter, with the colour of its top-left pixel made transparent when the
// file has no alpha channel of its own. A null image when unreadable.
QImage loadCustomStoneImage(const QString& path, int diameter, qreal devicePixelRatio);

// The transparent colour of a stone image of the board's colour.
QRgb stoneKeyColour(int colour);

}  // namespace vanto::board_ui
