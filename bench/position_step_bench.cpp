// A navigation step on long records: the position followed stepwise (one
// item applied or taken back) against the full replay from the root.
//
//   BM_Step/<method>/<move>: one step forward and one back at move 1,000,
//       100,000 and 1,000,000 of a generated game of legal moves with
//       captures on 19 lines; the figure is per step.
//   BM_JumpBack/<checkpoints>/<moves>: from move 1,000,000 back by the
//       given number of moves, 19 times, with the trail's checkpoints (1)
//       and without (0); the figure is per jump.
//   BM_FirstAndLastMove: the first move, then the last, of the
//       1,000,000-move game, over and over; the figure is per jump.
//   BM_LastMoveAfterOpening/<scout>: Last Move right after the
//       1,000,000-move game is shown at its start, with the line's end
//       worked out ahead in slices of 4,096 items first (1) or not (0); the
//       time is the Last Move's, the counters give the CPU time of the
//       longest slice and of all slices together.
//   BM_LastMove/<method>/<game>: Line Start then Last Move in the board
//       editor, in the first and in the last game of a collection of 25,000
//       games of 200 moves; the figure is per command.
//
// The records are built in memory; the full replay at move 1,000,000 runs
// only a few iterations.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

#include "base/command_ids.h"
#include "board/board_editor.h"
#include "board/board_position.h"
#include "board/document_position.h"
#include "record/tree_navigation.h"
#include "record/variation_tree.h"

