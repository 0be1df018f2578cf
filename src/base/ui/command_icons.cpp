#include "base/ui/command_icons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

#include "base/command_ids.h"

namespace vanto::base_ui {

namespace {

using namespace cmd;
// The button pane's "save as SGF" and "back to entering a new record"
// buttons, which have no menu command of their own.
constexpr int kSaveAsButton = 57604;
constexpr int kNewRecordMode = 1060;
// The pane's "first recent file" button: only the button has a picture (the
// menu's recent files have none).
constexpr int kRecentFileButton = 1064;
using Draw = std::function<void(QPainter&)>;

const QColor kInk(40, 40, 48);
const QColor kBlue(40, 100, 190);
const QColor kBoard(222, 178, 96);
const QColor kRed(200, 50, 40);
const QColor kGreen(40, 140, 60);

// All pictures are drawn on a 32 x 32 canvas.
void stone(QPainter& p, QPointF centre, double radius, bool black) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(black ? QColor(20, 20, 20) : QColor(250, 250, 250));
    p.drawEllipse(centre, radius, radius);
}

void board(QPainter& p, QRectF rect) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kBoard);
    p.drawRect(rect);
    for (int i = 1; i < 4; ++i) {
        const double x = rect.left() + rect.width() * i / 4;
        const double y = rect.top() + rect.height() * i / 4;
        p.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
        p.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    }
}

void letter(QPainter& p, const QString& text, QRectF rect, QColor colour, int pixelSize = 14) {
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(rect, Qt::AlignCenter, text);
}

void badge(QPainter& p, const QString& text, QColor fill) {
    p.setPen(QPen(fill.darker(140), 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(3, 3, 26, 26), 6, 6);
    letter(p, text, QRectF(3, 3, 26, 26), Qt::white, text.size() > 1 ? 12 : 16);
}

// A filled triangle pointing left (dir -1) or right (dir 1), centred at x.
void arrow(QPainter& p, double x, int dir, QColor colour = kBlue) {
    QPainterPath path;
    path.moveTo(x - 6 * dir, 8);
    path.lineTo(x + 6 * dir, 16);
    path.lineTo(x - 6 * dir, 24);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

void bar(QPainter& p, double x) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRect(QRectF(x - 1.5, 8, 3, 16));
}

void page(QPainter& p) {
    QPainterPath path;
    path.moveTo(7, 3);
    path.lineTo(20, 3);
    path.lineTo(26, 9);
    path.lineTo(26, 29);
    path.lineTo(7, 29);
    path.closeSubpath();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(path);
}

void folder(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(240, 200, 90));
    p.drawRect(QRectF(3, 9, 26, 18));
    p.drawRect(QRectF(3, 6, 10, 4));
}

void disk(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kBlue);
    p.drawRect(QRectF(4, 4, 24, 24));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(8, 18, 16, 10));
}

void printer(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(3, 12, 26, 12), 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 20, 14, 9));
}

void pencil(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(240, 190, 60));
    QPainterPath path;
    path.moveTo(6, 26);
    path.lineTo(8, 19);
    path.lineTo(22, 5);
    path.lineTo(27, 10);
    path.lineTo(13, 24);
    path.closeSubpath();
    p.drawPath(path);
}

void globe(QPainter& p) {
    p.setPen(QPen(kBlue, 1.8));
    p.setBrush(QColor(210, 230, 250));
    p.drawEllipse(QRectF(4, 4, 24, 24));
    p.drawEllipse(QRectF(11, 4, 10, 24));
    p.drawLine(QPointF(4, 16), QPointF(28, 16));
}

void markShape(QPainter& p, int shape) {
    board(p, QRectF(3, 3, 26, 26));
    p.setPen(QPen(kRed, 2.2));
    p.setBrush(Qt::NoBrush);
    switch (shape) {
        case 0: {  // triangle
            QPolygonF triangle{{16, 8}, {24, 23}, {8, 23}};
            p.drawPolygon(triangle);
            break;
        }
        case 1: p.drawEllipse(QRectF(9, 9, 14, 14)); break;
        case 2: p.drawRect(QRectF(9, 9, 14, 14)); break;
        case 3:
            p.drawLine(QPointF(9, 9), QPointF(23, 23));
            p.drawLine(QPointF(23, 9), QPointF(9, 23));
            break;
        default: letter(p, "A", QRectF(3, 3, 26, 26), kRed, 18); break;
    }
}

