// The whole window over big records (offscreen): opening a 1,000,000-move
// game, a nested-style game of 100,000 levels and a collection of 25,000
// games; one step forward and back at move 1,000, 100,000 and 1,000,000
// (the board's repaint of the changed points included); Last Move on the
// collection. The records are made in bench/scratch/ on first use.
//
//   VANTO_WINDOW_BENCH_MODE=peak VANTO_WINDOW_BENCH_FILE=<record>
//       opens the record in the window, prints the peak resident size in KB
//       and exits;
//   VANTO_WINDOW_BENCH_MODE=peak-end ... the same after Last Move;
//   VANTO_WINDOW_BENCH_MODE=core ... reads it with the core alone, the same.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/command_ids.h"
#include "board/board_editor.h"
#include "record/game_record.h"
#include "shell/app_window.h"
#include "shell/main_window.h"
#include "shell/quilvane_doc.h"

namespace fs = std::filesystem;
using namespace vanto;

namespace {

void ensureApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "window_ui_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

fs::path scratch() {
    if (const char* dir = std::getenv("VANTO_BENCH_SCRATCH")) return dir;
    return fs::path(VANTO_BENCH_SCRATCH_DIR) / "window";
}

std::string point(int i) {
    std::string p;
    p += static_cast<char>('a' + i % 19);
    p += static_cast<char>('a' + (i / 19) % 19);
    return p;
}

// Moves that walk the points row by row, black and white in turn; after
// 361 moves the walk starts again on the stones already there (a replay
// takes what is captured, so long games stay playable).
std::string moves(int count, bool nested) {
    std::string text;
    text.reserve(size_t(count) * 9);
    for (int i = 0; i < count; ++i)
        text += std::string(nested ? "(;" : ";") + (i % 2 ? "W[" : "B[") + point(i) + "]";
    if (nested) text.append(size_t(count), ')');
    return text;
}

fs::path record(const std::string& name) {
    const fs::path path = scratch() / name;
    if (fs::exists(path)) return path;
    fs::create_directories(scratch());
    std::ofstream out(path, std::ios::binary);
    if (name == "game-1m.sgf") out << "(;SZ[19]" << moves(1000000, false) << ")";
    if (name == "nested-100k.sgf") out << "(;SZ[19]" << moves(100000, true) << ")";
    if (name == "collection-25k.sgf") {
        for (int g = 0; g < 25000; ++g) out << "(;SZ[19]GN[Game " << g << "]" << moves(200, false) << ")";
    }
    return path;
}

struct Window {
    std::unique_ptr<shell::AppWindow> app;
    explicit Window(const fs::path& path) {
        ensureApplication();
        app = std::make_unique<shell::AppWindow>();
        app->window().resize(1200, 800);
        app->window().show();
        QApplication::processEvents();
        app->document().openByPath(QString::fromStdString(path.string()));
        QApplication::processEvents();
    }
    ~Window() { app->document().setModifiedFlag(false); }
    void run(int command) {
        app->window().dispatchCommand(command);
        QApplication::processEvents();  // the repaint
    }
};

void BM_WindowOpen(benchmark::State& state) {
    static const char* const names[] = {"game-1m.sgf", "nested-100k.sgf", "collection-25k.sgf"};
    const fs::path path = record(names[state.range(0)]);
    state.SetLabel(names[state.range(0)]);
    for (auto _ : state) {
        Window window(path);
        benchmark::DoNotOptimize(window.app.get());
    }
}

// One step on and one back at the given move of the 1,000,000-move game.
void BM_WindowStep(benchmark::State& state) {
    static std::unique_ptr<Window> window;
    if (!window) window = std::make_unique<Window>(record("game-1m.sgf"));
    window->app->editor().jumpToMove(int(state.range(0)));
    QApplication::processEvents();
    for (auto _ : state) {
        window->run(cmd::kStepForward);
        window->run(cmd::kStepBack);
    }
    state.counters["ms/step"] = benchmark::Counter(double(state.iterations()) * 2,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The same steps without the paint: what the core and the panes' updates cost.
void BM_WindowStepWithoutPaint(benchmark::State& state) {
    static std::unique_ptr<Window> window;
    if (!window) window = std::make_unique<Window>(record("game-1m.sgf"));
    window->app->editor().jumpToMove(int(state.range(0)));
    QApplication::processEvents();
    for (auto _ : state) {
        window->app->window().dispatchCommand(cmd::kStepForward);
        window->app->window().dispatchCommand(cmd::kStepBack);
    }
    QApplication::processEvents();
}

void BM_WindowLastMoveInCollection(benchmark::State& state) {
    Window window(record("collection-25k.sgf"));
    for (auto _ : state) {
        window.run(cmd::kLineStart);
        window.run(cmd::kLastMove);
    }
}

BENCHMARK(BM_WindowOpen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WindowStep)->Arg(1000)->Arg(100000)->Arg(999999)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowStepWithoutPaint)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowLastMoveInCollection)->Unit(benchmark::kMillisecond);

long peakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The memory modes; false when none is asked for.
bool runMemoryMode() {
    const char* mode = std::getenv("VANTO_WINDOW_BENCH_MODE");
    const char* file = std::getenv("VANTO_WINDOW_BENCH_FILE");
    if (!mode || !file) return false;
    const std::string m = mode;
    if (m == "peak" || m == "peak-end") {
        Window window(file);
        if (m == "peak-end") window.run(cmd::kLastMove);
        std::printf("%ld\n", peakKb());
    } else if (m == "core") {
        CVariationTree tree;
        CGameRecord reader(tree);
        if (!reader.readForDisplay(file)) std::exit(1);
        std::printf("%ld\n", peakKb());
    }
    return true;
}

}  // namespace

// The memory modes run instead of the benchmarks (the window's resources
// are registered by then).
int main(int argc, char** argv) {
    if (runMemoryMode()) return 0;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
