/*
 * Draws the board's marks and the territory-counting marks as vector shapes centred on a point,
 * sized by a side that grows with the stone diameter. The figure marks share one pen set up by
 * markPen. Every shape derives its stroke from side / 12, so a mark at the smallest side of 12
 * keeps the proportions of a 12-pixel image. drawFigureMark dispatches by kind and saves and
 * restores the painter, so callers keep their pen, brush and hints.
 */
#include "board/ui/mark_painter.h"

#include <QPainterPath>
#include <algorithm>

namespace vanto::board_ui {

// At least 12, and 54 % of the diameter beyond that: a 20-pixel stone gets 12, a 40-pixel stone
// 21.6.
qreal markSide(int stoneDiameter) { return std::max<qreal>(12.0, stoneDiameter * 0.54); }
// At least 8, then 30 %: 20 gives 8, 40 gives 12.
qreal countingMarkSide(int stoneDiameter) { return std::max<qreal>(8.0, stoneDiameter * 0.3); }

bool isFigureMark(int mark) {
    // The label kind (9) falls outside both ranges, so labels are not drawn by drawFigureMark.
    return (mark >= kMarkX && mark <= kMarkCircle) || mark == kMarkGreenDisc || mark == kMarkBlueDisc;
}

namespace {

QPen markPen(bool light, qreal width) {
    QPen pen(light ? Qt::white : Qt::black);
    pen.setWidthF(width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void drawCross(QPainter& p, QPointF c, qreal s, bool light) {
    const qreal half = s * 0.40;
    // At side 12 the arms reach 4.8 from the centre and the pen is 2.4 wide.
    QPen pen = markPen(light, s / 12 * 2.4);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.drawLine(c + QPointF(-half, -half), c + QPointF(half, half));
    p.drawLine(c + QPointF(-half, half), c + QPointF(half, -half));
}

void drawTriangle(QPainter& p, QPointF c, qreal s, bool light) {
    const qreal stroke = s / 12 * 2;
    // At side 12 the stroke is 2, the half base 5.5, and the apex and base lie 5 from the centre,
    // so the stroke stays inside the side.
    const qreal half = s * 13 / 24 - stroke / 2;
    const qreal top = c.y() - s / 2 + stroke / 2;
    const qreal base = c.y() + s / 2 - stroke / 2;
    QPainterPath path;
    path.moveTo(c.x(), top);
    path.lineTo(c.x() + half, base);
    path.lineTo(c.x() - half, base);
    path.closeSubpath();
    p.setPen(markPen(light, stroke));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void drawSquare(QPainter& p, QPointF c, qreal s, bool light) {
    const qreal stroke = s / 12 * 2;
    const qreal half = s * 0.42 - stroke / 2;  // as wide as the ring, so it reads as well
    p.setPen(markPen(light, stroke));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half));
}

void drawRing(QPainter& p, QPointF c, qreal s, bool light) {
    const qreal stroke = s / 12 * 2.5;
    // The ring's outer edge lands exactly on side / 2: at side 12 the stroke is 2.5 and the radius
    // 4.75.
    const qreal radius = s / 2 - stroke / 2;
    p.setPen(markPen(light, stroke));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, radius, radius);
}

void drawDisc(QPainter& p, QPointF c, qreal s, const QColor& fill) {
    const qreal ring = s / 12 * 1.5;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 255));
    p.drawEllipse(c, s / 2, s / 2);
    QPen rim(Qt::black);
    rim.setWidthF(std::max<qreal>(1.0, s / 12));
    p.setPen(rim);
    p.setBrush(fill);
    // At side 12 the ring is 1.5 and the rim 1, so the fill has radius 4 and a 1.5-wide band of
    // the first disc shows around the black rim.
    const qreal inner = s / 2 - ring - rim.widthF() / 2;
    p.drawEllipse(c, inner, inner);
}

}  // namespace

void drawFigureMark(QPainter& p, QPointF c, int mark, bool light, qreal side) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (mark) {
    case kMarkX: drawCross(p, c, side, light); break;
    case kMarkTriangle: drawTriangle(p, c, side, light); break;
    case kMarkSquare: drawSquare(p, c, side, light); break;
    case kMarkCircle: drawRing(p, c, side, light); break;
    case kMarkGreenDisc: drawDisc(p, c, side, QColor(0, 200, 0)); break;
    case kMarkBlueDisc: drawDisc(p, c, side, QColor(0, 0, 255)); break;
    // Unknown kinds, the label kind among them, draw nothing.
    default: break;
    }
    p.restore();
}

void drawCountingMark(QPainter& p, QPointF c, int owner, qreal side) {
    p.save();
    // Counting squares are drawn without antialiasing so their edges stay on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRectF box(c.x() - side / 2, c.y() - side / 2, side, side);
    if (owner == 1) {
        p.fillRect(box, Qt::black);
    } else {
        QPen border(owner == 0 ? QColor(Qt::black) : QColor(255, 0, 255));
        border.setWidthF(std::max<qreal>(1.0, side / 8));
        border.setJoinStyle(Qt::MiterJoin);
        p.setPen(border);
        p.setBrush(owner == 0 ? QColor(Qt::white) : QColor(0, 0, 255));
        // The border is inset by half its width so the stroke stays inside the box; at side 8 it
        // is 1 wide and inset 0.5.
        const qreal in = border.widthF() / 2;
        p.drawRect(box.adjusted(in, in, -in, -in));
    }
    p.restore();
}

}  // namespace vanto::board_ui
