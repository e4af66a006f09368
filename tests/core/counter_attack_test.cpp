/*
 * Checks how the cavalry answers a war band that has just moved next to it. ListFlankThreats picks
 * the neighbours that count as threats and fills FlankThreatList; ResolveCounterAttacks first
 * weighs them together against the mover, then lets each attack only if its own odds reach its
 * side's threshold. The tests place units around one fixed mover, run these calls and read from
 * the replay log who fought and in which order.
 */
#include "rules/counter_attack.h"

#include <algorithm>
#include <vector>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/weapons.h"
#include "rules/replay_log.h"
#include "support/combat_fixture.h"

namespace {

// The war band 4 (104 men with lances: strength 25) has just moved to (4, 6) facing west. Its
// neighbours: north-west (3, 5), north-east (3, 6), east (4, 7), south-east (5, 6), south-west
// (5, 5), west (4, 5).
class CounterAttackTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        SideToMove = kSideWarriors;
        UnitRecord& m = PlaceFighter(kMover, kSideWarriors, HexAt(4, 6), kMissileBow, kCombatLance);
        m.men = 104;
        m.symbol = 11;
        // The lowest threshold used here, so that a weak threat of 10 against 25 still attacks and
        // the odds decide nothing unless a test sets its own value.
        StandingOrdersBySide[kSideCavalry].attackThreshold = 1;
    }
    // A cavalry unit beside the mover; facing 1 east, 2 west.
    static UnitRecord& Threat(int32_t unit, int32_t hex, int32_t facing) {
        // The returned reference lets a test change men, weapon or status, which must happen
        // before the threats are listed or resolved.
        UnitRecord& u = PlaceFighter(unit, kSideCavalry, hex, kMissileCarbine, kCombatRevolver);
        u.symbol = facing == 1 ? 20 : 21;
        return u;
    }
    // The log is read from entry 1 to ReplayLogCount, so the units come out in the order they
    // fought. Entries of other kinds are skipped, and a unit that fought twice would appear twice.
    static std::vector<int32_t> Attackers() {
        std::vector<int32_t> units;
        for (int32_t i = 1; i <= ReplayLogCount; ++i) {
            if (ReplayLog[i].kind == kReplayCloseCombat) units.push_back(ReplayLog[i].unit);
        }
        return units;
    }
    static constexpr int32_t kMover = 4;
};

