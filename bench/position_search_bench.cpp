// Position search over a game library of 100,000 records, made in
// bench/scratch/position_search/ on first use (never committed): SGF games
// of about 2 KB, one in ten opening with the searched 6-stone pattern in
// one of the eight orientations (some with the first moves transposed).
//
// - BM_FindOrdered/S, BM_FindUnordered/S: the pattern entered in
//   orientation S and searched through the move index (ordered; unordered
//   with Search Steps 500);
// - BM_BruteForceScan: the same search by reading and parsing every record;
// - BM_BuildIndex: building the whole index, what an old library pays once.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "library/library_connection.h"
#include "library/library_schema.h"
#include "library/move_index.h"
#include "library/move_index_store.h"
#include "library/position_pattern.h"
#include "library/sqlite_db.h"

namespace fs = std::filesystem;
using namespace vanto;
using namespace vanto::library;

namespace {

// Row count that every benchmark checks the report against (examined or built) and multiplies into
// the items processed.
constexpr int kRecords = 100000;

// The searched six-stone pattern in orientation 0; makeGame plants it in records and patternIn
// builds the search from it, so both use this one list.
const std::vector<IndexedMove> kOpening{{16, 4, true}, {4, 16, false}, {16, 17, true},
                                        {4, 4, false}, {3, 14, true},  {6, 17, false}};

// The environment variable, when set, overrides the build-time scratch directory; either way the
// files go in a position_search subfolder.
fs::path scratch() {
    if (const char* dir = std::getenv("VANTO_BENCH_SCRATCH")) return fs::path(dir) / "position_search";
    return fs::path(VANTO_BENCH_SCRATCH_DIR) / "position_search";
}

// One-based coordinates to SGF letters: (1, 1) gives "aa", (16, 4) gives "pd".
std::string sgfPoint(int x, int y) {
    return {static_cast<char>('a' + x - 1), static_cast<char>('a' + y - 1)};
}

// Seeded by the record number, so every run generates the same 100,000 records.
std::string makeGame(int i) {
    std::mt19937 rng(static_cast<unsigned>(i));
    std::string g = "(;GM[1]FF[4]CA[UTF-8]SZ[19]KM[6.5]EV[Generated League " + std::to_string(i % 97) +
                    "]DT[2025-01-01]PB[Black " + std::to_string(i % 1009) + "]PW[White " +
                    std::to_string(i % 997) + "]RE[B+R]\n";
    std::vector<IndexedMove> moves;
    if (i % 10 == 0) {
        // Orientations cycle through 0 to 7 over the planted records: record 30 gets orientation
        // (30 / 10) % 8 = 3.
        const int sym = (i / 10) % 8;
        for (const IndexedMove& m : kOpening) moves.push_back(orientMove(m, sym));
        // Moves 0 and 2 are both even turns and so keep their colour; the same stones are played,
        // only in a different order.
        if (i % 30 == 0) std::swap(moves[0], moves[2]);
    }
    // Moves are appended until the text reaches 2,040 bytes, which keeps each record at about 2
    // KB.
    for (int m = 0; g.size() < 2040; ++m) {
        const bool black = m % 2 == 0;
        // The first turns replay the planted opening; for nine records in ten the list is empty
        // and every move is random.
        if (static_cast<size_t>(m) < moves.size()) {
            g += std::string(black ? ";B[" : ";W[") + sgfPoint(moves[m].x, moves[m].y) + "]";
        } else {
            g += std::string(black ? ";B[" : ";W[") +
                 sgfPoint(1 + static_cast<int>(rng() % 19), 1 + static_cast<int>(rng() % 19)) + "]";
        }
        if (m % 16 == 15) g += '\n';
    }
    return g + ")\n";
}

// Each record gets the same nId in two tables: its header row in main.SgfLib, with nIndex equal to
// the number, and its bytes with their size in data.SgfData. One transaction wraps all inserts.
void fillRecords(const LibraryFiles& files) {
    Result<SqliteDb> db = openGameLibrary(files);
    (void)db->exec("BEGIN");
    SqliteStatement index = db->prepare(
        "INSERT INTO main.SgfLib (nId, chEvent, chDate, chPlace, chBlack, chWhite, chRecult, nIndex, nClass,"
        " bCom, bDel, nSize) VALUES (?, 'League', '2025-01-01', '', 'B', 'W', 'B+R', ?, 0, 0, 0, ?)");
    SqliteStatement data = db->prepare("INSERT INTO data.SgfData (nId, nSize, Data) VALUES (?, ?, ?)");
    for (int i = 0; i < kRecords; ++i) {
        const std::string bytes = makeGame(i);
        // Each prepared statement is reset before its parameters are bound again for the next row.
        index.reset();
        index.bind(1, i).bind(2, i).bind(3, static_cast<int64_t>(bytes.size()));
        (void)index.run();
        data.reset();
        data.bind(1, i).bind(2, static_cast<int64_t>(bytes.size())).bindBlob(3, bytes);
        (void)data.run();
    }
    (void)db->exec("COMMIT");
}

// Removes the named folder first, so each call starts from an empty library, and creates both
// library files before filling them.
LibraryFiles makeLibrary(const std::string& name) {
    const LibraryFiles files = LibraryFiles::inDataDir(scratch() / name);
    fs::remove_all(files.folder);
    fs::create_directories(files.folder);
    (void)createLibraryFile(files.gameIndex(), LibraryFileKind::GameIndex);
    (void)createLibraryFile(files.gameData(), LibraryFileKind::GameData);
    fillRecords(files);
    return files;
}

// The library with its index built, made once per run.
const LibraryFiles& indexedLibrary() {
    // A function-local static: the library and its move index are built on the first call only,
    // before any timed loop starts.
    static const LibraryFiles files = [] {
        LibraryFiles f = makeLibrary("indexed");
        (void)buildMoveIndex(f);
        return f;
    }();
    return files;
}

// Orients every opening stone by the given symmetry, so the pattern for S is the one planted in
// orientation S; unordered patterns set noMatchOrder.
PositionPattern patternIn(int symmetry, bool ordered) {
    std::vector<IndexedMove> stones;
    for (const IndexedMove& m : kOpening) stones.push_back(orientMove(m, symmetry));
    PatternOptions options;
    options.noMatchOrder = !ordered;
    options.searchSteps = kMaxSearchSteps;
    return *PositionPattern::make(stones, options);
}

void runFind(benchmark::State& state, bool ordered) {
    const LibraryFiles& files = indexedLibrary();
    // range(0) is the orientation, 0 to 7 from DenseRange.
    const PositionPattern pattern = patternIn(static_cast<int>(state.range(0)), ordered);
    size_t found = 0;
    for (auto _ : state) {
        Result<SearchReport> report = findGames(files, pattern, {"ORDER BY nId", {}});
        // The run is marked as failed when the search errs or examines fewer or more than all
        // rows.
        if (!report || report->examined != kRecords) state.SkipWithError("the search missed rows");
        // Only the last iteration's match count reaches the found counter.
        found = report ? report->matches.size() : 0;
    }
    state.counters["found"] = static_cast<double>(found);
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_FindOrdered(benchmark::State& state) { runFind(state, true); }
void BM_FindUnordered(benchmark::State& state) { runFind(state, false); }
BENCHMARK(BM_FindOrdered)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindUnordered)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reads every record's bytes, parses them with the record reader and tests
// the main line: the search without an index.
void BM_BruteForceScan(benchmark::State& state) {
    const LibraryFiles& files = indexedLibrary();
    // Orientation 0 only; an argument of 1 asks for the ordered match, 0 for the unordered one.
    const PositionPattern pattern = patternIn(0, state.range(0) != 0);
    size_t found = 0;
    for (auto _ : state) {
        // Reset each pass, so found gives the matches of a single scan.
        found = 0;
        Result<SqliteDb> db = openGameLibrary(files);
        SqliteStatement st =
            db->prepare("SELECT l.nId, d.Data FROM main.SgfLib l JOIN data.SgfData d ON d.nId=l.nId");
        while (st.step()) {
            Result<std::vector<IndexedMove>> moves = indexedMovesOfRecord(st.columnBytes(1));
            // A record whose moves cannot be read counts as no match.
            if (moves && pattern.matches(*moves)) ++found;
        }
    }
    state.counters["found"] = static_cast<double>(found);
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_BruteForceScan)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_BuildIndex(benchmark::State& state) {
    for (auto _ : state) {
        // The fresh library is made with the timer paused, so only buildMoveIndex is timed.
        state.PauseTiming();
        const LibraryFiles files = makeLibrary("build");
        state.ResumeTiming();
        Result<SearchReport> report = buildMoveIndex(files);
        // The run is marked as failed unless the index covers every generated record.
        if (!report || report->built != kRecords) state.SkipWithError("the index missed rows");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
