/*
 * Draws a figure onto any QPainter, so printer pages, PDF, SVG and raster images all share one
 * drawing. paintFigurePage gets positions and a pitch from layOut, then paints in order: the title
 * and caption, the grid through paintFigureGrid, the numbered stones, the box cells, and the pass
 * line. Every size is a fraction of the page width or of the pitch, so the result scales with the
 * page. paintFigureGrid and paintSheetCell are also exported for drawing a grid or a single cell
 * elsewhere. renderFigureImage paints one page into a white image.
 */
#include "board/ui/figure_painter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "board/board_geometry.h"
#include "record/point_text.h"

namespace vanto::board_ui {
namespace {

const QColor kInk(0, 0, 0);
const QColor kPrintBlack(40, 40, 40);  // black stones: the print grey
// Colour of the box's dotted cell lines.
const QColor kBoxGrid(80, 80, 80);

// Where the parts of a figure go on the page, in page units.
struct FigureLayout {
    qreal pitch = 10;    // distance of two lines; also a box cell
    QPointF firstPoint;  // the centre of point (1, 1)
    QRectF caption;
    QRectF title;
    QPointF boxOrigin;  // the top left of the box's first cell
    // The number of box rows; 0 means there is no box and boxOrigin is not set.
    int boxRows = 0;
    // Stays an empty rectangle when the figure has no passes.
    QRectF passes;
};

// Rounds up: with 0 used cells there are 0 rows, kBoxColumns cells fill 1 row, and one more cell
// makes 2.
int boxRowsUsed(const Figure& figure) {
    const auto used = static_cast<int>(figure.sheet.boxUsed());
    return (used + kBoxColumns - 1) / kBoxColumns;
}

// The pitch is the smaller of what the width and the height allow. Take n = 19 on a 1000×1414 page
// with no title, box or passes. The margin is 68 and byWidth = 864/20 = 43.2. headUnits is 50, so
// byHeight = (1414 − 136 − 50)/20 = 61.4, and the pitch is 43.2. The board block is 864 wide, its
// left edge is (1000 − 864)/2 = 68, and the caption ends at y = 118.
FigureLayout layOut(const Figure& figure, const QRectF& page, bool withTitle) {
    FigureLayout l;
    const int n = figure.sheet.size();
    const qreal w = page.width();
    const qreal h = page.height();
    const qreal margin = w * 0.068;
    const int rows = boxRowsUsed(figure);
    const bool passes = !figure.passes.empty();
    // Heights in pitches: the board with its coordinates (n + 1.4), a gap,
    // the box rows, the passes line; in page units: margins, title and
    // caption lines.
    const qreal headUnits = (withTitle ? 2 : 1) * 0.05 * w;
    // The board block: 1.3 pitches for the coordinates above and on the
    // left, 0.7 beyond the last line.
    const qreal pitchUnits = n + 1.0 + (rows > 0 ? 0.6 + rows : 0) + (passes ? 1.2 : 0);
    const qreal byWidth = (w - 2 * margin) / (n + 1.0);
    const qreal byHeight = (h - 2 * margin - headUnits) / pitchUnits;
    // The floor of 0.5 keeps the pitch positive on tiny pages, even if the figure then overflows
    // the page.
    l.pitch = std::max<qreal>(0.5, std::min(byWidth, byHeight));
    const qreal p = l.pitch;
    const qreal boardSide = (n + 1.0) * p;
    const qreal left = page.left() + (w - boardSide) / 2;
    qreal top = page.top() + margin;
    if (withTitle) {
        l.title = QRectF(page.left() + margin, top, w - 2 * margin, 0.05 * w);
        top += 0.05 * w;
    }
    l.caption = QRectF(page.left() + margin, top, w - 2 * margin, 0.05 * w);
    top += 0.05 * w;
    l.firstPoint = QPointF(left + 1.3 * p, top + 1.3 * p);
    // `below` is the bottom of the board block; the box and then the pass line are stacked under
    // it.
    qreal below = top + boardSide;
    l.boxRows = rows;
    if (rows > 0) {
        l.boxOrigin = QPointF(left + 0.7 * p, below + 0.6 * p);
        below += (0.6 + rows) * p;
    }
    // The pass line is one pitch high and sits 0.2 pitch under the box, or under the board when
    // there is no box.
    if (passes) l.passes = QRectF(left + 0.7 * p, below + 0.2 * p, boardSide - 0.7 * p, p);
    return l;
}

QFont numberFont(const FigurePageOptions& options, qreal pitch, int digits) {
    // More digits get a smaller font. At pitch 43.2, two digits give 43.2 × 0.8 × 0.72 = 24.9,
    // which rounds to 25 px.
    const qreal scale = digits <= 1 ? 0.83 : (digits == 2 ? 0.8 : 0.75);
    QFont font(options.fontFace);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pitch * scale * 0.72))));
    return font;
}

