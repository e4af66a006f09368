// The stepping walk is the game's one ruler: the rules and the computer opponent measure every
// range with it, many thousands of times a segment.

#include <benchmark/benchmark.h>

#include <vector>

#include "model/hex_geometry.h"
#include "model/hexes.h"

namespace {

void MakeFullSizeMap() {
    MapWidth = 86;
    MapHeight = 58;
    HexCount = MapWidth * MapHeight;
    AllocateHexArray(HexCount);
}

// Pairs spread over the whole map: every 7th hex against every 11th.
std::vector<std::pair<int32_t, int32_t>> SpreadPairs() {
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (int32_t a = 0; a < HexCount; a += 7) {
        for (int32_t b = 3; b < HexCount; b += 11) pairs.emplace_back(a, b);
    }
    return pairs;
}

void BM_HexesBetween(benchmark::State& state) {
    MakeFullSizeMap();
    const auto pairs = SpreadPairs();
    for (auto _ : state) {
        int64_t sum = 0;
        for (const auto& [a, b] : pairs) sum += HexesBetween(a, b);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
}
BENCHMARK(BM_HexesBetween);

void BM_HexRange(benchmark::State& state) {
    MakeFullSizeMap();
    const auto pairs = SpreadPairs();
    for (auto _ : state) {
        int64_t sum = 0;
        for (const auto& [a, b] : pairs) sum += HexRange(a, b);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
}
BENCHMARK(BM_HexRange);

void BM_TraceHexLine(benchmark::State& state) {
    MakeFullSizeMap();
    const auto pairs = SpreadPairs();
    HexLine line;
    for (auto _ : state) {
        int64_t sum = 0;
        for (const auto& [a, b] : pairs) sum += TraceHexLine(a, b, line);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
}
BENCHMARK(BM_TraceHexLine);

}  // namespace
