#pragma once
// A program folder of its own for the saved-game tests: the test scenario as "ZAR000.k7s" in its
// scenarios folder, an empty saved-games folder, and that scenario loaded as the battle on show.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/fixture_map.h"

class SavedGameTest : public BattleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Changes the battle the way play does, giving every field a saved game carries a value of its
    // own: moves, losses and marks, a promoted leader, an absent band, a band that left its camp,
    // destroyed camps, struck caltrops, zones, the clock, the options, the statistics, the log.
    void PlayABit();

    std::filesystem::path InSavedGames(const std::string& name) const {
        return folder / "saved games" / name;
    }
    std::filesystem::path ScenarioFile() const { return folder / "scenarios" / "ZAR000.k7s"; }

    // The battle on show saved under `name` in the saved-games folder, through Save Game As.
    std::filesystem::path SaveAs(const std::string& name);

    static void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);

    std::filesystem::path folder;
};
