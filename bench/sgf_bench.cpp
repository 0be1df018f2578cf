// SGF reading and writing throughput on generated records: a 50 MB
// collection and 10,000 single-game files, made in bench/scratch/ on first
// use (never committed). A plain read-and-memchr scan of the same bytes is
// the yardstick.
//
// Environment modes used by bench/peers/sabaki_sgf.sh:
//   VANTO_SGF_BENCH_MODE=generate  make the files and exit
//   VANTO_SGF_BENCH_MODE=peak      read the collection once, print the peak
//                                  resident size in KB and exit
//   VANTO_SGF_BENCH_MODE=ratio     time the memchr scan and the collection
//                                  read alternately (VANTO_SGF_BENCH_ROUNDS
//                                  rounds, default 15), print both and the
//                                  ratio as JSON and exit
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "record/game_record.h"
#include "record/sgf_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kCollectionBytes = 50u * 1024 * 1024;
constexpr int kSingleFiles = 10000;

fs::path scratchDir() {
    if (const char* dir = std::getenv("VANTO_BENCH_SCRATCH")) return dir;
    return VANTO_BENCH_SCRATCH_DIR;
}
fs::path collectionPath() { return scratchDir() / "sgf" / "collection-50mb.sgf"; }
fs::path singlesDir() { return scratchDir() / "sgf" / "singles"; }

// One plausible game: header, 120 to 280 moves, some comments, marks,
// labels and short variations.
std::string makeGame(std::mt19937& rng, int number) {
    static const int sizes[] = {19, 19, 19, 19, 19, 19, 13, 9};
    const int size = sizes[rng() % 8];
    auto letter = [&] { return static_cast<char>('a' + rng() % static_cast<unsigned>(size)); };
    std::string g = "(;FF[4]GM[1]CA[UTF-8]SZ[" + std::to_string(size) + "]GN[Game " + std::to_string(number) +
                    "]PB[Black player " + std::to_string(rng() % 500) + "]PW[White player " +
                    std::to_string(rng() % 500) + "]KM[6.5]DT[2024-0" + std::to_string(1 + rng() % 9) +
                    "-1" + std::to_string(rng() % 10) + "]RE[B+R]";
    const int moves = 120 + static_cast<int>(rng() % 160);
    int open = 0;
    for (int m = 0; m < moves; ++m) {
        g += m % 2 ? ";W[" : ";B[";
        g += letter();
        g += letter();
        g += ']';
        const unsigned roll = rng() % 100;
        if (roll < 4) g += "C[A comment on this move \\] with a bracket, and a longer remark about the shape.]";
        else if (roll < 6) g += std::string("TR[") + letter() + letter() + "]LB[" + letter() + letter() + ":A]";
        if (roll == 7 && open < 3 && m + 5 < moves) {
            g += "(;W[" + std::string(1, letter()) + letter() + "];B[" + letter() + letter() + "])(";
            ++open;
        }
        if ((m + 1) % 12 == 0) g += '\n';
    }
    g.append(static_cast<size_t>(open), ')');
    g += ")\n";
    return g;
}

void generate() {
    if (fs::exists(collectionPath()) && fs::exists(singlesDir() / "game-09999.sgf")) return;
    fs::create_directories(singlesDir());
    std::mt19937 rng(20261213);
    {
        std::ofstream out(collectionPath(), std::ios::binary);
        size_t written = 0;
        for (int n = 1; written < kCollectionBytes; ++n) {
            const std::string g = makeGame(rng, n);
            out << g;
            written += g.size();
        }
    }
    for (int i = 0; i < kSingleFiles; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "game-%05d.sgf", i);
        std::ofstream(singlesDir() / name, std::ios::binary) << makeGame(rng, i);
    }
}

std::string slurp(const fs::path& path) {
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fseek(f, 0, SEEK_END);
        bytes.resize(static_cast<size_t>(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) bytes.clear();
        std::fclose(f);
    }
    return bytes;
}

std::vector<fs::path> singles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(singlesDir())) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

size_t countGames(const vanto::CVariationTree& tree) {
    size_t n = 0;
    for (auto g = tree.firstGame(); g != vanto::kNoItem; g = tree.nextSibling(g)) ++n;
    return n;
}

// The yardstick's work on the bytes: find every ';' with memchr.
size_t countSemicolons(const std::string& text) {
    size_t hits = 0;
    const char* end = text.data() + text.size();
    for (const char* p = text.data(); (p = static_cast<const char*>(std::memchr(p, ';', static_cast<size_t>(end - p)))); ++p)
        ++hits;
    return hits;
}

