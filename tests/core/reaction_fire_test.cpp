#include "rules/reaction_fire.h"

#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/weapons.h"
#include "rules/fire_line.h"
#include "rules/movement.h"
#include "rules/movement_range.h"
#include "rules/replay_log.h"
#include "rules/selection.h"
#include "support/combat_fixture.h"

namespace {

// The war bands move: their unit 4 of 40 men has just arrived at (4, 6), facing west. The cavalry
// watch with carbines of 60 men (strength 8): a projected shot at it gives a morale hit.
class ReactionFireTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        SideToMove = kSideWarriors;
        UnitRecord& m = PlaceFighter(kMover, kSideWarriors, HexAt(4, 6), kMissileBow, kCombatWarClub);
        m.men = 40;
        m.symbol = 11;
    }
    static UnitRecord& Watcher(int32_t unit, int32_t hex) {
        UnitRecord& u = PlaceFighter(unit, kSideCavalry, hex, kMissileCarbine, kCombatRevolver);
        u.symbol = 20;
        u.dismounted = 1;
        return u;
    }
    static constexpr int32_t kMover = 4;
};

TEST_F(ReactionFireTest, FirersAreTheLivingUnitsWithAWeaponThatReactsAndTheirReactionUnspent) {
    Watcher(3, HexAt(1, 1));
    Watcher(5, HexAt(1, 3)).missileWeapon = kMissileBow;  // class 1 never reacts
    Watcher(6, HexAt(1, 5)).missileWeapon = kMissileNone;
    Watcher(9, HexAt(1, 7)).gaveReactionFire = 1;
    Watcher(10, HexAt(1, 9)).status = kStatusDestroyed;
    Watcher(11, HexAt(1, 11)).missileWeapon = kMissileGatling;
    Watcher(12, HexAt(1, 13)).missileWeapon = kMissileRepeater;
    EXPECT_EQ(ListReactionFirers(kSideCavalry), 3);
    EXPECT_EQ(ReactionFirerList[1], 3);
    EXPECT_EQ(ReactionFirerList[2], 11);
    EXPECT_EQ(ReactionFirerList[3], 12);
    EXPECT_EQ(ListReactionFirers(kSideWarriors), 0);  // the mover's bow
}

TEST_F(ReactionFireTest, TheFirstFirerWithAMoraleHitIsChosenUnlessALaterOneIsNearer) {
    struct Case {
        const char* what;
        int32_t firstHex;
        int32_t secondHex;
        int32_t chosen;
    };
    const Case kCases[] = {
        {"the second nearer", HexAt(7, 3), HexAt(4, 4), 9},
        {"the first nearer", HexAt(4, 4), HexAt(7, 3), 3},
        {"equally near: the first listed", HexAt(4, 3), HexAt(6, 4), 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        Watcher(3, c.firstHex);
        Watcher(9, c.secondHex);
        if (c.firstHex == HexAt(4, 3)) {
            ASSERT_EQ(UnitRange(3, kMover), UnitRange(9, kMover));
        }
        EXPECT_EQ(ChooseReactionFirer(kMover), c.chosen);
    }

    // A firer too weak to disorder the mover at an average roll never reacts, however near.
    Restart();
    Watcher(3, HexAt(4, 3)).men = 10;
    EXPECT_EQ(ChooseReactionFirer(kMover), 0);
    // The firers come from the side not moving.
    Watcher(9, HexAt(7, 3));
    SideToMove = kSideCavalry;
    EXPECT_EQ(ChooseReactionFirer(kMover), 0);
}

TEST_F(ReactionFireTest, TheMoverDrawsOneReactionFireInItsSegmentEvenWhenItMisses) {
    // Fire power 3 two hexes away: the projection (die 4, 2 more for 40 men) gives a morale hit at
    // column 3; the shot, one column lower as reaction fire, misses with die 0.
    UnitRecord& firer = Watcher(3, HexAt(4, 3));
    firer.men = 21;
    Watcher(9, HexAt(7, 3));
    // The projections' misfire rolls, then the shot's die and its misfire roll.
    ArrangeDraws({{100, -1}, {100, -1}, {10, 0}, {100, 50}});
    EXPECT_EQ(ResolveReactionFire(kMover), 3);
    EXPECT_EQ(Units[kMover].menLost, 0);
    EXPECT_EQ(Units[kMover].drewReactionFire, 1);
    EXPECT_EQ(firer.gaveReactionFire, 1);
    EXPECT_EQ(firer.attacked, 1);
    EXPECT_FALSE(ReactionFireRunning);
    EXPECT_EQ(SelectedUnit, kMover);
    EXPECT_TRUE(ui->Called("ShowPanelMessage Missed!|0 0"));
    EXPECT_EQ(EventKinds(), (std::vector<int32_t>{kReplayFire}));

    // No more this segment, though unit 9 could still fire at it.
    EXPECT_NE(CheckFireLine(9, kMover), 0);
    EXPECT_EQ(ResolveReactionFire(kMover), 0);
    EXPECT_EQ(ReplayLogCount, 1);
}

TEST_F(ReactionFireTest, AMoverDestroyedByTheFireLeavesNothingSelectedAndDrawsNoCounterAttack) {
    Units[kMover].men = 3;
    Watcher(3, HexAt(4, 4));
    // Bowmen facing it from the east and south-west would otherwise counter-attack.
    UnitRecord& east = Watcher(9, HexAt(4, 7));
    east.symbol = 21;
    east.missileWeapon = kMissileBow;
    Watcher(10, HexAt(5, 5)).missileWeapon = kMissileBow;
    StandingOrdersBySide[kSideCavalry].attackThreshold = 1;
    ArrangeDraws({{100, -1}, {10, 9}, {2, -1}, {100, -1}, {100, 50}});
    const int32_t moverHex = Units[kMover].hex;

    EXPECT_EQ(ResolveReactionFire(kMover), 3);
    ASSERT_EQ(Units[kMover].status, kStatusDestroyed);
    EXPECT_EQ(SelectedUnit, 0);
    EXPECT_TRUE(ui->Called("ShowSelection 0 1"));

    ResolveCounterAttacks(kMover);
    EXPECT_EQ(EventKinds(), (std::vector<int32_t>{kReplayFire, kReplayUnitDestroyed}));
    EXPECT_EQ(ReplayLog[2].p1, moverHex);
    EXPECT_EQ(ListFlankThreats(kMover), 0);
}

TEST_F(ReactionFireTest, TheMoveOrderDrawsTheReactionFireOfTheSideNotMoving) {
    // The band walks from (4, 8) to (4, 6), into the sight of a watcher facing it.
    PlaceUnitAt(kMover, HexAt(4, 8));
    Watcher(3, HexAt(4, 4));
    SelectUnit(kMover, 1);
    ui->Clear();
    MoveUnitToHex(kMover, HexAt(4, 6));
    ASSERT_GE(ReplayLogCount, 2);
    EXPECT_EQ(ReplayLog[1].kind, kReplayMove);
    EXPECT_EQ(ReplayLog[2].kind, kReplayFire);
    EXPECT_EQ(ReplayLog[2].unit, 3);
    EXPECT_EQ(Units[kMover].drewReactionFire, 1);
}

}  // namespace
