/*
 * Checks how a unit that fails morale gives way, from the choice of a hex to the move itself.
 * FindRetreatHex picks a free hex farther from the enemy, and ClassifyRetreatHex names what stands
 * in the way of one. ApplyRetreatResult does the status change for fire and ApplyMoraleFailure for
 * close combat; both report the hex to the caller, and RetreatUnit then makes the move. Most tests
 * share one position: unit 1 at (4, 4), an enemy at (4, 2) and three ways back, which friends can
 * block.
 */
#include "rules/retreat.h"

#include <set>
#include <string>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/weapons.h"
#include "rules/replay_log.h"
#include "support/fixture_map.h"

namespace {

class RetreatTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(12, 10);
        ClearReplayLog();
        // The unit at (4, 4) with an enemy two hexes west: (3, 4), (4, 5) and (5, 4) lie farther from
        // it; (4, 3) is next to it; (3, 3) and (5, 3) are no farther.
        Retreater().movePointsLeft = 5;
        PlaceTestUnit(2, kSideWarriors, HexAt(4, 2));
    }

    // Hands back unit 1 as it is while it stands at (4, 4), and otherwise places it. Repeated
    // calls in one test therefore keep earlier changes. A test that needs the unit placed anew
    // sets UnitCount to 0 first.
    static UnitRecord& Retreater() {
        if (UnitCount >= 1 && Units[1].hex == HexAt(4, 4)) return Units[1];
        return PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));
    }
    // Friends on two of the three ways back leave only (4, 5); on all three, none.
    static void BlockWays(int32_t count) {
        // The order matters: a count of 2 must leave (4, 5) open, since the tables below expect
        // that hex for each retreat. The friends become units 3 to 5.
        const int32_t kWays[] = {HexAt(3, 4), HexAt(5, 4), HexAt(4, 5)};
        for (int32_t i = 0; i < count; ++i) PlaceTestUnit(3 + i, kSideCavalry, kWays[i]);
    }
};

TEST_F(RetreatTest, OneOfTheFreeHexesFartherFromTheEnemyIsDrawn) {
    const std::set<int32_t> ways = {HexAt(3, 4), HexAt(4, 5), HexAt(5, 4)};
    std::set<int32_t> chosen;
    // For each seed the state after exactly one draw is worked out first, then the seed is set
    // again for the real call. Equal states prove that the choice among three hexes uses one
    // random number. The set compared at the end proves that all three hexes come up over the 60
    // seeds and no other does.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SetRandomState(seed);
        NextRandom();
        const uint64_t afterOneDraw = RandomState();
        SetRandomState(seed);
        chosen.insert(FindRetreatHex(1));
        EXPECT_EQ(RandomState(), afterOneDraw);
    }
    EXPECT_EQ(chosen, ways);
}

TEST_F(RetreatTest, ASingleWayBackIsTakenWithoutADraw) {
    BlockWays(2);
    const uint64_t before = RandomState();
    EXPECT_EQ(FindRetreatHex(1), HexAt(4, 5));
    // An extra draw here would shift each later random number of the battle, so the state must be
    // untouched.
    EXPECT_EQ(RandomState(), before);
    BlockWays(3);
    EXPECT_EQ(FindRetreatHex(1), NoHex);
}

TEST_F(RetreatTest, SomeUnitsNeverRetreat) {
    struct Case {
        const char* what;
        void (*setUp)(UnitRecord&);
    };
    const Case kCases[] = {
        {"on a camp", [](UnitRecord& u) { PlaceTestFeature(1, kFeatureCamp, u.hex); }},
        {"on a herd", [](UnitRecord& u) { PlaceTestFeature(1, kFeatureHerd, u.hex); }},
        {"the Gatling gun", [](UnitRecord& u) { u.missileWeapon = kMissileGatling; }},
        {"supply", [](UnitRecord& u) { u.unitType = kTypeSupply; }},
        {"in last stand", [](UnitRecord& u) { u.unitType = kTypeLastStand; }},
        {"on ground of negative defence",
         [](UnitRecord& u) {
             TerrainTypes[kTerrainFord].defense = -1;
             Hexes[u.hex].layers[1] = kTerrainFord;
         }},
        {"destroyed", [](UnitRecord& u) { u.status = kStatusDestroyed; }},
        {"no enemy anywhere", [](UnitRecord&) { Units[2].status = kStatusDestroyed; }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The position is built again for each row, and the features are emptied so that the camp
        // of one row does not decide the next. The row's own change comes last because it acts on
        // units already placed. Without that change unit 1 would have three ways back, so NoHex is
        // the work of the change alone.
        BuildFixtureMap(12, 10);
        Features = {};
        FeatureCount = 0;
        UnitRecord& u = PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));
        PlaceTestUnit(2, kSideWarriors, HexAt(4, 2));
        c.setUp(u);
        EXPECT_EQ(FindRetreatHex(1), NoHex);
    }
}

