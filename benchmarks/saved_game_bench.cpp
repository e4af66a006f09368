// A save and a load of a full battle: the 86 x 58 map, 150 units, 40 camps and herds and a full replay
// log. Saving runs at every play-by-e-mail segment end; both must stay well below what a player notices.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "files/paths.h"
#include "files/saved_game.h"
#include "files/saved_game_format.h"
#include "files/scenario_file.h"
#include "files/symbol_sets.h"
#include "rules/replay_log.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kWidth = 86;
constexpr int32_t kHeight = 58;
constexpr int32_t kUnits = 150;
constexpr int32_t kFeatures = 40;

std::unique_ptr<ScenarioContents> FullScenario() {
    auto s = std::make_unique<ScenarioContents>();
    s->version = 200;
    s->stamp = 1876;
    s->firstSide = 2;
    s->groupCount = 20;
    s->mapWidth = kWidth;
    s->mapHeight = kHeight;
    s->hexes.assign(kWidth * kHeight, HexRecord{});
    for (size_t i = 0; i < s->hexes.size(); ++i) {
        for (int32_t& layer : s->hexes[i].layers) layer = NoHex;
        s->hexes[i].layers[0] = static_cast<int32_t>(i % 5);
    }
    s->terrainTypeCount = 5;
    for (int32_t t = 0; t < 5; ++t) std::strcpy(s->terrainTypes[t].name, "Ground");
    for (int32_t i = 1; i <= kUnits; ++i) {
        UnitRecord& u = s->units[i];
        std::strcpy(u.name, "Company");
        u.side = i <= 80 ? 1 : 2;
        u.group = i % 20;
        u.unitType = u.side;
        u.unitClass = i % 4;
        u.arrivalTurn = 1;
        u.men = 60;
        u.morale = 70;
        u.movePoints = 8;
        u.symbol = 10 + i % 40;
        u.hex = 31 * i;
        s->hexes[u.hex].unit = i;
    }
    s->unitCount = kUnits;
    for (int32_t i = 1; i <= kFeatures; ++i) {
        FeatureRecord& f = s->features[i];
        std::strcpy(f.name, "Camp");
        f.kind = 1 + i % 2;
        f.side = 1;
        f.points = 1;
        f.hex = 62 * i;
        s->hexes[f.hex].feature = i;
    }
    s->featureCount = kFeatures;
    return s;
}

// The full scenario on show, in the middle of a segment with a full log.
class FullBattle {
public:
    FullBattle() {
        folder_ = fs::temp_directory_path() / ("varrowmark-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "scenarios");
        fs::create_directories(folder_ / "saved games");
        ProgramDir = folder_;
        scenario_ = FullScenario();
        const auto bytes = WriteScenario(*scenario_);
        std::ofstream(folder_ / "scenarios" / "ZAR000.k7s", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        auto committed = std::make_unique<ScenarioContents>(*scenario_);
        CommitScenario(*committed);
        ScenarioPath = folder_ / "scenarios" / "ZAR000.k7s";
        SymbolSetsLoaded = true;
        SetSetupOptionDefaults();
        TakeReplaySnapshot();
        for (int32_t i = 0; i < kReplayLogRoom; ++i) {
            AppendReplayEvent(1 + i % kUnits, kReplayFire, 31 * (1 + (i + 1) % kUnits), 1 + (i + 1) % kUnits,
                              3);
        }
        SaveGamePath = folder_ / "saved games" / "full.gme";
    }
    ~FullBattle() { fs::remove_all(folder_); }

    const ScenarioContents& Scenario() const { return *scenario_; }

private:
    fs::path folder_;
    std::unique_ptr<ScenarioContents> scenario_;
};

void BM_EncodeSavedGame(benchmark::State& state) {
    FullBattle battle;
    auto saved = std::make_unique<SavedGameState>();
    for (auto _ : state) {
        CaptureSavedGameState(*saved);
        benchmark::DoNotOptimize(EncodeSavedGame("ZAR000.k7s", *saved));
    }
}
BENCHMARK(BM_EncodeSavedGame)->Unit(benchmark::kMicrosecond);

// The saved fields read onto a staged copy of the scenario, as a load does once the scenario is read.
void BM_ParseSavedGame(benchmark::State& state) {
    FullBattle battle;
    auto saved = std::make_unique<SavedGameState>();
    CaptureSavedGameState(*saved);
    const std::vector<uint8_t> bytes = EncodeSavedGame("ZAR000.k7s", *saved);
    for (auto _ : state) {
        auto scenario = std::make_unique<ScenarioContents>(battle.Scenario());
        SavedGameHeader header;
        std::string error;
        const bool ok = ParseSavedGameHeader(bytes, header, error) &&
                        ParseSavedGameBody(bytes, header, *scenario, *saved, error);
        if (!ok) state.SkipWithError(error.c_str());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseSavedGame)->Unit(benchmark::kMicrosecond);

// The whole save: the file written beside the old one, flushed to the disk and renamed over it.
void BM_WriteSavedGame(benchmark::State& state) {
    FullBattle battle;
    for (auto _ : state) {
        if (!WriteSavedGame()) state.SkipWithError("not written");
    }
}
BENCHMARK(BM_WriteSavedGame)->Unit(benchmark::kMillisecond);

// The whole load: the saved game and its scenario read, checked and committed.
void BM_ReadSavedGame(benchmark::State& state) {
    FullBattle battle;
    if (!WriteSavedGame()) state.SkipWithError("not written");
    for (auto _ : state) {
        if (ReadSavedGame() != SavedGameRead::Loaded) state.SkipWithError("not loaded");
    }
}
BENCHMARK(BM_ReadSavedGame)->Unit(benchmark::kMillisecond);

}  // namespace
