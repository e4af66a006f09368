// Reading a full-size scenario: 86 x 58 hexes, the armies and the village of a whole battle.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "files/scenario_file.h"

namespace {

// Builds the input both benchmarks share, with its indexes kept inside their tables: unit hexes
// run from 317 to 3020 and feature hexes from 320 to 2961, below the 4988 hexes of the map. A
// change of map size or counts means working these ranges out again.
std::unique_ptr<ScenarioContents> FullSizeScenario() {
    auto s = std::make_unique<ScenarioContents>();
    s->version = 200;
    s->stamp = 1;
    s->title = "Full size";
    s->sideNames = {"", "Sioux-Cheyenne", "US Cavalry"};
    s->mapWidth = 86;
    s->mapHeight = 58;
    s->hexes.assign(86 * 58, HexRecord{});
    s->terrainTypeCount = 40;
    for (int32_t t = 0; t < s->terrainTypeCount; ++t) {
        std::snprintf(s->terrainTypes[t].name, sizeof s->terrainTypes[t].name, "Terrain %d", t);
        s->terrainTypes[t].moveCost = 1 + t % 5;
    }
    for (size_t h = 0; h < s->hexes.size(); ++h) {
        // Layers start as NoHex, then layer 0 gets types 0 to 19 and, on one hex in seven, layer 1
        // gets 20 to 39, all below the terrain type count of 40.
        for (int32_t& layer : s->hexes[h].layers) layer = NoHex;
        s->hexes[h].layers[0] = static_cast<int32_t>(h % 20);
        if (h % 7 == 0) s->hexes[h].layers[1] = 20 + static_cast<int32_t>(h % 20);
    }
    s->groupCount = 30;
    s->unitCount = 160;
    s->featureCount = 140;
    for (int32_t u = 1; u <= s->unitCount; ++u) {
        UnitRecord& r = s->units[u];
        std::snprintf(r.name, sizeof r.name, "Unit %d", u);
        r.side = u <= 100 ? 1 : 2;
        r.group = u % 30;
        r.arrivalTurn = 1;
        r.men = 24;
        r.hex = 300 + u * 17;
        // The link is kept both ways, and the step of 17 gives each unit its own hex.
        s->hexes[r.hex].unit = u;
    }
    for (int32_t f = 1; f <= s->featureCount; ++f) {
        s->features[f].kind = 1 + f % 2;
        s->features[f].hex = 301 + f * 19;
        s->hexes[s->features[f].hex].feature = f;
    }
    return s;
}

void BM_ParseFullScenario(benchmark::State& state) {
    // Encoded once outside the loop, so only parsing and the allocation of its destination are
    // timed.
    const auto bytes = WriteScenario(*FullSizeScenario());
    std::string error;
    for (auto _ : state) {
        auto staged = std::make_unique<ScenarioContents>();
        benchmark::DoNotOptimize(ParseScenario(bytes, *staged, error));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseFullScenario);

void BM_WriteFullScenario(benchmark::State& state) {
    const auto s = FullSizeScenario();
    for (auto _ : state) benchmark::DoNotOptimize(WriteScenario(*s));
}
BENCHMARK(BM_WriteFullScenario);

}  // namespace