// A number centred on a point, squeezed sideways to fit the stone.
void drawNumber(QPainter& p, const FigurePageOptions& options, QPointF centre, qreal pitch, int number,
                const QColor& colour) {
    const QString text = QString::number(number);
    const QFont font = numberFont(options, pitch, static_cast<int>(text.size()));
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    // A number wider than 0.86 pitch is squeezed sideways only. For example, a width of 40 against
    // 37.15 of room scales x by about 0.93.
    const qreal room = pitch * 0.86;
    const qreal squeeze = width > room ? room / width : 1.0;
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.translate(centre);
    // After the translate and scale, x = −width/2 centres the squeezed text on the point. The
    // tight bounding box centres the digits' ink rather than the font's line box.
    p.scale(squeeze, 1.0);
    const QRectF ink = metrics.tightBoundingRect(text);
    p.drawText(QPointF(-width / 2, -ink.center().y()), text);
    p.restore();
}

void drawStone(QPainter& p, const FigurePageOptions& options, QPointF centre, qreal radius, int colour,
               bool doubleCircle, const QColor& outline = QColor()) {
    // The pen is 8% of the radius, but at least 0.3. A valid outline colour doubles its width.
    const qreal pen = std::max<qreal>(radius * 0.08, 0.3);
    p.setPen(QPen(outline.isValid() ? outline : kInk, outline.isValid() ? pen * 2 : pen));
    // Colour 1 is filled with pure ink when pureBlackWhite is set, or with the print grey
    // otherwise; any other colour is filled white.
    p.setBrush(colour == 1 ? (options.pureBlackWhite ? kInk : kPrintBlack) : QColor(Qt::white));
    p.drawEllipse(centre, radius, radius);
    if (doubleCircle) {
        // The inner ring sits at 0.7 of the radius. It is drawn white on a dark stone and in ink
        // on a white one.
        const qreal inner = radius - radius * 2 * 0.15;
        p.setPen(QPen(colour == 1 ? QColor(Qt::white) : kInk, pen * 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, inner, inner);
    }
}

void drawBoard(QPainter& p, const Figure& figure, const FigureLayout& l, const FigurePageOptions& options) {
    paintFigureGrid(p, figure.sheet.size(), l.firstPoint, l.pitch, true, options);
}

void drawSheetStones(QPainter& p, const Figure& figure, const FigureLayout& l,
                     const FigurePageOptions& options) {
    const int n = figure.sheet.size();
    const qreal radius = l.pitch * 0.48;
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            const SheetPoint& s = figure.sheet.at(x, y);
            // Only colours 0 and 1 are drawn; a point with any other colour is skipped and shows
            // bare grid.
            if (s.colour != 0 && s.colour != 1) continue;
            const QPointF centre = l.firstPoint + QPointF((x - 1) * l.pitch, (y - 1) * l.pitch);
            const bool preset = s.mark == kSheetMarkPreset;
            drawStone(p, options, centre, radius, s.colour, preset);
            if (s.number > 0) {
                // A preset stone's number is sized for 0.7 pitch so it fits inside the inner ring.
                // Numbers are white on colour 1 and ink otherwise.
                drawNumber(p, options, centre, preset ? l.pitch * 0.7 : l.pitch, s.number,
                           s.colour == 1 ? QColor(Qt::white) : kInk);
            }
        }
    }
}

