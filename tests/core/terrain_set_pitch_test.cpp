// A terrain set whose symbol 0 gives the map no hex pitch is refused when the sets load, before the
// map view could divide by it.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "files/scenario_file.h"
#include "files/symbol_set_file.h"
#include "files/symbol_sets.h"
#include "support/fixture_map.h"
#include "support/test_symbol_sets.h"

namespace {

namespace fs = std::filesystem;

class TerrainSetPitchTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        dir = fs::temp_directory_path() / ("varrowmark-pitch-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        WriteTestSymbolSets(dir, "unit");
        SymbolSetDir = dir;
        NoteScenarioSymbolSets("qtnt", "unit");
    }
    void TearDown() override {
        ClearSymbolSets();
        SymbolSetDir.clear();
        fs::remove_all(dir);
        BattleTest::TearDown();
    }
    fs::path dir;
};

TEST_F(TerrainSetPitchTest, ASymbolZeroTooNarrowForAHexIsRefused) {
    SymbolSetSections set = TestTerrainSet();
    set.terrain[0] = MakeTestSymbol("Sliver", 0, 0, 2, false);  // 2 pixels wide at zoom 0: no row pitch
    WriteTestFile(dir / "qtnt.set", WriteSymbolSet(set));
    EXPECT_FALSE(LoadSymbolSets());
    EXPECT_FALSE(SymbolSetsLoaded);
    EXPECT_EQ(SymbolSize, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(
        ui->CallsStartingWith("ShowSystemMessage"),
        (std::vector<std::string>{"ShowSystemMessage Warning|The symbol set file qtnt.set cannot be used: "
                                  "its symbol 0 is too narrow for a hex.",
                                  "ShowSystemMessage Warning|SET File Load Error."}));

    set.terrain[0] = MakeTestSymbol("Narrow", 0, 0, 3, false);  // the narrowest that gives both pitches
    WriteTestFile(dir / "qtnt.set", WriteSymbolSet(set));
    EXPECT_TRUE(LoadSymbolSets());
    EXPECT_EQ(SymbolSize, (std::array<int32_t, 3>{3, 6, 9}));
}

}  // namespace
