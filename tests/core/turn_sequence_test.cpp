/*
 * Runs whole turn segments against a recording user interface and checks the logged calls and the
 * global battle state left behind. BeginTurnSegment opens the segment of SideToMove and returns
 * true when the computer is to play it, false when a person takes over or the battle has stopped.
 * EndTurnSegment switches the side, starts a new turn once both sides have moved, and returns
 * false when the battle is over or cancelled. RunSegmentLoop goes from segment to segment until a
 * player has control or the battle stops, and EndTurn ends a player's segment and carries on in
 * the same way.
 */
#include "rules/turn_sequence.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "files/scenario_file.h"
#include "model/battle_state.h"
#include "model/features.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/units.h"
#include "model/weapons.h"
#include "rules/battle_commands.h"
#include "rules/replay_log.h"
#include "support/combat_fixture.h"

namespace {

constexpr int64_t kClock = 1'700'000'000;

// Two war bands out of their camps facing three cavalry companies of one battalion across an open
// map; side 1 opens every turn; nobody plays by e-mail and the computer plays neither side.
class TurnSequenceTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        // A fixed clock gives the random numbers the same seed on every run, so the battles played
        // to the end below come out alike.
        SetSeedClock([] { return kClock; });
        MapActive = true;
        SideToMove = kSideWarriors;
        FirstSide = kSideWarriors;
        Turn = 1;
        ComputerSide = kComputerNeither;
        GarryOwenShown() = 1;
        ClockHour() = 3;
        ClockMinute() = 15;
        SideName = {"", "Sioux-Cheyenne", "US Cavalry"};
        Band(1, 2, 2);
        Band(2, 6, 2);
        Company(3, 2, 13).isLeader = 1;
        Company(4, 4, 13);
        Company(5, 6, 13);
        ui->Clear();
    }
    void TearDown() override {
        SetSeedClock({});
        CombatTest::TearDown();
    }

    static UnitRecord& Band(int32_t unit, int32_t row, int32_t col) {
        UnitRecord& u = PlaceFighter(unit, kSideWarriors, HexAt(row, col), kMissileBow, kCombatWarClub);
        u.symbol = 10;             // faces east, toward the cavalry
        u.unitClass = kClassHero;  // no cap on its morale,
        u.morale = 500;            // so it keeps its head at every segment start
        u.unitType = kTypeInfantry;
        return u;
    }
    // Sharing group 1 makes the companies one battalion. Unit 3 leads it from row 2, and the
    // others stand in the same column at most four rows away, within the command range of 6.
    static UnitRecord& Company(int32_t unit, int32_t row, int32_t col) {
        UnitRecord& u = PlaceFighter(unit, kSideCavalry, HexAt(row, col), kMissileCarbine, kCombatRevolver);
        u.symbol = 21;  // faces west, toward the bands
        u.group = 1;
        u.commandRange = 6;
        return u;
    }

    // The calls that mark the steps of a segment's opening, in order.
    std::vector<std::string> Landmarks() const {
        static const char* const kMarks[] = {"SetTerrainPanelText", "SetSidePanelLabels", "ShowScore",
                                             "ShowSideTurnPanel",   "SetZoomLevel",       "SetCursor",
                                             "ShowSelection",       "DisableUnitCommands"};
        std::vector<std::string> out;
        for (const std::string& c : ui->calls) {
            for (const char* m : kMarks) {
                if (c.rfind(m, 0) == 0) out.push_back(c);
            }
            // The prefix is 18 characters long, so the search for a space starts at the id and the
            // cut drops the arguments after it: "ShowStatusMessage 14 0" would become
            // "ShowStatusMessage 14".
            if (c.rfind("ShowStatusMessage ", 0) == 0) out.push_back(c.substr(0, c.find(' ', 18)));
        }
        return out;
    }

    int32_t Count(const std::string& prefix) const {
        return static_cast<int32_t>(ui->CallsStartingWith(prefix).size());
    }
};

