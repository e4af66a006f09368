/*
 * Breaks the global battle tables one value at a time and expects the autoplay checks to report
 * the break by check name and detail, and to stay silent on sound tables. The checks return a list
 * of failures, which Describe turns into text and Names searches for one entry. A second group
 * saves and reloads a battle and expects the running battle to be left as it was. The last group
 * plays whole battles, compares their hashes between seeds, and shows that a table broken midway
 * ends the battle.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>

#include "files/paths.h"
#include "files/scenario_file.h"
#include "files/weapon_definitions.h"
#include "model/battle_state.h"
#include "model/features.h"
#include "model/hexes.h"
#include "model/random.h"
#include "rules/replay_log.h"
#include "support/fixture_map.h"
#include "support/saved_game_fixture.h"
#include "tools/autoplay/battle_checks.h"
#include "tools/autoplay/battle_runner.h"
#include "tools/autoplay/save_round_trip.h"

namespace {

// An empty list gives an empty string, so comparing the result with "" prints the failed checks
// and their details when a test fails.
std::string Describe(const CheckFailures& failures) {
    std::string text;
    for (const CheckFailure& f : failures) text += f.check + ": " + f.detail + "\n";
    return text;
}

// The check's name must match exactly but the detail only in part. Further failures in the list
// are ignored, because one break can upset two checks at once.
bool Names(const CheckFailures& failures, const std::string& check, const std::string& detail) {
    for (const CheckFailure& f : failures) {
        if (f.check == check && f.detail.find(detail) != std::string::npos) return true;
    }
    return false;
}

// Two units and a camp on a small map, as play would leave them.
class AutoplayChecksTest : public BattleTest {
  protected:
    // The map is 8 columns wide, so HexAt(1, 1) is hex 9 and HexAt(3, 3) is hex 27; the expected
    // details below depend on these numbers.
    void SetUp() override {
        BattleTest::SetUp();
        ClearReplayLog();
        BuildFixtureMap(8, 6);
        PlaceTestUnit(1, kSideWarriors, HexAt(1, 1));
        PlaceTestUnit(2, kSideCavalry, HexAt(4, 6));
        // Unit 3 is placed first and then destroyed, with hex 0 cleared again, so the table holds
        // a dead unit that no hex names.
        UnitRecord& gone = PlaceTestUnit(3, kSideCavalry, 0);
        gone.status = kStatusDestroyed;
        gone.hex = 0;
        Hexes[0].unit = 0;
        PlaceTestFeature(1, kFeatureCamp, HexAt(2, 2));
        // A herd on no hex counts as removed. That is sound by itself; it becomes a failure once a
        // hex names feature 2.
        PlaceTestFeature(2, kFeatureHerd, NoHex);
    }
};

TEST_F(AutoplayChecksTest, SoundTablesPass) {
    EXPECT_EQ(Describe(CheckBattleTables()), "");
    EXPECT_EQ(Describe(CheckBetweenSegments()), "");
}

TEST_F(AutoplayChecksTest, EachBrokenTableIsNamedByItsCheck) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        const char* check;
        const char* detail;
    };
    // Moving unit 1 from hex 9 to hex 27 breaks the link in both directions: hex 27 names unit 0,
    // and hex 9 still names unit 1. Two checks cover the two directions, so the same break appears
    // twice. The count cases are off by one: 501 units for 500 places, and 47 hexes where 8 x 6
    // makes 48.
    const Case kCases[] = {
        {"a unit moved without its hex", [] { Units[1].hex = HexAt(3, 3); }, "units on their hexes",
         "unit 1 on hex 27, which names unit 0"},
        {"a hex left naming the unit", [] { Units[1].hex = HexAt(3, 3); }, "hexes name their units",
         "hex 9 names unit 1, which is not there"},
        {"a living unit off the map", [] { Units[2].hex = NoHex; }, "units on their hexes", "not on the map"},
        {"a hex naming a destroyed unit", [] { Hexes[HexAt(5, 5)].unit = 3; }, "hexes name their units",
         "names unit 3"},
        {"a hex naming no unit of the table", [] { Hexes[HexAt(5, 5)].unit = 9; }, "hexes name their units",
         "names unit 9"},
        {"a camp moved without its hex", [] { Features[1].hex = HexAt(0, 5); }, "features and hexes agree",
         "feature 1 on hex 5"},
        {"a hex naming a removed herd", [] { Hexes[HexAt(5, 0)].feature = 2; }, "features and hexes agree",
         "names feature 2"},
        {"too many units", [] { UnitCount = kUnitCapacity + 1; }, "table counts",
         "UnitCount 501 of room 500"},
        {"a replay log past its room", [] { ReplayLogCount = kReplayLogSlots; }, "table counts",
         "ReplayLogCount"},
        {"a hex count that is not the map's", [] { HexCount = 47; }, "table counts", "HexCount"},
        {"a battalion mode of 5", [] { BattalionAIState[7] = 5; }, "battalion modes", "group 7 in mode 5"},
        {"a battalion mode of 0", [] { BattalionAIState[0] = 0; }, "battalion modes", "group 0 in mode 0"},
        {"movement points below 0", [] { Units[2].movePointsLeft = -2; }, "movement points", "unit 2 has -2"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case damages the global tables in place, so the whole fixture is built again before
        // the next break.
        ui.reset();
        SetUp();
        c.breakIt();
        const CheckFailures found = CheckBattleTables();
        EXPECT_TRUE(Names(found, c.check, c.detail)) << Describe(found);
    }
}

TEST_F(AutoplayChecksTest, RunFlagsLeftRaisedBetweenSegmentsAreNamed) {
    struct Case {
        bool* flag;
        const char* name;
    };
    const Case kCases[] = {{&SegmentStepsRunning, "SegmentStepsRunning"},
                           {&BattalionOrderRunning, "BattalionOrderRunning"},
                           {&ReactionFireRunning, "ReactionFireRunning"},
                           {&MoveRunning, "MoveRunning"}};
    // One flag is raised at a time and lowered before the next, so a report can only come from the
    // flag under test.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        *c.flag = true;
        EXPECT_TRUE(Names(CheckBetweenSegments(), "run flags clear", c.name));
        *c.flag = false;
    }
    // ComputerMoving is a number, not a bool, and its value is part of the expected detail.
    ComputerMoving = 1;
    EXPECT_TRUE(Names(CheckBetweenSegments(), "run flags clear", "ComputerMoving is 1"));
}

class SaveAndLoadCheckTest : public SavedGameTest {
  protected:
    // The check writes its saved game here and must delete it again, as the first test below
    // confirms.
    std::filesystem::path Scratch() const { return folder / "check.gme"; }
};

// The check has to load what it saved, which overwrites the global tables, and then put the
// running battle back. The two marks set here would be lost if it simply kept the loaded tables.
TEST_F(SaveAndLoadCheckTest, ABattleThatComesBackWholePassesAndPlaysOnFromTheSameTables) {
    PlayABit();
    Units[5].detected = 1;  // worked out anew by a load, kept for the battle going on
    Hexes[7].moveMark = 3;
    std::vector<uint8_t> bytes;
    EXPECT_EQ(Describe(CheckSaveAndLoad(Scratch(), &bytes)), "");
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(Units[5].detected, 1);
    EXPECT_EQ(Hexes[7].moveMark, 3);
    EXPECT_EQ(Turn, 17);
    EXPECT_FALSE(std::filesystem::exists(Scratch()));
}

TEST_F(SaveAndLoadCheckTest, WhatTheSavedGameDoesNotCarryIsCaught) {
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* detail;
    };
    // Each change touches one field, and the detail gives the value after loading and the value
    // before, such as 11 against 99. An empty detail marks the opposite case: the field is carried
    // by the saved game, so no failure may be reported.
    const Case kCases[] = {
        {"a unit renamed", [] { std::strcpy(Units[2].name, "Renamed"); }, "Units[2].name"},
        {"a unit's reserved word", [] { Units[4].reservedA = 99; },
         "Units[4].reservedA came back 11, was 99"},
        {"a hex's label", [] { Hexes[40].label = 2; }, "Hexes[40].label came back 0, was 2"},
        {"a camp's defence", [] { Features[1].defense = 7; }, "Features[1].defense came back 1, was 7"},
        {"a standing order word travels", [] { StandingOrdersBySide[1].orderWords[0] = 5; }, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new battle is loaded for each case, so the change made by the case before cannot show
        // up as a second difference.
        ASSERT_TRUE(LoadNewBattle(ScenarioFile()));
        c.change();
        const CheckFailures found = CheckSaveAndLoad(Scratch(), nullptr);
        if (c.detail[0] == '\0') {
            EXPECT_EQ(Describe(found), "") << "carried after all";
        } else {
            EXPECT_TRUE(Names(found, "save and load", c.detail)) << Describe(found);
        }
    }
}

// Log entries are counted from 1, so a count equal to kReplayLogSlots is already one too many. The
// refused save must come back as an ordinary failure of the same check.
TEST_F(SaveAndLoadCheckTest, ABattleThatCannotBeSavedFailsTheCheck) {
    ReplayLogCount = kReplayLogSlots;  // beyond what a saved game holds
    const CheckFailures found = CheckSaveAndLoad(Scratch(), nullptr);
    EXPECT_TRUE(Names(found, "save and load", "could not be saved")) << Describe(found);
}

// Whole battles on the program folder's scenarios, short ones: 500 warriors.
class AutoplayBattleTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        std::string error;
        ASSERT_TRUE(PrepareAutoplay(VARROWMARK_GAME_DIR, error)) << error;
    }
    // ProgramDir is global and would outlast the test, so it is emptied before the base fixture
    // cleans up.
    void TearDown() override {
        ProgramDir.clear();
        BattleTest::TearDown();
    }
    static BattleSetup Setup(uint64_t seed, bool check) {
        BattleSetup s;
        s.scenario = "ZAR001.k7s";
        s.disposition = 2;
        s.warriors = 500;
        s.seed = seed;
        s.check = check;
        // The process id in the name keeps test processes running at the same time from
        // overwriting each other's scratch file.
        s.scratchFile = std::filesystem::temp_directory_path() /
                        ("varrowmark-autoplay-test-" + std::to_string(::getpid()) + ".gme");
        return s;
    }
};

// Three battles are played: seed 11 with checks, seed 11 without, and seed 12. Equal hashes for
// the first two show both that a seed fixes the battle and that checking neither uses up random
// draws nor leaves a table changed.
TEST_F(AutoplayBattleTest, ABattleReplaysFromItsSeedAndTheChecksDoNotChangeIt) {
    ui.reset();
    const BattleOutcome first = PlayBattle(Setup(11, true));
    ASSERT_TRUE(first.loaded);
    // The streamed text is evaluated only when the expectation fails, that is when failures is not
    // empty, so front() is never called on an empty list.
    EXPECT_TRUE(first.failures.empty())
        << first.failures.front().check << ": " << first.failures.front().detail;
    EXPECT_NE(first.result, kResultNone);
    EXPECT_GE(first.segments, 1);
    EXPECT_LE(first.segments, 116);  // 58 turns of two segments at most
    const BattleOutcome again = PlayBattle(Setup(11, false));
    EXPECT_EQ(again.hash, first.hash);
    const BattleOutcome other = PlayBattle(Setup(12, false));
    EXPECT_NE(other.hash, first.hash);
    ui = std::make_unique<RecordingUi>();
}

TEST_F(AutoplayBattleTest, ATableBrokenDuringTheBattleStopsItAtTheNextSegmentsEnd) {
    ui.reset();
    // Somewhere in the first segments, a battalion is given a mode that does not exist.
    int32_t draws = 0;
    // The counter equals 400 only once, so the bad mode is written a single time, at the 400th
    // draw, and the battle is left to run on to the check.
    SetDrawObserver([&draws](int32_t, int32_t) {
        if (++draws == 400) BattalionAIState[3] = 9;
    });
    const BattleOutcome outcome = PlayBattle(Setup(11, true));
    // The observer holds a reference to the local draws counter. It must be removed before the
    // ASSERT below, which can leave the test early and let later draws write to a dead variable.
    SetDrawObserver({});
    ASSERT_FALSE(outcome.failures.empty());
    const BattleFailure& f = outcome.failures.front();
    EXPECT_EQ(f.check, "battalion modes");
    EXPECT_EQ(f.detail, "group 3 in mode 9");
    EXPECT_GE(f.segment, 1);
    // The count of segments played equals the segment of the failure, so no further segment was
    // started, and the battle ends without a result.
    EXPECT_EQ(outcome.segments, f.segment) << "the battle stops there";
    EXPECT_EQ(outcome.result, kResultNone);
    ui = std::make_unique<RecordingUi>();
}

}  // namespace
