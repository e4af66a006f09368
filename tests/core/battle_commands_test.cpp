/*
 * Plays a battle from its start through the change of segments, by e-mail, between persons or with
 * the computer on both sides. The e-mail tests work as a round trip: EndTurnSegment switches the
 * side, writes the file and stops the battle, and LoadPbemGame reads that file, reports the
 * opponent's play and opens the next segment. The battle is held in globals, so a test with
 * several cases has to put back what the last one changed before it runs the command. What the
 * player would see is read from the log of the recording UI, where the order of the calls and the
 * absence of one count as much as their presence.
 */
#include "rules/battle_commands.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/paths.h"
#include "files/saved_game.h"
#include "files/scenario_file.h"
#include "files/weapon_definitions.h"
#include "model/battle_state.h"
#include "model/random.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/battle_display.h"
#include "rules/turn_sequence.h"
#include "support/fixture_map.h"
#include "support/saved_game_fixture.h"

namespace {

namespace fs = std::filesystem;

// Both fixtures hand this fixed time to SetSeedClock, so that a seed taken from the clock is the
// same in every run.
constexpr int64_t kClock = 1'700'000'000;

// Notes, at the first status message of a segment's opening, the men of side 2 destroyed so far in
// the turn, as the turn report would show them then.
class OpeningWatchUi : public RecordingUi {
  public:
    // -1 means that no message has come yet. Zero can't serve for this, because it is a proper
    // count and the expected one when the statistics have been started afresh.
    int32_t turnMenLostAtOpening = -1;
    void ShowStatusMessage(int32_t id, int32_t number, bool noWait, int32_t sound) override {
        // Only the first message is noted; from then on the value is no longer negative. Later
        // messages would also show losses caused by the opening steps themselves.
        if (turnMenLostAtOpening < 0) turnMenLostAtOpening = TurnStatistics[kStatMenDestroyed][2];
        RecordingUi::ShowStatusMessage(id, number, noWait, sound);
    }
};

// The test scenario (side 2 opens the turns) played by e-mail between two people.
class PbemTest : public SavedGameTest {
  protected:
    void SetUp() override {
        // The base set-up runs first, so that the settings below are the ones in force when a test
        // begins.
        SavedGameTest::SetUp();
        SetSeedClock([] { return kClock; });
        PlayByEmail = 1;
        ComputerSide = kComputerNeither;
        GarryOwenShown() = 1;
        SideToMove = FirstSide;
    }
    void TearDown() override {
        // The clock is a global hook; left in place, it would fix the seed for later tests in the
        // same process too.
        SetSeedClock({});
        SavedGameTest::TearDown();
    }
    // Compares only the beginning of a logged call, so the remaining arguments of a message don't
    // matter.
    int32_t Count(const std::string& prefix) const {
        return static_cast<int32_t>(ui->CallsStartingWith(prefix).size());
    }
};

TEST_F(PbemTest, EverySegmentEndSavesTheFileAndStops) {
    struct Case {
        const char* what;
        int32_t ending;
        int32_t wantTurn;
        int32_t wantMinute;
    };
    const Case kCases[] = {
        {"side 2 opens the turn: its end only saves", kSideCavalry, 1, 15},
        {"side 1 ends the turn: the turn and the clock advance", kSideWarriors, 2, 20},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A file left by the previous row would satisfy the check for existence even if nothing
        // were written.
        fs::remove(PbemFilePath());
        // The previous row ended with the battle stopped, so it has to be made active again.
        ActivateBattle(true);
        ui->Clear();
        SideToMove = c.ending;
        Turn = 1;
        ClockMinute() = 15;
        TurnStatistics[kStatMenDestroyed][2] = 6;
        // The answer is false after a good save as well as after a failed one, as the next test
        // shows. Success is seen from the file and from BattleRunning.
        EXPECT_FALSE(EndTurnSegment());
        EXPECT_TRUE(fs::exists(PbemFilePath()));
        EXPECT_TRUE(ui->Called("ShowMsgBox PBEM File Saved.|1 13 0 116"));
        EXPECT_FALSE(BattleRunning);
        EXPECT_EQ(Turn, c.wantTurn);
        EXPECT_EQ(ClockMinute(), c.wantMinute);
        EXPECT_EQ(TurnStatistics[kStatMenDestroyed][2], 6) << "a battle by e-mail keeps its turn statistics";
        EXPECT_EQ(Count("ShowStatusMessage 17"), 0) << "the opponent's segment does not begin here";
    }
}

TEST_F(PbemTest, AFailedSaveLeavesTheBattleAtTheSegmentsEndAndEndingItAgainOnlySavesAgain) {
    SideToMove = kSideWarriors;  // its end also lets bands escape
    // Without its folder the file can't be written, which makes the save fail.
    fs::remove_all(folder / "saved games");
    EXPECT_FALSE(EndTurnSegment());
    EXPECT_TRUE(ui->Called("ShowSystemMessage Warning|Could not write selected file."));
    EXPECT_TRUE(BattleRunning);
    // The flag records that the segment has already been ended and only the writing is
    // outstanding. Side and turn have moved on by now, to the cavalry and turn 2; without the flag
    // a second attempt would end the cavalry's segment as well.
    EXPECT_TRUE(PbemSavePending);
    EXPECT_EQ(SideToMove, kSideCavalry);
    EXPECT_EQ(Turn, 2);
    EXPECT_EQ(Count("ShowStatusMessage 17"), 0) << "the opponent's segment does not begin here";
    EXPECT_EQ(ui->CallsStartingWith("SetCursor").back(), "SetCursor 0");

    fs::create_directories(folder / "saved games");
    // The first attempt's messages are dropped, so that the count of message 48 below covers the
    // second attempt alone.
    ui->Clear();
    EXPECT_FALSE(EndTurnSegment());
    EXPECT_TRUE(fs::exists(PbemFilePath()));
    EXPECT_FALSE(BattleRunning);
    EXPECT_FALSE(PbemSavePending);
    EXPECT_EQ(SideToMove, kSideCavalry) << "the side is not switched twice";
    EXPECT_EQ(Turn, 2);
    EXPECT_EQ(Count("ShowStatusMessage 48"), 0) << "the segment's end is not run twice";
}

TEST_F(PbemTest, LoadingTheFileReportsTheOpponentsSegmentAndBeginsTheNext) {
    struct Case {
        const char* what;
        int32_t ending;  // the segment the opponent played
        // Men of side 2 in the turn statistics at the first message after loading: 0 if they were
        // started afresh, 6 if the value set below was kept.
        int32_t wantAtOpening;
    };
    const Case kCases[] = {
        // Started before the segment begins, so that what its opening steps destroy counts in the turn.
        {"side 2 to move: the turn statistics start before its segment opens", kSideWarriors, 0},
        {"side 1 to move: the turn statistics run on", kSideCavalry, 6},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ActivateBattle(true);
        SideToMove = c.ending;
        Turn = 1;
        // Two different markers. The 6 may survive, depending on the side to move, while the 3 in
        // the e-mail statistics must be gone in both cases, since those cover one opponent's play
        // only.
        TurnStatistics[kStatMenDestroyed][2] = 6;
        PbemStatistics[kStatMenDestroyed][1] = 3;
        ASSERT_FALSE(EndTurnSegment());
        ASSERT_FALSE(BattleRunning);

        // The old recorder is released before the watching one is made, and the end of the loop
        // changes them back in the same order, so two never exist together. In between ui is null,
        // so the checks go through watch and can't use Count.
        ui.reset();
        auto watch = std::make_unique<OpeningWatchUi>();
        // Zeroed so that the 1 found afterwards must have been set by the loading.
        DialogParam = 0;
        ASSERT_TRUE(LoadPbemGame(PbemFilePath()));
        EXPECT_EQ(watch->CallsStartingWith("ShowTurnReport").size(), 1u);
        EXPECT_EQ(DialogParam, 1) << "the report of the opponent's play";
        EXPECT_EQ(watch->turnMenLostAtOpening, c.wantAtOpening);
        EXPECT_EQ(PbemStatistics[kStatMenDestroyed][1], 0);
        // The new count starts from the points as they stand now, so that the next report can show
        // the change since then.
        EXPECT_EQ(PbemStatistics[kStatStartPoints][1], VictoryPoints[1]);
        EXPECT_EQ(PbemStatistics[kStatStartPoints][2], VictoryPoints[2]);
        EXPECT_TRUE(BattleRunning);
        EXPECT_EQ(SelectedUnit, FindFirstUnit()) << "the segment of the side to move has begun";
        EXPECT_EQ(watch->calls.back(), "EnableTurnControls 1");
        watch.reset();
        ui = std::make_unique<RecordingUi>();
    }
}

TEST_F(PbemTest, AFileThatEndsTheBattleShowsTheReportThenTheEnd) {
    SideToMove = kSideWarriors;
    // The end of side 1's segment also ends the turn, so 58 becomes 59 and the file is written
    // with the turn in which the battle is over. The end itself is then shown to whoever loads the
    // file.
    Turn = 58;
    ASSERT_FALSE(EndTurnSegment());
    ASSERT_EQ(Turn, 59);
    ui->Clear();
    // True tells that the file was loaded, not that a battle is running afterwards.
    ASSERT_TRUE(LoadPbemGame(PbemFilePath()));
    EXPECT_EQ(Count("ShowTurnReport"), 1);
    EXPECT_EQ(Count("ShowVictoryScreen"), 1);
    EXPECT_FALSE(BattleRunning);
    EXPECT_EQ(ui->calls.back(), "EnableTurnControls 0");
    EXPECT_EQ(Count("ShowStatusMessage 17"), 0);
}

TEST_F(PbemTest, AFileThatCannotBeLoadedStopsTheCommand) {
    EXPECT_FALSE(LoadPbemGame(folder / "saved games" / "missing.pbm"));
    EXPECT_EQ(Count("ShowTurnReport"), 0);
}

// A new battle on the battle's own scenarios.
class StartNewBattleTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Set before the weapon definitions are loaded and before a scenario path is built, since
        // ProgramPath starts from this folder.
        ProgramDir = VARROWMARK_GAME_DIR;
        SetSeedClock([] { return kClock; });
        ASSERT_TRUE(LoadWeaponDefinitions());
        ui->Clear();
    }
    void TearDown() override {
        SetSeedClock({});
        ProgramDir.clear();
        BattleTest::TearDown();
    }
    static fs::path Scenario(const char* name) { return ProgramPath("scenarios", name); }
};

