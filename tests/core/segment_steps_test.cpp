/*
 * Drives the automatic steps of a segment one by one: rallying, resupply with the out-of-command
 * step that may follow it, promotion of battalion leaders, and the flight of uncontrolled war
 * bands. Each test sets SideToMove where the step needs it, places units, calls the step and reads
 * the unit table, the replay log and the messages shown. SegmentStepsRunning is shared by the
 * steps: it is up while their messages are shown and down again once they return. A recorder in
 * place of the ordinary test ui notes the flag at each message, since it could not be seen
 * afterwards.
 */
#include "rules/segment_steps.h"

#include <cstdint>
#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/units.h"
#include "model/weapons.h"
#include "rules/replay_log.h"
#include "support/combat_fixture.h"

namespace {

// Logs, with every status message, whether the segment steps' flag was raised when it was shown.
class FlagWatchUi : public RecordingUi {
  public:
    // One entry a message, such as "17 wait steps": the id, whether the call waits, and "steps" if
    // the flag was up.
    std::vector<std::string> shown;
    void ShowStatusMessage(int32_t id, int32_t number, bool noWait, int32_t sound) override {
        shown.push_back(std::to_string(id) + (noWait ? " nowait" : " wait") +
                        (SegmentStepsRunning ? " steps" : ""));
        // Passed on as well, so that Called() and CallsStartingWith() still find status messages.
        RecordingUi::ShowStatusMessage(id, number, noWait, sound);
    }
};

class SegmentStepsTest : public CombatTest {
  protected:
    void SetUp() override {
        // On a fresh fixture this does nothing; it matters when SetUp() runs again on the same
        // object, where the old recorder has to go first.
        watch.reset();
        CombatTest::SetUp();
        // The base fixture's recorder is destroyed before the watching one is built, so the two do
        // not exist at the same time.
        ui.reset();
        watch = std::make_unique<FlagWatchUi>();
    }
    void TearDown() override {
        // Destroyed before the base fixture is torn down, the reverse of the order in SetUp().
        watch.reset();
        CombatTest::TearDown();
    }

    static UnitRecord& Company(int32_t unit, int32_t row, int32_t col) {
        UnitRecord& u = PlaceFighter(unit, kSideCavalry, HexAt(row, col), kMissileCarbine, kCombatRevolver);
        u.symbol = 20;  // faces east
        return u;
    }
    static UnitRecord& Band(int32_t unit, int32_t row, int32_t col) {
        UnitRecord& u = PlaceFighter(unit, kSideWarriors, HexAt(row, col), kMissileBow, kCombatWarClub);
        u.symbol = 11;  // faces west
        return u;
    }

