// The board's hot paths: placing moves with captures, territory counting.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "board/board_position.h"
#include "board/position_builder.h"
#include "record/variation_tree.h"

namespace {

// One move of the synthetic game: its coordinates, each from 1 to 19, and the point type for the
// side that played it, replayed as it is by every benchmark.
struct Move {
    int x, y;
    vanto::PointType type;
};

// A reproducible game of legal moves on 19 lines: a simple generator picks
// points, illegal and occupied ones are skipped.
std::vector<Move> syntheticGame(int moves) {
    vanto::BoardPosition position;
    std::vector<Move> game;
    // A fixed seed gives the same point sequence, and so the same game, on every run and in every
    // benchmark that calls this.
    uint32_t seed = 12345;
    int colour = vanto::kColourBlack;
    // The cap on tries ends the loop even if legal points run out, so fewer than `moves` moves can
    // come back.
    for (int tries = 0; static_cast<int>(game.size()) < moves && tries < 100000; ++tries) {
        // A linear congruential step; bits from 8 up and from 16 up, taken modulo 19 plus 1, give
        // coordinates from 1 to 19.
        seed = seed * 1664525u + 1013904223u;
        const int x = static_cast<int>((seed >> 8) % 19) + 1;
        const int y = static_cast<int>((seed >> 16) % 19) + 1;
        if (position.colourAt(x, y) != vanto::kColourEmpty) continue;
        const vanto::PointType type = vanto::moveOfColour(colour);
        if (position.isIllegal(x, y, 0, 0, type, false)) continue;
        // The move is placed on the generator's own board, so later occupancy and legality checks
        // see its captures.
        position.place(x, y, static_cast<int>(game.size()) + 1, 0, type, false);
        game.push_back({x, y, type});
        // The colour flips only when a move is accepted, so skipped points never change whose turn
        // it is.
        colour = 1 - colour;
    }
    return game;
}

void BM_PlaceGame(benchmark::State& state) {
    const std::vector<Move> game = syntheticGame(300);
    vanto::BoardPosition position;
    for (auto _ : state) {
        // Each pass starts from an empty board, so every iteration replays the same 300 placements
        // and captures.
        position.reset();
        int n = 0;
        for (const Move& m : game) {
            ++n;
            position.place(m.x, m.y, n, n, m.type, false);
        }
        benchmark::DoNotOptimize(position.blackCaptures());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(game.size()));
    // A rate with kInvert reports time per item: total time divided by iterations times moves.
    state.counters["per_move"] = benchmark::Counter(
        static_cast<double>(state.iterations() * game.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlaceGame)->Unit(benchmark::kMicrosecond);

void BM_IsIllegal(benchmark::State& state) {
    const std::vector<Move> game = syntheticGame(200);
    vanto::BoardPosition position;
    // The 200-move position is built once, outside the timed loop.
    int n = 0;
    for (const Move& m : game) {
        ++n;
        position.place(m.x, m.y, n, n, m.type, false);
    }
    int64_t tests = 0;
    for (auto _ : state) {
        for (int x = 1; x <= 19; ++x) {
            // Only empty points on row 10 are tested, and `tests` counts just those checks for the
            // items-processed figure.
            if (position.colourAt(x, 10) != vanto::kColourEmpty) continue;
            benchmark::DoNotOptimize(position.isIllegal(x, 10, 0, 0, vanto::PointType::BlackMove, false));
            ++tests;
        }
    }
    state.SetItemsProcessed(tests);
}
BENCHMARK(BM_IsIllegal);

void BM_CountScoreFull19(benchmark::State& state) {
    const std::vector<Move> game = syntheticGame(300);
    vanto::BoardPosition position;
    int n = 0;
    for (const Move& m : game) {
        ++n;
        position.place(m.x, m.y, n, n, m.type, false);
    }
    // The same 300-move position is scored each iteration, with komi 6.5.
    for (auto _ : state) {
        benchmark::DoNotOptimize(position.countScore(6.5, true));
    }
}
BENCHMARK(BM_CountScoreFull19)->Unit(benchmark::kMicrosecond);

// The rebuild the board view runs on every navigation step, at every item
// of a 300-move game in turn.
void BM_RebuildEveryItem(benchmark::State& state) {
    const std::vector<Move> game = syntheticGame(300);
    vanto::CVariationTree tree;
    // The tree is cleared, given a root and then a game, and each move is added under that game,
    // so items[i] is the handle of move i + 1.
    tree.clear();
    tree.addRoot();
    const vanto::ItemHandle first = tree.addGame("Game Record");
    std::vector<vanto::ItemHandle> items;
    for (const Move& m : game) items.push_back(tree.addPoint(m.x, m.y, m.type, first));
    vanto::BoardPosition position;
    vanto::PositionState view;
    int64_t rebuilds = 0, moves = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < items.size(); ++i) {
            vanto::rebuildPosition(tree, items[i], {}, position, view);
            // Rebuilding at item i replays i + 1 moves, so a full 300-move game replays 1 + 2 + …
            // + 300 = 45,150 moves per pass.
            moves += static_cast<int64_t>(i) + 1;
        }
        rebuilds += static_cast<int64_t>(items.size());
    }
    state.counters["per_rebuild"] =
        benchmark::Counter(static_cast<double>(rebuilds), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["per_move_replayed"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RebuildEveryItem)->Unit(benchmark::kMillisecond);

}  // namespace
