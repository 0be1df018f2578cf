#pragma once
// Figures and board pictures as files: PDF (one page per figure, A4), SVG,
// PNG and BMP (our own writer, 1, 4, 8 or 24 bits). The bytes are made in
// memory; the caller writes them through the atomic writer. QtGui and the
// SVG generator only, so vanto-cli writes the same files as the window.

#include <QByteArray>
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "base/result.h"
#include "board/bmp_writer.h"
#include "board/figure_builder.h"
#include "board/ui/figure_painter.h"

class QPainter;
class QPagedPaintDevice;

namespace vanto::board_ui {

enum class PictureFormat { Pdf, Svg, Png, Bmp };

// By the file's suffix (any case); false for anything else.
bool pictureFormatOf(const std::string& path, PictureFormat& format);

// One page per figure on a paged device (a PDF writer or a printer).
void paintFigurePages(QPagedPaintDevice& device, QPainter& painter, const std::vector<Figure>& figures,
                      const FigurePageOptions& options);

QByteArray figuresPdf(const std::vector<Figure>& figures, const FigurePageOptions& options);

// A figure as one picture of `size` (SVG, PNG or BMP of `bits`).
Result<std::string> figureFileBytes(PictureFormat format, const Figure& figure, QSize size, int bits,
                                    const FigurePageOptions& options);

// Something drawn with a painter onto `size` as a file: SVG and PDF keep
// it as vector drawing, PNG and BMP (of `bits`) draw it into a white image.
Result<std::string> drawingFileBytes(PictureFormat format, QSize size, int bits,
                                     const std::function<void(QPainter&)>& draw);

// An image as PNG or BMP bytes.
Result<std::string> imageFileBytes(PictureFormat format, const QImage& image, int bits);

RgbPixels rgbPixelsOf(const QImage& image);

}  // namespace vanto::board_ui
