/*
 * Paints the built-in stones as images and caches them by style, colour, diameter and device pixel
 * ratio. It also turns custom stone files into square images of the stone diameter. drawStoneImage
 * paints into a transparent premultiplied image, then withKeyColour gives each fully transparent
 * pixel the stone's key colour. builtInStoneImageOfDiameter keeps the sizes of the image set for
 * good and only a few larger ones. loadCustomStoneImage colour-keys files that have no alpha
 * channel before scaling them.
 */
#include "board/ui/stone_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cassert>
#include <cmath>
#include <map>
#include <tuple>

#include "board/board_geometry.h"

namespace vanto::board_ui {

// Colour 1 gets a white key and any other colour a black one.
QRgb stoneKeyColour(int colour) { return colour == 1 ? qRgb(255, 255, 255) : qRgb(0, 0, 0); }

namespace {

// Fully transparent pixels take the key colour, so the image also reads
// right where the colour is the only transparency.
QImage withKeyColour(const QImage& drawn, QRgb key) {
    // Non-premultiplied ARGB32 is needed because premultiplied pixels cannot keep a colour under
    // zero alpha.
    QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    // Alpha is cleared and the key's RGB kept: white 0xffffffff becomes 0x00ffffff.
    const QRgb clearKey = key & 0x00ffffff;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0) line[x] = clearKey;
        }
    }
    return image;
}

void drawSoftShadow(QPainter& p, QPointF centre, qreal radius, qreal side) {
    // The shadow is offset right by 3.5 % and down by 5.5 % of the image side, and is 6 % wider
    // than the stone.
    const QPointF at = centre + QPointF(side * 0.035, side * 0.055);
    QRadialGradient shadow(at, radius * 1.06);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 110));
    shadow.setColorAt(0.82, QColor(0, 0, 0, 90));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(at, radius * 1.06, radius * 1.06);
}

void drawSlate(QPainter& p, QPointF c, qreal r) {
    // The focal point sits up and to the left of the centre, so the lightest part of the body
    // appears there.
    QRadialGradient body(c, r, c - QPointF(r * 0.38, r * 0.42));
    body.setColorAt(0.0, QColor(98, 98, 102));
    body.setColorAt(0.35, QColor(42, 42, 46));
    body.setColorAt(0.85, QColor(14, 14, 16));
    body.setColorAt(1.0, QColor(4, 4, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(c, r, r);
    // A soft sheen where the light falls.
    const QPointF spot = c - QPointF(r * 0.36, r * 0.40);
    QRadialGradient sheen(spot, r * 0.38);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 70));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawEllipse(spot, r * 0.38, r * 0.38);
}

void drawShell(QPainter& p, QPointF c, qreal r) {
    QRadialGradient body(c, r, c - QPointF(r * 0.35, r * 0.40));
    body.setColorAt(0.0, QColor(255, 255, 255));
    body.setColorAt(0.55, QColor(244, 242, 236));
    body.setColorAt(0.88, QColor(214, 210, 200));
    body.setColorAt(1.0, QColor(168, 164, 156));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(c, r, r);
    // The faint growth stripes of a clam-shell stone.
    if (r >= 9) {
        QPainterPath clip;
        clip.addEllipse(c, r * 0.97, r * 0.97);
        p.save();
        p.setClipPath(clip);
        QPen stripe(QColor(150, 140, 120, 26));
        stripe.setWidthF(std::max(0.6, r * 0.035));
        p.setPen(stripe);
        p.setBrush(Qt::NoBrush);
        const int stripes = 7;
        for (int i = 0; i < stripes; ++i) {
            const qreal rr = r * (0.9 + i * 0.28);
            // The ellipses are centred well below and a little left of the stone and grow with i,
            // so only their upper arcs cross the stone.
            p.drawEllipse(QPointF(c.x() - r * 0.2, c.y() + r * 1.35), rr * 1.25, rr);
        }
        p.restore();
    }
    QPen rim(QColor(110, 104, 94, 120));
    rim.setWidthF(std::max(0.8, r * 0.04));
    p.setPen(rim);
    p.setBrush(Qt::NoBrush);
    // The rim is inset by half its width so the whole stroke stays within the radius.
    p.drawEllipse(c, r - rim.widthF() / 2, r - rim.widthF() / 2);
}

