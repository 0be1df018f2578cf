/*
 * Paints the four record pictures of the library lists onto 16x14 transparent pixmaps and hands
 * them out by RecordIcon number. Each picture starts from the same folded sheet and adds its own
 * mark: a blue dot, a green tick, or ruled lines on a yellow sheet. The pictures are painted on
 * the first call of recordIcon and reused after that.
 */
#include "library/ui/record_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace vanto::library_ui {

namespace {

// A sheet with its corner folded, as the list's record pictures share.
void drawSheet(QPainter& p, const QColor& fill, const QColor& edge) {
    // The outline runs from the top left to a diagonal cut between (11.5, 1.5) and (13.5, 3.5),
    // which draws the folded corner, then down and back along the bottom.
    QPainterPath sheet;
    sheet.moveTo(3, 1.5);
    sheet.lineTo(11.5, 1.5);
    sheet.lineTo(13.5, 3.5);
    sheet.lineTo(13.5, 12.5);
    sheet.lineTo(3, 12.5);
    sheet.closeSubpath();
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawPath(sheet);
}

QIcon paint(RecordIcon which) {
    QPixmap pixmap(16, 14);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (which) {
        case kIconUnread:
            drawSheet(p, QColor(242, 242, 242), QColor(90, 90, 90));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 100, 190));
            p.drawEllipse(QPointF(8.25, 7), 2.5, 2.5);
            break;
        case kIconRead:
            drawSheet(p, QColor(242, 242, 242), QColor(90, 90, 90));
            p.setPen(QPen(QColor(46, 139, 58), 1.6));
            p.drawPolyline(QPolygonF({QPointF(5, 7.2), QPointF(7.2, 9.5), QPointF(11.5, 4.5)}));
            break;
        case kIconMarked:
            drawSheet(p, QColor(255, 246, 200), QColor(122, 106, 32));
            p.setPen(QPen(QColor(122, 106, 32), 1));
            // Three ruled lines at y 5, 7.5 and 10. The first two (y below 9) reach x 11 and the
            // last stops at x 9, giving a short closing line.
            for (double y : {5.0, 7.5, 10.0}) p.drawLine(QPointF(5, y), QPointF(y < 9 ? 11 : 9, y));
            break;
        case kIconPlain: drawSheet(p, Qt::white, QColor(138, 138, 138)); break;
    }
    return QIcon(pixmap);
}

}  // namespace

const QIcon& recordIcon(RecordIcon which) {
    // A function-local static, so the four icons are painted once, on first use. The array order
    // must match the enum values 0 to 3, because the enum is used directly as the index.
    static const std::array<QIcon, 4> icons = {paint(kIconUnread), paint(kIconRead), paint(kIconMarked),
                                               paint(kIconPlain)};
    return icons[static_cast<size_t>(which)];
}

}  // namespace vanto::library_ui