TEST_F(TurnSequenceTest, APersonsSegmentOpensStepByStepAndEndsWithTheFirstUnitSelected) {
    struct Case {
        int32_t side;
        std::vector<std::string> landmarks;
    };
    // Only the bands' opening shows message 14. DisableUnitCommands is among the marks but in
    // neither list, so the comparison also fails if it is called.
    const Case kCases[] = {
        {kSideWarriors,
         {"SetTerrainPanelText ", "SetSidePanelLabels", "ShowScore", "ShowSideTurnPanel", "SetZoomLevel 2",
          "ShowStatusMessage 14", "ShowStatusMessage 17", "ShowStatusMessage 44", "SetCursor 0",
          "ShowSelection 1 1"}},
        {kSideCavalry,
         {"SetTerrainPanelText ", "SetSidePanelLabels", "ShowScore", "ShowSideTurnPanel", "SetZoomLevel 2",
          "ShowStatusMessage 17", "ShowStatusMessage 45", "SetCursor 0", "ShowSelection 3 1"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.side);
        ui->Clear();
        SideToMove = c.side;
        EXPECT_FALSE(BeginTurnSegment()) << "the player has control";
        EXPECT_EQ(Landmarks(), c.landmarks);
        EXPECT_EQ(SelectedUnit, c.side == kSideWarriors ? 1 : 3);
        EXPECT_EQ(ComputerMoving, 0);
    }
}

TEST_F(TurnSequenceTest, TheRunFlagsAreClearWhenThePlayerTakesOver) {
    // Each flag starts at the opposite of the value expected below, so an opening that left one
    // untouched would fail the test.
    SegmentStepsRunning = true;
    BattalionOrderRunning = true;
    ReactionFireRunning = true;
    MoveRunning = true;
    MoveMarksOn = false;
    BeginTurnSegment();
    EXPECT_FALSE(SegmentStepsRunning);
    EXPECT_FALSE(BattalionOrderRunning);
    EXPECT_FALSE(ReactionFireRunning);
    EXPECT_FALSE(MoveRunning);
    EXPECT_TRUE(MoveMarksOn);
}

TEST_F(TurnSequenceTest, TheComputersSegmentOpensWithTheComputerMovingAtItsOwnZoom) {
    ComputerSide = kComputerSide1;
    // Display levels count from 1 and zoom levels from 0: the computer's level 1 is zoom 0, while
    // the player's level 3 would give zoom 2, so the check below tells which of the two was used.
    AIDisplayLevel = 1;
    PlayerDisplayLevel = 3;
    MoveMarksOn = false;
    EXPECT_TRUE(BeginTurnSegment());
    EXPECT_EQ(ComputerMoving, 1);
    EXPECT_TRUE(ui->Called("SetZoomLevel 0"));
    EXPECT_EQ(ui->calls.back(), "RepaintMainWindow");
    EXPECT_EQ(ui->CallsStartingWith("SetCursor").back(), "SetCursor 1");
    EXPECT_EQ(Count("ShowSelection 1 1"), 0) << "nothing is handed to a player";
    // Handing control to a player is what turns the marks on; the computer's opening leaves them
    // as they were.
    EXPECT_FALSE(MoveMarksOn);
    EXPECT_FALSE(SegmentStepsRunning);
}

TEST_F(TurnSequenceTest, TheOpeningClearsTheLastSegmentsSelectionLogAndMarks) {
    SelectedUnit = 4;
    TargetingMode = kTargetingFire;
    HighlightHex = HexAt(1, 1);
    AppendReplayEvent(4, kReplayMove, 3);
    Hexes[HexAt(5, 5)].battalionMark = 1;
    SideToMove = kSideCavalry;
    Units[3].isLeader = 0;  // the battalion has lost its leader
    // With a person on this side the opening would end by selecting a unit, and SelectedUnit could
    // not be seen to return to 0.
    ComputerSide = kComputerSide2;
    BeginTurnSegment();
    EXPECT_EQ(SelectedUnit, 0);
    EXPECT_EQ(TargetingMode, kTargetingNone);
    EXPECT_EQ(HighlightHex, NoHex);
    EXPECT_EQ(ReplayLogCount, 0);
    EXPECT_EQ(ReplaySnapshot[HexAt(4, 13)].unit, 4);
    EXPECT_EQ(Hexes[HexAt(5, 5)].battalionMark, 0);
    EXPECT_EQ(Units[3].isLeader + Units[4].isLeader + Units[5].isLeader, 1) << "a new leader";
}

TEST_F(TurnSequenceTest, TheResultIsClearedOnlyWhenSide1OpensTheFirstTurn) {
    struct Case {
        int32_t side;
        int32_t turn;
        int32_t want;
    };
    const Case kCases[] = {
        {kSideWarriors, 1, kResultNone}, {kSideCavalry, 1, kResultDraw}, {kSideWarriors, 2, kResultDraw}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.side) + " " + std::to_string(c.turn));
        SideToMove = c.side;
        Turn = c.turn;
        BattleResult = kResultDraw;
        BeginTurnSegment();
        EXPECT_EQ(BattleResult, c.want);
    }
}

TEST_F(TurnSequenceTest, NothingBeginsOrEndsOnceTheBattleHasStopped) {
    BattleRunning = false;
    EXPECT_FALSE(BeginTurnSegment());
    EXPECT_FALSE(EndTurnSegment());
    EXPECT_TRUE(ui->calls.empty());
    EXPECT_EQ(SideToMove, kSideWarriors);
}