TEST_F(RetreatTest, HexesAreClassedByTheirFirstObstacle) {
    const int32_t hex = HexAt(6, 6);
    struct Case {
        const char* what;
        bool feature;
        int32_t cover;
        bool enemyZone;
        bool unit;
        int32_t result;
    };
    // Each row keeps the obstacles of the row above and adds a stronger one, which gives the order
    // of precedence: feature, impassable ground, enemy zone, unit, free. A hex with a cliff, an
    // enemy zone and a unit is classed as impassable.
    const Case kCases[] = {
        {"free", false, NoHex, false, false, kRetreatHexFree},
        {"a unit", false, NoHex, false, true, kRetreatHexOccupied},
        {"an enemy zone", false, NoHex, true, true, kRetreatHexEnemyZone},
        {"impassable", false, kTerrainCliff, true, true, kRetreatHexImpassable},
        {"a camp", true, kTerrainCliff, true, true, kRetreatHexFeature},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        HexRecord& h = Hexes[hex];
        h.feature = c.feature ? 1 : 0;
        h.layers[1] = c.cover;
        h.zoc[kSideWarriors] = c.enemyZone ? 2 : 0;
        h.zoc[kSideCavalry] = 1;  // the unit's own side does not count
        h.unit = c.unit ? 3 : 0;
        EXPECT_EQ(ClassifyRetreatHex(1, HexAt(4, 4), hex), c.result);
    }
    EXPECT_EQ(ClassifyRetreatHex(1, HexAt(4, 4), HexAt(0, 5)), kRetreatHexImpassable);  // border
    // NoHex gets an answer instead of being used as an index into the map.
    EXPECT_EQ(ClassifyRetreatHex(1, HexAt(4, 4), NoHex), kRetreatHexImpassable);
}

TEST_F(RetreatTest, MoraleHitOfFireByStatus) {
    struct Case {
        const char* what;
        int32_t status;
        int32_t readiness;
        // The number of ways BlockWays closes: 2 leaves just (4, 5), so the retreat hex is
        // certain, and 3 leaves none.
        int32_t blocked;
        int32_t statusAfter;
        bool retreats;
        // The two rows with no way back end at 65 instead of 70: a unit that should fall back and
        // can't pays 5 morale. The encamped rows, with readiness below 100, keep status and move
        // points and pay 25 readiness, which stops at 0.
        int32_t moraleAfter;
        int32_t pointsAfter;
        int32_t readinessAfter;
    };
    // clang-format off
    const Case kCases[] = {
        {"Ready: disrupted, stays", kStatusReady, 100, 0, kStatusDisrupted, false, 70, 0, 100},
        {"Disrupted: routed, falls back", kStatusDisrupted, 100, 2, kStatusRouted, true, 70, 0, 100},
        {"Routed: falls back", kStatusRouted, 100, 2, kStatusRouted, true, 70, 0, 100},
        {"Broken, no way back", kStatusBroken, 100, 3, kStatusBroken, false, 65, 0, 100},
        {"Disrupted, no way back", kStatusDisrupted, 100, 3, kStatusRouted, false, 65, 0, 100},
        {"encamped", kStatusReady, 50, 0, kStatusReady, false, 70, 5, 25},
        {"encamped at 0", kStatusReady, 0, 0, kStatusReady, false, 70, 5, 0},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        BuildFixtureMap(12, 10);
        // Makes Retreater place unit 1 again instead of handing back the one the row before has
        // changed.
        UnitCount = 0;
        UnitRecord& u = Retreater();
        PlaceTestUnit(2, kSideWarriors, HexAt(4, 2));
        u.status = c.status;
        u.readiness = c.readiness;
        u.movePointsLeft = 5;
        BlockWays(c.blocked);
        const int32_t hex = ApplyRetreatResult(1);
        EXPECT_EQ(u.status, c.statusAfter);
        EXPECT_EQ(hex, c.retreats ? HexAt(4, 5) : NoHex);
        EXPECT_EQ(u.morale, c.moraleAfter);
        EXPECT_EQ(u.movePointsLeft, c.pointsAfter);
        EXPECT_EQ(u.readiness, c.readinessAfter);
        EXPECT_EQ(u.hex, HexAt(4, 4));  // the caller makes the move
    }
    Units[1].status = kStatusDestroyed;
    // A destroyed unit has nowhere to go, whatever hexes are free around it.
    EXPECT_EQ(ApplyRetreatResult(1), NoHex);
}

