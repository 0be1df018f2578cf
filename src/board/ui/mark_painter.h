#pragma once
// The board's marks (X, triangle, square, circle and the two disc marks) and
// the counting marks of territory counting, drawn as small figures centred on
// a point. They keep the proportions of the 12-pixel mark images; `side`
// scales them with the stones so they stay readable on large boards.

#include <QPainter>

namespace vanto::board_ui {

// Mark kinds as the position stores them.
inline constexpr int kMarkX = 5;
inline constexpr int kMarkTriangle = 6;
inline constexpr int kMarkSquare = 7;
inline constexpr int kMarkCircle = 8;
inline constexpr int kMarkLabel = 9;
inline constexpr int kMarkGreenDisc = 12;
inline constexpr int kMarkBlueDisc = 13;

// The side of a mark for a stone of diameter D: 12 pixels on small boards,
// growing with the stones.
qreal markSide(int stoneDiameter);
qreal countingMarkSide(int stoneDiameter);

// Whether `mark` is one of the figures drawn here (5-8, 12, 13).
bool isFigureMark(int mark);

// light: the white figure used on black stones.
void drawFigureMark(QPainter& painter, QPointF centre, int mark, bool light, qreal side);

// owner: 1 black area, 0 white area, anything else neutral.
void drawCountingMark(QPainter& painter, QPointF centre, int owner, qreal side);

}  // namespace vanto::board_ui