void drawFlat(QPainter& p, QPointF c, qreal r, int colour) {
    // Any colour but 1 is drawn as the light stone.
    const bool black = colour == 1;
    QPen rim(black ? QColor(0, 0, 0) : QColor(40, 40, 40));
    rim.setWidthF(std::max(1.0, r * 0.06));
    p.setPen(rim);
    p.setBrush(black ? QColor(30, 30, 32) : QColor(250, 250, 246));
    const qreal inner = r - rim.widthF() / 2;
    p.drawEllipse(c, inner, inner);
}

}  // namespace

QImage drawStoneImage(int style, int colour, int diameter, qreal dpr) {
    // The pixel side is the logical diameter times the ratio, at least 1: diameter 30 at ratio 2
    // gives 60.
    const int side = std::max(1, int(std::lround(diameter * dpr)));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(side / 2.0, side / 2.0);
        if (style == 0) {
            // Leave room for the shadow below and to the right.
            const qreal radius = side / 2.0 - std::max(1.0, side * 0.03);
            const QPointF body = centre - QPointF(side * 0.008, side * 0.008);
            drawSoftShadow(p, body, radius, side);
            if (colour == 1) {
                drawSlate(p, body, radius);
            } else {
                drawShell(p, body, radius);
            }
        } else {
            drawFlat(p, centre, side / 2.0 - std::max(0.5, side * 0.03), colour);
        }
    }
    QImage keyed = withKeyColour(image, stoneKeyColour(colour));
    // With the ratio set, the image measures the logical diameter when drawn.
    keyed.setDevicePixelRatio(dpr);
    return keyed;
}

const QImage& builtInStoneImage(int style, int colour, int imageIndex, qreal dpr) {
    assert(imageIndex >= 0 && imageIndex < kStoneImageCount);
    // Index i stands for diameter kSmallestStoneImage + i.
    return builtInStoneImageOfDiameter(style, colour, kSmallestStoneImage + imageIndex, dpr);
}

const QImage& builtInStoneImageOfDiameter(int style, int colour, int diameter, qreal dpr) {
    assert(style >= 0 && style < kStoneStyleCount);
    assert(diameter > 0);
    using Key = std::tuple<int, int, int, int>;
    // The 49 sizes of the image set stay; larger stones (small boards in big
    // windows) change with every resize, so only the latest few are kept.
    static std::map<Key, QImage> cache;
    static std::map<Key, QImage> largeCache;
    // The colour is folded to 1 or 0 and the ratio stored in hundredths, so ratio 1.25 becomes
    // 125.
    const Key key{style, colour == 1 ? 1 : 0, diameter, int(std::lround(dpr * 100))};
    // Large means beyond the diameter of the last image index.
    const bool large = diameter > kSmallestStoneImage + kStoneImageCount - 1;
    if (large) {
        auto found = largeCache.find(key);
        if (found != largeCache.end()) return found->second;
        // The large cache is emptied whole once it holds 8 entries, so it never holds more than 8.
        if (largeCache.size() >= 8) largeCache.clear();
        return largeCache.emplace(key, drawStoneImage(style, std::get<1>(key), diameter, dpr)).first->second;
    }
    auto it = cache.find(key);
    if (it == cache.end()) {
        // Entries of this cache are never removed, so the references it returns stay valid.
        it = cache.emplace(key, drawStoneImage(style, std::get<1>(key), diameter, dpr)).first;
    }
    return it->second;
}

QImage loadCustomStoneImage(const QString& path, int diameter, qreal dpr) {
    QImage file(path);
    // An unreadable file or a diameter of zero or less gives a null image.
    if (file.isNull() || diameter <= 0) return {};
    if (!file.hasAlphaChannel()) {
        const QRgb key = file.pixel(0, 0);
        file = file.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < file.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(file.scanLine(y));
            for (int x = 0; x < file.width(); ++x) {
                // Every pixel whose RGB matches the top-left pixel becomes fully transparent,
                // keeping that RGB.
                if ((line[x] & 0x00ffffff) == (key & 0x00ffffff)) line[x] = key & 0x00ffffff;
            }
        }
    }
    const int side = std::max(1, int(std::lround(diameter * dpr)));
    // Drawn smoothly into the square, whatever the file's proportions.
    QImage scaled(side, side, QImage::Format_ARGB32_Premultiplied);
    scaled.fill(Qt::transparent);
    {
        QPainter painter(&scaled);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The target is square, so a file that is not square is stretched to fit.
        painter.drawImage(QRect(0, 0, side, side), file);
    }
    scaled.setDevicePixelRatio(dpr);
    return scaled;
}

}  // namespace vanto::board_ui
