// The program folder as the build lays it out: every battle of the set-up window loads with its
// symbol sets, and a battle saves and loads back.

#include <filesystem>
#include <string>

#include "files/paths.h"
#include "files/saved_game.h"
#include "files/scenario_file.h"
#include "files/symbol_sets.h"
#include "files/weapon_definitions.h"
#include "model/battle_state.h"
#include "model/fixed_numbers.h"
#include "model/hexes.h"
#include "model/units.h"
#include "support/fixture_map.h"

namespace {

namespace fs = std::filesystem;

class ProgramFolderTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The tests read the game folder named by the build, so they check the real data files and
        // not fixtures.
        ProgramDir = VARROWMARK_GAME_DIR;
    }
};

TEST_F(ProgramFolderTest, WeaponDefinitionsLoad) {
    ASSERT_TRUE(LoadWeaponDefinitions());
    // The count must exceed the Gatling's number for that number to be a valid entry in the table.
    EXPECT_GT(MissileWeaponCount, kMissileGatling);
    EXPECT_GT(CombatWeaponCount, 6);
    EXPECT_TRUE(ui->CallsStartingWith("ShowSystemMessage").empty());
}

TEST_F(ProgramFolderTest, EveryDispositionLoadsWithItsSymbolSets) {
    for (const char* name : {"ZAR000.k7s", "ZAR001.k7s", "ZAR002.k7s"}) {
        SCOPED_TRACE(name);
        // Without this, sets left from the previous scenario could make SymbolSetsLoaded true
        // although this one loaded none.
        ClearSymbolSets();
        ASSERT_TRUE(LoadNewBattle(ProgramPath("scenarios", name)));
        EXPECT_TRUE(ui->CallsStartingWith("ShowSystemMessage").empty());
        EXPECT_EQ(MapWidth, 86);
        EXPECT_LE(MapHeight, 58);
        EXPECT_TRUE(SymbolSetsLoaded);
        EXPECT_EQ(SymbolSize[0], 20);
        EXPECT_EQ(SymbolSize[2], 50);
        // Map height may differ between scenarios, so each escape hex is checked against the map
        // just loaded.
        for (const int32_t hex : kEscapeHexes) EXPECT_TRUE(IsMapHex(hex));
        EXPECT_EQ(Units[kRegimentCommander].side, kSideCavalry);
        EXPECT_EQ(Units[1].side, kSideWarriors);
    }
    // Ties the folder to the list above: a fourth scenario file fails here until the loop covers
    // it.
    EXPECT_EQ(FindScenarioFiles().size(), 3u);
}

TEST_F(ProgramFolderTest, ABattleSavesAndLoadsBack) {
    ASSERT_TRUE(LoadNewBattle(ProgramPath("scenarios", "ZAR000.k7s")));
    const fs::path saved = fs::temp_directory_path() / "varrowmark-program-folder-test.gme";
    Units[kRegimentCommander].moved = 1;
    Turn = 7;
    SaveGamePath = saved;
    ASSERT_TRUE(WriteSavedGame());
    // Overwrites both values after saving, so 1 and 7 can come back only from the file.
    Units[kRegimentCommander].moved = 0;
    Turn = 1;
    ASSERT_TRUE(LoadGameFile(saved, false));
    EXPECT_EQ(Units[kRegimentCommander].moved, 1);
    EXPECT_EQ(Turn, 7);
    fs::remove(saved);
}

}  // namespace
