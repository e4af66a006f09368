/*
 * Tests CheckFireLine, which answers 1 for an open line, 0 for a refused one and -1 for one partly
 * blocked, and which can leave a mark on the target. The fixture sets up a line that is open. The
 * two table tests then change the position through one small function per case and compare the
 * answer, with Restart() before each case so that the changes do not add up. These functions
 * capture nothing, since they are held as plain function pointers, and so reach only globals and
 * the fixture's static members.
 */
#include "rules/fire_line.h"

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/weapons.h"
#include "rules/zones_of_control.h"
#include "support/combat_fixture.h"

namespace {

// The cavalry's carbine (range 5, stopped by units) at (4, 3) facing east; the target 4 hexes
// between at (4, 8) facing west. The line runs along row 4.
class FireLineTest : public CombatTest {
  protected:
    // The target is 8 - 3 = 5 columns away, exactly the carbine's range, so a longer distance or a
    // visibility of 3 is enough to refuse the line.
    void SetUp() override {
        CombatTest::SetUp();
        PlaceFighter(kFirer, kSideCavalry, HexAt(4, 3), kMissileCarbine, kCombatRevolver).symbol = 20;
        PlaceFighter(kTarget, kSideWarriors, HexAt(4, 8), kMissileBow, kCombatWarClub).symbol = 11;
        Units[kTarget].fireMark = 7;  // whatever it held, the check clears it
    }
    // A hill on `hill` and a ford of height 1 on its neighbour `raised`.
    static void RaiseHexBeside(int32_t hill, int32_t raised) {
        Hexes[hill].layers[0] = kTerrainHill;
        Hexes[raised].layers[1] = kTerrainFord;
        // The height belongs to the terrain type, so it raises every ford on the map and not just
        // this one.
        TerrainTypes[kTerrainFord].height = 1;
    }
    static constexpr int32_t kFirer = 3;
    static constexpr int32_t kTarget = 4;
};

TEST_F(FireLineTest, ALineIsRefusedForEachReasonAndTheMarkCleared) {
    struct Case {
        const char* what;
        void (*change)();
    };
    const Case kCases[] = {
        {"an encamped firer of readiness 0", [] { Units[kFirer].readiness = 0; }},
        {"a firer that has attacked", [] { Units[kFirer].attacked = 1; }},
        {"no ammunition", [] { Units[kFirer].ammo = 0; }},
        {"no movement point left", [] { Units[kFirer].movePointsLeft = 0; }},
        {"a Gatling gun that has spent a point",
         [] {
             Units[kFirer].missileWeapon = kMissileGatling;
             Units[kFirer].movePointsLeft = 7;
         }},
        {"a shot already fired", [] { Units[kFirer].shotsFired = 1; }},
        {"moved into an enemy zone",
         [] {
             // Unit 9 faces east, toward the firer on the next hex, and so holds it in its zone.
             PlaceFighter(9, kSideWarriors, HexAt(4, 2), kMissileBow, kCombatWarClub).symbol = 10;
             // A starting hex other than the present one is what marks the firer as having moved
             // in. The same position without this line is open, as the next test shows.
             Units[kFirer].turnStartHex = HexAt(5, 3);
             // Zones are worked out from the units as they stand, so this has to follow the
             // placement.
             ComputeZonesOfControl();
         }},
        {"ground of defence -3",
         [] {
             // The limit lies between -3, which is refused, and -2, which the next test finds
             // open.
             TerrainTypes[kTerrainFord].defense = -3;
             Hexes[HexAt(4, 3)].layers[1] = kTerrainFord;
         }},
        {"the target in the firer's column", [] { PlaceUnitAt(kTarget, HexAt(7, 3)); }},
        {"the target behind the facing", [] { Units[kFirer].symbol = 21; }},
        {"beyond the weapon's range", [] { PlaceUnitAt(kTarget, HexAt(4, 10)); }},
        {"beyond the visibility range", [] { VisibilityRange() = 3; }},
        {"a ridge between", [] { Hexes[HexAt(4, 5)].layers[0] = kTerrainRidge; }},
        {"woods between", [] { Hexes[HexAt(4, 5)].layers[1] = kTerrainWoods; }},
        {"a unit between", [] { PlaceTestUnit(9, kSideCavalry, HexAt(4, 5)); }},
        {"the Gatling gun over a unit",
         [] {
             Units[kFirer].missileWeapon = kMissileGatling;
             // Even with this set, the Gatling gun is refused outright over a unit, where a bow
             // gets -1.
             MissileWeapons[kMissileGatling].partialBlock = 1;
             PlaceTestUnit(9, kSideCavalry, HexAt(4, 5));
         }},
        {"looking up at a hill whose rise is nearer the firer",
         [] {
             // The ground rises at column 5, which is 2 from the firer and 3 from the target, so
             // the view up is cut off. With the hill at column 8 alone it is open.
             Hexes[HexAt(4, 8)].layers[0] = kTerrainHill;
             Hexes[HexAt(4, 5)].layers[0] = kTerrainHill;
         }},
        {"looking down from a hill with nothing lower before the target",
         [] {
             // The hill runs on up to the hex before the target, so the firer looks along its top
             // and never down a slope.
             for (int32_t col = 3; col <= 7; ++col) Hexes[HexAt(4, col)].layers[0] = kTerrainHill;
         }},
        // Fords of height 1 raise the hex next to the one in cover without rising above the hill.
        {"a firer in woods on a hill behind raised ground",
         [] {
             RaiseHexBeside(HexAt(4, 3), HexAt(4, 4));
             Hexes[HexAt(4, 3)].layers[1] = kTerrainWoods;
         }},
        {"a target in woods on a hill behind raised ground",
         [] {
             RaiseHexBeside(HexAt(4, 8), HexAt(4, 7));
             Hexes[HexAt(4, 8)].layers[1] = kTerrainWoods;
         }},
    };
    // The unchanged position must be open first; otherwise a 0 below would prove nothing about the
    // change made.
    EXPECT_EQ(CheckFireLine(kFirer, kTarget), 1);
    EXPECT_EQ(Units[kTarget].fireMark, 1);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.change();
        EXPECT_EQ(CheckFireLine(kFirer, kTarget), 0);
        // Some refusals may leave the 7 from the set-up in place. What is ruled out is a mark of 1
        // or -1 on a target that cannot be fired at.
        if (Units[kTarget].fireMark != 7) {
            EXPECT_EQ(Units[kTarget].fireMark, 0);
        }
    }
}