TEST_F(RetreatTest, RetreatResultOfCloseCombatByPriorStatus) {
    struct Case {
        const char* what;
        int32_t status;
        int32_t readiness;
        int32_t blocked;
        int32_t men;
        int32_t statusAfter;
        // What the slot says afterwards: 2, 3 or 4 for a unit that has just become Disrupted,
        // Routed or Broken, and 0 when the status stayed the same or the unit was destroyed.
        int32_t slotStatus;
        bool retreats;
        // The loss grows in steps of 3 men: for a unit already Routed or Broken, for having no way
        // back, and for being encamped. Routed with no way back gives 3 + 3 = 6. The step does not
        // depend on strength, as the unit of 4 men loses 3 too and is Broken by it. A loss can't
        // exceed the men present: 5 men facing a loss of 6 lose 5 and are destroyed, and then
        // there is no retreat.
        int32_t loss;
    };
    // clang-format off
    const Case kCases[] = {
        {"Ready", kStatusReady, 100, 0, 60, kStatusDisrupted, 2, false, 0},
        {"Disrupted, a way back", kStatusDisrupted, 100, 2, 60, kStatusRouted, 3, true, 0},
        {"Disrupted, no way back", kStatusDisrupted, 100, 3, 60, kStatusRouted, 3, false, 3},
        {"Routed, a way back", kStatusRouted, 100, 2, 60, kStatusRouted, 0, true, 3},
        {"Routed, no way back", kStatusRouted, 100, 3, 60, kStatusRouted, 0, false, 6},
        {"Broken, a way back", kStatusBroken, 100, 2, 60, kStatusBroken, 0, true, 3},
        {"encamped and Ready", kStatusReady, 75, 0, 60, kStatusDisrupted, 2, false, 3},
        {"encamped and Disrupted, no way back", kStatusDisrupted, 75, 3, 60, kStatusRouted, 3, false, 6},
        {"Routed, broken by the loss", kStatusRouted, 100, 2, 4, kStatusBroken, 4, true, 3},
        {"destroyed by the loss", kStatusRouted, 100, 3, 5, kStatusDestroyed, 0, false, 5},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        BuildFixtureMap(12, 10);
        UnitCount = 0;
        // The statistic of men destroyed adds up over calls, so it is cleared for each row to be
        // compared with that row's loss alone.
        ClearAllStatistics();
        UnitRecord& u = Retreater();
        PlaceTestUnit(2, kSideWarriors, HexAt(4, 2));
        u.status = c.status;
        u.readiness = c.readiness;
        u.men = c.men;
        BlockWays(c.blocked);
        CombatPartyResult party;
        party.losses = 9;  // the combat's own loss, already in the slot
        party.status = 1;  // the table's retreat flag
        ApplyMoraleFailure(1, party);
        EXPECT_EQ(u.status, c.statusAfter);
        EXPECT_EQ(party.status, c.slotStatus);
        EXPECT_EQ(party.retreater, c.retreats ? 1 : 0);
        EXPECT_EQ(party.retreatHex, c.retreats ? HexAt(4, 5) : NoHex);
        // The morale loss is added to the 9 men already in the slot, while menLost and the
        // statistic below count just the morale loss.
        EXPECT_EQ(party.losses, 9 + c.loss);
        EXPECT_EQ(u.menLost, c.loss);
        EXPECT_EQ(BattleStatistics[kStatMenDestroyed][kSideCavalry], c.loss);
        // A readiness below 100 marks the unit as encamped, and the failure costs it 25, so 75
        // becomes 50. At 100 nothing is taken.
        EXPECT_EQ(u.readiness, c.readiness == 100 ? 100 : c.readiness - 25);
    }
}

TEST_F(RetreatTest, APartyAlreadyDestroyedGetsNothingFurther) {
    UnitRecord& u = Retreater();
    u.status = kStatusDestroyed;
    // The slot starts with a retreat already filled in. For a destroyed unit the call must wipe
    // status, retreater and hex but keep the 12 losses of the combat.
    CombatPartyResult party{12, 1, 1, HexAt(1, 1)};
    ApplyMoraleFailure(1, party);
    EXPECT_EQ(party.losses, 12);
    EXPECT_EQ(party.status, 0);
    EXPECT_EQ(party.retreater, 0);
    EXPECT_EQ(party.retreatHex, NoHex);
    EXPECT_EQ(u.menLost, 0);
}