    // The recorder to read in these tests; the base fixture's `ui` is null once SetUp() has run.
    std::unique_ptr<FlagWatchUi> watch;
};

TEST_F(SegmentStepsTest, TheRallyStepTakesTheActiveDisorderedUnitsOfTheSideToMove) {
    struct Case {
        const char* what;
        int32_t side;
        int32_t status;
        int32_t isLeader;
        int32_t readiness;
        // Whether a rally try is logged for the unit, not whether it succeeds: morale is left
        // alone here, so the outcome is open.
        bool rallied;
    };
    const Case kCases[] = {
        {"a Disrupted company", kSideCavalry, kStatusDisrupted, 0, 100, true},
        {"a Broken company", kSideCavalry, kStatusBroken, 0, 100, true},
        {"a Ready company", kSideCavalry, kStatusReady, 0, 100, false},
        {"a Routed war band", kSideWarriors, kStatusRouted, 0, 100, true},
        {"a Broken war band", kSideWarriors, kStatusBroken, 0, 100, false},
        {"a Broken war-band leader", kSideWarriors, kStatusBroken, 1, 100, true},
        {"an encamped war band", kSideWarriors, kStatusDisrupted, 0, 75, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        SideToMove = c.side;
        UnitRecord& u = PlaceFighter(1, c.side, HexAt(4, 8), kMissileCarbine, kCombatRevolver);
        u.status = c.status;
        u.isLeader = c.isLeader;
        u.readiness = c.readiness;
        UnitRecord& other = PlaceFighter(2, c.side == kSideCavalry ? kSideWarriors : kSideCavalry,
                                         HexAt(0, 0), kMissileCarbine, kCombatRevolver);
        other.status = kStatusDisrupted;  // not of the side to move
        RallyStep();
        // The log is read from index 1. The size comes first, so the entry counts only if this
        // step logged something.
        EXPECT_EQ(EventKinds().size() >= 1 && ReplayLog[1].unit == 1 && ReplayLog[1].kind == kReplayRally,
                  c.rallied);
        EXPECT_EQ(Units[2].rallyTried, 0);
        EXPECT_FALSE(SegmentStepsRunning);
    }
}

// Morale of 500 and -500 makes one company rally and the other fail for certain. Both have the
// band behind them, yet only the first turns, from symbol 20 to 21. The log shows the order: try,
// turn, then the second company's try, so each unit is finished before the next begins.
TEST_F(SegmentStepsTest, ARalliedUnitTurnsToFaceAnEnemyBehindIt) {
    SideToMove = kSideCavalry;
    Company(1, 4, 8).status = kStatusDisrupted;
    Units[1].morale = 500;  // rallies to Ready
    Company(2, 6, 8).status = kStatusRouted;
    Units[2].morale = -500;  // stays Routed: no turn
    Band(3, 5, 2);           // west of both, behind them
    RallyStep();
    EXPECT_EQ(Units[1].status, kStatusReady);
    EXPECT_EQ(Units[1].symbol, 21) << "turned west";
    EXPECT_EQ(Units[2].symbol, 20);
    EXPECT_EQ(EventKinds(), (std::vector<int32_t>{kReplayRally, kReplayFacingChange, kReplayRally}));
    EXPECT_EQ(watch->shown,
              (std::vector<std::string>{"17 wait steps", "17 nowait steps", "17 nowait steps"}));
    EXPECT_TRUE(watch->Called("ScrollToUnit 1 1"));
    EXPECT_TRUE(watch->Called("ScrollToUnit 2 1"));
}

TEST_F(SegmentStepsTest, TheResupplyStepRefillsCompaniesNearASupplyUnit) {
    SideToMove = kSideCavalry;
    // Keeps the out-of-command step from following, as its messages would mix with those checked
    // below.
    StandingOrdersBySide[kSideCavalry].maintainCommandRange = 0;
    Company(1, 4, 4).unitType = kTypeSupply;
    Company(2, 4, 5).ammo = 1;   // next to it
    Company(3, 4, 14).ammo = 2;  // far
    Company(4, 5, 5).ammo = 3;   // full already
    Company(5, 3, 5).ammo = 0;
    // Out of ammunition and close to the supply unit, so only its status can keep it from being
    // filled.
    Units[5].status = kStatusDestroyed;
    ResupplyStep();
    EXPECT_EQ(Units[2].ammo, 3);
    EXPECT_EQ(Units[3].ammo, 2);
    EXPECT_EQ(Units[5].ammo, 0);
    EXPECT_EQ(watch->shown, (std::vector<std::string>{"45 wait steps", "46 wait steps", "45 nowait steps"}));
    // Shown once, for company 2: the far, the full and the destroyed company raise no such
    // message.
    EXPECT_EQ(watch->CallsStartingWith("ShowStatusMessage 46"),
              (std::vector<std::string>{"ShowStatusMessage 46 0 0 26"}));
    EXPECT_FALSE(SegmentStepsRunning);
}

// Either condition alone is enough to run the step after resupply. Message 36 is taken as the sign
// that it ran.
TEST_F(SegmentStepsTest, TheOutOfCommandStepFollowsWhenTheComputerPlaysOrTheOrderSaysSo) {
    struct Case {
        int32_t computerMoving;
        int32_t maintainCommandRange;
        bool runs;
    };
    const Case kCases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {1, 1, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.computerMoving) + " " + std::to_string(c.maintainCommandRange));
        Restart();
        SideToMove = kSideCavalry;
        ComputerMoving = c.computerMoving;
        StandingOrdersBySide[kSideCavalry].maintainCommandRange = c.maintainCommandRange;
        // Gives the step a company without a leader to act on.
        Company(1, 4, 4).commandingLeader = 0;
        ResupplyStep();
        EXPECT_EQ(!watch->CallsStartingWith("ShowStatusMessage 36").empty(), c.runs);
        EXPECT_FALSE(SegmentStepsRunning);
    }
}

// Battalion 3 has two living companies and no leader, battalion 4 already has one, and battalion 5
// has only a destroyed company. The band shares group number 3 with the cavalry, which must not
// make it a candidate.
TEST_F(SegmentStepsTest, LeaderlessBattalionsOfTheCavalryGetOneLeaderEach) {
    Company(1, 2, 2).group = 3;
    Company(2, 2, 4).group = 3;
    Company(3, 4, 2).group = 4;
    Company(4, 4, 4).group = 4;
    Units[4].isLeader = 1;
    Company(5, 6, 2).group = 5;
    Units[5].status = kStatusDestroyed;  // the dead do not ask for a leader
    Band(6, 8, 2).group = 3;             // nor do the war bands
    PromoteLeadersOfLeaderlessBattalions();
    // The sum leaves open which of the two is chosen and still fails if none or both are.
    EXPECT_EQ(Units[1].isLeader + Units[2].isLeader, 1);
    EXPECT_EQ(Units[3].isLeader, 0);
    EXPECT_EQ(Units[4].isLeader, 1);
    EXPECT_EQ(Units[5].isLeader, 0);
    EXPECT_EQ(Units[6].isLeader, 0);
}