TEST_F(StartNewBattleTest, ThePersonsFirstSegmentBeginsOnceTheBattleIsSetUp) {
    ComputerSide = kComputerNeither;
    // Any minute other than 15 will do: the check below then proves that the start sets the clock.
    ClockMinute() = 40;
    ASSERT_TRUE(StartNewBattle(Scenario("ZAR000.k7s")));
    EXPECT_EQ(ClockHour(), 3);
    EXPECT_EQ(ClockMinute(), 15);
    EXPECT_EQ(NeedsSaveAs, 1);
    EXPECT_EQ(SideToMove, FirstSide == 2 ? 2 : 1);
    EXPECT_TRUE(BattleRunning);
    // The village sleeps at the start: a side without a unit to select gets its commands disabled.
    EXPECT_EQ(SelectedUnit, FindFirstUnit());
    EXPECT_EQ(ui->Called("DisableUnitCommands"), FindFirstUnit() == 0);
    const std::vector<std::string>& calls = ui->calls;
    const auto enabled = std::find(calls.begin(), calls.end(), "EnableTurnControls 1");
    const auto rally = std::find(calls.begin(), calls.end(), "ShowStatusMessage 17 0 0 0");
    // Both iterators point into the same log, so the smaller one is the earlier call.
    EXPECT_LT(enabled, rally) << "the turn controls are on before the first segment opens";
    EXPECT_EQ(ui->CallsStartingWith("SetCursor").front(), "SetCursor 1");
    EXPECT_EQ(ui->CallsStartingWith("SetCursor").back(), "SetCursor 0");
}

