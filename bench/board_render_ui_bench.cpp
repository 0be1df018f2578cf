// Drawing the board: a full repaint of a 19 x 19 board with 300 numbered
// stones at 1000 x 1000 pixels, and the repaint of the changed points after
// one navigation step (what the board view does after a rebuild).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <random>

#include "board/board_geometry.h"
#include "board/board_position.h"
#include "board/changed_points.h"
#include "board/ui/board_renderer.h"

namespace {

using namespace vanto;

struct Game {
    std::vector<Point> moves;
};

// 300 legal moves, alternately black and white.
Game randomGame(int count) {
    BoardPosition pos;
    // Seed 11 makes the game the same on every run.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> coordinate(1, 19);
    Game game;
    // The tries are capped at count × 100, so a game can end short of `count` moves.
    for (int tries = 0; int(game.moves.size()) < count && tries < count * 100; ++tries) {
        const int x = coordinate(random), y = coordinate(random);
        const int n = int(game.moves.size()) + 1;
        // Odd move numbers are black and even ones white: move 1 is black, move 2 white.
        const PointType type = n % 2 == 1 ? PointType::BlackMove : PointType::WhiteMove;
        // Occupied points are skipped before the legality check.
        if (pos.colourAt(x, y) != kColourEmpty || pos.isIllegal(x, y, n, n, type, false)) continue;
        pos.place(x, y, n, n, type, false);
        game.moves.push_back({x, y});
    }
    return game;
}

// Replays moves 1 to upTo onto a reset board with the same colour rule as randomGame; upTo must be
// at most game.moves.size().
void replay(BoardPosition& pos, const Game& game, int upTo) {
    pos.saveSlot1();
    pos.reset();
    for (int n = 1; n <= upTo; ++n) {
        const Point p = game.moves[n - 1];
        pos.place(p.x, p.y, n, n, n % 2 == 1 ? PointType::BlackMove : PointType::WhiteMove, false);
    }
}

// Painting text and pixmaps needs a GUI application; one for the whole run,
// on the offscreen platform unless another is set.
void ensureGuiApplication() {
    // If an application already exists it is reused, so only one is ever made.
    if (QCoreApplication::instance()) return;
    // An existing QT_QPA_PLATFORM setting is kept; only an empty one is set to offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc and argv are static because Qt keeps references to them for the application's whole
    // life.
    static int argc = 1;
    static char name[] = "board_render_ui_bench";
    static char* argv[] = {name, nullptr};
    // The application is allocated once and never deleted, so it lasts to the end of the process.
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

struct Scene {
    BoardPosition position;
    CBoardGeometry geometry;
    BoardSettings settings;
    board_ui::BoardRenderer renderer;
    // The input holds pointers to this Scene's own members, so a copied or moved Scene would still
    // point at the original's members.
    board_ui::BoardRenderInput input;
    Game game = randomGame(300);

    Scene() {
        // The GUI application must exist before the renderer is given its settings.
        ensureGuiApplication();
        settings.bigBoard = false;
        settings.coordinates = true;
        // The geometry is laid out to 1000 × 1000, the same size as the benchmarks' images.
        geometry.layout(0, 0, 1000, 1000, screenLayoutKind(true, false));
        renderer.applySettings(settings, geometry, 1.0);
        input.position = &position;
        input.geometry = &geometry;
        input.settings = &settings;
    }
    // Sets the board to the position after move n, with n from 1 to the number of moves; move n is
    // marked as the last move.
    void at(int n) {
        replay(position, game, n);
        input.lastMove = game.moves[n - 1];
        input.currentMoveNumber = n;
    }
};

void BM_FullRepaint300Stones(benchmark::State& state) {
    Scene scene;
    const int moves = int(scene.game.moves.size());
    // The board shows all the game's stones, so each iteration paints the complete position.
    scene.at(moves);
    QImage image(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        scene.renderer.paint(p, scene.input);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["stones"] = moves;
}
BENCHMARK(BM_FullRepaint300Stones)->Unit(benchmark::kMillisecond);

void BM_ChangedPointsAfterOneStep(benchmark::State& state) {
    Scene scene;
    const int moves = int(scene.game.moves.size());
    scene.at(moves - 1);
    QImage image(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&image);
        scene.renderer.paint(p, scene.input);
    }
    int step = 0;
    size_t repainted = 0;
    for (auto _ : state) {
        // Alternate one step forward and one back, as stepping through a game.
        const int from = step % 2 == 0 ? moves - 1 : moves;
        const int to = step % 2 == 0 ? moves : moves - 1;
        ++step;
        // Replaying the position is kept out of the timing, so only finding and repainting the
        // changed points is measured.
        state.PauseTiming();
        scene.at(to);
        state.ResumeTiming();
        RebuildChange change;
        change.oldMoveNumber = from;
        change.newMoveNumber = to;
        change.oldLastMove = scene.game.moves[from - 1];
        change.newLastMove = scene.game.moves[to - 1];
        const auto points = changedPoints(scene.position, change);
        QPainter p(&image);
        for (const Point& pt : points) {
            // Each changed point repaints only its own rectangle, not the whole board.
            scene.renderer.paint(p, scene.input, scene.renderer.pointRect(scene.geometry, pt.x, pt.y));
        }
        p.end();
        repainted += points.size();
        benchmark::DoNotOptimize(image.constBits());
    }
    // The average number of points repainted per step; max(step, 1) keeps the divisor from being
    // zero.
    state.counters["points"] = benchmark::Counter(double(repainted) / double(std::max(step, 1)));
}
BENCHMARK(BM_ChangedPointsAfterOneStep)->Unit(benchmark::kMicrosecond);

}  // namespace
