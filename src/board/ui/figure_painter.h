#pragma once
// Draws a figure the way a Go book prints it: the board with its lines,
// star points and coordinates, every stone with its number, preset stones
// as double circles with their index, the stone box of "k = m" entries on
// a dotted grid below the board and the caption above it. Everything is
// vector drawing and text, so a PDF or SVG page stays crisp and its
// numbers can be searched.
//
// The same drawing serves the printer, print preview, PDF, SVG and the
// images (PNG, BMP, the clipboard).

#include <QPainter>
#include <QRectF>
#include <QString>

#include "board/figure_builder.h"

namespace vanto::board_ui {

struct FigurePageOptions {
    QString fontFace = QStringLiteral("DejaVu Sans");
    QString title;                // a line above the caption (players, event); may be empty
    bool pureBlackWhite = false;  // black stones solid black instead of the print grey
};

// The image size of a figure saved at a board size ("Image Attribute"):
// the width is the board size × 1.1577777777777778, the height keeps a
// page's 60 : 85.
QSize figureImageSize(int boardPixels);

// Draws the figure centred on `page` (in the painter's units).
void paintFigurePage(QPainter& painter, const Figure& figure, const QRectF& page,
                     const FigurePageOptions& options = {});

// The pieces the figure is drawn from, for the diagram-input sheet too.
// The grid of `size` lines with its star points (and coordinates) with
// point (1, 1) at `firstPoint`.
void paintFigureGrid(QPainter& painter, int size, QPointF firstPoint, qreal pitch, bool coordinates,
                     const FigurePageOptions& options);
// One sheet point or box cell centred at `centre`: a stone of its colour
// with `number` (none for 0), a double circle for a preset stone (or an
// entry naming one); "=" and ";" entries as text. `outline` overrides the
// stone's outline colour when valid.
void paintSheetCell(QPainter& painter, QPointF centre, qreal pitch, const SheetPoint& cell, int number,
                    bool inBox, const FigurePageOptions& options, const QColor& outline = QColor());

// The figure drawn into a white image of `size`.
QImage renderFigureImage(const Figure& figure, QSize size, const FigurePageOptions& options = {});

}  // namespace vanto::board_ui
