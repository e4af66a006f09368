// The move range is flooded at every selection, after every move and for each of the computer's
// choices of a destination; the flood rescans the map for its frontier, so its cost grows with the
// map and the mover's points. Measured for the strongest mover (mounted, fresh, on open ground) in
// the middle of a map of the full size.

#include <benchmark/benchmark.h>

#include <cstring>

#include "model/hexes.h"
#include "model/units.h"
#include "rules/movement_range.h"

namespace {

constexpr int32_t kFullWidth = 86;
constexpr int32_t kFullHeight = 58;

void MakeOpenFullSizeMap() {
    MapWidth = kFullWidth;
    MapHeight = kFullHeight;
    HexCount = MapWidth * MapHeight;
    AllocateHexArray(HexCount);
    TerrainTypes = {};
    std::strncpy(TerrainTypes[0].name, "Open", sizeof TerrainTypes[0].name - 1);
    TerrainTypes[0].height = 1;
    TerrainTypes[0].moveCost = 1;
    TerrainTypeCount = 1;
    for (HexRecord& h : Hexes) {
        for (int32_t& layer : h.layers) layer = NoHex;
        h.layers[0] = 0;
    }
}

int32_t PlaceMover(int32_t points) {
    Units = {};
    UnitCount = 1;
    UnitRecord& u = Units[1];
    u.side = kSideCavalry;
    u.status = kStatusReady;
    u.unitType = kTypeCavalry;
    u.readiness = kReadinessActive;
    u.men = 100;
    u.symbol = 20;
    u.movePoints = points;
    u.movePointsLeft = points;
    u.hex = (kFullHeight / 2) * kFullWidth + kFullWidth / 2;
    u.turnStartHex = u.hex;
    Hexes[u.hex].unit = 1;
    return 1;
}

void BM_ComputeMoveRange(benchmark::State& state) {
    MakeOpenFullSizeMap();
    const int32_t mover = PlaceMover(static_cast<int32_t>(state.range(0)));
    int64_t reached = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeMoveRange(mover));
        benchmark::ClobberMemory();
    }
    for (const HexRecord& h : Hexes) reached += h.moveMark != 0 ? 1 : 0;
    state.counters["hexes"] = static_cast<double>(reached);
}
BENCHMARK(BM_ComputeMoveRange)->Arg(8)->Arg(12)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