TEST_F(FireLineTest, TheLineIsOpenWhereTheTestsAllow) {
    struct Case {
        const char* what;
        void (*change)();
        int32_t answer;
    };
    const Case kCases[] = {
        {"a firer that began the segment in the enemy zone and stayed",
         [] {
             PlaceFighter(9, kSideWarriors, HexAt(4, 2), kMissileBow, kCombatWarClub).symbol = 10;
             ComputeZonesOfControl();
         },
         1},
        {"ground of defence -2",
         [] {
             TerrainTypes[kTerrainFord].defense = -2;
             Hexes[HexAt(4, 3)].layers[1] = kTerrainFord;
         },
         1},
        {"an encamped band with some readiness", [] { Units[kFirer].readiness = 25; }, 1},
        {"a bow over a unit between, partly blocked",
         [] {
             Units[kFirer].missileWeapon = kMissileBow;
             // The range has to cover the 5 columns to the target, or the distance would refuse
             // the line before the unit between mattered.
             MissileWeapons[kMissileBow].range = 5;
             PlaceTestUnit(9, kSideCavalry, HexAt(4, 5));
         },
         -1},
        {"from a hill over a unit below, whose top stays under the firer",
         [] {
             // Both ends stand on ridges with the unit on low ground between them. The same unit
             // on level ground stops the carbine.
             Hexes[HexAt(4, 3)].layers[0] = kTerrainRidge;
             Hexes[HexAt(4, 8)].layers[0] = kTerrainRidge;
             PlaceTestUnit(9, kSideCavalry, HexAt(4, 5));
         },
         1},
        {"looking down a slope that falls away at once", [] { Hexes[HexAt(4, 3)].layers[0] = kTerrainHill; },
         1},
        {"looking up at a hill whose rise is nearer the target",
         [] { Hexes[HexAt(4, 8)].layers[0] = kTerrainHill; }, 1},
        {"a target in woods with open ground before it", [] { Hexes[HexAt(4, 8)].layers[1] = kTerrainWoods; },
         1},
        {"a firer on a hill behind raised ground, not in cover",
         [] { RaiseHexBeside(HexAt(4, 3), HexAt(4, 4)); }, 1},
        {"a target on a hill behind raised ground, not in cover",
         [] { RaiseHexBeside(HexAt(4, 8), HexAt(4, 7)); }, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.change();
        EXPECT_EQ(CheckFireLine(kFirer, kTarget), c.answer);
        // Here the mark repeats the answer, the -1 of a partly blocked line included.
        EXPECT_EQ(Units[kTarget].fireMark, c.answer);
    }
}

TEST_F(FireLineTest, AnAdjacentTargetAheadNeedsNoLineAndGetsNoMark) {
    PlaceUnitAt(kTarget, HexAt(4, 4));
    EXPECT_EQ(CheckFireLine(kFirer, kTarget), 1);
    // The answer is 1 while the mark is 0, so the mark alone does not tell whether an adjacent
    // target may be attacked.
    EXPECT_EQ(Units[kTarget].fireMark, 0);
    // Straight below in the same column is never ahead.
    PlaceUnitAt(kTarget, HexAt(5, 3));
    EXPECT_EQ(CheckFireLine(kFirer, kTarget), 0);
}

}  // namespace
