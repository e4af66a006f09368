// A whole battle with the computer on both sides on each of the battle's scenarios, 2,000 warriors
// in the village, played headless as the runner plays it (no checks). A soak's length and the wait for
// the computer's segments both follow from it.

#include <benchmark/benchmark.h>

#include <string>

#include "tools/autoplay/battle_runner.h"
#include "tools/autoplay/options.h"

namespace {

void BM_WholeBattle(benchmark::State& state) {
    std::string error;
    if (!PrepareAutoplay(VARROWMARK_GAME_DIR, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto disposition = static_cast<int32_t>(state.range(0));
    BattleSetup setup;
    setup.scenario = ScenarioOfDisposition(disposition);
    setup.disposition = disposition;
    setup.warriors = 2000;
    int64_t segments = 0;
    for (auto _ : state) {
        const BattleOutcome outcome = PlayBattle(setup);
        benchmark::DoNotOptimize(outcome.hash);
        segments += outcome.segments;
        ++setup.seed;
    }
    state.counters["segments"] =
        benchmark::Counter(static_cast<double>(segments), benchmark::Counter::kAvgIterations);
    state.SetLabel(setup.scenario);
}
BENCHMARK(BM_WholeBattle)->ArgName("disposition")->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

}  // namespace
