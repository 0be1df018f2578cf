/*
 * Times turning every point of a 19-line board into text and decoding it back, counting 361 points
 * per iteration.
 */
#include <benchmark/benchmark.h>

#include "record/point_text.h"

static void BM_PointTextRoundTrip(benchmark::State& state) {
    for (auto _ : state) {
        for (int x = 1; x <= 19; ++x)
            for (int y = 1; y <= 19; ++y)
                benchmark::DoNotOptimize(vanto::decodePointText(vanto::pointText({x, y}, 19), 19));
    }
    state.SetItemsProcessed(state.iterations() * 361);
}
BENCHMARK(BM_PointTextRoundTrip);
