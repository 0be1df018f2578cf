#pragma once
// Positions and render inputs for the board drawing tests. Set
// VANTO_RENDER_DUMP to a folder to keep the pictures the tests draw.

#include <QDir>
#include <QImage>
#include <QString>
#include <random>
#include <string>
#include <vector>

#include "board/board_geometry.h"
#include "board/board_position.h"
#include "board/board_settings.h"
#include "board/ui/board_renderer.h"

namespace vanto::test {

// Moves from ASCII rows: digits are not used; 'X' black, 'O' white, '.' empty,
// placed as numbered moves in reading order.
inline void placeRows(BoardPosition& pos, const std::vector<std::string>& rows) {
    pos.setSize(int(rows.size()));
    int n = 0;
    for (int y = 1; y <= int(rows.size()); ++y) {
        for (int x = 1; x <= int(rows[y - 1].size()); ++x) {
            const char c = rows[y - 1][x - 1];
            if (c != 'X' && c != 'O') continue;
            ++n;
            pos.place(x, y, n, n, c == 'X' ? PointType::BlackMove : PointType::WhiteMove, false);
        }
    }
}

// A game of `moves` legal moves, alternately black and white, numbered from
// 1; returns the last move.
inline Point playRandomGame(BoardPosition& pos, int moves, unsigned seed = 7) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> coordinate(1, pos.size());
    Point last;
    int n = 0;
    for (int tries = 0; n < moves && tries < moves * 50; ++tries) {
        const int x = coordinate(random), y = coordinate(random);
        const PointType type = (n + 1) % 2 == 1 ? PointType::BlackMove : PointType::WhiteMove;
        if (pos.colourAt(x, y) != kColourEmpty) continue;
        if (pos.isIllegal(x, y, n + 1, n + 1, type, false)) continue;
        ++n;
        pos.place(x, y, n, n, type, false);
        last = {x, y};
    }
    return last;
}

struct RenderScene {
    BoardPosition position;
    CBoardGeometry geometry;
    BoardSettings settings;
    board_ui::BoardRenderer renderer;
    board_ui::BoardRenderInput input;
    QSize size{600, 600};

    void layout() {
        geometry.setSize(position.size());
        geometry.layout(0, 0, size.width(), size.height(),
                        screenLayoutKind(settings.coordinates, settings.bigBoard));
        renderer.applySettings(settings, geometry, 1.0);
        input.position = &position;
        input.geometry = &geometry;
        input.settings = &settings;
    }
    QImage render(qreal dpr = 1.0) {
        layout();
        return renderer.render(input, size, dpr);
    }
};

inline void dumpImage(const QImage& image, const QString& name) {
    const QString dir = qEnvironmentVariable("VANTO_RENDER_DUMP");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    image.save(dir + "/" + name + ".png");
}

inline int lightness(const QImage& image, QPoint at) { return QColor(image.pixel(at)).lightness(); }

}  // namespace vanto::test
