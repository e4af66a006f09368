/*
 * Tests a mounted charge in three stages: whether the path allows it, which targets get marked,
 * and how the order plays out. The path check reads the marks left by ComputeMoveRange, so Range()
 * has to run after units and terrain are in place and before any charge function is called.
 * ResolveChargeAttack then tests the charger's nerve, rides the path under possible reaction fire
 * and, if the ride is completed, goes on to close combat. The results are read from Units, the
 * replay log and the recorded ui calls.
 */
#include "rules/charge.h"

#include <vector>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/weapons.h"
#include "rules/movement_range.h"
#include "rules/replay_log.h"
#include "support/battle_snapshot.h"
#include "support/combat_fixture.h"

namespace {

// A valley. The cavalry's unit 3 at (4, 2) facing east, with all its points, charges the detected war
// band 4 at (4, 6) facing west: the path runs (4, 3), (4, 4), (4, 5), the last hex next to the band
// and in its zone.
class ChargeTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        // Both ends of a charge must lie in the valley, so the whole map becomes valley and a case
        // can spoil a single hex.
        for (HexRecord& h : Hexes) h.layers[0] = kTerrainValley;
        PlaceFighter(kCharger, kSideCavalry, HexAt(4, 2), kMissileCarbine, kCombatRevolver).symbol = 20;
        UnitRecord& t = PlaceFighter(kTarget, kSideWarriors, HexAt(4, 6), kMissileBow, kCombatWarClub);
        t.symbol = 11;
        t.detected = 1;
    }
    static void Range() { ComputeMoveRange(kCharger); }
    static constexpr int32_t kCharger = 3;
    static constexpr int32_t kTarget = 4;
};

