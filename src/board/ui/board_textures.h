#pragma once
// The built-in board textures ("Board Pattern" 1..n): wood tiles made once,
// when first asked for, at the screen's device pixel ratio. Each tile repeats
// seamlessly, so tiling it from the board's top-left corner shows no joints.

#include <QImage>

namespace vanto::board_ui {

int builtInTextureCount();
// index 0..builtInTextureCount() - 1.
const QImage& builtInTexture(int index, qreal devicePixelRatio);
// The tile's side in logical pixels.
inline constexpr int kTextureTileSide = 512;

}  // namespace vanto::board_ui
