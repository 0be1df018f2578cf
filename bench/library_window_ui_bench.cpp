// The library window on a library of 1,000,000 records (made once in
// bench/scratch/library/million, the same rows as library_bench makes):
//
// - BM_WindowFillMillion: a worker fill of every row into the shown game
//   list. Counters: first_rows_ms (from the request to the first rows in the
//   model), longest_stall_ms (the longest gap between two ticks of a 1 ms
//   timer on the UI thread while the rows arrive), stall_cpu_ms (the
//   longest stretch of the UI thread's own CPU time between two ticks: the
//   work that held the event loop, apart from the machine's load),
//   cpu_gaps_over_10ms and rows.
// - BM_WindowRefillMillion: listing again in the window that shows the
//   million rows; the same counters for the new listing.
// - BM_WindowSortByPlayerMillion: a click on the Black header of the full
//   list, until the sorted order is shown (the sort runs on a worker).
//   Counters: click_ui_ms (the click's own time on the UI thread) and
//   longest_stall_ms (as above, until the order is shown).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>

#include "base/user_prompt.h"
#include "library/game_list.h"
#include "library/library_connection.h"
#include "library/library_schema.h"
#include "library/sqlite_db.h"
#include "library/ui/game_list_model.h"
#include "library/ui/library_dlg.h"

namespace fs = std::filesystem;
using namespace vanto;
using namespace vanto::library;

namespace {

constexpr int kMillion = 1000000;

QApplication& app() {
    static int argc = 1;
    static char name[] = "library_window_ui_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

fs::path scratch() {
    if (const char* dir = std::getenv("VANTO_BENCH_SCRATCH")) return fs::path(dir) / "library";
    return fs::path(VANTO_BENCH_SCRATCH_DIR) / "library";
}

const LibraryFiles& millionLibrary() {
    static const LibraryFiles files = [] {
        const LibraryFiles library = LibraryFiles::inDataDir(scratch() / "million");
        SqliteDb probe;
        if (fs::exists(library.gameIndex()) &&
            probe.open(library.gameIndex().string(), SqliteDb::kReadOnly) &&
            probe.queryInt("SELECT COUNT(*) FROM SgfLib").valueOr(0) == kMillion) {
            return library;
        }
        probe.close();
        fs::remove_all(library.folder);
        fs::create_directories(library.folder);
        (void)createLibraryFile(library.gameIndex(), LibraryFileKind::GameIndex);
        (void)createLibraryFile(library.gameData(), LibraryFileKind::GameData);
        (void)createLibraryFile(library.teach(), LibraryFileKind::Teach);
        Result<SqliteDb> db = openGameLibrary(library);
        (void)db->exec("BEGIN");
        SqliteStatement index =
            db->prepare("INSERT INTO main.SgfLib VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 64)");
        SqliteStatement data = db->prepare("INSERT INTO data.SgfData VALUES (?, 64, ?)");
        const std::string bytes(64, 'x');
        for (int i = 0; i < kMillion; ++i) {
            index.bind(1, i)
                .bind(2, "Generated League " + std::to_string(i % 97))
                .bind(3, "2025-" + std::to_string(1 + i % 12) + "-" + std::to_string(1 + i % 28))
                .bind(4, "Room " + std::to_string(i % 13))
                .bind(5, "Black player " + std::to_string(i % 1009))
                .bind(6, "White player " + std::to_string(i % 997));
            index.bind(7, i % 2 ? "B+R" : "W+3.5").bind(8, i).bind(9, 10 + i % 50);
            (void)index.run();
            data.bind(1, i).bindBlob(2, bytes);
            (void)data.run();
        }
        (void)db->exec("COMMIT");
        return library;
    }();
    return files;
}

// The UI thread's own CPU time: a gap in it between two timer ticks is work
// that kept the event loop from running, whatever the machine's load.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct FillFigures {
    double firstRowsMs = -1;
    double longestStallMs = 0;
    double longestStallCpuMs = 0;
    int cpuStallsOver10 = 0;
    int rows = 0;
};

FillFigures fillShownWindow(library_ui::CLibraryDlg& dlg) {
    FillFigures f;
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 lastTick = 0;
    double lastCpu = threadCpuMs();
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        f.longestStallMs = std::max(f.longestStallMs, double(now - lastTick) / 1e6);
        lastTick = now;
        const double cpu = threadCpuMs();
        f.longestStallCpuMs = std::max(f.longestStallCpuMs, cpu - lastCpu);
        if (cpu - lastCpu > 10) {
            ++f.cpuStallsOver10;
            // VANTO_BENCH_TRACE=1 lists each such gap with the rows shown then.
            if (std::getenv("VANTO_BENCH_TRACE"))
                std::fprintf(stderr, "cpu gap %.1f ms at %.0f ms, %d rows\n", cpu - lastCpu,
                             double(now) / 1e6, dlg.model().rowCount());
        }
        lastCpu = cpu;
    });
    QObject::connect(&dlg.model(), &QAbstractItemModel::rowsInserted, [&] {
        if (f.firstRowsMs < 0) f.firstRowsMs = double(clock.nsecsElapsed()) / 1e6;
    });
    QObject::connect(&dlg, &library_ui::CLibraryDlg::fillFinished, &loop, &QEventLoop::quit);
    clock.start();
    tick.start();
    if (!dlg.fillGameList({}, true)) return f;
    loop.exec();
    QCoreApplication::processEvents();
    f.rows = dlg.model().rowCount();
    return f;
}

