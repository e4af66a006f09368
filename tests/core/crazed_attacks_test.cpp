#include "rules/crazed_attacks.h"

#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/features.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/weapons.h"
#include "rules/replay_log.h"
#include "support/combat_fixture.h"
#include "support/draw_recorder.h"

namespace {

// The cavalry's unit 3 (25 men with sabres, morale 70, Avg: a morale check passes with a roll up to 60)
// at (4, 4) facing west, with the war band 4 (100 men with knives) at (4, 5) east of it facing west:
// odds 1/2. The cavalry's segment ends.
class CrazedAttacksTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        UnitRecord& a = PlaceFighter(kAttacker, kSideCavalry, HexAt(4, 4), kMissileCarbine, kCombatSabre);
        a.symbol = 21;
        a.men = 25;
        UnitRecord& d = PlaceFighter(kBand, kSideWarriors, HexAt(4, 5), kMissileBow, kCombatKnife);
        d.symbol = 11;
        d.men = 100;
    }

    static int32_t Neighbour(int32_t direction) { return ListNeighbours(HexAt(4, 4))[direction - 1]; }

    static constexpr int32_t kAttacker = 3;
    static constexpr int32_t kBand = 4;
};

TEST_F(CrazedAttacksTest, UnitsThatNeverGoCrazedDrawNothing) {
    struct Case {
        const char* what;
        void (*change)();
    };
    const Case kCases[] = {
        {"has attacked", [] { Units[kAttacker].attacked = 1; }},
        {"destroyed", [] { Units[kAttacker].status = kStatusDestroyed; }},
        {"a leader", [] { Units[kAttacker].isLeader = 1; }},
        {"a supply unit", [] { Units[kAttacker].unitType = kTypeSupply; }},
        {"in last stand", [] { Units[kAttacker].unitType = kTypeLastStand; }},
        {"no point left", [] { Units[kAttacker].movePointsLeft = 0; }},
        {"the Gatling gun", [] { Units[kAttacker].missileWeapon = kMissileGatling; }},
        {"no enemy next to it", [] { PlaceUnitAt(kBand, HexAt(4, 7)); }},
        {"the enemy next to it is a friend", [] { Units[kBand].side = kSideCavalry; }},
        {"on a camp", [] { PlaceTestFeature(1, kFeatureCamp, HexAt(4, 4)); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.change();
        DrawRecorder draws;
        EXPECT_EQ(PickCrazedAttackTarget(kAttacker), 0);
        EXPECT_TRUE(draws.draws.empty());
    }
}

TEST_F(CrazedAttacksTest, AUnitThatLosesItsNerveAttacksADrawnNeighbour) {
    struct Case {
        const char* what;
        int32_t roll;
        int32_t pick;  // -1 no second draw
        int32_t target;
    };
    const Case kCases[] = {
        {"keeps its nerve with room to move", 60, -1, 0},
        {"loses it: the first enemy in direction order", 61, 0, 5},
        {"loses it: the second", 99, 1, kBand},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        PlaceFighter(5, kSideWarriors, Neighbour(2), kMissileBow, kCombatKnife);  // north-east
        std::vector<RecordedDraw> wanted{{100, c.roll}};
        if (c.pick >= 0) wanted.push_back({2, c.pick});
        ArrangeDraws({{100, c.roll}, {2, c.pick}});
        DrawRecorder draws;
        EXPECT_EQ(PickCrazedAttackTarget(kAttacker), c.target);
        EXPECT_EQ(draws.draws, wanted);
    }
}

TEST_F(CrazedAttacksTest, ATrappedUnitAttacksEvenWhenItKeepsItsNerve) {
    // Cliffs and friends close every other neighbour.
    for (const int32_t direction : {1, 4, 6}) Hexes[Neighbour(direction)].layers[1] = kTerrainCliff;
    PlaceFighter(5, kSideCavalry, Neighbour(2), kMissileCarbine, kCombatSabre);
    PlaceFighter(6, kSideCavalry, Neighbour(5), kMissileCarbine, kCombatSabre);
    ArrangeDraws({{100, 0}, {1, 0}});
    DrawRecorder draws;
    EXPECT_EQ(PickCrazedAttackTarget(kAttacker), kBand);
    EXPECT_EQ(draws.draws, (std::vector<RecordedDraw>{{100, 0}, {1, 0}}));

    // One free open neighbour is room enough.
    Hexes[Neighbour(6)].layers[1] = NoHex;
    ArrangeDraws({{100, 0}});
    EXPECT_EQ(PickCrazedAttackTarget(kAttacker), 0);
}

TEST_F(CrazedAttacksTest, TheEndingSidesCrazedUnitsAttackInUnitOrder) {
    UnitRecord& a = Units[kAttacker];
    a.morale = 95;  // a check passes up to 85
    // Unit 5 has attacked, unit 6 keeps its nerve; the war bands do not take part in the cavalry's end.
    PlaceFighter(5, kSideCavalry, HexAt(2, 8), kMissileCarbine, kCombatSabre).attacked = 1;
    UnitRecord& calm = PlaceFighter(6, kSideCavalry, HexAt(7, 8), kMissileCarbine, kCombatSabre);
    calm.symbol = 20;
    calm.morale = 200;  // passes whatever the roll
    PlaceFighter(8, kSideWarriors, HexAt(2, 9), kMissileBow, kCombatKnife).symbol = 11;
    PlaceFighter(9, kSideWarriors, HexAt(7, 9), kMissileBow, kCombatKnife).symbol = 11;
    // Unit 3: its check fails, the one target, its frenzy 10 + 19, the close-combat sound's file; the
    // die 7 + the band's class 1: row 8 of column 3, 3 men for each party, each varied by b = 0 and a
    // draw of the side of the variation. Then unit 6's check.
    ArrangeDraws({{100, 99}, {1, 0}, {20, 19}, {4, -1}, {10, 7}, {2, 0}, {100, -1}, {2, 0}, {100, -1}, {100, -1}});
    DrawRecorder draws;

    ResolveCrazedAttacks();

    EXPECT_EQ(draws.Belows(), (std::vector<int32_t>{100, 1, 20, 4, 10, 2, 100, 2, 100, 100}));
    ASSERT_EQ(draws.draws.size(), 10u);
    EXPECT_EQ(draws.draws[0].value, 99);
    EXPECT_EQ(draws.draws[2].value, 19);
    EXPECT_EQ(draws.draws[4].value, 7);
    // The frenzy has no cap: 95 + 29 = 124, then halfway to the 88 % left after the loss.
    EXPECT_EQ(a.morale, 106);
    EXPECT_EQ(a.menLost, 3);
    EXPECT_EQ(Units[kBand].menLost, 3);
    EXPECT_EQ(a.symbol, 20);
    EXPECT_GE(a.attacked, 1);
    EXPECT_GE(Units[kBand].attacked, 1);
    EXPECT_EQ(Units[6].attacked, 0);
    EXPECT_EQ(Units[9].attacked, 0);

    // The turn to the target, then the close combat, fought and never refused.
    EXPECT_EQ(EventKinds(), (std::vector<int32_t>{kReplayFacingChange, kReplayCloseCombat}));
    EXPECT_EQ(ReplayLog[1].unit, kAttacker);
    const ReplayLogEntry& combat = ReplayLog[2];
    EXPECT_EQ(combat.unit, kAttacker);
    EXPECT_EQ(combat.p2, kBand);
    EXPECT_EQ(combat.p3, 3);
    EXPECT_EQ(combat.p4, 3);
    EXPECT_EQ(combat.result, 1);

    std::vector<std::string> shown;
    for (const std::string& line : ui->calls) {
        if (line.rfind("ShowStatusMessage", 0) == 0 || line.rfind("ShowSelection", 0) == 0) shown.push_back(line);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"ShowStatusMessage 15 0 0 0", "ShowSelection 3 2",
                                               "ShowSelection 3 1", "ShowStatusMessage 15 0 1 0"}));
    EXPECT_TRUE(ui->Called("SetUnitPanelText Checking for Crazed Units..."));
    EXPECT_TRUE(ui->Called("SetUnitPanelText Crazed Attack! Atk Odds:1/2"));
}

TEST_F(CrazedAttacksTest, AtTheEndOfTheWarBandsSegmentTheBandsGoCrazed) {
    SideToMove = kSideWarriors;
    Units[kAttacker].symbol = 20;  // facing the band
    Units[kBand].morale = 0;
    ArrangeDraws({{100, 99}, {1, 0}, {20, 0}});
    ResolveCrazedAttacks();
    ASSERT_EQ(ReplayLogCount, 1);
    EXPECT_EQ(ReplayLog[1].kind, kReplayCloseCombat);
    EXPECT_EQ(ReplayLog[1].unit, kBand);
    EXPECT_EQ(ReplayLog[1].p2, kAttacker);
    EXPECT_GE(Units[kAttacker].attacked, 1);
}

}  // namespace