// Each case puts a single unit 9 beside the mover and changes at most one thing about it. Units
// face only east or west, so one on the mover's east side must face west to threaten it, and the
// reverse.
TEST_F(CounterAttackTest, ThreatsFaceTheMoverFromTheFourFlankDirectionsOnly) {
    struct Case {
        const char* what;
        int32_t hex;
        int32_t facing;
        // Lambdas without captures convert to this plain function pointer. They receive the unit
        // already placed, so a case can also change the hex under it through its hex number.
        void (*change)(UnitRecord&);
        bool listed;
    };
    // Fatigue 2 is still listed and fatigue 3 is not, which fixes the limit between them.
    const Case kCases[] = {
        {"north-east facing west", HexAt(3, 6), 2, [](UnitRecord&) {}, true},
        {"east facing west", HexAt(4, 7), 2, [](UnitRecord&) {}, true},
        {"south-west facing east", HexAt(5, 5), 1, [](UnitRecord&) {}, true},
        {"west facing east", HexAt(4, 5), 1, [](UnitRecord&) {}, true},
        {"east facing away", HexAt(4, 7), 1, [](UnitRecord&) {}, false},
        {"west facing away", HexAt(4, 5), 2, [](UnitRecord&) {}, false},
        {"north-west, whatever its facing", HexAt(3, 5), 1, [](UnitRecord&) {}, false},
        {"north-west facing west", HexAt(3, 5), 2, [](UnitRecord&) {}, false},
        {"south-east, whatever its facing", HexAt(5, 6), 2, [](UnitRecord&) {}, false},
        {"Disrupted", HexAt(4, 7), 2, [](UnitRecord& u) { u.status = kStatusDisrupted; }, false},
        {"the Gatling gun", HexAt(4, 7), 2, [](UnitRecord& u) { u.missileWeapon = kMissileGatling; }, false},
        {"has attacked", HexAt(4, 7), 2, [](UnitRecord& u) { u.attacked = 1; }, false},
        {"tired", HexAt(4, 7), 2, [](UnitRecord& u) { u.fatigue = 3; }, false},
        {"fatigue 2", HexAt(4, 7), 2, [](UnitRecord& u) { u.fatigue = 2; }, true},
        {"on a camp", HexAt(4, 7), 2, [](UnitRecord& u) { PlaceTestFeature(1, kFeatureCamp, u.hex); }, false},
        {"on ground of negative defence", HexAt(4, 7), 2,
         [](UnitRecord& u) {
             // Both steps are needed: the terrain type gets a negative defence, and the unit's hex
             // gets that terrain.
             TerrainTypes[kTerrainFord].defense = -1;
             Hexes[u.hex].layers[1] = kTerrainFord;
         },
         false},
        {"a friend of the mover", HexAt(4, 7), 2, [](UnitRecord& u) { u.side = kSideWarriors; }, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.change(Threat(9, c.hex, c.facing));
        EXPECT_EQ(ListFlankThreats(kMover), c.listed ? 1 : 0);
        if (c.listed) {
            EXPECT_EQ(FlankThreatList.threats[0].unit, 9);
            // The list starts at index 0. The value is what the threat adds to the sum set against
            // the mover's strength; fatigue 2 does not lower it.
            EXPECT_EQ(FlankThreatList.threats[0].value, 10);
        }
    }
}

TEST_F(CounterAttackTest, TheSecondListedAttacksFirstThenTheFirstAndTheRestInListOrder) {
    Threat(11, HexAt(3, 6), 2);
    Threat(12, HexAt(4, 7), 2);
    Threat(13, HexAt(5, 5), 1);
    Threat(14, HexAt(4, 5), 1);
    // Four threats of 10 make 40 against 25, so the attacks go ahead. The assertion stops the test
    // if the list is wrong, since the order below would then mean nothing.
    ASSERT_EQ(ListFlankThreats(kMover), 4);
    ResolveCounterAttacks(kMover);
    // The mover, hemmed in, cannot fall back, so every threat stays next to it.
    EXPECT_EQ(Attackers(), (std::vector<int32_t>{12, 11, 13, 14}));
    EXPECT_EQ(TargetHex, NoHex);
    EXPECT_EQ(TargetingMode, kTargetingNone);
    // The close combats may destroy the mover, so both ends are accepted: it is selected again if
    // it lives, otherwise nothing is selected.
    EXPECT_EQ(SelectedUnit, IsLiving(Units[kMover]) ? kMover : 0);
}

// The threshold stays at the fixture's 1, so only the sum of the threats decides. No list is made
// beforehand: ResolveCounterAttacks builds its own.
TEST_F(CounterAttackTest, TheThreatsMustOutweighTheMover) {
    struct Case {
        int32_t threats;
        bool attacked;
    };
    // Strength 25 against 10 a threat: 20 does not outweigh it, 30 does.
    const Case kCases[] = {{2, false}, {3, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.threats);
        Restart();
        Threat(11, HexAt(3, 6), 2);
        Threat(12, HexAt(4, 7), 2);
        if (c.threats == 3) Threat(13, HexAt(5, 5), 1);
        ResolveCounterAttacks(kMover);
        EXPECT_EQ(!Attackers().empty(), c.attacked);
    }
}

// Unit 11 reaches 45 * 100 / 25 = 180, column 7: a threshold of 7 is met, 8 is not.
TEST_F(CounterAttackTest, AThreatAttacksOnlyAtItsSideThreshold) {
    struct Case {
        int32_t threshold;
        bool attacked;
    };
    // Repeaters at close quarters, 150 men: strength 45 against 25, ratio 180, column 7.
    const Case kCases[] = {{8, false}, {7, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.threshold);
        Restart();
        UnitRecord& t = Threat(11, HexAt(4, 5), 1);
        t.men = 150;
        t.combatWeapon = kCombatRepeater;
        StandingOrdersBySide[kSideCavalry].attackThreshold = c.threshold;
        // Two weak threats, far below any threshold, make up the 30 that outweigh the mover.
        Threat(12, HexAt(4, 7), 2).men = 3;
        Threat(13, HexAt(5, 5), 1).men = 3;
        ResolveCounterAttacks(kMover);
        // Kept in one vector because the iterators compared below must belong to the same
        // container.
        const std::vector<int32_t> attackers = Attackers();
        EXPECT_EQ(std::find(attackers.begin(), attackers.end(), 11) != attackers.end(), c.attacked);
        // Unit 12 helps to outweigh the mover but stays out in both cases: the joint weight does
        // not spare a threat its own threshold check.
        EXPECT_EQ(std::find(attackers.begin(), attackers.end(), 12), attackers.end());
    }
}

}  // namespace