// The worst of the listings so far, and the counters that report it.
void keepWorst(FillFigures& worst, const FillFigures& f) {
    worst.firstRowsMs = std::max(worst.firstRowsMs, f.firstRowsMs);
    worst.longestStallMs = std::max(worst.longestStallMs, f.longestStallMs);
    worst.longestStallCpuMs = std::max(worst.longestStallCpuMs, f.longestStallCpuMs);
    worst.cpuStallsOver10 = std::max(worst.cpuStallsOver10, f.cpuStallsOver10);
    worst.rows = f.rows;
}

void report(benchmark::State& state, const FillFigures& worst) {
    state.counters["first_rows_ms"] = worst.firstRowsMs;
    state.counters["longest_stall_ms"] = worst.longestStallMs;
    state.counters["stall_cpu_ms"] = worst.longestStallCpuMs;
    state.counters["cpu_gaps_over_10ms"] = worst.cpuStallsOver10;
    state.counters["rows"] = worst.rows;
}

void BM_WindowFillMillion(benchmark::State& state) {
    app();
    const LibraryFiles& files = millionLibrary();
    SilentPrompt prompt;
    FillFigures worst;
    for (auto _ : state) {
        library_ui::CLibraryDlg dlg(files, prompt);
        dlg.show();
        QCoreApplication::processEvents();
        const FillFigures f = fillShownWindow(dlg);
        if (f.rows != kMillion) state.SkipWithError("rows missing");
        keepWorst(worst, f);
    }
    report(state, worst);
}
// One listing per run: the program has one library window for its whole
// run, so the first listing is the one in a new window of a new process
// (run the program several times for more figures); later listings in the
// same window are BM_WindowRefillMillion.
BENCHMARK(BM_WindowFillMillion)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Listing again in the window that shows a million rows (another item, the
// same query here): the old rows go and the new ones arrive. The counters
// are those of BM_WindowFillMillion for the second listing, whose request
// includes giving the old rows back.
void BM_WindowRefillMillion(benchmark::State& state) {
    app();
    const LibraryFiles& files = millionLibrary();
    SilentPrompt prompt;
    library_ui::CLibraryDlg dlg(files, prompt);
    dlg.show();
    QCoreApplication::processEvents();
    fillShownWindow(dlg);
    FillFigures worst;
    for (auto _ : state) {
        const FillFigures f = fillShownWindow(dlg);
        if (f.rows != kMillion) state.SkipWithError("rows missing");
        keepWorst(worst, f);
    }
    report(state, worst);
}
BENCHMARK(BM_WindowRefillMillion)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(2)
    ->UseRealTime();

void BM_WindowSortByPlayerMillion(benchmark::State& state) {
    app();
    const LibraryFiles& files = millionLibrary();
    SilentPrompt prompt;
    library_ui::CLibraryDlg dlg(files, prompt);
    dlg.show();
    fillShownWindow(dlg);
    if (dlg.model().rowCount() != kMillion) state.SkipWithError("rows missing");
    double uiMs = 0, stallMs = 0, stallCpuMs = 0;
    for (auto _ : state) {
        // The click's own time on the UI thread, and the longest gap between
        // two ticks of a 1 ms timer until the sorted order is shown.
        QEventLoop loop;
        QElapsedTimer clock;
        qint64 lastTick = 0;
        double lastCpu = threadCpuMs();
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            stallMs = std::max(stallMs, double(now - lastTick) / 1e6);
            lastTick = now;
            const double cpu = threadCpuMs();
            stallCpuMs = std::max(stallCpuMs, cpu - lastCpu);
            lastCpu = cpu;
        });
        QObject::connect(&dlg.model(), &library_ui::GameListModel::sortFinished, &loop, &QEventLoop::quit);
        clock.start();
        tick.start();
        dlg.model().sortByHeader(kColBlack);
        uiMs = std::max(uiMs, double(clock.nsecsElapsed()) / 1e6);
        if (dlg.model().sorting()) loop.exec();
        QCoreApplication::processEvents();
    }
    state.counters["click_ui_ms"] = uiMs;
    state.counters["longest_stall_ms"] = stallMs;
    state.counters["stall_cpu_ms"] = stallCpuMs;
}
BENCHMARK(BM_WindowSortByPlayerMillion)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