void BM_CollectionMemchrScan(benchmark::State& state) {
    generate();
    size_t bytes = 0, hits = 0;
    for (auto _ : state) {
        auto text = std::make_unique<std::string>(slurp(collectionPath()));
        hits += countSemicolons(*text);
        bytes += text->size();
        state.PauseTiming();   // freeing is not reading
        text.reset();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(hits);
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void BM_CollectionRead(benchmark::State& state) {
    generate();
    size_t bytes = 0, games = 0;
    for (auto _ : state) {
        auto tree = std::make_unique<vanto::CVariationTree>();
        auto record = std::make_unique<vanto::CGameRecord>(*tree);
        const vanto::Result<vanto::ReadInfo> r = record->readForDisplay(collectionPath().string());
        if (!r.ok()) state.SkipWithError(r.reason().c_str());
        bytes += record->buffer().size();
        state.PauseTiming();   // counting games and freeing are not reading
        games += countGames(*tree);
        record.reset();
        tree.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}

void BM_CollectionWrite(benchmark::State& state) {
    generate();
    vanto::CVariationTree tree;
    vanto::CGameRecord record(tree);
    if (!record.readForDisplay(collectionPath().string())) state.SkipWithError("unreadable");
    const size_t games = countGames(tree);
    const std::string out = (scratchDir() / "sgf" / "written.sgf").string();
    size_t bytes = 0, n = 0;
    for (auto _ : state) {
        const std::string text = vanto::sgfSaveText(tree);
        if (!vanto::writeFileAtomically(out, text)) state.SkipWithError("cannot write");
        bytes += text.size();
        n += games;
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}

void BM_SinglesRead(benchmark::State& state) {
    generate();
    const auto files = singles();
    size_t bytes = 0, games = 0;
    for (auto _ : state) {
        for (const auto& f : files) {
            vanto::CVariationTree tree;
            vanto::CGameRecord record(tree);
            if (!record.readForDisplay(f.string()).ok()) state.SkipWithError("unreadable");
            bytes += record.buffer().size();
            ++games;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}

void BM_SinglesWrite(benchmark::State& state) {
    generate();
    const auto files = singles();
    std::vector<std::unique_ptr<vanto::CVariationTree>> trees;
    for (const auto& f : files) {
        trees.push_back(std::make_unique<vanto::CVariationTree>());
        vanto::CGameRecord record(*trees.back());
        if (!record.readForDisplay(f.string())) state.SkipWithError("unreadable");
    }
    size_t bytes = 0, games = 0;
    for (auto _ : state) {
        for (const auto& t : trees) {
            const std::string text = vanto::sgfSaveText(*t);
            benchmark::DoNotOptimize(text.data());
            bytes += text.size();
            ++games;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_CollectionMemchrScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectionRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectionWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SinglesRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SinglesWrite)->Unit(benchmark::kMillisecond);

// One read-and-memchr scan and one collection read, each timed without the
// freeing afterwards; milliseconds.
double timedMemchrScan() {
    const auto start = std::chrono::steady_clock::now();
    auto text = std::make_unique<std::string>(slurp(collectionPath()));
    benchmark::DoNotOptimize(countSemicolons(*text));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double timedRead() {
    const auto start = std::chrono::steady_clock::now();
    auto tree = std::make_unique<vanto::CVariationTree>();
    auto record = std::make_unique<vanto::CGameRecord>(*tree);
    if (!record->readForDisplay(collectionPath().string()).ok()) return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The two alternately, so that both see the same state of a shared machine
// (on virtual machines single iterations vary by a factor of two); the
// fastest and the median of each.
void printRatio(int rounds) {
    std::vector<double> scans, reads;
    for (int i = 0; i < rounds; ++i) {
        scans.push_back(timedMemchrScan());
        reads.push_back(timedRead());
        if (reads.back() < 0) {
            std::cout << "{\"ok\":false}\n";
            return;
        }
    }
    std::sort(scans.begin(), scans.end());
    std::sort(reads.begin(), reads.end());
    // MB as everywhere here: 2^20 bytes.
    const double mb = static_cast<double>(fs::file_size(collectionPath())) / 1048576.0;
    auto median = [](const std::vector<double>& v) { return v[v.size() / 2]; };
    std::cout << "{\"ok\":true,\"rounds\":" << rounds << ",\"scanMinMs\":" << scans.front()
              << ",\"scanMedianMs\":" << median(scans) << ",\"readMinMs\":" << reads.front()
              << ",\"readMedianMs\":" << median(reads) << ",\"scanMBps\":" << mb * 1000 / scans.front()
              << ",\"readMBps\":" << mb * 1000 / reads.front() << ",\"ratioOfFastest\":" << scans.front() / reads.front()
              << ",\"ratioOfMedians\":" << median(scans) / median(reads) << "}\n";
}

// The environment modes run before the benchmarks start.
const int kMode = [] {
    const char* mode = std::getenv("VANTO_SGF_BENCH_MODE");
    if (!mode) return 0;
    generate();
    if (std::strcmp(mode, "ratio") == 0) {
        const char* rounds = std::getenv("VANTO_SGF_BENCH_ROUNDS");
        printRatio(std::max(1, rounds ? std::atoi(rounds) : 15));
    }
    if (std::strcmp(mode, "peak") == 0) {
        vanto::CVariationTree tree;
        vanto::CGameRecord record(tree);
        const bool ok = record.readForDisplay(collectionPath().string()).ok();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::cout << "{\"ok\":" << (ok ? "true" : "false") << ",\"games\":" << countGames(tree)
                  << ",\"peakKb\":" << usage.ru_maxrss << "}\n";
    }
    std::exit(0);
}();

}  // namespace
