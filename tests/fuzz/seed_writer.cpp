// Writes the seed corpora of the file fuzzers with the game's own writers:
//   build/.../tests/fuzz_seed_writer tests/fuzz/corpus
// Run it again whenever a format changes; the core tests check that the seeds still load. The seeds
// reach the tables' capacities (the full battle, a full replay log, five recent games of full length,
// more weapons than the tables hold) while staying small: one full battle, one saved game of it.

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
#include "support/test_symbol_sets.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteText(const fs::path& path, const std::string& text) {
    Write(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> SavedGame(const char* scenarioName) {
    auto state = std::make_unique<SavedGameState>();
    CaptureSavedGameState(*state);
    return EncodeSavedGame(scenarioName, *state);
}

void StartBattle(const ScenarioContents& scenario) {
    auto copy = std::make_unique<ScenarioContents>(scenario);
    CommitScenario(*copy);
    SetSetupOptionDefaults();
    BattalionAIState.fill(kModeScript);
    ClearReplayLog();
    TakeReplaySnapshot();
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
    TurnStatistics[kStatMoraleModifier][1] = MoraleModifier[1];
    TurnStatistics[kStatMoraleModifier][2] = MoraleModifier[2];
}

// A segment that logged all the events it may: every kind, over the units of the battle.
void FillReplayLog() {
    for (int32_t i = 0; i < kReplayLogRoom; ++i) {
        const int32_t unit = 1 + i % UnitCount;
        AppendReplayEvent(unit, 1 + i % kReplayKindCount, i % HexCount, 1 + (i * 7) % UnitCount, i % 30,
                          i % 9, i % 3);
    }
}

void WriteScenarioSeeds(const fs::path& dir) {
    Write(dir / "small.k7s", WriteScenario(*MakeFuzzScenario()));
    auto older = MakeFuzzScenario();
    older->version = 100;
    Write(dir / "small-v100.k7s", WriteScenario(*older));
    Write(dir / "full.k7s", WriteScenario(*MakeFullFuzzScenario()));
}

void WriteSavedGameSeeds(const fs::path& dir) {
    StartBattle(*MakeFuzzScenario());
    Write(dir / "new_battle.gme", SavedGame(kFuzzScenarioName));

    PlayABit();
    const std::vector<uint8_t> played = SavedGame(kFuzzScenarioName);
    Write(dir / "played.gme", played);

    // The base layout alone, with and without its version byte.
    const size_t extension =
        played.size() - (4 + 1 + 4 + 6 + 12 * UnitCount + 6 * FeatureCount + 8 * HexCount);
    std::vector<uint8_t> base(played.begin(), played.begin() + static_cast<std::ptrdiff_t>(extension));
    Write(dir / "base_layout.gme", base);
    base.erase(base.begin() + 2);
    Write(dir / "older.gme", base);

    FillReplayLog();
    Write(dir / "full_log.gme", SavedGame(kFuzzScenarioName));

    // The full battle at the end of a full segment.
    StartBattle(*MakeFullFuzzScenario());
    Units[3].menLost = 9;
    Units[kUnitCapacity - 1].status = kStatusRouted;
    Features[kFeatureCapacity].state = kFeatureDestroyed;
    Hexes[kHexCapacity - 1].marker = kMarkerUnitDestroyed;
    Turn = 58;
    FillReplayLog();
    Write(dir / "full_battle.gme", SavedGame(kFullFuzzScenarioName));
}

void WriteRecentGamesSeeds(const fs::path& dir) {
    auto longPath = [](char c) { return "/" + std::string(254, c); };
    const std::vector<std::string> lists[] = {
        {},
        {"/home/player/varrowmark/saved games/dravik.gme"},
        {"/a.gme", "/b.gme", "/c.gme", "/d.gme", "/e.gme"},
        {std::string(255, 'p')},
        // Five of full length, and more than five (only five are read), some of them there to keep.
        {longPath('a'), longPath('b'), longPath('c'), longPath('d'), longPath('e')},
        {"/tmp", "/", "/a.gme", "/tmp", "/b.gme", "/c.gme", "/d.gme"},
    };
    int n = 0;
    for (const auto& list : lists) {
        Write(dir / ("list" + std::to_string(n++) + ".lst"), EncodeRecentGames(list));
    }
}

void WriteSymbolSetSeeds(const fs::path& dir) {
    Write(dir / "terrain.set", WriteSymbolSet(TestTerrainSet()));
    Write(dir / "units.set", WriteSymbolSet(TestUnitSet()));
    SymbolSetSections longName = TestTerrainSet();
    longName.terrain.insert(longName.terrain.begin(),
                            MakeTestSymbol("a name of twenty-five chrs", 0, 0, 1, true));
    Write(dir / "long_name.set", WriteSymbolSet(longName));
    // Many symbols, all within the test sheets; and rectangles at the largest sheet's edge.
    SymbolSetSections many;
    for (int32_t i = 0; i < 300; ++i) {
        many.terrain.push_back(
            MakeTestSymbol(("T" + std::to_string(i)).c_str(), i % 8, i % 8, 1 + i % 8, i % 2));
        many.units.push_back(
            MakeTestSymbol(("U" + std::to_string(i)).c_str(), i % 10, i % 10, 1 + i % 6, true));
    }
    Write(dir / "many.set", WriteSymbolSet(many));
    SymbolSetSections edges = TestTerrainSet();
    SymbolRecord& corner = edges.terrain.back();
    for (int32_t z = 0; z < kSymbolZoomLevels; ++z) {
        corner.left[z] = corner.top[z] = kLargestSheetEdge - z;
        corner.right[z] = corner.bottom[z] = kLargestSheetEdge;
    }
    Write(dir / "edges.set", WriteSymbolSet(edges));

    // Sheets: one as our tools write them, and the other forms the check takes.
    Write(dir / "sheet24.bmp", MakeTestBmp(36, 34, 0x40A040));
    BmpSpec indexed;
    indexed.bits = 8;
    indexed.width = 25;
    indexed.height = 24;
    Write(dir / "sheet8.bmp", MakeBmp(indexed));
    BmpSpec fields;
    fields.bits = 16;
    fields.compression = 3;
    fields.width = 26;
    fields.height = 25;
    Write(dir / "sheet16.bmp", MakeBmp(fields));
}

void WriteWeaponSeeds(const fs::path& dir) {
    const std::string missile =
        "None          0000  0   0 0 0 0\n"
        "Carbine       0000 14  20 0 2 1\n"
        "Repeater      0000 10  30 1 3 2\n"
        "Bow           0000  3   6 0 1 1\n"
        "Gatling Gun   1862 20 120 1 4 2\n"
        "$\n";
    const std::string combat =
        "None          00 000   0\n"
        "Knife         00 000  10\n"
        "Lance         00 000 120\n"
        "$\n";
    WriteText(dir / "missile.def", missile);
    WriteText(dir / "combat.def", combat);
    WriteText(dir / "pair.def", missile + '\0' + combat);
    // More weapons than the tables hold, on lines longer than their 79 characters, ending in CR LF.
    std::string full;
    for (int i = 0; i < 60; ++i) {
        char line[48];
        std::snprintf(line, sizeof line, "Weapon %-7d%4d %2d %3d %1d %1d %1d", i, 1800 + i, i % 100,
                      (7 * i) % 1000, i % 2, i % 10, i % 3);
        full += line + std::string(60, i % 2 == 0 ? ' ' : '#') + "\r\n";
    }
    WriteText(dir / "full.def", full + '\0' + full);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const fs::path corpus = argv[1];
    for (const char* target : {"scenario", "saved_game", "recent_games", "symbol_set", "weapons"}) {
        fs::remove_all(corpus / target);
        fs::create_directories(corpus / target);
    }
    WriteScenarioSeeds(corpus / "scenario");
    WriteSavedGameSeeds(corpus / "saved_game");
    WriteRecentGamesSeeds(corpus / "recent_games");
    WriteSymbolSetSeeds(corpus / "symbol_set");
    WriteWeaponSeeds(corpus / "weapons");
    return 0;
}