TEST_F(TurnSequenceTest, EndingASegmentSwitchesTheSideAndANewTurnAdvancesTheClock) {
    struct Case {
        const char* what;
        int32_t firstSide;
        int32_t ending;
        int32_t hour;
        int32_t minute;
        int32_t wantTurn;
        int32_t wantHour;
        int32_t wantMinute;
    };
    // A turn ends when the side that did not open it ends its segment. Only then do five minutes
    // pass, and 3:55 carries over into the next hour.
    const Case kCases[] = {
        {"side 1 ends, side 2 follows in the same turn", 1, 1, 3, 15, 1, 3, 15},
        {"side 2 ends the turn", 1, 2, 3, 15, 2, 3, 20},
        {"3:55 and five minutes is 4:00", 1, 2, 3, 55, 2, 4, 0},
        {"side 2 opens the turns: side 1 ends them", 2, 1, 4, 50, 2, 4, 55},
        {"side 2 opens the turns: side 2 ends its own segment", 2, 2, 3, 15, 1, 3, 15},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        FirstSide = c.firstSide;
        SideToMove = c.ending;
        Turn = 1;
        ClockHour() = c.hour;
        ClockMinute() = c.minute;
        TurnStatistics[kStatMenDestroyed][1] = 9;
        ui->Clear();
        EXPECT_TRUE(EndTurnSegment());
        EXPECT_EQ(SideToMove, c.ending == 1 ? 2 : 1);
        EXPECT_EQ(Turn, c.wantTurn);
        EXPECT_EQ(ClockHour(), c.wantHour);
        EXPECT_EQ(ClockMinute(), c.wantMinute);
        const bool newTurn = c.wantTurn == 2;
        EXPECT_EQ(TurnStatistics[kStatMenDestroyed][1], newTurn ? 0 : 9) << "the turn statistics restart";
        EXPECT_EQ(Count("ShowTurnReport"), 0) << "only when the computer plays both sides";
        EXPECT_EQ(ui->calls.back(), "ShowTurnClock");
        EXPECT_EQ(SelectedUnit, 0);
    }
}

// Notes whether the segment steps' flag was raised when "Searching for Escaping WarBands..." showed.
class EscapeWatchUi : public RecordingUi {
  public:
    // Gets one entry each time message 48 shows, so its size tells how often the search for
    // escapes ran and its values whether the flag was up at that moment.
    std::vector<bool> raised;
    void ShowStatusMessage(int32_t id, int32_t number, bool noWait, int32_t sound) override {
        if (id == 48) raised.push_back(SegmentStepsRunning);
        RecordingUi::ShowStatusMessage(id, number, noWait, sound);
    }
};

TEST_F(TurnSequenceTest, TheSegmentEndRunsEscapesAndCrazedAttacksWithTheStepsFlagRaised) {
    // The fixture's recorder is given up before the watcher is made; from here on the test must
    // read watch, since ui holds nothing.
    ui.reset();
    EscapeWatchUi watch;
    EndTurnSegment();
    EXPECT_EQ(watch.raised, (std::vector<bool>{true})) << "escapes at the end of side 1's segment";
    EXPECT_FALSE(SegmentStepsRunning);
    watch.raised.clear();
    // The first call switched the side, so this one ends the cavalry's segment.
    EndTurnSegment();
    EXPECT_TRUE(watch.raised.empty()) << "nothing escapes at the end of the cavalry's";
}

TEST_F(TurnSequenceTest, WithTheComputerOnBothSidesEachNewTurnShowsTheTurnReport) {
    ComputerSide = kComputerBoth;
    // Starts at 1 so that the 0 expected below must have been written on the way to the report.
    DialogParam = 1;
    EXPECT_TRUE(EndTurnSegment());
    EXPECT_EQ(Count("ShowTurnReport"), 0) << "no new turn yet";
    EXPECT_TRUE(EndTurnSegment());
    EXPECT_EQ(Count("ShowTurnReport"), 1);
    EXPECT_EQ(DialogParam, 0);
    EXPECT_EQ(Turn, 2);
}

TEST_F(TurnSequenceTest, CancelGameInTheTurnReportEndsTheDisplayAndStopsTheSequence) {
    ComputerSide = kComputerBoth;
    SideToMove = kSideCavalry;
    // Answer 2 is Cancel Game. The report comes before the turn number is raised, so Turn stays 1.
    ui->turnReportAnswers = {2};
    EXPECT_FALSE(EndTurnSegment());
    EXPECT_TRUE(ui->Called("ShowBattleDisplay 0"));
    EXPECT_FALSE(MapActive);
    EXPECT_FALSE(BattleRunning) << "the title picture shows no battle that could run on";
    EXPECT_EQ(Turn, 1);
    EXPECT_EQ(Count("ShowTurnClock"), 0);
}

