/*
 * Turns figures and painter drawings into file bytes held in memory, and returns errors as Result
 * values. pictureFormatOf picks the format from the suffix. drawingFileBytes is the shared path:
 * SVG and PDF record the drawing as vectors, while PNG and BMP paint it into a white RGB32 image.
 * That image is passed to imageFileBytes, which encodes PNG with QImageWriter or BMP with
 * encodeBmp over rgbPixelsOf. figureFileBytes supplies paintFigurePage as the drawing. figuresPdf
 * uses paintFigurePages to put one figure on each A4 page.
 */
#include "board/ui/figure_files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>

namespace vanto::board_ui {
namespace {

// The explicit length keeps any zero bytes in the data, and PNG and PDF output contains them.
std::string fromBytes(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

bool pictureFormatOf(const std::string& path, PictureFormat& format) {
    // The last dot counts, so "a.b.PNG" gives "png". A path with no dot fails, and "dir.x/file"
    // yields "x/file", which matches nothing.
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos) return false;
    std::string ext = path.substr(dot + 1);
    // Lowercasing through unsigned char keeps bytes above 127 away from negative values passed to
    // tolower.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    // When the function returns false, `format` is left untouched.
    if (ext == "pdf") format = PictureFormat::Pdf;
    else if (ext == "svg") format = PictureFormat::Svg;
    else if (ext == "png") format = PictureFormat::Png;
    else if (ext == "bmp") format = PictureFormat::Bmp;
    else return false;
    return true;
}

void paintFigurePages(QPagedPaintDevice& device, QPainter& painter, const std::vector<Figure>& figures,
                      const FigurePageOptions& options) {
    // The page is the whole device in device units, and each figure is laid out on the full page.
    const QRectF page(QPointF(0, 0), QSizeF(device.width(), device.height()));
    for (size_t i = 0; i < figures.size(); ++i) {
        // The painter already holds the first page, so newPage is called only between figures; an
        // empty list paints nothing.
        if (i > 0) device.newPage();
        paintFigurePage(painter, figures[i], page, options);
    }
}

QByteArray figuresPdf(const std::vector<Figure>& figures, const FigurePageOptions& options) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // A4 with no margins at 600 dpi, so the page rectangle paintFigurePages hands on is the full
    // sheet in 1/600-inch units.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("Vanto"));
    QPainter painter(&writer);
    paintFigurePages(writer, painter, figures, options);
    // Ending the painter finishes the PDF into `bytes` before they are returned.
    painter.end();
    return bytes;
}

Result<std::string> drawingFileBytes(PictureFormat format, QSize size, int bits,
                                     const std::function<void(QPainter&)>& draw) {
    // Size and view box match, so one drawing unit is one SVG unit. The white fill gives the same
    // ground that PNG and BMP get.
    if (format == PictureFormat::Svg) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        QPainter painter(&generator);
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        draw(painter);
        painter.end();
        return fromBytes(bytes);
    }
    if (format == PictureFormat::Pdf) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // A page of the picture's own size, one pixel a point.
        writer.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // At 72 dpi one device unit is one point, so drawing at `size` exactly fills the page set
        // above.
        writer.setResolution(72);
        writer.setCreator(QStringLiteral("Vanto"));
        QPainter painter(&writer);
        draw(painter);
        painter.end();
        return fromBytes(bytes);
    }
    // `bits` plays no part in the drawing itself; only the BMP encoder uses it.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter);
    painter.end();
    return imageFileBytes(format, image, bits);
}

Result<std::string> figureFileBytes(PictureFormat format, const Figure& figure, QSize size, int bits,
                                    const FigurePageOptions& options) {
    return drawingFileBytes(format, size, bits, [&](QPainter& painter) {
        paintFigurePage(painter, figure, QRectF(QPointF(0, 0), QSizeF(size)), options);
    });
}

Result<std::string> imageFileBytes(PictureFormat format, const QImage& image, int bits) {
    // BMP depth comes from `bits`; PNG ignores `bits` and is written from the image as it is.
    if (format == PictureFormat::Bmp) return encodeBmp(rgbPixelsOf(image), bits);
    // SVG or PDF reaching this point is refused with the reason text.
    if (format != PictureFormat::Png)
        return fail(
            QCoreApplication::translate("vanto::board_ui::FigureFiles", "an image is written as PNG or BMP")
                .toStdString());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        return fail(QCoreApplication::translate("vanto::board_ui::FigureFiles", "cannot make the image: %1")
                        .arg(writer.errorString())
                        .toStdString());
    }
    return fromBytes(png);
}

RgbPixels rgbPixelsOf(const QImage& image) {
    // Converting to RGB32 makes each pixel one uint32. Rows are copied top to bottom through
    // constScanLine, giving width*height values in row order.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    RgbPixels pixels{rgb.width(), rgb.height(), {}};
    // The product is taken in size_t rather than int.
    pixels.pixels.reserve(static_cast<size_t>(rgb.width()) * static_cast<size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
        pixels.pixels.insert(pixels.pixels.end(), line, line + rgb.width());
    }
    return pixels;
}

}  // namespace vanto::board_ui
