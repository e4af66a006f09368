// A save that reports success always loads: the writer refuses a battle its own reader would refuse or
// whose numbers a file cannot carry, and nothing of an earlier battle travels into the file of a later one.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/recent_games.h"
#include "files/saved_game.h"
#include "files/scenario_file.h"
#include "model/battle_state.h"
#include "rules/close_combat.h"
#include "rules/replay_log.h"
#include "support/battle_snapshot.h"
#include "support/golden_battle.h"
#include "support/saved_game_fixture.h"
#include "support/test_scenario.h"

namespace {

namespace fs = std::filesystem;

// Battle A (the test scenario: 6 units, 120 hexes) played a little, then battle B (the golden scenario:
// 2 units, 6 hexes) started: the replay log, the selection and the marks of A name units and hexes
// that B lacks.
TEST_F(SavedGameTest, BattleSavedAfterASmallerScenarioLoadsAgain) {
    PlayABit();  // replay events of units 4 to 6, unit 5 selected and highlighted on hex 41
    TargetHex = Units[3].hex;
    TargetingMode = kTargetingFire;
    TargetHexSlots.fill(100);
    ASSERT_GT(ReplayLogCount, 0);

    const fs::path second = folder / "scenarios" / "ZAR001.k7s";
    WriteBytes(second, GoldenScenario().Bytes());
    ASSERT_TRUE(LoadNewBattle(second));
    ASSERT_EQ(UnitCount, 2);
    EXPECT_EQ(ReplayLogCount, 0);
    EXPECT_EQ(ReplayLog[1].unit, 0);
    EXPECT_EQ(ReplaySnapshot[0].unit, 0);
    EXPECT_EQ(SelectedUnit, 0);
    EXPECT_EQ(HighlightHex, NoHex);
    EXPECT_EQ(TargetHex, NoHex);
    EXPECT_EQ(TargetHexSlots[0], NoHex);
    EXPECT_EQ(TargetingMode, kTargetingNone);

    const fs::path path = SaveAs("second.gme");
    ASSERT_TRUE(fs::exists(path));
    const auto expected = CaptureBattle();
    DisturbBattle();
    ui->Clear();
    ASSERT_TRUE(LoadGameFile(path, false));
    EXPECT_TRUE(ui->CallsStartingWith("ShowSystemMessage").empty());
    ExpectSameBattle(*expected, *CaptureBattle(), Compare::AfterLoad);
}

// Each battle here would make a file that its reader refuses, or whose numbers would come back as others:
// the save fails with the one message, and the battle's file, its name and the recent games stay.
TEST_F(SavedGameTest, BattleThatCouldNotBeLoadedBackIsNotWritten) {
    PlayABit();
    const fs::path own = SaveAs("own.gme");
    const auto ownBytes = ReadBytes(own);
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const Case kCases[] = {
        {"selected unit past the units", [] { SelectedUnit = UnitCount + 1; }},
        {"replay event of a unit past the units", [] { AppendReplayEvent(UnitCount + 1, kReplayRally); }},
        {"replay move off the map", [] { AppendReplayEvent(1, kReplayMove, HexCount); }},
        {"snapshot of a unit past the units", [] { ReplaySnapshot[0].unit = UnitCount + 1; }},
        {"highlighted hex off the map", [] { HighlightHex = HexCount; }},
        {"unit on a hex off the map", [] { Units[2].hex = HexCount + 3; }},
        {"no cavalry disposition", [] { CavalryDisposition() = 0; }},
        // Numbers that FileInt16 cannot carry.
        {"men destroyed past 65279", [] { BattleStatistics[kStatMenDestroyed][2] = 65280; }},
        {"stakes past 65279", [] { Hexes[kTestStakesHex].stakes = 70000; }},
        {"morale below -256", [] { Units[5].morale = -257; }},
        {"strength past 65279, in the extension block", [] { Units[1].men = 65280; }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(LoadGameFile(own, false));
        c.spoil();
        ui->Clear();
        EXPECT_FALSE(SaveGame(false));
        EXPECT_EQ(ui->calls,
                  (std::vector<std::string>{"ShowSystemMessage Warning|Could not write selected file."}));
        EXPECT_EQ(ReadBytes(own), ownBytes);
        EXPECT_EQ(SaveGamePath, own);
        EXPECT_EQ(RecentGameCount, 1);
    }
    // At the limits the numbers are stored and come back.
    ASSERT_TRUE(LoadGameFile(own, false));
    BattleStatistics[kStatMenDestroyed][2] = 65279;
    Units[5].morale = -256;
    ASSERT_TRUE(SaveGame(false));
    BattleStatistics[kStatMenDestroyed][2] = 0;
    Units[5].morale = 0;
    ASSERT_TRUE(LoadGameFile(own, false));
    EXPECT_EQ(BattleStatistics[kStatMenDestroyed][2], 65279);
    EXPECT_EQ(Units[5].morale, -256);
}

// The scenario load adds 1000 to the stakes under a war band and 2000 under the cavalry: the sum must
// still be a number a saved game stores, or the scenario is refused.
TEST_F(SavedGameTest, StakesUpToTheLimitSurviveASaveAndBeyondItTheScenarioIsRefused) {
    struct Case {
        const char* what;
        int32_t hex;
        int32_t stakes;
        int32_t loaded;  // -1: the scenario is refused
    };
    const Case kCases[] = {
        {"under the cavalry, at the limit", kTestStakesHex, 63279, 65279},
        {"under the cavalry, one more", kTestStakesHex, 63280, -1},
        {"under a war band, at the limit", kTestOpenBandHex, 64279, 65279},
        {"under a war band, one more", kTestOpenBandHex, 64280, -1},
        {"on an empty hex they go", 0, 65279, 0},
        {"negative under the cavalry", kTestStakesHex, -256, 1744},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        auto scenario = MakeTestScenario();
        scenario->hexes[c.hex].stakes = c.stakes;
        WriteBytes(ScenarioFile(), WriteScenario(*scenario));
        ui->Clear();
        if (c.loaded < 0) {
            EXPECT_FALSE(LoadNewBattle(ScenarioFile()));
            EXPECT_EQ(ui->CallsStartingWith("ShowSystemMessage"),
                      (std::vector<std::string>{
                          "ShowSystemMessage Warning|Could not read QTN 2 Battle file "
                          "ZAR000.k7s: a hex's stakes are more than a saved game can hold."}));
            continue;
        }
        ASSERT_TRUE(LoadNewBattle(ScenarioFile()));
        EXPECT_EQ(Hexes[c.hex].stakes, c.loaded);
        TakeReplaySnapshot();  // the snapshot stores the stakes too
        const fs::path path = SaveAs("stakes.gme");
        Hexes[c.hex].stakes = 1;
        ReplaySnapshot[c.hex].stakes = 1;
        ASSERT_TRUE(LoadGameFile(path, false));
        EXPECT_EQ(Hexes[c.hex].stakes, c.loaded);
        EXPECT_EQ(ReplaySnapshot[c.hex].stakes, c.loaded);
    }
}

}  // namespace