// A result of 1 allows the charge. In these cases 0 means that a unit's kind or situation rules it
// out, and a negative code means that the ground, the direction or something along the path does.
TEST_F(ChargeTest, ThePathCodes) {
    struct Case {
        const char* what;
        void (*change)();
        int32_t code;
        bool rangeTaken = false;  // the change takes the charger's range itself
    };
    // Distance is counted in hexes ridden, not in hexes to the target. From column 2, a target in
    // column 7 needs four (3, 4, 5, 6) and the fourth is next to it, so a rider may go but
    // infantry, limited to three, may not. A target in column 8 is still two away after the fourth
    // hex, which gives -7.
    const Case kCases[] = {
        {"a clear ride into the target's zone", [] {}, 1},
        {"a war band", [] { Units[kCharger].side = kSideWarriors; }, 0},
        {"the charger off the valley", [] { Hexes[HexAt(4, 2)].layers[0] = kTerrainOpen; }, -1},
        {"an enemy next to the charger", [] { PlaceFighter(9, kSideWarriors, HexAt(3, 2), 0, 1); }, 0},
        {"dismounted", [] { Units[kCharger].dismounted = 1; }, 0},
        {"the Gatling gun", [] { Units[kCharger].missileWeapon = kMissileGatling; }, 0},
        {"a supply unit", [] { Units[kCharger].unitType = kTypeSupply; }, 0},
        {"in last stand", [] { Units[kCharger].unitType = kTypeLastStand; }, 0},
        {"the target off the valley", [] { Hexes[HexAt(4, 6)].layers[0] = kTerrainOpen; }, -1},
        {"infantry beyond 3",
         [] {
             Units[kCharger].unitType = kTypeInfantry;
             PlaceUnitAt(kTarget, HexAt(4, 7));
         },
         0},
        {"infantry within 3", [] { Units[kCharger].unitType = kTypeInfantry; }, 1},
        {"the target in the charger's column", [] { PlaceUnitAt(kTarget, HexAt(7, 2)); }, -1},
        {"the target behind the facing", [] { Units[kCharger].symbol = 21; }, -1},
        {"an undetected target", [] { Units[kTarget].detected = 0; }, 0},
        {"a path hex off the range",
         [] {
             // The range has to be computed first and the mark removed afterwards. Computing it
             // again would put the mark back, which is why this case sets rangeTaken.
             Range();
             Hexes[HexAt(4, 4)].moveMark = 0;
         },
         -1, true},
        {"woods on the path", [] { Hexes[HexAt(4, 4)].layers[1] = kTerrainWoods; }, -8},
        {"a marker on the path", [] { Hexes[HexAt(4, 4)].marker = kMarkerUnitDestroyed; }, -11},
        {"ground costing 3",
         [] {
             // Setting the cost here keeps the case independent of whatever the terrain table
             // holds for a ford.
             TerrainTypes[kTerrainFord].moveCost = 3;
             Hexes[HexAt(4, 4)].layers[1] = kTerrainFord;
         },
         -8},
        {"a friend on the path", [] { PlaceFighter(9, kSideCavalry, HexAt(4, 4), 0, 4); }, -3},
        {"an enemy zone short of the target",
         [] { PlaceFighter(9, kSideWarriors, HexAt(3, 4), 0, 1).symbol = 11; }, -5},
        {"four hexes and not there yet", [] { PlaceUnitAt(kTarget, HexAt(4, 8)); }, -7},
        {"four hexes, the fourth next to it", [] { PlaceUnitAt(kTarget, HexAt(4, 7)); }, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.change();
        if (!c.rangeTaken) Range();
        EXPECT_EQ(CheckChargePath(kCharger, kTarget), c.code);
    }
    // The last case left the target one column further off, which would make the path four hexes
    // long instead of three.
    Restart();
    Range();
    ASSERT_EQ(CheckChargePath(kCharger, kTarget), 1);
    // The path leaves out the charger's own hex: entry 0 is the first hex entered and entry 2 the
    // one beside the target.
    EXPECT_EQ(ChargePath.count, 3);
    EXPECT_EQ(ChargePath.hexes[0], HexAt(4, 3));
    EXPECT_EQ(ChargePath.hexes[2], HexAt(4, 5));
}

TEST_F(ChargeTest, OnlyAReadyRiderWithAllItsPointsAndItsChargeStillToComeMarksTargets) {
    Range();
    EXPECT_EQ(MarkChargeTargets(kCharger), 1);
    EXPECT_EQ(Units[kTarget].chargeMark, 1);
    struct Case {
        const char* what;
        void (*change)();
    };
    const Case kCases[] = {
        {"moved one hex", [] { Units[kCharger].movePointsLeft = 7; }},
        {"Disrupted", [] { Units[kCharger].status = kStatusDisrupted; }},
        {"charged before", [] { Units[kCharger].posture = 5; }},
        {"tired", [] { Units[kCharger].fatigue = 2; }},
        {"a war band", [] { Units[kCharger].side = kSideWarriors; }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        Range();
        // Marks the target before the change, so the 0 expected below shows that a refused call
        // also removes marks left by an earlier one.
        MarkChargeTargets(kCharger);
        c.change();
        EXPECT_EQ(MarkChargeTargets(kCharger), 0);
        EXPECT_EQ(Units[kTarget].chargeMark, 0);
    }
}

TEST_F(ChargeTest, AChargeThatReachesItsTargetEndsInACloseCombatWithTheChargeBonus) {
    Range();
    ArrangeDraws({{100, 0}});  // the charger keeps its nerve
    EXPECT_EQ(ResolveChargeAttack(kCharger, kTarget), 1);

    const UnitRecord& c = Units[kCharger];
    // Log entries are numbered from 1, so a count of at least 2 is needed before entries 1 and 2
    // are read.
    ASSERT_GE(ReplayLogCount, 2);
    EXPECT_EQ(ReplayLog[1].kind, kReplayCharge);
    EXPECT_EQ(ReplayLog[1].p1, HexAt(4, 5));
    EXPECT_EQ(ReplayLog[1].p2, kTarget);
    EXPECT_EQ(ReplayLog[1].result, 1);
    EXPECT_EQ(ReplayLog[2].kind, kReplayCloseCombat);
    EXPECT_EQ(ReplayLog[2].result, 1);
    EXPECT_EQ(c.posture, 5);
    // Only the nerve roll is arranged. The close combat's own rolls are left free and may leave
    // the charger worse than Disrupted, so the check is a lower bound.
    EXPECT_GE(c.status, kStatusDisrupted);
    EXPECT_FALSE(MoveRunning);
    EXPECT_EQ(SelectedUnit, kCharger);
    EXPECT_TRUE(ui->Called("ShowStatusMessage 11 0 0 4"));
    // Revolvers against clubs, 16 against 11: column 6, 1 less for the charger's disorder, 2 more for
    // the charge.
    EXPECT_TRUE(ui->Called("SetUnitPanelText Close Combat Atk Odds:2/1"));
}

TEST_F(ChargeTest, AChargeShotDownOnTheWayStopsOnItsLastHexWithItsChargeKept) {
    // A strong war band with carbines watches the last hex of the ride from the south-west.
    UnitRecord& firer = PlaceFighter(9, kSideWarriors, HexAt(7, 3), kMissileCarbine, kCombatWarClub);
    firer.symbol = 10;
    firer.men = 100;
    Range();
    // The charger's nerve; the projection's misfire roll; the band's ammunition; die 4 (row 6 with the
    // charger's 60 men, column 7: a morale hit); the varied loss; no misfire.
    ArrangeDraws({{100, 0}, {100, -1}, {100, -1}, {10, 4}, {2, -1}, {100, -1}, {100, 50}});

    // The result is 1 although the charge never strikes: it tells that the order was carried out,
    // and 0 is kept for a refusal.
    EXPECT_EQ(ResolveChargeAttack(kCharger, kTarget), 1);

    const UnitRecord& c = Units[kCharger];
    EXPECT_EQ(c.hex, HexAt(4, 5));
    EXPECT_EQ(c.status, kStatusDisrupted);
    // Posture 5 marks a charge as used. Being stopped by fire leaves it at 1, although the attack
    // and the movement points are gone.
    EXPECT_EQ(c.posture, 1);
    EXPECT_EQ(c.attacked, 1);
    EXPECT_EQ(c.movePointsLeft, 0);
    EXPECT_EQ(c.drewReactionFire, 1);
    EXPECT_EQ(firer.gaveReactionFire, 1);
    // No close combat entry follows the fire, which shows that the ride ended before contact.
    EXPECT_EQ(EventKinds(), (std::vector<int32_t>{kReplayCharge, kReplayFire}));
    EXPECT_EQ(ReplayLog[2].unit, 9);
    // The ride showed the charger the band it faces, and the charger to it.
    EXPECT_EQ(c.detected, 1);
    EXPECT_EQ(Units[kTarget].shown, 1);
    // The early stop must clear both running flags too, or later code would take the move or the
    // reaction fire to be still going on.
    EXPECT_FALSE(MoveRunning);
    EXPECT_FALSE(ReactionFireRunning);
}

TEST_F(ChargeTest, APanickedChargerStaysDisruptedOnItsHex) {
    Range();
    // With morale 0 and a roll of 99 the nerve check fails before the first hex is entered. The
    // points are lost, but the charge itself is not used up.
    Units[kCharger].morale = 0;
    ArrangeDraws({{100, 99}});
    EXPECT_EQ(ResolveChargeAttack(kCharger, kTarget), 1);
    const UnitRecord& c = Units[kCharger];
    EXPECT_EQ(c.hex, HexAt(4, 2));
    EXPECT_EQ(c.status, kStatusDisrupted);
    EXPECT_EQ(c.movePointsLeft, 0);
    EXPECT_EQ(c.posture, 1);
    ASSERT_EQ(ReplayLogCount, 1);
    // No hex was ridden, so the entry holds NoHex where a completed charge records its last hex,
    // and its result is 2 instead of 1.
    EXPECT_EQ(ReplayLog[1].p1, NoHex);
    EXPECT_EQ(ReplayLog[1].result, 2);
    EXPECT_TRUE(ui->Called("ShowStatusMessage 1 0 0 13"));
}

TEST_F(ChargeTest, ARefusedChargeChangesAndLogsNothing) {
    Range();
    // Hiding the target after the range is computed leaves detection as the only reason for
    // refusal. The snapshot follows this change, so any difference found later comes from the
    // refused order.
    Units[kTarget].detected = 0;
    const auto before = CaptureBattle();
    const uint64_t state = RandomState();
    EXPECT_EQ(ResolveChargeAttack(kCharger, kTarget), 0);
    ExpectSameBattle(*before, *CaptureBattle(), Compare::Everything);
    EXPECT_EQ(RandomState(), state);
    EXPECT_TRUE(ui->calls.empty());
}

}  // namespace
