// Writes the seed corpora of the saved-game and "game.lst" fuzzers with the game's own writers:
//   build/.../tests/fuzz_seed_writer tests/fuzz/corpus
// Run it again whenever either format changes; the core tests check that the seeds still load.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "files/recent_games.h"
#include "files/saved_game_format.h"
#include "fuzz_battle.h"
#include "rules/replay_log.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> SavedGame() {
    auto state = std::make_unique<SavedGameState>();
    CaptureSavedGameState(*state);
    return EncodeSavedGame(kFuzzScenarioName, *state);
}

// Play of a few moves: a band leaves its camp, the company fires and is hit, a camp falls.
void PlayABit() {
    ClearReplayLog();
    TakeReplaySnapshot();
    Units[1].readiness = 100;
    Units[1].men = 120;
    AppendReplayEvent(1, kReplayMove, 8);
    Hexes[7].unit = 0;
    Hexes[8].unit = 1;
    Units[1].hex = 8;
    Units[1].moved = 1;
    AppendReplayEvent(3, kReplayFire, 9, 2, 6, 0, 0);
    Units[2].menLost = 6;
    Units[3].mountChanged = 1;
    Features[2].state = kFeatureDestroyed;
    Features[2].points = 0;
    Hexes[14].marker = kMarkerCampDestroyed;
    Hexes[15].caltrops = 0;
    Hexes[13].zoc[2] = 3;
    SideToMove = 2;
    SelectedUnit = 3;
    HighlightHex = 20;
    Turn = 4;
    AlertLine = 3;
    AlertStep = 1;
    MoraleModifier = {0, 80, 12};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const fs::path corpus = argv[1];
    fs::create_directories(corpus / "saved_game");
    fs::create_directories(corpus / "recent_games");

    CommitScenario(*MakeFuzzScenario());
    SetSetupOptionDefaults();
    BattalionAIState.fill(kModeScript);
    ClearReplayLog();
    TakeReplaySnapshot();
    Write(corpus / "saved_game" / "new_battle.gme", SavedGame());

    PlayABit();
    TurnStatistics[kStatMoraleModifier][1] = MoraleModifier[1];
    TurnStatistics[kStatMoraleModifier][2] = MoraleModifier[2];
    const std::vector<uint8_t> played = SavedGame();
    Write(corpus / "saved_game" / "played.gme", played);

    // The base layout alone, with and without its version byte.
    const size_t extension =
        played.size() - (4 + 1 + 4 + 6 + 12 * UnitCount + 6 * FeatureCount + 8 * HexCount);
    std::vector<uint8_t> base(played.begin(), played.begin() + static_cast<std::ptrdiff_t>(extension));
    Write(corpus / "saved_game" / "base_layout.gme", base);
    base.erase(base.begin() + 2);
    Write(corpus / "saved_game" / "older.gme", base);

    const std::vector<std::string> lists[] = {
        {},
        {"/home/player/varrowmark/saved games/dravik.gme"},
        {"/a.gme", "/b.gme", "/c.gme", "/d.gme", "/e.gme"},
        {std::string(255, 'p')},
    };
    int n = 0;
    for (const auto& list : lists) {
        Write(corpus / "recent_games" / ("list" + std::to_string(n++) + ".lst"), EncodeRecentGames(list));
    }
    return 0;
}
