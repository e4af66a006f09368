/*
 * Checks the way from men and weapons to an odds column. CombatStrength turns a unit's men into
 * points, the ratio of the two strengths picks a column from 1 to 12, and ComputeCombatOdds then
 * shifts that column for status, terrain, facing, readiness and command before holding it within
 * the table. For a projection a blur is added as well. The inputs are the global units and hexes,
 * so the tests edit those and call the rule again.
 */
#include "rules/combat_odds.h"

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/weapons.h"
#include "rules/combat_strength.h"
#include "support/combat_fixture.h"

namespace {

// The cavalry's unit 3 at (4, 4) facing east attacks the war band 4 at (4, 5) facing west: both
// with 60 men and sabres, strength 13 each, ratio 100, column 5.
class CombatOddsTest : public CombatTest {
  protected:
    // 60 men with sabres at 22 points make 1320, or strength 13 on both sides. The symbols make
    // the units face each other, so the bonus for an attack from behind stays out of the base
    // column 5.
    void SetUp() override {
        CombatTest::SetUp();
        PlaceFighter(kAttacker, kSideCavalry, HexAt(4, 4), kMissileCarbine, kCombatSabre).symbol = 20;
        PlaceFighter(kDefender, kSideWarriors, HexAt(4, 5), kMissileBow, kCombatSabre).symbol = 11;
    }
    static constexpr int32_t kAttacker = 3;
    static constexpr int32_t kDefender = 4;
};

// Strength is men times the weapon's points, divided by 100, and rounds up only when the remainder
// exceeds 50: 25 * 22 = 550 gives 5, 26 * 22 = 572 gives 6. The minimum of 1 holds for an active
// unit; below readiness 100 a strength of 0 is possible.
TEST_F(CombatOddsTest, CombatStrengthRoundsUpFromARemainderOf51) {
    struct Case {
        const char* what;
        int32_t men;
        int32_t weapon;
        int32_t ammo;
        int32_t readiness;
        int32_t sabres;
        int32_t strength;
    };
    const Case kCases[] = {
        {"550: remainder 50", 25, kCombatSabre, 3, 100, 0, 5},
        {"572: remainder 72", 26, kCombatSabre, 3, 100, 0, 6},
        {"52 of an encamped band: rounded up", 2, kCombatRevolver, 3, 75, 0, 1},
        {"26 of an encamped band: rounded down", 1, kCombatRevolver, 3, 75, 0, 0},
        {"an active unit has at least 1", 2, kCombatWarClub, 3, 100, 0, 1},
        {"an encamped one may have none", 2, kCombatWarClub, 3, 75, 0, 0},
        {"no men, encamped", 0, kCombatWarClub, 3, 50, 0, 0},
        {"a revolver without cartridges: the sabre", 50, kCombatRevolver, 0, 100, 1, 11},
        {"a revolver without cartridges or sabre: the carbine butt", 50, kCombatRevolver, 0, 100, 0, 4},
        {"a revolver with cartridges", 50, kCombatRevolver, 1, 100, 0, 13},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        UnitRecord& u = Units[kAttacker];
        u.men = c.men;
        u.combatWeapon = c.weapon;
        u.ammo = c.ammo;
        u.readiness = c.readiness;
        // SabresIssued returns a reference to shared state, so each case sets it, even where the
        // weapon makes no use of it.
        SabresIssued() = c.sabres;
        EXPECT_EQ(CombatStrength(kAttacker), c.strength);
    }
    // A war band out of ammunition fights with the club.
    Units[kDefender].combatWeapon = kCombatRepeater;
    Units[kDefender].ammo = 0;
    Units[kDefender].men = 50;
    // 50 men with clubs at 18 points make 900, hence 9. The cavalry's substitutes, sabre or
    // carbine butt, do not apply to a war band.
    EXPECT_EQ(CombatStrength(kDefender), 9);
}

TEST_F(CombatOddsTest, TheRatioGivesTheColumn) {
    struct Case {
        int32_t ratio;
        int32_t column;
    };
    // The pairs stand on both sides of each limit, which belongs to the lower column: 33 is still
    // column 2 and 34 is column 3.
    const Case kCases[] = {{0, 1},    {25, 1},   {26, 2},   {33, 2},   {34, 3},   {50, 3},
                           {51, 4},   {75, 4},   {76, 5},   {100, 5},  {101, 6},  {150, 6},
                           {151, 7},  {200, 7},  {201, 8},  {300, 8},  {301, 9},  {400, 9},
                           {401, 10}, {500, 10}, {501, 11}, {600, 11}, {601, 12}, {5000, 12}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(OddsColumnOfRatio(c.ratio), c.column);
    }
    struct Strengths {
        int32_t attackerMen;
        int32_t defenderMen;
        int32_t column;
    };
    // Clubs of 18 per 100: 56 men give 10, 222 give 40, 167 give 30 (ratio 33), 6 give 1.
    const Strengths kStrengths[] = {{56, 222, 1}, {56, 167, 2}, {6, 0, 12}};
    for (const Strengths& s : kStrengths) {
        SCOPED_TRACE(testing::Message() << s.attackerMen << " against " << s.defenderMen);
        Units[kAttacker].combatWeapon = kCombatWarClub;
        Units[kDefender].combatWeapon = kCombatWarClub;
        Units[kAttacker].men = s.attackerMen;
        Units[kDefender].men = s.defenderMen;
        // Only an encamped band can be without strength; at 99 its readiness adds no column.
        Units[kDefender].readiness = s.defenderMen == 0 ? 99 : 100;
        EXPECT_EQ(ComputeCombatOdds(kAttacker, kDefender, false, false), s.column);
    }
}

// Each result is the base column 5 plus the shifts of the case. A higher defender costs one column
// for height and one for the hill's defence, while a higher attacker gains nothing. The limits
// apply to the sum: 5 - 3 - 1 - 1 = 0 is held to 1, and 5 + 3 + 5 = 13 to 12.
TEST_F(CombatOddsTest, EachModifierMovesTheColumn) {
    struct Case {
        const char* what;
        void (*change)();
        int32_t column;
        bool charge = false;
    };
    const Case kCases[] = {
        {"none", [] {}, 5},
        {"attacker Disrupted", [] { Units[kAttacker].status = kStatusDisrupted; }, 4},
        {"attacker Routed", [] { Units[kAttacker].status = kStatusRouted; }, 3},
        {"attacker Broken", [] { Units[kAttacker].status = kStatusBroken; }, 2},
        {"defender Disrupted", [] { Units[kDefender].status = kStatusDisrupted; }, 6},
        {"defender Routed", [] { Units[kDefender].status = kStatusRouted; }, 7},
        {"defender Broken", [] { Units[kDefender].status = kStatusBroken; }, 8},
        {"defender's fatigue 4", [] { Units[kDefender].fatigue = 4; }, 6},
        {"defender's fatigue 3", [] { Units[kDefender].fatigue = 3; }, 5},
        {"defender in last stand", [] { Units[kDefender].unitType = kTypeLastStand; }, 4},
        {"defender in woods (defence 1)", [] { Hexes[HexAt(4, 5)].layers[1] = kTerrainWoods; }, 4},
        {"charge", [] {}, 7, true},
        {"from behind", [] { Units[kDefender].symbol = 10; }, 7},
        {"from behind onto a herd: no rear, an active band in camp",
         [] {
             Units[kDefender].symbol = 10;
             // The herd cancels the two columns for the rear, and the active band on the feature's
             // hex adds one, so the result is 6 instead of 7.
             PlaceTestFeature(1, kFeatureHerd, HexAt(4, 5));
         },
         6},
        {"defender higher (a hill of defence 1)", [] { Hexes[HexAt(4, 5)].layers[0] = kTerrainHill; }, 3},
        {"attacker higher", [] { Hexes[HexAt(4, 4)].layers[0] = kTerrainHill; }, 5},
        {"defender's readiness 0", [] { Units[kDefender].readiness = 0; }, 10},
        {"defender's readiness 25", [] { Units[kDefender].readiness = 25; }, 9},
        {"defender's readiness 50", [] { Units[kDefender].readiness = 50; }, 8},
        {"defender's readiness 75", [] { Units[kDefender].readiness = 75; }, 7},
        {"an active defender on a camp", [] { PlaceTestFeature(1, kFeatureCamp, HexAt(4, 5)); }, 6},
        {"attacker out of command", [] { Units[kAttacker].commandingLeader = 0; }, 4},
        {"held to 1",
         [] {
             Units[kAttacker].status = kStatusBroken;
             Units[kAttacker].commandingLeader = 0;
             Hexes[HexAt(4, 5)].layers[1] = kTerrainWoods;
         },
         1},
        {"held to 12",
         [] {
             Units[kDefender].status = kStatusBroken;
             Units[kDefender].readiness = 0;
         },
         12},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The changes reach into hexes and features as well as units, so the position has to be
        // rebuilt before each case.
        Restart();
        c.change();
        EXPECT_EQ(ComputeCombatOdds(kAttacker, kDefender, c.charge, false), c.column);
    }
}

// The blur is the sum of two parts held between -3 and 3. The first depends on which side has
// strength; the second on whether the attacker's and defender's hex numbers are even or odd. No
// chance is involved, so the same position gives the same projection each time.
TEST_F(CombatOddsTest, TheFogOfWarBlursOnlyTheProjectedOdds) {
    struct Case {
        const char* what;
        int32_t attackerHex;
        int32_t defenderHex;
        void (*change)();
        int32_t real;
        int32_t blurred;
    };
    // Hex numbers: (4, 4) is 68, (4, 5) 69, (4, 6) 70, (3, 4) 52, (3, 5) 53.
    const Case kCases[] = {
        {"both strong, even beside odd: -1 + 2", HexAt(4, 4), HexAt(4, 5), [] {}, 5, 6},
        {"both strong, odd beside even: -1 - 2", HexAt(4, 5), HexAt(4, 6), [] {}, 5, 2},
        {"both strong, both even: -1 + 1", HexAt(4, 4), HexAt(3, 4), [] {}, 5, 5},
        {"both strong, both odd: -1 - 1", HexAt(4, 5), HexAt(3, 5), [] {}, 5, 3},
        {"no attacking strength: 2 + 2, held to 3", HexAt(4, 4), HexAt(4, 5),
         [] {
             Units[kAttacker].men = 0;
             Units[kAttacker].readiness = 99;
         },
         1, 4},
        {"no defending strength: -2 - 2, held to -3", HexAt(4, 5), HexAt(4, 6),
         [] {
             // The blur is added before the column is held to 12. Without defending strength the
             // column is 12, readiness 75 adds 2, and 14 - 3 gives 11; holding to 12 first would
             // give 9.
             Units[kDefender].men = 0;
             Units[kDefender].readiness = 75;
         },
         12, 11},
        {"neither has strength: 1 - 2", HexAt(4, 5), HexAt(4, 6),
         [] {
             // The other modifiers bring the column away from the upper limit so that a small blur
             // can show: 12 - 3 - 1 - 1 + 2 = 9, and the blur of 1 - 2 = -1 makes it 8.
             Units[kAttacker].men = 0;
             Units[kAttacker].readiness = 99;
             Units[kAttacker].status = kStatusBroken;
             Units[kAttacker].commandingLeader = 0;
             Units[kDefender].men = 0;
             Units[kDefender].readiness = 75;
             Hexes[HexAt(4, 6)].layers[1] = kTerrainWoods;
         },
         9, 8},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        PlaceUnitAt(kAttacker, c.attackerHex);
        PlaceUnitAt(kDefender, c.defenderHex);
        c.change();
        EXPECT_EQ(ComputeCombatOdds(kAttacker, kDefender, false, false), c.real);
        // The last argument alone separates the two calls: true asks for the projected column,
        // false for the one that counts in the combat.
        EXPECT_EQ(ComputeCombatOdds(kAttacker, kDefender, false, true), c.blurred);
    }
}

}  // namespace
