#!/usr/bin/env bash
# Side by side: Vanto's SGF reader and the npm package @sabaki/sgf on the
# same generated files. The package is installed into bench/scratch/npm (git
# ignored); it is never a dependency of the program.
#   bench/peers/sabaki_sgf.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build-bench}
here=$(cd "$(dirname "$0")" && pwd)
scratch="$here/../scratch"
bench="$build/bin/sgf_bench"
[ -x "$bench" ] || { echo "no $bench: build with -DVANTO_BENCH=ON" >&2; exit 1; }

mkdir -p "$scratch/npm"
VANTO_BENCH_SCRATCH="$scratch" VANTO_SGF_BENCH_MODE=generate "$bench"
if [ ! -d "$scratch/npm/node_modules/@sabaki/sgf" ]; then
  (cd "$scratch/npm" && npm install --no-save --no-audit --no-fund --silent @sabaki/sgf@3.4.7 >/dev/null)
fi

ours=$(VANTO_BENCH_SCRATCH="$scratch" "$bench" --benchmark_filter='Collection(PlainScan|Read)|SinglesRead' \
        --benchmark_min_time=0.5 --benchmark_format=json 2>/dev/null)
ourPeak=$(VANTO_BENCH_SCRATCH="$scratch" VANTO_SGF_BENCH_MODE=peak "$bench")
ourRatio=$(VANTO_BENCH_SCRATCH="$scratch" VANTO_SGF_BENCH_MODE=ratio "$bench")
peer=$(node "$here/sabaki_sgf.js" "$scratch/npm" "$scratch")
peerPeak=$(node "$here/sabaki_sgf.js" "$scratch/npm" "$scratch" peak)

OURS="$ours" OUR_PEAK="$ourPeak" OUR_RATIO="$ourRatio" PEER="$peer" PEER_PEAK="$peerPeak" node -e '
const ours = JSON.parse(process.env.OURS).benchmarks;
const rate = (name, key) => ours.find(b => b.name === name)[key];
const mb = (name) => rate(name, "bytes_per_second") / 1048576;
const peer = JSON.parse(process.env.PEER);
const ourPeak = JSON.parse(process.env.OUR_PEAK), peerPeak = JSON.parse(process.env.PEER_PEAK);
const row = (what, a, b) => console.log(`${what.padEnd(34)} ${a.padStart(14)} ${b.padStart(14)}`);
row("", "Vanto", "@sabaki/sgf");
row("collection read MB/s", mb("BM_CollectionRead").toFixed(1), peer.collectionMBps.toFixed(1));
row("collection games/s", rate("BM_CollectionRead", "games/s").toFixed(0), peer.collectionGamesPerS.toFixed(0));
row("10,000 files MB/s", mb("BM_SinglesRead").toFixed(1), peer.singlesMBps.toFixed(1));
row("10,000 files games/s", rate("BM_SinglesRead", "games/s").toFixed(0), peer.singlesGamesPerS.toFixed(0));
row("collection peak memory MB", (ourPeak.peakKb / 1024).toFixed(0), (peerPeak.peakKb / 1024).toFixed(0));
console.log("");
console.log(`plain read() and memchr scan MB/s: ${mb("BM_CollectionPlainScan").toFixed(1)}`);
console.log(`collection read / plain scan:       ${(100 * mb("BM_CollectionRead") / mb("BM_CollectionPlainScan")).toFixed(1)} %  (target >= 50 %)`);
const alt = JSON.parse(process.env.OUR_RATIO);
console.log(`alternating, ${alt.rounds} rounds each:  scan ${alt.scanMBps.toFixed(1)} MB/s, read ${alt.readMBps.toFixed(1)} MB/s (fastest)`);
console.log(`  read / scan:                      ${(100 * alt.ratioOfFastest).toFixed(1)} % of the fastest, ${(100 * alt.ratioOfMedians).toFixed(1)} % of the medians`);
console.log(`collection read / @sabaki/sgf:      ${(mb("BM_CollectionRead") / peer.collectionMBps).toFixed(1)} x  (target >= 30 x)`);
console.log(`peak memory / @sabaki/sgf:          ${(ourPeak.peakKb / peerPeak.peakKb).toFixed(2)}  (target <= 0.20)`);
'