// Two kinds of band run: those marked uncontrolled and those in disorder, which the step also
// marks. The direction is random, so the test asks only that the hex changed. Leaders and bands in
// camp stay in hand even when marked, and keep all 8 points.
TEST_F(SegmentStepsTest, UncontrolledBandsRunAtRandomAndLoseTheirPoints) {
    SideToMove = kSideWarriors;
    Band(1, 4, 8).uncontrolled = 1;
    Band(2, 6, 8).status = kStatusDisrupted;  // passed its test but is disordered
    Band(3, 2, 8);                            // in hand
    Band(4, 8, 8).uncontrolled = 1;
    Units[4].isLeader = 1;  // leaders keep their heads
    Band(5, 0, 8).uncontrolled = 1;
    Units[5].readiness = 75;  // still in camp
    UncontrolledBandsStep();
    EXPECT_NE(Units[1].hex, HexAt(4, 8));
    EXPECT_NE(Units[2].hex, HexAt(6, 8));
    EXPECT_EQ(Units[1].movePointsLeft + Units[2].movePointsLeft, 0);
    EXPECT_EQ(Units[2].uncontrolled, 1);
    EXPECT_EQ(Units[3].hex, HexAt(2, 8));
    EXPECT_EQ(Units[3].movePointsLeft, 8);
    EXPECT_EQ(Units[4].movePointsLeft, 8);
    EXPECT_EQ(Units[5].movePointsLeft, 8);
    EXPECT_EQ(watch->shown.front(), "44 wait steps");
    EXPECT_FALSE(SegmentStepsRunning);
}

// The escape hex lies at row 30, column 97 of a map 100 columns wide.
class FleeingBandsTest : public SegmentStepsTest {
  protected:
    void SetUp() override {
        SegmentStepsTest::SetUp();
        // Replaces the map of the base SetUp(), on which the escape hex does not exist.
        BuildFixtureMap(100, 32);
        SideToMove = kSideWarriors;
    }
};

TEST_F(FleeingBandsTest, RoutedBandsAndEscapingBandsRunTowardTheEscapeHex) {
    struct Case {
        const char* what;
        int32_t status;
        bool bandsEscape;
    };
    const Case kCases[] = {
        {"a Routed band", kStatusRouted, false},
        {"a Broken band", kStatusBroken, false},
        {"an uncontrolled band when the bands escape", kStatusReady, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        // Built again after Restart(), as each case needs the map that contains the escape hex.
        BuildFixtureMap(100, 32);
        SideToMove = kSideWarriors;
        UnitRecord& band = Band(1, 20, 80);
        band.status = c.status;
        band.uncontrolled = 1;
        band.unitType = kTypeCavalry;
        // Cavalry on foot, so the check below can see that the step mounts the band before it
        // flees.
        band.dismounted = 1;
        // A Ready band flees to the escape hex only when its side has lost too much, so the third
        // case supplies the losses: one band destroyed and one escaped, both counted as lost.
        band.symbol = 10;
        // Two bands of three lost are more than the Balanced style bears.
        Band(2, 0, 0).status = c.bandsEscape ? kStatusDestroyed : kStatusReady;
        Band(3, 0, 2).status = c.bandsEscape ? kStatusEscaped : kStatusReady;
        // A lost band no longer stands on the map, so the hex must not go on naming it.
        Hexes[HexAt(0, 0)].unit = c.bandsEscape ? 0 : 2;
        Hexes[HexAt(0, 2)].unit = c.bandsEscape ? 0 : 3;
        // Measured before the step, since only the distance is compared: the band has to come
        // nearer, by whatever path.
        const int32_t before = HexesBetween(Units[1].hex, kWarBandsFleeHex);
        UncontrolledBandsStep();
        EXPECT_LT(HexesBetween(Units[1].hex, kWarBandsFleeHex), before);
        EXPECT_EQ(Units[1].dismounted, 0) << "mounted to flee";
        EXPECT_EQ(Units[1].movePointsLeft, 0);
    }
}

TEST_F(SegmentStepsTest, ABandWithNowhereToGoStaysAndStillLosesItsPoints) {
    SideToMove = kSideWarriors;
    Band(1, 4, 8).status = kStatusRouted;  // the escape hex is off this small map
    Units[1].uncontrolled = 1;
    UncontrolledBandsStep();
    EXPECT_EQ(Units[1].hex, HexAt(4, 8));
    EXPECT_EQ(Units[1].movePointsLeft, 0);
}

}  // namespace
