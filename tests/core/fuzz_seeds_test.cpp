// The seeds of the file fuzzers are files the readers accept, so that fuzzing starts from inside the
// formats. A failure here means a format changed: write the seeds again with fuzz_seed_writer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "files/recent_games.h"
#include "files/saved_game_format.h"
#include "files/symbol_bitmaps.h"
#include "files/symbol_set_file.h"
#include "files/weapon_definitions.h"
#include "fuzz/fuzz_battle.h"

namespace {

namespace fs = std::filesystem;

// Takes every entry of the corpus folder, in no fixed order, so any stray file there is tested as
// a seed. VARROWMARK_FUZZ_CORPUS has to be defined by the build. A missing folder throws and fails
// the test.
std::vector<fs::path> Seeds(const char* corpus) {
    std::vector<fs::path> seeds;
    for (const auto& entry : fs::directory_iterator(fs::path(VARROWMARK_FUZZ_CORPUS) / corpus)) {
        seeds.push_back(entry.path());
    }
    return seeds;
}

// Binary mode and the stream buffer iterators keep each byte, including white space and line ends.
// A file that cannot be opened gives an empty vector, which then goes to the reader like any other
// content.
std::vector<uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A saved game is read in two steps, because the body can be parsed only against the battle it was
// saved from, and the header names that battle.
TEST(FuzzSeedsTest, SavedGameSeedsAreAcceptedByTheReader) {
    const auto seeds = Seeds("saved_game");
    EXPECT_GE(seeds.size(), 6u);
    int32_t fullBattles = 0;
    int32_t fullLogs = 0;
    for (const fs::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        const auto bytes = Bytes(seed);
        auto state = std::make_unique<SavedGameState>();
        SavedGameHeader header;
        std::string error;
        // Stops the test on failure, as the scenario name used below comes from the header.
        ASSERT_TRUE(ParseSavedGameHeader(bytes, header, error)) << error;
        const bool full = header.scenarioName == kFullFuzzScenarioName;
        // A name that is neither of the two would have its body read against the small battle, so
        // it is reported here first.
        if (!full) {
            EXPECT_EQ(header.scenarioName, kFuzzScenarioName);
        }
        auto scenario = full ? MakeFullFuzzScenario() : MakeFuzzScenario();
        EXPECT_TRUE(ParseSavedGameBody(bytes, header, *scenario, *state, error)) << error;
        fullBattles += full ? 1 : 0;
        fullLogs += state->replayLogCount == kReplayLogRoom ? 1 : 0;
    }
    // At least one seed must come from the full battle and two must have a replay log filled to
    // its room, so that fuzzing starts at the limits too.
    EXPECT_GE(fullBattles, 1);
    EXPECT_GE(fullLogs, 2);
}

// The battles themselves are scenarios the reader takes, the full one at every table's capacity.
TEST(FuzzSeedsTest, ScenarioSeedsAreAcceptedByTheReader) {
    const auto seeds = Seeds("scenario");
    EXPECT_GE(seeds.size(), 3u);
    bool full = false;
    for (const fs::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        auto s = std::make_unique<ScenarioContents>();
        std::string error;
        ASSERT_TRUE(ParseScenario(Bytes(seed), *s, error)) << error;
        // All the limits must be met by one and the same file. Several seeds that each fill a
        // different table do not count as full.
        full = full || (s->unitCount == kUnitCapacity && s->featureCount == kFeatureCapacity &&
                        s->objectiveCount == kObjectiveCapacity && s->groupCount == kGroupCapacity &&
                        s->labelCount == kMapLabelCapacity && s->terrainTypeCount == kTerrainTypeCapacity &&
                        s->mapWidth * s->mapHeight == kHexCapacity && s->title.size() == kTitleRoom - 1);
    }
    EXPECT_TRUE(full);
    // Writes both battles afresh and reads them back, which catches a writer and reader that
    // disagree even while the stored seeds still pass.
    for (const auto& battle : {MakeFuzzScenario(), MakeFullFuzzScenario()}) {
        auto s = std::make_unique<ScenarioContents>();
        std::string error;
        EXPECT_TRUE(ParseScenario(WriteScenario(*battle), *s, error)) << error;
    }
}

// The extension decides the check: .bmp files are tested as sheets, and everything else as a
// symbol set. The comparison is case-sensitive.
TEST(FuzzSeedsTest, SymbolSetSeedsAreSetsOrSheets) {
    const auto seeds = Seeds("symbol_set");
    EXPECT_GE(seeds.size(), 6u);
    for (const fs::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        const auto bytes = Bytes(seed);
        std::vector<SymbolRecord> records;
        std::string error;
        SheetSize size;
        if (seed.extension() == ".bmp") {
            EXPECT_EQ(CheckBmpSheet(bytes, size), BmpCheck::Ok);
        } else {
            // The same bytes are parsed once for each section, so a set must hold both valid
            // terrain and valid unit symbols.
            EXPECT_EQ(ParseSymbolSet(bytes, SymbolSetSection::Terrain, records, error), SymbolSetParse::Ok)
                << error;
            EXPECT_EQ(ParseSymbolSet(bytes, SymbolSetSection::Unit, records, error), SymbolSetParse::Ok)
                << error;
        }
    }
}

// No minimum number of seeds is asked for, but an empty folder still fails, because full then
// stays false.
TEST(FuzzSeedsTest, WeaponSeedsFillTheTables) {
    bool full = false;
    for (const fs::path& seed : Seeds("weapons")) {
        SCOPED_TRACE(seed.filename().string());
        std::ifstream in(seed, std::ios::binary);
        MissileWeaponTable missiles;
        // The outcome is judged by the count of weapons in the table: more than none for each
        // seed, and the capacity for at least one.
        ReadMissileWeapons(in, missiles);
        EXPECT_GT(missiles.count, 0);
        full = full || missiles.count == kWeaponCapacity;
    }
    EXPECT_TRUE(full);
}

TEST(FuzzSeedsTest, RecentGamesSeedsAreAcceptedByTheReader) {
    const auto seeds = Seeds("recent_games");
    EXPECT_GE(seeds.size(), 5u);
    bool full = false;
    for (const fs::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        std::vector<std::string> paths;
        EXPECT_TRUE(ParseRecentGames(Bytes(seed), paths));
        // The size is compared first, so back() is not reached on a shorter or empty list. A full
        // seed fills every slot and ends with a path of the greatest length, one below the room.
        full = full || (paths.size() == static_cast<size_t>(kRecentGameSlots) &&
                        paths.back().size() == kRecentGamePathRoom - 1);
    }
    EXPECT_TRUE(full);
}

}  // namespace
