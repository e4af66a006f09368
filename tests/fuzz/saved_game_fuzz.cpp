// Feeds arbitrary bytes to the saved-game reader, as a file of the fuzz battle. A file it accepts must
// be a battle the writer can save and the reader accept again, giving the same tables and state.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "files/saved_game_format.h"
#include "fuzz_battle.h"

namespace {

template <typename T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool Read(std::span<const uint8_t> bytes, SavedGameHeader& header, ScenarioContents& scenario,
          SavedGameState& state) {
    std::string error;
    return ParseSavedGameHeader(bytes, header, error) &&
           ParseSavedGameBody(bytes, header, scenario, state, error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::unique_ptr<ScenarioContents> battle = MakeFuzzScenario();
    auto scenario = std::make_unique<ScenarioContents>(*battle);
    auto state = std::make_unique<SavedGameState>();
    SavedGameHeader header;
    if (!Read(std::span<const uint8_t>(data, size), header, *scenario, *state)) return 0;
    if (state->replayLogCount < 0 || state->replayLogCount > kReplayLogRoom) __builtin_trap();

    auto committed = std::make_unique<ScenarioContents>(*scenario);
    CommitScenario(*committed);
    CommitSavedGameState(*state);
    auto written = std::make_unique<SavedGameState>();
    CaptureSavedGameState(*written);
    const std::vector<uint8_t> again = EncodeSavedGame(header.scenarioName, *written);

    auto scenarioAgain = std::make_unique<ScenarioContents>(*battle);
    auto stateAgain = std::make_unique<SavedGameState>();
    SavedGameHeader headerAgain;
    if (!Read(again, headerAgain, *scenarioAgain, *stateAgain)) __builtin_trap();
    if (!SameBytes(*state, *stateAgain) || !SameBytes(scenario->units, scenarioAgain->units) ||
        !SameBytes(scenario->features, scenarioAgain->features) ||
        std::memcmp(scenario->hexes.data(), scenarioAgain->hexes.data(),
                    scenario->hexes.size() * sizeof(HexRecord)))
        __builtin_trap();
    return 0;
}
