// The library at scale, on generated records made in bench/scratch/library/
// on first use (never committed):
//
// - 100,000 single-game SGF files of about 2 KB imported into an empty game
//   library (BM_ImportGameFiles), side by side with the machine's limit for
//   the same work without parsing (BM_ImportLimitNoParsing: open and read
//   the same files and insert the same rows into the same tables in one
//   transaction);
// - a 50 MB collection file: imported as one record, and split into its
//   games which are imported as files;
// - a library of 1,000,000 records: listing every index row, `next id`, a
//   lookup by id, searches, and importing 10,000 files into it against
//   importing them into an empty library.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "library/library_connection.h"
#include "library/library_import.h"
#include "library/library_records.h"
#include "library/library_schema.h"
#include "library/library_table.h"
#include "library/sqlite_db.h"

namespace fs = std::filesystem;
using namespace vanto;
using namespace vanto::library;

namespace {

constexpr int kFiles = 100000;
constexpr int kMillion = 1000000;
constexpr int kGrowthFiles = 10000;
// 50 × 1024 × 1024 = 52,428,800 bytes, the size the collection file must reach.
constexpr size_t kCollectionBytes = 50u * 1024 * 1024;

fs::path scratch() {
    // VANTO_BENCH_SCRATCH, when set, replaces the compile-time scratch directory; either way
    // "library" is appended.
    if (const char* dir = std::getenv("VANTO_BENCH_SCRATCH")) return fs::path(dir) / "library";
    return fs::path(VANTO_BENCH_SCRATCH_DIR) / "library";
}

struct Texts {
    std::string event, date, place, black, white, result;
};

// Each text cycles with its own modulus, e.g. i = 100 gives "Generated League 3", "2025-5-17",
// "Room 9", "Black player 100", "White player 100", "W+3.5".
Texts textsOf(int i) {
    return {"Generated League " + std::to_string(i % 97),
            "2025-" + std::to_string(1 + i % 12) + "-" + std::to_string(1 + i % 28),
            "Room " + std::to_string(i % 13),
            "Black player " + std::to_string(i % 1009),
            "White player " + std::to_string(i % 997),
            i % 2 ? "B+R" : "W+3.5"};
}

// The index row's id and texts (parameters 1 to 7).
void bindTexts(SqliteStatement& index, int id, const Texts& t) {
    // The id is parameter 1; the six texts follow in the order of the index columns.
    index.bind(1, id)
        .bind(2, t.event)
        .bind(3, t.date)
        .bind(4, t.place)
        .bind(5, t.black)
        .bind(6, t.white)
        .bind(7, t.result);
}

// A game of about 2 KB: information and moves, no comment.
std::string makeGame(int i) {
    const Texts t = textsOf(i);
    std::string g = "(;GM[1]FF[4]CA[UTF-8]SZ[19]KM[6.5]EV[" + t.event + "]DT[" + t.date + "]PC[" + t.place +
                    "]PB[" + t.black + "]PW[" + t.white + "]RE[" + t.result + "]\n";
    // Seeding with i makes game file i the same each time it is generated.
    std::mt19937 rng(static_cast<unsigned>(i));
    // Moves of six characters each, such as ";B[cd]", are added until the text reaches 2040 bytes,
    // so every game is just over 2 KB.
    for (int m = 0; g.size() < 2040; ++m) {
        g += m % 2 ? ";W[" : ";B[";
        g += static_cast<char>('a' + rng() % 19);
        g += static_cast<char>('a' + rng() % 19);
        g += ']';
        // A line break goes after every 16th move.
        if (m % 16 == 15) g += '\n';
    }
    return g + ")\n";
}

fs::path gameFile(int i) {
    char name[40];
    // A thousand files per folder, e.g. i = 12345 gives "012/game-012345.sgf".
    std::snprintf(name, sizeof name, "%03d/game-%06d.sgf", i / 1000, i);
    return scratch() / "games" / name;
}

const std::vector<std::string>& gameFiles() {
    // The list is built once per process; later calls return it as it is.
    static std::vector<std::string> files;
    if (!files.empty()) return files;
    // The existence of the last file is taken to mean that all the files were written before;
    // otherwise every file is written again.
    const bool made = fs::exists(gameFile(kFiles - 1));
    for (int i = 0; i < kFiles; ++i) {
        const fs::path path = gameFile(i);
        if (!made) {
            fs::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << makeGame(i);
        }
        files.push_back(path.string());
    }
    return files;
}

LibraryFiles freshLibrary(const std::string& name) {
    const LibraryFiles files = LibraryFiles::inDataDir(scratch() / name);
    // Anything left from an earlier run is removed, so every import starts from the three newly
    // created, empty library files.
    fs::remove_all(files.folder);
    fs::create_directories(files.folder);
    (void)createLibraryFile(files.gameIndex(), LibraryFileKind::GameIndex);
    (void)createLibraryFile(files.gameData(), LibraryFileKind::GameData);
    (void)createLibraryFile(files.teach(), LibraryFileKind::Teach);
    return files;
}

void BM_ImportGameFiles(benchmark::State& state) {
    const auto& files = gameFiles();
    for (auto _ : state) {
        // Making the empty library is kept out of the timing.
        state.PauseTiming();
        const LibraryFiles library = freshLibrary("import");
        state.ResumeTiming();
        Result<ImportReport> report = importGameRecords(library, files, {});
        // Each file must give exactly one id, or the run is reported as failed.
        if (!report || report->ids.size() != files.size()) state.SkipWithError("the import lost records");
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
// One import per repetition, three repetitions, measured in wall-clock time.
BENCHMARK(BM_ImportGameFiles)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

// The same files read and the same rows inserted, without any parsing.
void BM_ImportLimitNoParsing(benchmark::State& state) {
    const auto& files = gameFiles();
    std::vector<Texts> texts;
    // The texts are computed before the timed loop, so only file reading and row inserts are
    // measured.
    for (int i = 0; i < kFiles; ++i) texts.push_back(textsOf(i));
    for (auto _ : state) {
        state.PauseTiming();
        const LibraryFiles library = freshLibrary("limit");
        state.ResumeTiming();
        Result<SqliteDb> db = openGameLibrary(library);
        (void)db->exec("PRAGMA cache_size=-65536; PRAGMA mmap_size=1073741824");  // as the import
        (void)db->exec("BEGIN");
        // nClass, bCom and bDel are fixed at 0; parameter 8 is nIndex and parameter 9 is nSize.
        SqliteStatement index = db->prepare(
            "INSERT INTO main.SgfLib (nId, chEvent, chDate, chPlace, chBlack, chWhite, chRecult, nIndex, "
            "nClass,"
            " bCom, bDel, nSize) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?)");
        SqliteStatement data = db->prepare("INSERT INTO data.SgfData (nId, nSize, Data) VALUES (?, ?, ?)");
        std::string bytes;
        for (int i = 0; i < kFiles; ++i) {
            FILE* f = std::fopen(files[static_cast<size_t>(i)].c_str(), "rb");
            // At most 4096 bytes are read from each file, room for a whole generated game of about
            // 2 KB; the string is then cut to the count actually read.
            bytes.resize(4096);
            bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
            std::fclose(f);
            const Texts& t = texts[static_cast<size_t>(i)];
            bindTexts(index, i, t);
            // nIndex takes the same value as the id, and nSize the number of bytes read.
            index.bind(8, i).bind(9, static_cast<int64_t>(bytes.size()));
            (void)index.run();
            // The data row stores the same byte count and the file's bytes as a blob.
            data.bind(1, i).bind(2, static_cast<int64_t>(bytes.size())).bindBlob(3, bytes);
            (void)data.run();
        }
        (void)db->exec("COMMIT");
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_ImportLimitNoParsing)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

fs::path collectionFile() {
    const fs::path path = scratch() / "collection-50mb.sgf";
    // The file is written only when missing, and later runs reuse it.
    if (!fs::exists(path)) {
        std::ofstream out(path, std::ios::binary);
        size_t written = 0;
        // Whole games are appended until the total reaches at least kCollectionBytes, so the file
        // can end slightly past 50 MB.
        for (int i = 0; written < kCollectionBytes; ++i) {
            const std::string g = makeGame(i);
            out << g;
            written += g.size();
        }
    }
    return path;
}

// The games of a collection: the top-level "(...)" groups outside values.
std::vector<std::string> splitGames(const std::string& text) {
    // Brackets inside values don't count, e.g. "(;C[a)b])(;B[aa])" gives two games, and a ')' at
    // depth 0 is ignored.
    std::vector<std::string> games;
    int depth = 0;
    bool inValue = false;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inValue) {
            // A backslash escapes the next character, so "\]" does not end the value.
            if (c == '\\') ++i;
            else if (c == ']') inValue = false;
        } else if (c == '[') {
            inValue = true;
        } else if (c == '(') {
            // The start is recorded only at depth 0, so nested variations stay inside their game.
            if (depth++ == 0) start = i;
        } else if (c == ')' && depth > 0 && --depth == 0) {
            games.push_back(text.substr(start, i + 1 - start));
        }
    }
    return games;
}

void BM_ImportCollectionAsOneRecord(benchmark::State& state) {
    const fs::path collection = collectionFile();
    for (auto _ : state) {
        state.PauseTiming();
        const LibraryFiles library = freshLibrary("collection-one");
        state.ResumeTiming();
        Result<ImportReport> report = importGameRecords(library, {collection.string()}, {});
        // The whole collection must come back as exactly one record.
        if (!report || report->ids.size() != 1) state.SkipWithError("the collection was not imported");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(collection)));
}
BENCHMARK(BM_ImportCollectionAsOneRecord)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

void BM_ImportCollectionGames(benchmark::State& state) {
    const fs::path collection = collectionFile();
    size_t games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const LibraryFiles library = freshLibrary("collection-games");
        const fs::path folder = scratch() / "collection-games" / "split";
        fs::create_directories(folder);
        // Reading the collection, splitting it and writing one file per game are all timed
        // together with the import.
        state.ResumeTiming();
        std::ifstream in(collection, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> paths;
        for (const std::string& game : splitGames(text)) {
            paths.push_back((folder / (std::to_string(paths.size()) + ".sgf")).string());
            std::ofstream(paths.back(), std::ios::binary) << game;
        }
        Result<ImportReport> report = importGameRecords(library, paths, {});
        if (!report || report->ids.size() != paths.size()) state.SkipWithError("games were lost");
        // The count from the last iteration is used in the reported figures.
        games = paths.size();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(games));
    state.counters["games"] = static_cast<double>(games);
}
BENCHMARK(BM_ImportCollectionGames)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(2)
    ->UseRealTime();

// A library of a million records with small data rows, made once.
const LibraryFiles& millionLibrary() {
    // The lambda runs once per process, the first time any benchmark asks for the library.
    static const LibraryFiles files = [] {
        const LibraryFiles library = LibraryFiles::inDataDir(scratch() / "million");
        SqliteDb probe;
        // An existing index is reused only when it holds exactly a million rows; any other count,
        // or a failed open, rebuilds it.
        if (fs::exists(library.gameIndex()) &&
            probe.open(library.gameIndex().string(), SqliteDb::kReadOnly) &&
            probe.queryInt("SELECT COUNT(*) FROM SgfLib").valueOr(0) == kMillion) {
            return library;
        }
        // The probe is closed before the library is deleted and rebuilt.
        probe.close();
        const LibraryFiles fresh = freshLibrary("million");
        Result<SqliteDb> db = openGameLibrary(fresh);
        (void)db->exec("BEGIN");
        SqliteStatement index =
            db->prepare("INSERT INTO main.SgfLib VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 64)");
        SqliteStatement data = db->prepare("INSERT INTO data.SgfData VALUES (?, 64, ?)");
        // Every data row gets the same 64 placeholder bytes, to match the 64 stored as their size.
        const std::string bytes(64, 'x');
        for (int i = 0; i < kMillion; ++i) {
            const Texts t = textsOf(i);
            bindTexts(index, i, t);
            // Parameter 9 cycles through 50 values, e.g. i = 83 gives 10 + 33 = 43.
            index.bind(8, i).bind(9, 10 + i % 50);
            (void)index.run();
            data.bind(1, i).bindBlob(2, bytes);
            (void)data.run();
        }
        (void)db->exec("COMMIT");
        return fresh;
    }();
    return files;
}

void BM_ListMillionRows(benchmark::State& state) {
    const LibraryFiles& library = millionLibrary();
    for (auto _ : state) {
        int64_t rows = 0;
        (void)forEachGameRow(library, {}, [&](const SgfLibRow&) { return ++rows > 0; });
        if (rows != kMillion) state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * kMillion);
}
BENCHMARK(BM_ListMillionRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NextIdMillion(benchmark::State& state) {
    const LibraryFiles& library = millionLibrary();
    for (auto _ : state) {
        // A new table object each iteration puts opening the index inside the timing as well; with
        // ids 0 to 999,999, the next id must be 1,000,000.
        CSgfLibTable table(library.gameIndex());
        Result<int32_t> next = table.nextId();
        if (!next || *next != kMillion) state.SkipWithError("wrong next id");
    }
}
BENCHMARK(BM_NextIdMillion)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LookupByIdMillion(benchmark::State& state) {
    const LibraryFiles& library = millionLibrary();
    // Ids from 0 to 999,999, in a sequence fixed by seed 7.
    std::mt19937 rng(7);
    for (auto _ : state) {
        Result<std::string> bytes =
            loadRecord(library, LibraryKind::Game, static_cast<int32_t>(rng() % kMillion));
        if (!bytes) state.SkipWithError("record missing");
    }
}
BENCHMARK(BM_LookupByIdMillion)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SearchMillion(benchmark::State& state) {
    const LibraryFiles& library = millionLibrary();
    GameRowFilter filter;
    if (state.range(0) == 0) filter.black = "Black player 17";  // a whole name: the index
    if (state.range(0) == 1) filter.event = "League 42";        // a part: every row is read
    if (state.range(0) == 2) filter.item = 33;                  // an item's records
    for (auto _ : state) {
        int64_t rows = 0;
        (void)forEachGameRow(library, filter, [&](const SgfLibRow&) { return ++rows > 0; });
        benchmark::DoNotOptimize(rows);
        // The count from each pass is kept as the rows counter, so the result shows how many rows
        // each filter matches.
        state.counters["rows"] = static_cast<double>(rows);
    }
}
BENCHMARK(BM_SearchMillion)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Importing 10,000 files into the million-record library costs per record
// what it costs into an empty one: the rows added are removed afterwards.
void BM_ImportTenThousand(benchmark::State& state) {
    const auto& all = gameFiles();
    // The first 10,000 generated files, the same set in both cases.
    const std::vector<std::string> files(all.begin(), all.begin() + kGrowthFiles);
    const bool intoMillion = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        // The million library is copied here from the shared static; the empty one is made new for
        // each iteration.
        const LibraryFiles library = intoMillion ? millionLibrary() : freshLibrary("ten-thousand");
        state.ResumeTiming();
        Result<ImportReport> report = importGameRecords(library, files, {});
        if (!report || report->ids.size() != files.size()) state.SkipWithError("the import lost records");
        state.PauseTiming();
        if (intoMillion) {
            // Untimed, every row with an id of 1,000,000 or more (the ids after the generated
            // ones) is deleted, so each repetition imports into the same million rows.
            Result<SqliteDb> db = openGameLibrary(library);
            (void)db->exec(
                "BEGIN; DELETE FROM main.SgfLib WHERE nId >= 1000000;"
                " DELETE FROM data.SgfData WHERE nId >= 1000000; COMMIT");
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kGrowthFiles);
}
BENCHMARK(BM_ImportTenThousand)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

}  // namespace
