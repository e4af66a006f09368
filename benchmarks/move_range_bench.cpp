// The move range is flooded at every selection, after every move and for each of the computer's
// choices of a destination; the flood rescans the map for its frontier, so its cost grows with the
// map and the mover's points. Measured for the strongest mover (mounted, fresh, on open ground) in
// the middle of a map of the full size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "files/paths.h"
#include "files/scenario_file.h"
#include "model/hex_geometry.h"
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

// The yardstick: a plain breadth-first search from the same hex over the same hexes, as many steps out
// as the mover has points (every step costs 1 on open ground): a visited flag per hex, a queue, and
// the six neighbours by the row's offsets.
void BM_PlainBreadthFirst(benchmark::State& state) {
    MakeOpenFullSizeMap();
    const int32_t mover = PlaceMover(static_cast<int32_t>(state.range(0)));
    const int32_t depth = Units[mover].movePointsLeft;
    const int32_t w = MapWidth;
    const int32_t offsets[2][6] = {{-w - 1, -w, 1, w, w - 1, -1}, {-w, -w + 1, 1, w + 1, w, -1}};
    std::vector<uint8_t> visited(static_cast<size_t>(HexCount));
    std::vector<int32_t> queue(static_cast<size_t>(HexCount));
    std::vector<int32_t> distance(static_cast<size_t>(HexCount));
    int64_t reached = 0;
    for (auto _ : state) {
        std::fill(visited.begin(), visited.end(), 0);
        size_t tail = 0;
        const int32_t start = Units[mover].hex;
        visited[static_cast<size_t>(start)] = 1;
        distance[static_cast<size_t>(start)] = 0;
        queue[tail++] = start;
        for (size_t head = 0; head < tail; ++head) {
            const int32_t hex = queue[head];
            const int32_t next = distance[static_cast<size_t>(hex)] + 1;
            if (next > depth) continue;
            for (const int32_t offset : offsets[(hex / w) & 1]) {
                const auto n = static_cast<size_t>(hex + offset);
                if (visited[n] != 0) continue;
                visited[n] = 1;
                distance[n] = next;
                queue[tail++] = static_cast<int32_t>(n);
            }
        }
        reached = static_cast<int64_t>(tail);
        benchmark::DoNotOptimize(queue.data());
        benchmark::ClobberMemory();
    }
    state.counters["hexes"] = static_cast<double>(reached);
}
BENCHMARK(BM_PlainBreadthFirst)->Arg(8)->Arg(12)->Arg(16)->Unit(benchmark::kMicrosecond);

// The computer's case: every unit of a real scenario at its own points, one range after another as
// the choices of destinations ask for them. The time is the mean of one range.
void BM_ComputeMoveRangeScenario(benchmark::State& state) {
    static const char* const kNames[] = {"ZAR000.k7s", "ZAR001.k7s", "ZAR002.k7s"};
    ProgramDir = VARROWMARK_GAME_DIR;
    if (!LoadNewBattle(ProgramPath("scenarios", kNames[state.range(0)]))) {
        state.SkipWithError("the scenario does not load");
        return;
    }
    std::vector<int32_t> movers;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        if (!IsUnitOnMap(u)) continue;
        Units[u].movePointsLeft = Units[u].movePoints;
        movers.push_back(u);
    }
    size_t next = 0;
    int64_t marked = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeMoveRange(movers[next]));
        benchmark::ClobberMemory();
        if (++next == movers.size()) next = 0;
    }
    for (const int32_t u : movers) {
        ComputeMoveRange(u);
        for (const HexRecord& h : Hexes) marked += h.moveMark != 0 ? 1 : 0;
    }
    state.counters["units"] = static_cast<double>(movers.size());
    state.counters["hexes"] = static_cast<double>(marked) / static_cast<double>(movers.size());
}
BENCHMARK(BM_ComputeMoveRangeScenario)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