TEST_F(RetreatTest, BothPartiesOfACombatRetreatToTheirOwnHexes) {
    // Attacker 1 at (4, 4) and defender 2 at (4, 5), both Disrupted, nobody else about.
    for (int32_t hex = 0; hex < HexCount; ++hex) Hexes[hex].unit = 0;
    // The loop above has emptied the hexes of the units SetUp placed, so these two stand alone and
    // no leftover unit closes a way back.
    UnitRecord& attacker = PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));
    UnitRecord& defender = PlaceTestUnit(2, kSideWarriors, HexAt(4, 5));
    attacker.status = defender.status = kStatusDisrupted;
    CombatResultRecord result;
    result.slots[1].status = result.slots[2].status = 1;
    // Both retreat hexes are chosen before either unit moves, so each choice sees the other party
    // still in its combat hex. The moves follow, attacker first, and that sets the order in the
    // log.
    ApplyMoraleFailure(1, result.slots[1]);
    ApplyMoraleFailure(2, result.slots[2]);
    const int32_t attackerHex = result.slots[1].retreatHex;
    const int32_t defenderHex = result.slots[2].retreatHex;
    ASSERT_NE(attackerHex, NoHex);
    ASSERT_NE(defenderHex, NoHex);
    EXPECT_NE(attackerHex, defenderHex);
    RetreatUnit(result.slots[1].retreater, attackerHex);
    RetreatUnit(result.slots[2].retreater, defenderHex);
    EXPECT_EQ(attacker.hex, attackerHex);
    EXPECT_EQ(defender.hex, defenderHex);
    // The attacker, facing east, turns to fall back west; then each retreat is logged in order.
    ASSERT_EQ(ReplayLogCount, 3);
    EXPECT_EQ(ReplayLog[1].kind, kReplayFacingChange);
    EXPECT_EQ(ReplayLog[2].unit, 1);
    EXPECT_EQ(ReplayLog[2].p1, attackerHex);
    EXPECT_EQ(ReplayLog[3].unit, 2);
    EXPECT_EQ(ReplayLog[3].p1, defenderHex);
}

TEST_F(RetreatTest, TheRetreatMoveTurnsLogsAndCarriesTheHighlight) {
    UnitRecord& u = Retreater();
    u.status = kStatusRouted;
    u.symbol = 21;  // faces west, falls back east
    u.unitType = kTypeInfantry;
    SelectedUnit = 1;
    HighlightHex = u.hex;
    // Drops the calls made while the map was set up, so the list of redraws below holds those of
    // the move alone.
    ui->Clear();
    const int32_t from = u.hex;
    const int32_t to = HexAt(4, 5);
    RetreatUnit(1, to);
    EXPECT_EQ(u.hex, to);
    EXPECT_EQ(Hexes[to].unit, 1);
    EXPECT_EQ(Hexes[from].unit, 0);
    EXPECT_EQ(u.symbol, 20);
    EXPECT_EQ(HighlightHex, to);
    EXPECT_EQ(Hexes[HexAt(4, 6)].zoc[kSideCavalry], 0);  // Routed: no zone
    ASSERT_EQ(ReplayLogCount, 2);
    EXPECT_EQ(ReplayLog[1].kind, kReplayFacingChange);
    EXPECT_EQ(ReplayLog[2].kind, kReplayRetreatMove);
    EXPECT_EQ(ReplayLog[2].p1, to);
    EXPECT_TRUE(ui->Called("PlaySoundEffect 20 1"));
    const std::string redrawFrom = "RedrawHex " + std::to_string(from);
    const std::string redrawTo = "RedrawHex " + std::to_string(to);
    // The whole sequence is compared, not just its presence: the old hex is redrawn twice, then
    // the new one twice.
    EXPECT_EQ(ui->CallsStartingWith("RedrawHex"),
              (std::vector<std::string>{redrawFrom, redrawFrom, redrawTo, redrawTo}));

    ui->Clear();
    // With no hex to go to, the call must leave no trace: nothing is drawn or played and the log
    // keeps its two entries.
    RetreatUnit(1, NoHex);
    EXPECT_TRUE(ui->calls.empty());
    EXPECT_EQ(ReplayLogCount, 2);
}

}  // namespace
