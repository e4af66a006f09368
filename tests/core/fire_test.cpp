/*
 * Checks the fire rules from the strength of a shot to its result. FirePower turns men, weapon and
 * ammunition into a strength, ComputeFireOdds moves a table column and a die by the state of both
 * units, and ComputeFireResult reads losses and a morale hit into CombatResult. VaryLoss,
 * CapFireLoss and MarkFireTargets are held to their limits on their own. The tests work on the
 * global battle tables and the shared random state, so a case that alters units starts from
 * Restart, and a case that depends on a roll arranges its draws just before the call.
 */
#include "rules/fire.h"

#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/unit_queries.h"
#include "model/weapons.h"
#include "rules/close_combat.h"
#include "rules/replay_log.h"
#include "support/battle_snapshot.h"
#include "support/combat_fixture.h"

namespace {

// Units 1, 2, 7 and 8 have portraits, so the fire tests use other numbers: the cavalry's firer 3 at
// (4, 3) facing east, the war band 4 two hexes ahead at (4, 6) facing west, half the carbine's range.
class FireTest : public CombatTest {
  protected:
    // The base class sets up first, then the two units are placed on top of it. The numbers are
    // chosen so that the pair gives column 4 and die 4 with no modifier at work. Changing the men,
    // hexes or facings here shifts the expected values of nearly every test below.
    void SetUp() override {
        CombatTest::SetUp();
        UnitRecord& f = PlaceFighter(kFirer, kSideCavalry, HexAt(4, 3), kMissileCarbine, kCombatRevolver);
        f.men = 30;  // fire power 4
        f.dismounted = 1;
        f.symbol = 20;
        UnitRecord& t = PlaceFighter(kTarget, kSideWarriors, HexAt(4, 6), kMissileBow, kCombatWarClub);
        t.men = 10;
        t.symbol = 11;
    }
    // Static constants, so that the lambdas in the case tables can name them without a capture.
    static constexpr int32_t kFirer = 3;
    static constexpr int32_t kTarget = 4;
};

// Men times the weapon's fire power is divided by 100, and a remainder above 50 rounds up. With
// the carbine set to 10, 25 men give 250 and so 2, while 26 men give 260 and so 3.
TEST_F(FireTest, FirePowerRoundsUpFromARemainderOf51AndIsAtLeastOne) {
    MissileWeapons[kMissileCarbine].firePower = 10;
    struct Case {
        int32_t men;
        int32_t weapon;
        int32_t ammo;
        int32_t power;
    };
    // The floor of 1 holds even for a unit of 0 men, but not without ammunition or a missile
    // weapon, where the power is 0. The Gatling gun gives 9 for 60 men here and also for the 30
    // men of the modifier test.
    const Case kCases[] = {
        {25, kMissileCarbine, 3, 2},  // 250: remainder 50
        {26, kMissileCarbine, 3, 3},  // 260: remainder 60
        {4, kMissileCarbine, 3, 1},   // 40: at least 1
        {0, kMissileCarbine, 3, 1},  {60, kMissileGatling, 3, 9},
        {60, kMissileCarbine, 0, 0},  // no ammunition
        {60, kMissileNone, 3, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.men << " men, weapon " << c.weapon << ", ammo " << c.ammo);
        UnitRecord& u = Units[kFirer];
        u.men = c.men;
        u.missileWeapon = c.weapon;
        u.ammo = c.ammo;
        EXPECT_EQ(FirePower(kFirer), c.power);
    }
}

// Each case departs from the base of column 4 and die 4, so the difference from 4 is the worth of
// that one modifier.
TEST_F(FireTest, EachModifierMovesTheColumnOrTheDie) {
    struct Case {
        const char* what;
        // A plain function pointer, which a lambda without captures converts to. The changes can
        // therefore reach only globals and the fixture's constants.
        void (*change)();
        int32_t column;
        int32_t die;
    };
    // Distance counts the hexes from the firer as 2 for (4, 6), 3 for (4, 7) and 1 for (4, 5). A
    // hex beyond half range takes 1 off the column, but a hex within it adds 1 to the die instead.
    // Readiness has steps: 50 or less costs 3 columns, 51 costs 2 and 99 costs 1. Target size
    // counts the men still standing, so 20 men less 1 lost fall back from +2 to +1.
    const Case kCases[] = {
        {"none", [] {}, 4, 4},
        {"fire into the target's back", [] { Units[kTarget].symbol = 10; }, 5, 4},
        {"partly blocked line", [] { Units[kTarget].fireMark = -1; }, 3, 4},
        {"mounted cavalry", [] { Units[kFirer].dismounted = 0; }, 3, 4},
        {"mounted infantry is no cavalry",
         [] {
             Units[kFirer].dismounted = 0;
             Units[kFirer].unitType = kTypeInfantry;
         },
         4, 4},
        {"reaction fire", [] { ReactionFireRunning = true; }, 3, 4},
        {"one beyond half range", [] { PlaceUnitAt(kTarget, HexAt(4, 7)); }, 3, 4},
        {"one within half range", [] { PlaceUnitAt(kTarget, HexAt(4, 5)); }, 4, 5},
        {"firer Disrupted", [] { Units[kFirer].status = kStatusDisrupted; }, 3, 4},
        {"firer Routed", [] { Units[kFirer].status = kStatusRouted; }, 2, 4},
        {"firer Broken", [] { Units[kFirer].status = kStatusBroken; }, 1, 4},
        {"firer readiness 25", [] { Units[kFirer].readiness = 25; }, 1, 4},
        {"firer readiness 50", [] { Units[kFirer].readiness = 50; }, 1, 4},
        {"firer readiness 51", [] { Units[kFirer].readiness = 51; }, 2, 4},
        {"firer readiness 99", [] { Units[kFirer].readiness = 99; }, 3, 4},
        {"target in last stand", [] { Units[kTarget].unitType = kTypeLastStand; }, 5, 4},
        {"firer has spent a point", [] { Units[kFirer].movePointsLeft = 7; }, 4, 5},
        {"target of 15 men", [] { Units[kTarget].men = 15; }, 4, 5},
        {"target of 19 men", [] { Units[kTarget].men = 19; }, 4, 5},
        {"target of 20 men", [] { Units[kTarget].men = 20; }, 4, 6},
        {"target of 20 less 1 lost", [] { Units[kTarget].men = 20, Units[kTarget].menLost = 1; }, 4, 5},
        {"target lower", [] { Hexes[HexAt(4, 3)].layers[0] = kTerrainHill; }, 4, 5},
        {"target higher", [] { Hexes[HexAt(4, 6)].layers[0] = kTerrainHill; }, 4, 4},
        {"firer Poor", [] { Units[kFirer].unitClass = kClassPoor; }, 4, 2},
        {"firer Crack", [] { Units[kFirer].unitClass = kClassCrack; }, 4, 6},
        {"firer Hero", [] { Units[kFirer].unitClass = kClassHero; }, 4, 4},
        {"target Poor", [] { Units[kTarget].unitClass = kClassPoor; }, 4, 6},
        {"target Crack", [] { Units[kTarget].unitClass = kClassCrack; }, 4, 2},
        {"leader of rating 2",
         [] {
             // The leader's rating is added to the die, 4 + 2. Unit 9 stands far from the line of
             // fire, so only the command link to it matters.
             PlaceTestUnit(9, kSideCavalry, HexAt(8, 8)).leaderRating = 2;
             Units[kFirer].commandingLeader = 9;
         },
         4, 6},
        {"out of command", [] { Units[kFirer].commandingLeader = 0; }, 4, 3},
        {"fatigue 3", [] { Units[kFirer].fatigue = 3; }, 4, 1},
        {"column held to 1 and die to 0",
         [] {
             // Broken takes the column from 4 to 1. On the die, fatigue 4 and class Poor give 4 -
             // 4 - 2 = -2, which is held at 0.
             Units[kFirer].status = kStatusBroken;
             Units[kFirer].fatigue = 4;
             Units[kFirer].unitClass = kClassPoor;
         },
         1, 0},
        // Strength 9 and the whole range of 8 counted as short: 6 more on the die, held to 9.
        {"the Gatling gun", [] { Units[kFirer].missileWeapon = kMissileGatling; }, 7, 9},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The changes act on the global tables, so without a fresh battle each case would pile
        // onto the ones before it.
        Restart();
        c.change();
        // The last argument is the die before its modifiers. The column is not passed in: it
        // starts from the firer's own fire power.
        const FireOdds odds = ComputeFireOdds(kFirer, kTarget, 4);
        EXPECT_EQ(odds.column, c.column);
        EXPECT_EQ(odds.die, c.die);
    }
}

// The modifiers add up and are not held to the table's limits one by one. The column starts at the
// fire power of 8 and ends at 8 + 2 - 6 = 4. The die goes 4 + 1 + 2 + 1 - 2 + 2 + 1 - 4 = 5. Two
// movement points spent still add only 1.
TEST_F(FireTest, AWorkedCaseWithEveryModifierAtOnce) {
    UnitRecord& f = Units[kFirer];
    UnitRecord& t = Units[kTarget];
    f.men = 60;                                   // fire power 8
    t.symbol = 10;                                // +1: into its back
    t.fireMark = -1;                              // -1
    f.dismounted = 0;                             // -1 mounted
    ReactionFireRunning = true;                   // -1
    PlaceUnitAt(kTarget, HexAt(4, 7));            // -1: one beyond half range
    f.status = kStatusDisrupted;                  // -1
    f.readiness = 99;                             // -1
    t.unitType = kTypeLastStand;                  // +1
    f.movePointsLeft = 6;                         // die +1
    t.men = 20;                                   // +2
    Hexes[HexAt(4, 3)].layers[0] = kTerrainHill;  // +1: the target lies lower
    f.unitClass = kClassPoor;                     // -2
    t.unitClass = kClassPoor;                     // +2
    PlaceTestUnit(9, kSideCavalry, HexAt(8, 8)).leaderRating = 1;
    f.commandingLeader = 9;  // +1
    f.fatigue = 4;           // -4

    const FireOdds odds = ComputeFireOdds(kFirer, kTarget, 4);
    EXPECT_EQ(odds.column, 4);
    EXPECT_EQ(odds.die, 5);
    // Row 5, column 4 of the fire table: a morale hit and no loss.
    ComputeFireResult(0, kFirer, kTarget);
    // Slot 1 carries the men lost and slot 2 the morale hits, though the field is called losses in
    // both.
    EXPECT_EQ(CombatResult.slots[1].losses, 0);
    EXPECT_EQ(CombatResult.slots[2].losses, 1);
}

// The roll is below 100 and misfires when it is under the limit: 30 for a war band's carbine, 5
// for the cavalry's carbine and for the Gatling gun. Each limit is tried on both sides.
TEST_F(FireTest, MisfiresByWeaponAndSide) {
    struct Case {
        const char* what;
        int32_t side;
        int32_t weapon;
        int32_t roll;  // -1: no roll is drawn
        int32_t misfire;
    };
    const Case kCases[] = {
        {"war band's carbine, 29", kSideWarriors, kMissileCarbine, 29, 1},
        {"war band's carbine, 30", kSideWarriors, kMissileCarbine, 30, 0},
        {"cavalry's carbine, 4", kSideCavalry, kMissileCarbine, 4, 1},
        {"cavalry's carbine, 5", kSideCavalry, kMissileCarbine, 5, 0},
        {"Gatling gun, 4", kSideCavalry, kMissileGatling, 4, 1},
        {"Gatling gun, 5", kSideCavalry, kMissileGatling, 5, 0},
        {"repeater", kSideCavalry, kMissileRepeater, -1, 0},
        {"bow", kSideWarriors, kMissileBow, -1, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        Units[kFirer].side = c.side;
        // The target changes sides along with the firer, so the two remain enemies.
        Units[kTarget].side = c.side == kSideCavalry ? kSideWarriors : kSideCavalry;
        Units[kFirer].missileWeapon = c.weapon;
        if (c.roll >= 0) ArrangeDraws({{100, c.roll}});
        const uint64_t before = RandomState();
        EXPECT_EQ(ComputeFireResult(0, kFirer, kTarget), c.misfire);
        // A weapon that cannot misfire must leave the random state alone. A needless draw would
        // shift every later roll.
        if (c.roll < 0) {
            EXPECT_EQ(RandomState(), before);
        }
    }
}

// The state after one draw from seed 77 is noted first, then the seed is set again. If the
// projection ends in that same state, it drew exactly once, so the die itself was not rolled.
TEST_F(FireTest, AProjectionChangesNothingButItsMisfireRoll) {
    Units[kTarget].men = 40;
    Units[kFirer].men = 60;
    const auto before = CaptureBattle();
    SetRandomState(77);
    NextRandom();
    const uint64_t afterOneDraw = RandomState();
    SetRandomState(77);

    ComputeFireResult(0, kFirer, kTarget);

    ExpectSameBattle(*before, *CaptureBattle(), Compare::Everything);
    EXPECT_EQ(RandomState(), afterOneDraw);
    // Column 7 (strength 8), row 6 (die 4 and 2 for 40 men): 6 men and a morale hit; a loss above 3
    // becomes the fire power.
    EXPECT_EQ(CombatResult.slots[1].losses, 8);
    // The cap acts on the men lost and leaves the morale hit at 1.
    EXPECT_EQ(CombatResult.slots[2].losses, 1);
    EXPECT_TRUE(ui->calls.empty());
}

// Two separate steps: VaryLoss moves a loss by one at random, and CapFireLoss then limits it by
// the firer's strength.
TEST_F(FireTest, LossesAreVariedByOneAndCappedAboveThreeAtTheFirePower) {
    struct Case {
        int32_t loss;
        int32_t b;
        int32_t roll;
        int32_t varied;
    };
    // With b 0 the loss stays as it is. With b 1 a roll under 50 lowers it and any other raises
    // it, but a loss of 3 is not lowered: roll 10 leaves 3, roll 90 gives 4.
    const Case kCases[] = {{6, 1, 49, 5}, {6, 1, 50, 7}, {6, 0, 10, 6}, {3, 1, 10, 3}, {3, 1, 90, 4}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.loss << " b " << c.b << " roll " << c.roll);
        ArrangeDraws({{2, c.b}, {100, c.roll}});
        EXPECT_EQ(VaryLoss(c.loss), c.varied);
    }
    EXPECT_EQ(CapFireLoss(kFirer, 3), 3);
    EXPECT_EQ(CapFireLoss(kFirer, 2), 2);
    EXPECT_EQ(CapFireLoss(kFirer, 12), 4);  // the firer's fire power, whatever the loss
    Units[kFirer].men = 60;
    // Above 3 the fire power replaces the loss even when it is larger, so 4 men become 8.
    EXPECT_EQ(CapFireLoss(kFirer, 4), 8);
}

// The count returned and the marks left on the units are checked together, since callers read the
// marks afterwards.
TEST_F(FireTest, MarkingTargetsTakesLivingEnemiesInLineAndNeedsAFirerFitToShoot) {
    PlaceFighter(5, kSideWarriors, HexAt(4, 9), kMissileBow, kCombatWarClub);      // out of range
    PlaceFighter(6, kSideCavalry, HexAt(2, 5), kMissileCarbine, kCombatRevolver);  // a friend
    PlaceFighter(9, kSideWarriors, HexAt(6, 5), kMissileBow, kCombatWarClub);
    EXPECT_EQ(MarkFireTargets(kFirer), 2);
    EXPECT_EQ(Units[kTarget].fireMark, 1);
    EXPECT_EQ(Units[9].fireMark, 1);
    EXPECT_EQ(Units[5].fireMark, 0);
    EXPECT_EQ(Units[6].fireMark, 0);

    struct Case {
        const char* what;
        void (*change)();
    };
    const Case kCases[] = {
        {"no movement point", [] { Units[kFirer].movePointsLeft = 0; }},
        {"Routed", [] { Units[kFirer].status = kStatusRouted; }},
        {"a carbine while Disrupted", [] { Units[kFirer].status = kStatusDisrupted; }},
        {"the Gatling gun while Disrupted",
         [] {
             Units[kFirer].missileWeapon = kMissileGatling;
             Units[kFirer].status = kStatusDisrupted;
         }},
        {"its shot fired", [] { Units[kFirer].shotsFired = 1; }},
        {"no ammunition", [] { Units[kFirer].ammo = 0; }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Marks are set while the firer is still fit. The zero expected below then shows that a
        // refused call also clears the old marks.
        MarkFireTargets(kFirer);
        c.change();
        EXPECT_EQ(MarkFireTargets(kFirer), 0);
        EXPECT_EQ(Units[kTarget].fireMark, 0);
        Restart();
        // Restart brings back only the units of SetUp, so the second target is placed again for
        // the next case and for the repeater check after the loop.
        PlaceFighter(9, kSideWarriors, HexAt(6, 5), kMissileBow, kCombatWarClub);
    }
    // A repeater fires while Disrupted.
    Units[kFirer].missileWeapon = kMissileRepeater;
    Units[kFirer].status = kStatusDisrupted;
    EXPECT_EQ(MarkFireTargets(kFirer), 2);
}

// The result can exceed the number of units with a mark: here it is 1 while both marks are 0. A
// non-zero result therefore does not promise a target to shoot at.
TEST_F(FireTest, AnAdjacentEnemyAheadIsCountedButNotMarkedAsAFireTarget) {
    // Next to the firer, east, and in the way of the shot at the target behind it.
    PlaceFighter(9, kSideWarriors, HexAt(4, 4), kMissileBow, kCombatWarClub);
    EXPECT_EQ(MarkFireTargets(kFirer), 1);
    EXPECT_EQ(Units[9].fireMark, 0);
    EXPECT_EQ(Units[kTarget].fireMark, 0);
}

}  // namespace
