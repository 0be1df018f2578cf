// SGF reading and writing throughput on generated records: a 50 MB
// collection and 10,000 single-game files, made in bench/scratch/ on first
// use (never committed). The yardstick is the plainest look at the same
// bytes: read() into a fresh buffer that is not zero-filled first, then
// memchr for every ';'.
//
// Environment modes used by bench/peers/sabaki_sgf.sh:
//   VANTO_SGF_BENCH_MODE=generate  make the files and exit
//   VANTO_SGF_BENCH_MODE=peak      read the collection once, print the peak
//                                  resident size in KB and exit
//   VANTO_SGF_BENCH_MODE=ratio     time the plain scan and the collection
//                                  read alternately (VANTO_SGF_BENCH_ROUNDS
//                                  rounds, default 15), print both, the
//                                  ratio and the page faults as JSON and exit
//   VANTO_SGF_BENCH_MODE=items     read a game of a million moves and print
//                                  the memory its tree holds per item
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
#include <sstream>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "base/block_pool.h"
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

// The yardstick: the file read with one read() into a buffer that is
// neither zero-filled nor reused (what a program that only looks at the
// bytes does), and every ';' found with memchr.
struct PlainBytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
};

PlainBytes plainRead(const fs::path& path) {
    PlainBytes bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        const auto size = static_cast<size_t>(st.st_size);
        bytes.data = std::make_unique_for_overwrite<char[]>(size);
        while (bytes.size < size) {
            const ssize_t n = ::read(fd, bytes.data.get() + bytes.size, size - bytes.size);
            if (n <= 0) break;
            bytes.size += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    return bytes;
}

size_t countSemicolons(const PlainBytes& bytes) {
    size_t hits = 0;
    const char* end = bytes.data.get() + bytes.size;
    for (const char* p = bytes.data.get();
         (p = static_cast<const char*>(std::memchr(p, ';', static_cast<size_t>(end - p)))); ++p)
        ++hits;
    return hits;
}

void BM_CollectionPlainScan(benchmark::State& state) {
    generate();
    size_t bytes = 0, hits = 0;
    for (auto _ : state) {
        PlainBytes text = plainRead(collectionPath());
        hits += countSemicolons(text);
        bytes += text.size;
        state.PauseTiming();   // freeing is not reading
        text.data.reset();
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

BENCHMARK(BM_CollectionPlainScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectionRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectionWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SinglesRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SinglesWrite)->Unit(benchmark::kMillisecond);

// One run of the plain scan or of the collection read: wall time without
// the freeing afterwards, and the page faults it took.
struct Timed {
    double ms = -1;
    long faults = 0;
};

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

Timed timedPlainScan() {
    Timed t;
    const long faults = minorFaults();
    const auto start = std::chrono::steady_clock::now();
    const PlainBytes text = plainRead(collectionPath());
    benchmark::DoNotOptimize(countSemicolons(text));
    t.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    t.faults = minorFaults() - faults;
    return t;
}

Timed timedRead() {
    Timed t;
    const long faults = minorFaults();
    const auto start = std::chrono::steady_clock::now();
    auto tree = std::make_unique<vanto::CVariationTree>();
    auto record = std::make_unique<vanto::CGameRecord>(*tree);
    if (!record->readForDisplay(collectionPath().string()).ok()) return t;
    t.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    t.faults = minorFaults() - faults;
    return t;
}

// The two alternately, so that both see the same state of a shared machine
// (on virtual machines single iterations vary by a factor of two); the
// fastest and the median of each, and the median page faults.
void printRatio(int rounds) {
    std::vector<double> scans, reads;
    std::vector<long> scanFaults, readFaults;
    for (int i = 0; i < rounds; ++i) {
        const Timed scan = timedPlainScan();
        const Timed read = timedRead();
        if (read.ms < 0) {
            std::cout << "{\"ok\":false}\n";
            return;
        }
        scans.push_back(scan.ms);
        reads.push_back(read.ms);
        scanFaults.push_back(scan.faults);
        readFaults.push_back(read.faults);
    }
    std::sort(scans.begin(), scans.end());
    std::sort(reads.begin(), reads.end());
    std::sort(scanFaults.begin(), scanFaults.end());
    std::sort(readFaults.begin(), readFaults.end());
    // MB as everywhere here: 2^20 bytes.
    const double mb = static_cast<double>(fs::file_size(collectionPath())) / 1048576.0;
    auto median = [](const auto& v) { return v[v.size() / 2]; };
    std::cout << "{\"ok\":true,\"rounds\":" << rounds << ",\"scanMinMs\":" << scans.front()
              << ",\"scanMedianMs\":" << median(scans) << ",\"readMinMs\":" << reads.front()
              << ",\"readMedianMs\":" << median(reads) << ",\"scanMBps\":" << mb * 1000 / scans.front()
              << ",\"readMBps\":" << mb * 1000 / reads.front()
              << ",\"ratioOfFastest\":" << scans.front() / reads.front()
              << ",\"ratioOfMedians\":" << median(scans) / median(reads)
              << ",\"scanFaults\":" << median(scanFaults) << ",\"readFaults\":" << median(readFaults)
              << ",\"maxReadFaults\":" << readFaults.back() << "}\n";
}

// Memory in use: resident pages less those given back to the kernel as
// free (MADV_FREE) that it has not taken yet; bytes.
long long residentInUse() {
    std::ifstream in("/proc/self/smaps_rollup");
    long long rss = 0, lazyFree = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string key;
        long long kb = 0;
        if (!(fields >> key >> kb)) continue;
        if (key == "Rss:") rss = kb;
        if (key == "LazyFree:") lazyFree = kb;
    }
    return (rss - lazyFree) * 1024;
}

// A game of a million plain moves read from a file: the memory its tree
// holds, per item.
void printItemBytes() {
    constexpr int kMoves = 1'000'000;
    const fs::path path = scratchDir() / "sgf" / "million-moves.sgf";
    if (!fs::exists(path)) {
        std::string text = "(;SZ[19]";
        text.reserve(kMoves * 6 + 16);
        for (int i = 0; i < kMoves; ++i) {
            const int point = static_cast<int>((static_cast<unsigned>(i) * 7919u) % 361u);
            text += i % 2 ? ";W[" : ";B[";
            text += static_cast<char>('a' + point % 19);
            text += static_cast<char>('a' + point / 19);
            text += ']';
        }
        text += ")";
        std::ofstream(path, std::ios::binary) << text;
    }
    vanto::emptyBlockPool();
    const long long before = residentInUse();
    vanto::CVariationTree tree;
    size_t items = 0;
    {
        vanto::CGameRecord record(tree);
        const vanto::Result<vanto::ReadInfo> read = record.readForDisplay(path.string());
        items = read ? read->items : 0;
    }
    // The file's buffer has gone back to the pool by now.
    const long long held = residentInUse() - before;
    std::cout << "{\"items\":" << items << ",\"treeItems\":" << tree.itemCount() << ",\"bytes\":" << held
              << ",\"bytesPerItem\":" << static_cast<double>(held) / static_cast<double>(tree.itemCount())
              << "}\n";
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
    if (std::strcmp(mode, "items") == 0) printItemBytes();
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