TEST_F(TurnSequenceTest, TheBattleEndsAfterTurn58AndNoFurtherSegmentBegins) {
    Turn = 58;
    SideToMove = kSideCavalry;
    EXPECT_FALSE(EndTurnSegment());
    EXPECT_FALSE(BattleRunning);
    EXPECT_EQ(Turn, 46) << "shown as the battle's last turn";
    EXPECT_TRUE(ui->Called("EnableTurnControls 0"));
    EXPECT_EQ(Count("ShowTurnClock"), 0);
    ui->Clear();
    RunSegmentLoop();
    EXPECT_FALSE(EndTurnSegment());
    EXPECT_TRUE(ui->calls.empty());
    // The side changed once, when the cavalry's last segment ended; the calls made after the
    // battle stopped left it alone.
    EXPECT_EQ(SideToMove, kSideWarriors);
}

TEST_F(TurnSequenceTest, TheChargersAreAnnouncedOnceWhenTheSideToMoveHasNoActiveUnit) {
    struct Case {
        const char* what;
        bool bandsActive;
        int32_t computerSide;
        int32_t chargersShown;
        bool shown;
    };
    const Case kCases[] = {
        {"a person plays the encamped bands", false, kComputerNeither, 0, true},
        {"the computer plays both sides", false, kComputerBoth, 0, true},
        {"the computer plays only the bands: its segment shows it", false, kComputerSide1, 0, false},
        {"the computer plays the cavalry", false, kComputerSide2, 0, true},
        {"shown already", false, kComputerNeither, 1, false},
        {"a band is out", true, kComputerNeither, 0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ui->Clear();
        ui->turnReportAnswers.clear();
        // Ending the cavalry's segment makes the bands the side to move, so it is their readiness
        // that decides.
        SideToMove = kSideCavalry;
        // Unit 2 stays encamped in all the cases, so unit 1 alone settles whether a band is out.
        Units[1].readiness = c.bandsActive ? kReadinessActive : 75;
        Units[2].readiness = 50;
        ComputerSide = c.computerSide;
        ChargersShown() = c.chargersShown;
        EXPECT_TRUE(EndTurnSegment());
        EXPECT_EQ(ui->Called("ShowMsgBox The Chargers Are Here!!!|1 41 3000 114"), c.shown);
        // The conditional applies to the whole "or": the flag is 1 if the message showed now or
        // earlier. When the computer plays only the bands it stays 0, which leaves the message to
        // the segment that follows.
        EXPECT_EQ(ChargersShown(), c.shown || c.chargersShown == 1 ? 1 : 0);
    }
}

TEST_F(TurnSequenceTest, WithTheComputerOnBothSidesTheLoopPlaysEverySegmentToTheEnd) {
    ComputerSide = kComputerBoth;
    RunSegmentLoop();
    EXPECT_FALSE(BattleRunning);
    EXPECT_NE(BattleResult, kResultNone);
    // Turn starts at 1 and the battle ends after turn 58, so there is one report for each turn,
    // the last included.
    EXPECT_EQ(Count("ShowTurnReport"), 58);
    EXPECT_EQ(ComputerMoving, 0);
}

TEST_F(TurnSequenceTest, CancelGameStopsTheLoopOfTheComputersSegments) {
    ComputerSide = kComputerBoth;
    // The reports take these answers in order: two go on and raise Turn to 3, and the third
    // cancels before it is raised again.
    ui->turnReportAnswers = {1, 1, 2};
    RunSegmentLoop();
    EXPECT_EQ(Count("ShowTurnReport"), 3);
    EXPECT_EQ(Turn, 3);
    EXPECT_FALSE(MapActive);
}

TEST_F(TurnSequenceTest, EndTurnPlaysTheComputersSegmentAndHandsTheNextBackToThePlayer) {
    ComputerSide = kComputerSide2;
    RunSegmentLoop();
    EXPECT_EQ(SideToMove, kSideWarriors);
    EXPECT_EQ(SelectedUnit, 1);
    // Stands for a player who changed the zoom during the segment. Ending it stores display level
    // 0 + 1 = 1, from which zoom 0 is set again after the computer's segment.
    ZoomLevel = 0;
    ui->Clear();
    // One call covers three steps: it ends the bands' segment, lets the computer play the
    // cavalry's, and opens the bands' segment of turn 2, where it returns because a person has
    // control.
    EndTurn();
    EXPECT_EQ(PlayerDisplayLevel, 1);
    EXPECT_EQ(Turn, 2);
    EXPECT_EQ(SideToMove, kSideWarriors);
    EXPECT_EQ(SelectedUnit, 1);
    EXPECT_EQ(ComputerMoving, 0);
    EXPECT_EQ(Count("ShowStatusMessage 45"), 1) << "the cavalry's segment was opened";
    EXPECT_TRUE(ui->Called("SetZoomLevel 0")) << "the player's zoom comes back";
}

}  // namespace