TEST_F(StartNewBattleTest, WithTheComputerOnBothSidesTheBattleIsPlayedToItsEnd) {
    ComputerSide = kComputerBoth;
    // With no person to wait for, this one call plays all segments and returns only once the
    // battle is over.
    ASSERT_TRUE(StartNewBattle(Scenario("ZAR001.k7s")));
    EXPECT_FALSE(BattleRunning);
    EXPECT_NE(BattleResult, kResultNone);
    EXPECT_LE(Turn, LastTurn);
    EXPECT_EQ(ComputerMoving, 0);
}

TEST_F(StartNewBattleTest, AScenarioThatCannotBeLoadedSetsNothingUp) {
    // Markers that differ from what a successful start leaves, hour 3 and NeedsSaveAs 1, so that a
    // partial set-up would show.
    ClockHour() = 9;
    NeedsSaveAs = 0;
    EXPECT_FALSE(StartNewBattle(Scenario("missing.k7s")));
    EXPECT_EQ(ClockHour(), 9);
    EXPECT_EQ(NeedsSaveAs, 0);
    EXPECT_FALSE(ui->Called("EnableTurnControls 1"));
}

// Turn Report: the current turn's report; its Cancel Game ends the battle display as it does when the
// report opens a new turn, Ok leaves the battle shown.
class TurnReportCommandTest : public BattleTest {};

TEST_F(TurnReportCommandTest, CancelGameEndsTheBattleDisplay) {
    struct Case {
        int32_t answer;
        bool displayEnds;
    };
    // Answer 1 is Ok and answer 2 is Cancel Game.
    const Case kCases[] = {{1, false}, {2, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.answer);
        // Set again for each row, because ending the display clears it. DialogParam starts at 1,
        // the value for the report of an opponent's play, to show that the command itself asks for
        // the current turn's report.
        MapActive = true;
        BattleRunning = true;
        DialogParam = 1;
        ui->Clear();
        ui->turnReportAnswers = {c.answer};
        TurnReportCommand();
        EXPECT_EQ(DialogParam, 0);
        EXPECT_EQ(ui->CallsStartingWith("ShowTurnReport").size(), 1u);
        EXPECT_EQ(MapActive, !c.displayEnds);
        EXPECT_EQ(ui->Called("ShowBattleDisplay 0"), c.displayEnds);
        EXPECT_EQ(ui->Called("DisableBattleControls 0"), c.displayEnds);
    }
}

}  // namespace

// A new battle whose scenario cannot be loaded returns to the title picture with no battle running, so
// that the battle shown before is neither asked about nor run on.
TEST_F(SavedGameTest, ANewBattleThatFailsLeavesNoBattleRunning) {
    // With no battle shown and running beforehand, the false values checked below would prove
    // nothing.
    ASSERT_TRUE(MapActive && BattleRunning);
    ui->Clear();
    EXPECT_FALSE(StartNewBattle(folder / "scenarios" / "missing.k7s"));
    EXPECT_FALSE(MapActive);
    EXPECT_FALSE(BattleRunning);
    EXPECT_TRUE(ui->Called("ShowBattleDisplay 0"));
    EXPECT_TRUE(ui->Called("SetLoadProgress 0 0"));
}