void drawBox(QPainter& p, const Figure& figure, const FigureLayout& l, const FigurePageOptions& options) {
    // With no box rows the layout has no origin either, so nothing is drawn.
    if (l.boxRows == 0) return;
    const qreal cell = l.pitch;
    QPen grid(kBoxGrid, std::max<qreal>(cell * 0.03, 0.2), Qt::DotLine);
    p.setPen(grid);
    p.setBrush(Qt::NoBrush);
    // A dotted grid of boxRows + 1 horizontal and kBoxColumns + 1 vertical lines.
    for (int r = 0; r <= l.boxRows; ++r) {
        p.drawLine(l.boxOrigin + QPointF(0, r * cell), l.boxOrigin + QPointF(kBoxColumns * cell, r * cell));
    }
    for (int c = 0; c <= kBoxColumns; ++c) {
        p.drawLine(l.boxOrigin + QPointF(c * cell, 0), l.boxOrigin + QPointF(c * cell, l.boxRows * cell));
    }
    const size_t used = figure.sheet.boxUsed();
    QFont signFont(options.fontFace);
    signFont.setStyleHint(QFont::SansSerif);
    signFont.setPixelSize(std::max(1, static_cast<int>(std::lround(cell * 0.6))));
    // Cells fill row by row: index i goes to column i % kBoxColumns and row i / kBoxColumns. Sign
    // cells show "=" or ";", cells with a positive number show a stone, and anything else stays
    // blank.
    for (size_t i = 0; i < used; ++i) {
        const SheetPoint& e = figure.sheet.boxCells()[i];
        const int column = static_cast<int>(i) % kBoxColumns;
        const int row = static_cast<int>(i) / kBoxColumns;
        const QPointF centre = l.boxOrigin + QPointF((column + 0.5) * cell, (row + 0.5) * cell);
        if (e.number == kBoxEquals || e.number == kBoxSeparator) {
            p.setFont(signFont);
            p.setPen(kInk);
            p.drawText(QRectF(centre.x() - cell / 2, centre.y() - cell / 2, cell, cell), Qt::AlignCenter,
                       e.number == kBoxEquals ? QStringLiteral("=") : QStringLiteral(";"));
        } else if (e.number > 0) {
            const bool preset = e.mark == kSheetMarkPreset;
            drawStone(p, options, centre, cell * 0.45, e.colour, preset);
            drawNumber(p, options, centre, preset ? cell * 0.7 : cell, e.number,
                       e.colour == 1 ? QColor(Qt::white) : kInk);
        }
    }
}

}  // namespace

void paintFigureGrid(QPainter& p, int n, QPointF firstPoint, qreal pitch, bool coordinates,
                     const FigurePageOptions& options) {
    // Maps 1-based board points to page positions from the first point and the pitch.
    auto at = [&](int x, int y) { return firstPoint + QPointF((x - 1) * pitch, (y - 1) * pitch); };
    // The save and restore keep this function's pens, brush and font from leaking to the caller.
    p.save();
    // Inner lines are 3% of the pitch, the border 7%, and star points have a radius of 0.1 pitch.
    p.setPen(QPen(kInk, std::max<qreal>(pitch * 0.03, 0.2)));
    for (int i = 1; i <= n; ++i) {
        p.drawLine(at(1, i), at(n, i));
        p.drawLine(at(i, 1), at(i, n));
    }
    p.setPen(QPen(kInk, std::max<qreal>(pitch * 0.07, 0.4)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(at(1, 1), at(n, n)));
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    for (const Point star : starPoints(n)) p.drawEllipse(at(star.x, star.y), pitch * 0.1, pitch * 0.1);
    if (coordinates) {
        // Letters above, rows on the left, at 0.7 of the pitch (at most 28 units high).
        QFont font(options.fontFace);
        font.setStyleHint(QFont::SansSerif);
        // The font follows 0.7 pitch up to 28 units, times 0.72, so large pitches stop growing the
        // labels.
        font.setPixelSize(
            std::max(1, static_cast<int>(std::lround(std::min<qreal>(pitch * 0.7, 28) * 0.72))));
        p.setFont(font);
        p.setPen(kInk);
        for (int i = 1; i <= n; ++i) {
            const QPointF top = at(i, 1);
            p.drawText(QRectF(top.x() - pitch / 2, top.y() - 1.35 * pitch, pitch, pitch * 0.8),
                       Qt::AlignHCenter | Qt::AlignBottom, QString(QChar::fromLatin1(columnLetter(i))));
            const QPointF side = at(1, i);
            p.drawText(QRectF(side.x() - 1.6 * pitch, side.y() - pitch / 2, pitch * 0.95, pitch),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(n - i + 1));
        }
    }
    p.restore();
}

// Draws one cell the way drawSheetStones or drawBox would. The caller supplies the number
// separately, the box size through `inBox` (radius 0.45 instead of 0.48) and an optional outline
// colour. Sign cells use the outline colour too. The painter's pen, brush and font stay as this
// function leaves them.
void paintSheetCell(QPainter& p, QPointF centre, qreal pitch, const SheetPoint& cell, int number, bool inBox,
                    const FigurePageOptions& options, const QColor& outline) {
    if (cell.number == kBoxEquals || cell.number == kBoxSeparator) {
        QFont font(options.fontFace);
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(pitch * 0.6))));
        p.setFont(font);
        p.setPen(outline.isValid() ? outline : kInk);
        p.drawText(QRectF(centre.x() - pitch / 2, centre.y() - pitch / 2, pitch, pitch), Qt::AlignCenter,
                   cell.number == kBoxEquals ? QStringLiteral("=") : QStringLiteral(";"));
        return;
    }
    if (cell.colour != 0 && cell.colour != 1) return;
    const bool preset = cell.mark == kSheetMarkPreset;
    drawStone(p, options, centre, pitch * (inBox ? 0.45 : 0.48), cell.colour, preset, outline);
    if (number > 0) {
        drawNumber(p, options, centre, preset ? pitch * 0.7 : pitch, number,
                   cell.colour == 1 ? QColor(Qt::white) : kInk);
    }
}