namespace {

using namespace vanto;

// Appends `moves` legal moves to the game: a fixed generator picks points,
// occupied and illegal ones are skipped, a move that finds no point after a
// few tries is a pass. Random play keeps capturing, so the game goes on.
std::vector<ItemHandle> addGame(CVariationTree& tree, int moves, uint32_t seed) {
    const ItemHandle game = tree.addGame("Game Record");
    BoardPosition position;
    std::vector<ItemHandle> items;
    items.reserve(static_cast<size_t>(moves));
    int colour = kColourBlack;
    for (int n = 0; n < moves; ++n) {
        const PointType type = moveOfColour(colour);
        int x = kPass, y = kPass;
        for (int tries = 0; tries < 20; ++tries) {
            seed = seed * 1664525u + 1013904223u;
            const int px = static_cast<int>((seed >> 8) % 19) + 1;
            const int py = static_cast<int>((seed >> 16) % 19) + 1;
            if (position.colourAt(px, py) != kColourEmpty || position.isIllegal(px, py, 0, 0, type, false))
                continue;
            x = px;
            y = py;
            break;
        }
        position.place(x, y, 0, 0, type, false);
        items.push_back(tree.appendPoint(x, y, type, game));
        colour = 1 - colour;
    }
    return items;
}

struct LongGame {
    CVariationTree tree;
    std::vector<ItemHandle> items;
    LongGame() {
        tree.addRoot();
        items = addGame(tree, 1000000, 12345);
    }
};

const LongGame& longGame() {
    static const LongGame game;
    return game;
}

RebuildMethod methodOf(int64_t arg) { return arg == 0 ? RebuildMethod::Stepwise : RebuildMethod::FullReplay; }
const char* nameOf(RebuildMethod method) {
    return method == RebuildMethod::Stepwise ? "stepwise" : "full replay";
}

void BM_Step(benchmark::State& state) {
    const LongGame& game = longGame();
    const RebuildMethod method = methodOf(state.range(0));
    const auto at = static_cast<size_t>(state.range(1)) - 1;  // the item of move `range(1)`
    DocumentPosition position(method);
    const RebuildOptions options;
    position.rebuild(game.tree, game.items[at - 1], options);
    for (auto _ : state) {
        position.rebuild(game.tree, game.items[at], options);
        position.rebuild(game.tree, game.items[at - 1], options);
    }
    benchmark::DoNotOptimize(position.currentMoveNumber());
    state.SetLabel(nameOf(method));
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Step)
    ->ArgNames({"method", "move"})
    ->ArgsProduct({{0}, {1000, 100000, 1000000}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step)
    ->ArgNames({"method", "move"})
    ->ArgsProduct({{1}, {1000, 100000, 1000000}})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);

void BM_JumpBack(benchmark::State& state) {
    const LongGame& game = longGame();
    const bool checkpoints = state.range(0) != 0;
    DocumentPosition position(RebuildMethod::Stepwise,
                              checkpoints ? PositionTrail::kCheckpointEvery : size_t{1} << 40);
    const RebuildOptions options;
    position.rebuild(game.tree, game.items.back(), options);
    size_t at = game.items.size() - 1;
    const auto distance = static_cast<size_t>(state.range(1));
    for (auto _ : state) {
        at -= distance;
        position.rebuild(game.tree, game.items[at], options);
    }
    benchmark::DoNotOptimize(position.currentMoveNumber());
    state.SetLabel(checkpoints ? "checkpoints" : "no checkpoints");
    state.counters["per_jump"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_JumpBack)
    ->ArgNames({"checkpoints", "moves"})
    ->ArgsProduct({{1, 0}, {999, 4999, 49999}})
    ->Iterations(19)
    ->Unit(benchmark::kMicrosecond);

void BM_FirstAndLastMove(benchmark::State& state) {
    const LongGame& game = longGame();
    DocumentPosition position(RebuildMethod::Stepwise);
    const RebuildOptions options;
    position.rebuild(game.tree, game.items.back(), options);
    for (auto _ : state) {
        position.rebuild(game.tree, game.items.front(), options);
        position.rebuild(game.tree, game.items.back(), options);
    }
    benchmark::DoNotOptimize(position.currentMoveNumber());
    state.counters["per_jump"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FirstAndLastMove)->Unit(benchmark::kMicrosecond);

// CPU time of this thread: a slice's own cost, whatever else the machine
// runs.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_LastMoveAfterOpening(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const LongGame& game = longGame();
    const RebuildOptions options;
    const ItemHandle last = nav::lastPosition(game.tree, game.tree.root());
    double longestSlice = 0, slices = 0;
    for (auto _ : state) {
        DocumentPosition position(RebuildMethod::Stepwise);
        position.rebuild(game.tree, game.tree.root(), options);
        if (state.range(0) != 0) {
            position.scoutTowards(game.tree, last, options);
            for (bool more = true; more;) {
                const double start = threadSeconds();
                more = position.scoutAhead(game.tree, 4096);
                const double took = threadSeconds() - start;
                longestSlice = std::max(longestSlice, took);
                slices += took;
            }
        }
        const auto start = Clock::now();
        position.rebuild(game.tree, last, options);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        benchmark::DoNotOptimize(position.currentMoveNumber());
    }
    state.SetLabel(state.range(0) != 0 ? "worked out ahead" : "not ahead");
    state.counters["longest_slice_ms"] = longestSlice * 1e3;
    state.counters["all_slices_ms"] = slices * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LastMoveAfterOpening)
    ->ArgName("scout")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

struct Collection {
    CVariationTree tree;
    std::vector<ItemHandle> games;
    Collection() {
        tree.addRoot();
        for (uint32_t g = 0; g < 25000; ++g)
            games.push_back(tree.parent(addGame(tree, 200, 777 + g).front()));
    }
};

Collection& collection() {
    static Collection c;
    return c;
}

void BM_LastMove(benchmark::State& state) {
    Collection& c = collection();
    DocumentPosition position(methodOf(state.range(0)));
    BoardEditor editor(c.tree, position);
    editor.recordLoaded();
    const auto g = static_cast<size_t>(state.range(1));
    editor.selectItem(c.tree.firstChild(c.games[g]));
    for (auto _ : state) {
        editor.execute(cmd::kLineStart);
        editor.execute(cmd::kLastMove);
    }
    benchmark::DoNotOptimize(position.currentMoveNumber());
    state.SetLabel(nameOf(methodOf(state.range(0))));
    state.counters["per_command"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LastMove)
    ->ArgNames({"method", "game"})
    ->ArgsProduct({{0, 1}, {0, 24999}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
