// Every property repeated 100,000 times in one node: reading and writing
// stay linear in the input (a repeated N[] once copied the node text on
// every repeat, a repeated compressed list once multiplied its points).
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "record/game_record.h"
#include "record/sgf_writer.h"

namespace {

// Each benchmark text holds its property this many times after the leading B[jj]; for "AB[aa:ss]"
// that is 9 × 100,000 + 8 = 900,008 bytes.
constexpr int kRepeats = 100000;

// One repeated property per benchmark argument.
constexpr std::array<std::string_view, 24> kProperties = {
    "B[aa]",  "W[bb]",    "AB[aa:ss]", "AW[cc]",  "AE[dd]",  "MA[ee]",    "TR[ff]", "SQ[gg]",
    "CR[hh]", "LB[ii:x]", "C[note]",   "N[name]", "BM[1]",   "TE[2]",     "GN[x]",  "PB[x]",
    "GC[x]",  "KM[6.5]",  "SZ[19]",    "MN[3]",   "XX[xyz]", "VW[aa:ss]", "RF[]",   "V[0.5]",
};

// Builds "(;B[jj]" followed by kRepeats copies of the property and a closing ")"; the reserve
// covers the copies plus that bracket, so the loop appends without growing the buffer.
std::string repeated(std::string_view property) {
    std::string text = "(;B[jj]";
    text.reserve(text.size() + property.size() * kRepeats + 1);
    for (int i = 0; i < kRepeats; ++i) text += property;
    return text + ")";
}

// The text is built once, outside the timed loop; each iteration reads it into a fresh tree and
// record, so no state carries from one read to the next, and throughput is iterations × input
// size.
void BM_RepeatedPropertyRead(benchmark::State& state) {
    const std::string_view property = kProperties[static_cast<size_t>(state.range(0))];
    const std::string text = repeated(property);
    state.SetLabel(std::string(property));
    for (auto _ : state) {
        vanto::CVariationTree tree;
        vanto::CGameRecord record(tree);
        benchmark::DoNotOptimize(record.readBuffer(text).ok());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// Reads once before timing and marks the run as failed if the text cannot be read; only
// sgfSaveText is timed, and throughput counts the bytes actually written, which need not equal the
// input size.
void BM_RepeatedPropertyWrite(benchmark::State& state) {
    const std::string_view property = kProperties[static_cast<size_t>(state.range(0))];
    vanto::CVariationTree tree;
    vanto::CGameRecord record(tree);
    if (!record.readBuffer(repeated(property)).ok()) state.SkipWithError("unreadable");
    state.SetLabel(std::string(property));
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = vanto::sgfSaveText(tree);
        benchmark::DoNotOptimize(text.data());
        bytes += text.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

// DenseRange(0, 23) makes one instance per entry of kProperties, and state.range(0) indexes that
// table.
BENCHMARK(BM_RepeatedPropertyRead)->DenseRange(0, kProperties.size() - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeatedPropertyWrite)->DenseRange(0, kProperties.size() - 1)->Unit(benchmark::kMillisecond);

}  // namespace