QSize figureImageSize(int boardPixels) {
    const int width = static_cast<int>(std::floor(boardPixels * 1.1577777777777778));
    // Both sides are truncated to integers: 700 gives a width of floor(810.44) = 810 and a height
    // of 810 × 85 / 60 = 1147.
    return {width, width * 85 / 60};
}

void paintFigurePage(QPainter& painter, const Figure& figure, const QRectF& page,
                     const FigurePageOptions& options) {
    // A non-empty title adds a title line, and the layout shrinks the pitch to make room for it.
    const FigureLayout l = layOut(figure, page, !options.title.isEmpty());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QFont captionFont(options.fontFace);
    captionFont.setStyleHint(QFont::SansSerif);
    // The caption font is 2.8% of the page width: 28 px on a 1000-wide page.
    captionFont.setPixelSize(std::max(1, static_cast<int>(std::lround(page.width() * 0.028))));
    painter.setFont(captionFont);
    painter.setPen(kInk);
    if (!options.title.isEmpty())
        painter.drawText(l.title, Qt::AlignHCenter | Qt::AlignVCenter, options.title);
    painter.drawText(l.caption, Qt::AlignHCenter | Qt::AlignVCenter,
                     QString::fromStdString(figure.caption()));
    // Stones come after the grid so they cover its lines.
    drawBoard(painter, figure, l, options);
    drawSheetStones(painter, figure, l, options);
    drawBox(painter, figure, l, options);
    if (!figure.passes.empty()) {
        QStringList numbers;
        // Pass numbers are joined with commas behind the translated "Pass:" text.
        for (const int pass : figure.passes) numbers << QString::number(pass);
        QFont font(options.fontFace);
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(l.pitch * 0.6))));
        painter.setFont(font);
        painter.setPen(kInk);
        painter.drawText(l.passes, Qt::AlignLeft | Qt::AlignVCenter,
                         QCoreApplication::translate("vanto::board_ui::FigurePainter", "Pass: %1")
                             .arg(numbers.join(QStringLiteral(", "))));
    }
    painter.restore();
}

QImage renderFigureImage(const Figure& figure, QSize size, const FigurePageOptions& options) {
    // The whole image is the page, on a white RGB32 ground, the same raster that drawingFileBytes
    // makes.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintFigurePage(painter, figure, QRectF(QPointF(0, 0), QSizeF(size)), options);
    painter.end();
    return image;
}

}  // namespace vanto::board_ui