void rotateArrow(QPainter& p, double angle) {
    p.save();
    p.translate(16, 16);
    p.rotate(angle);
    p.setPen(QPen(kBlue, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-10, -10, 20, 20), 30 * 16, 280 * 16);
    QPolygonF head{{8, -10}, {12, -2}, {3, -3}};
    p.setBrush(kBlue);
    p.drawPolygon(head);
    p.restore();
}

void speaker(QPainter& p) {
    QPainterPath path;
    path.moveTo(4, 12);
    path.lineTo(10, 12);
    path.lineTo(17, 5);
    path.lineTo(17, 27);
    path.lineTo(10, 20);
    path.lineTo(4, 20);
    path.closeSubpath();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(150, 150, 160));
    p.drawPath(path);
    p.setPen(QPen(kBlue, 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(14, 10, 8, 12), -60 * 16, 120 * 16);
    p.drawArc(QRectF(12, 6, 14, 20), -60 * 16, 120 * 16);
}

void clock(QPainter& p, QPointF centre, double radius) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius, radius);
    p.drawLine(centre, centre + QPointF(0, -radius * 0.7));
    p.drawLine(centre, centre + QPointF(radius * 0.6, 0));
}

void saveAs(QPainter& p) {
    disk(p);
    p.save();
    p.translate(6, 4);
    p.scale(0.8, 0.8);
    pencil(p);
    p.restore();
}

void flip(QPainter& p, bool vertical) {
    p.save();
    if (vertical) {
        p.translate(16, 16);
        p.rotate(90);
        p.translate(-16, -16);
    }
    p.setPen(QPen(kInk, 1.2, Qt::DashLine));
    p.drawLine(QPointF(16, 3), QPointF(16, 29));
    p.restore();
    stone(p, vertical ? QPointF(16, 9) : QPointF(9, 16), 5, true);
    stone(p, vertical ? QPointF(16, 23) : QPointF(23, 16), 5, false);
}

