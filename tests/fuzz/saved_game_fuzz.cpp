// Feeds arbitrary bytes to the saved-game loader through the headless interface, as a saved game
// (LoadGameFile) and as the play-by-e-mail file (LoadGameFile with pbem, then SaveGame(true), the
// path of a play-by-e-mail battle), against the two fuzz battles of the scenarios folder. Both paths
// must accept the same files; a refused file must leave the battle on show as it was; an accepted one
// must save, load again and save again to the same bytes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/file_bytes.h"
#include "files/saved_game.h"
#include "files/saved_game_format.h"
#include "fuzz_folder.h"
#include "model/battle_state.h"

namespace {

// What a save of the battle on show would hold.
std::vector<uint8_t> BattleOnShow() {
    auto state = std::make_unique<SavedGameState>();
    CaptureSavedGameState(*state);
    return EncodeSavedGame(ScenarioPath.filename().string(), *state);
}

std::vector<uint8_t> SavedPbemFile() {
    if (!SaveGame(true)) __builtin_trap();
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(PbemFilePath(), bytes)) __builtin_trap();
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFolder folder;
    static const bool started = LoadNewBattle(folder.Scenarios() / kFuzzScenarioName);
    if (!started) __builtin_trap();

    const std::filesystem::path saved = folder.SavedGames() / "fuzz.gme";
    FuzzFolder::Write(saved, {data, size});
    const std::vector<uint8_t> before = BattleOnShow();
    const bool loaded = LoadGameFile(saved, false);
    if (!loaded && BattleOnShow() != before) __builtin_trap();

    FuzzFolder::Write(PbemFilePath(), {data, size});
    if (LoadGameFile(PbemFilePath(), true) != loaded) __builtin_trap();
    if (!loaded) return 0;
    if (ReplayLogCount < 0 || ReplayLogCount > kReplayLogRoom) __builtin_trap();

    const std::vector<uint8_t> written = SavedPbemFile();
    if (!LoadGameFile(PbemFilePath(), true)) __builtin_trap();
    if (SavedPbemFile() != written) __builtin_trap();
    return 0;
}