const QHash<int, Draw>& pictures() {
    static const QHash<int, Draw> kPictures = {
        {kNew, [](QPainter& p) { page(p); letter(p, "+", QRectF(7, 8, 19, 20), kGreen, 18); }},
        {kOpen, [](QPainter& p) { folder(p); }},
        {kEdit, [](QPainter& p) { board(p, QRectF(3, 3, 22, 22)); pencil(p); }},
        {kSave, [](QPainter& p) { disk(p); }},
        {kSaveAs, [](QPainter& p) { saveAs(p); }},
        {kSaveAsButton, [](QPainter& p) { saveAs(p); }},
        {kRecentFileButton, [](QPainter& p) { folder(p); clock(p, {22, 21}, 7); }},
        {kNewRecordMode, [](QPainter& p) { page(p); stone(p, {16, 18}, 6, true); }},
        {kSetBoard, [](QPainter& p) {
             board(p, QRectF(3, 3, 22, 22));
             p.setPen(QPen(kInk, 1.5));
             const QColor dots[3] = {kRed, kGreen, kBlue};
             for (int i = 0; i < 3; ++i) {
                 p.setBrush(dots[i]);
                 p.drawEllipse(QPointF(12 + 7 * i, 26 - (i % 2) * 3), 3.5, 3.5);
             }
         }},
        {kPlaySound, [](QPainter& p) { speaker(p); }},
        {kExit, [](QPainter& p) {
             p.setPen(QPen(kInk, 1.5));
             p.setBrush(QColor(235, 235, 240));
             p.drawRoundedRect(QRectF(4, 4, 24, 24), 4, 4);
             p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(10, 10), QPointF(22, 22));
             p.drawLine(QPointF(22, 10), QPointF(10, 22));
         }},
        {kPrint, [](QPainter& p) { printer(p); }},
        {kGameInformation, [](QPainter& p) {
             p.setPen(QPen(kBlue, 2));
             p.setBrush(Qt::white);
             p.drawEllipse(QRectF(3, 3, 26, 26));
             letter(p, "i", QRectF(3, 3, 26, 26), kBlue, 18);
         }},
        {kMarkingStone, [](QPainter& p) {
             stone(p, {16, 16}, 12, true);
             letter(p, "1", QRectF(4, 4, 24, 24), Qt::white, 14);
         }},
        {kCoordinate, [](QPainter& p) {
             board(p, QRectF(10, 10, 19, 19));
             letter(p, "A", QRectF(10, 0, 19, 10), kInk, 9);
             letter(p, "1", QRectF(0, 10, 10, 19), kInk, 9);
         }},
        {kFullScreen, [](QPainter& p) {
             p.setPen(QPen(kInk, 2));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(4, 6, 24, 20));
             p.setPen(QPen(kBlue, 2.5));
             for (auto [x, y, dx, dy] : {std::array{8, 10, 1, 1}, std::array{24, 10, -1, 1},
                                         std::array{8, 22, 1, -1}, std::array{24, 22, -1, -1}}) {
                 p.drawLine(QPointF(x, y), QPointF(x + 5 * dx, y));
                 p.drawLine(QPointF(x, y), QPointF(x, y + 5 * dy));
             }
         }},
        {kListen, [](QPainter& p) {
             p.setPen(QPen(kGreen, 2.2));
             p.setBrush(Qt::NoBrush);
             for (int r : {4, 8, 12}) p.drawArc(QRectF(16 - r, 20 - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
             stone(p, {16, 22}, 3, true);
         }},
        {kConnect, [](QPainter& p) {
             stone(p, {8, 16}, 6, true);
             stone(p, {24, 16}, 6, false);
             p.setPen(QPen(kGreen, 2.2));
             p.drawLine(QPointF(14, 16), QPointF(18, 16));
         }},
        {kWebPage, [](QPainter& p) { globe(p); }},
        {kAbout, [](QPainter& p) { badge(p, "?", kBlue); }},
        {kViewLibrary, [](QPainter& p) {
             p.setPen(QPen(kInk, 1.5));
             const QColor covers[3] = {kRed, kGreen, kBlue};
             for (int i = 0; i < 3; ++i) {
                 p.setBrush(covers[i]);
                 p.drawRect(QRectF(5 + i * 8, 5, 6, 22));
             }
         }},
        {kPreviousRecord, [](QPainter& p) { page(p); arrow(p, 16, -1); }},
        {kNextRecord, [](QPainter& p) { page(p); arrow(p, 16, 1); }},
        {kTrain, [](QPainter& p) {
             board(p, QRectF(3, 3, 26, 26));
             stone(p, {12, 12}, 5, true);
             letter(p, "?", QRectF(14, 14, 14, 14), kRed, 14);
         }},
        {kFirstMove, [](QPainter& p) { bar(p, 8); arrow(p, 18, -1); }},
        {kFastBackward, [](QPainter& p) { arrow(p, 11, -1); arrow(p, 21, -1); }},
        {kPreviousMove, [](QPainter& p) { arrow(p, 16, -1); }},
        {kNextMove, [](QPainter& p) { arrow(p, 16, 1); }},
        {kFastForward, [](QPainter& p) { arrow(p, 11, 1); arrow(p, 21, 1); }},
        {kLastMove, [](QPainter& p) { arrow(p, 14, 1); bar(p, 24); }},
        {kJumpToMove, [](QPainter& p) { badge(p, "#", kBlue); }},
        {kAutomaticPlay, [](QPainter& p) {
             p.setPen(QPen(kGreen, 2));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(3, 3, 26, 26));
             arrow(p, 17, 1, kGreen);
         }},
        {kPreviousVariation, [](QPainter& p) { arrow(p, 12, -1); letter(p, "V", QRectF(16, 12, 16, 20), kRed, 12); }},
        {kNextVariation, [](QPainter& p) { arrow(p, 12, 1); letter(p, "V", QRectF(16, 12, 16, 20), kRed, 12); }},
        {kPreviousComment, [](QPainter& p) { arrow(p, 12, -1); letter(p, "C", QRectF(16, 12, 16, 20), kGreen, 12); }},
        {kNextComment, [](QPainter& p) { arrow(p, 12, 1); letter(p, "C", QRectF(16, 12, 16, 20), kGreen, 12); }},
        {kVariationMode, [](QPainter& p) { badge(p, "V", QColor(170, 80, 160)); }},
        {kModifyMode, [](QPainter& p) { badge(p, "M", QColor(60, 130, 170)); }},
        {kInsertMode, [](QPainter& p) { badge(p, "I", QColor(60, 150, 90)); }},
        {kReruriMode, [](QPainter& p) { badge(p, "R", QColor(190, 120, 40)); }},
        {kRecountMode, [](QPainter& p) { badge(p, "1+", QColor(120, 120, 130)); }},
        {kShowVariationMode, [](QPainter& p) { badge(p, "SV", QColor(170, 80, 160)); }},
        {kShowNextMode, [](QPainter& p) { badge(p, "SN", QColor(60, 130, 170)); }},
        {kNoShowVariationMode, [](QPainter& p) { badge(p, "NV", QColor(120, 120, 130)); }},
        {kNetPlayAssistant, [](QPainter& p) { badge(p, "NA", kGreen); }},
        {kExchangeMove, [](QPainter& p) {
             stone(p, {10, 16}, 7, true);
             stone(p, {22, 16}, 7, false);
             p.setPen(QPen(kRed, 2));
             p.drawLine(QPointF(8, 4), QPointF(24, 4));
             p.drawLine(QPointF(8, 28), QPointF(24, 28));
         }},
        {kTenuki, [](QPainter& p) { board(p, QRectF(3, 3, 26, 26)); letter(p, "P", QRectF(3, 3, 26, 26), kRed, 16); }},
        {kTurnToNextDiagram, [](QPainter& p) { page(p); letter(p, "D", QRectF(7, 6, 19, 22), kBlue, 14); }},
        {kCountTerritory, [](QPainter& p) {
             board(p, QRectF(3, 3, 26, 26));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(20, 20, 20));
             p.drawRect(QRectF(6, 6, 6, 6));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(20, 20, 6, 6));
         }},
        {kDeleteNode, [](QPainter& p) {
             p.setPen(QPen(kRed, 3.5));
             p.drawLine(QPointF(7, 7), QPointF(25, 25));
             p.drawLine(QPointF(25, 7), QPointF(7, 25));
         }},
        {kSelectBoardArea, [](QPainter& p) {
             board(p, QRectF(3, 3, 26, 26));
             p.setPen(QPen(kRed, 2, Qt::DashLine));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(8, 8, 14, 14));
         }},
        {kDisplayDeadStone, [](QPainter& p) {
             stone(p, {16, 16}, 11, true);
             p.setPen(QPen(kRed, 2.5));
             p.drawLine(QPointF(10, 10), QPointF(22, 22));
             p.drawLine(QPointF(22, 10), QPointF(10, 22));
         }},
        {kRotateBoard, [](QPainter& p) { rotateArrow(p, 0); }},
        {kVerticalRotate, [](QPainter& p) { flip(p, true); }},
        {kHorizontalRotate, [](QPainter& p) { flip(p, false); }},
        {kTryPlayWindow, [](QPainter& p) {
             p.setPen(QPen(kInk, 1.5));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(3, 5, 26, 22));
             p.setBrush(kBlue);
             p.drawRect(QRectF(3, 5, 26, 5));
             stone(p, {16, 19}, 5, true);
         }},
        {kAddStone, [](QPainter& p) { stone(p, {12, 14}, 8, true); stone(p, {20, 20}, 8, false); }},
        {kAddTriangle, [](QPainter& p) { markShape(p, 0); }},
        {kAddCircle, [](QPainter& p) { markShape(p, 1); }},
        {kAddSquare, [](QPainter& p) { markShape(p, 2); }},
        {kAddX, [](QPainter& p) { markShape(p, 3); }},
        {kAddLetter, [](QPainter& p) { markShape(p, 4); }},
        {kBlankMarkers, [](QPainter& p) {
             board(p, QRectF(3, 3, 26, 26));
             p.setPen(QPen(kInk, 1.5));
             p.setBrush(QColor(240, 150, 170));
             p.drawRoundedRect(QRectF(8, 14, 16, 9), 2, 2);
         }},
    };
    return kPictures;
}

QPixmap render(const Draw& draw, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    draw(painter);
    return pixmap;
}

}  // namespace

QIcon commandIcon(int id) {
    static QHash<int, QIcon> cache;
    if (auto it = cache.find(id); it != cache.end()) return *it;
    const auto& table = pictures();
    const auto it = table.find(id);
    if (it == table.end()) return {};
    QIcon icon;
    for (int size : {16, 24, 32}) icon.addPixmap(render(*it, size));
    cache.insert(id, icon);
    return icon;
}

QIcon applicationIcon() {
    const Draw draw = [](QPainter& p) {
        board(p, QRectF(1, 1, 30, 30));
        stone(p, {12, 12}, 7, true);
        stone(p, {20, 20}, 7, false);
    };
    QIcon icon;
    for (int size : {16, 32, 64}) icon.addPixmap(render(draw, size));
    return icon;
}

}  // namespace vanto::base_ui
