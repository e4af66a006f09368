#include "rules/close_combat_choice.h"

#include <vector>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/weapons.h"
#include "rules/movement_range.h"
#include "rules/replay_log.h"
#include "support/combat_fixture.h"
#include "support/draw_count.h"

namespace {

// The cavalry's unit 3 at (4, 4) faces east: 60 men with revolvers, strength 16, in command of itself.
// Its neighbours by direction: 1 (3, 3), 2 (3, 4), 3 (4, 5), 4 (5, 4), 5 (5, 3), 6 (4, 3). Without the
// fog of war a war band of 20 men with war clubs (strength 4) stands at odds 4/1, column 9; one of 200
// men (strength 36) at column 3. A person gives the order: the threshold is the standing order's 8.
class CloseCombatChoiceTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        FogOfWar = 0;
        AIStyle = kStyleCautious;
        PlaceFighter(kAttacker, kSideCavalry, HexAt(4, 4), kMissileCarbine, kCombatRevolver).symbol = 20;
    }
    static UnitRecord& Band(int32_t unit, int32_t row, int32_t col, int32_t men) {
        UnitRecord& b = PlaceFighter(unit, kSideWarriors, HexAt(row, col), kMissileBow, kCombatWarClub);
        b.men = men;
        b.symbol = 11;
        return b;
    }
    static int32_t Choose() {
        ListAdjacentEnemyHexes(kAttacker);
        return ChooseCloseCombatTargetHex(kAttacker);
    }
    static constexpr int32_t kAttacker = 3;
};

TEST_F(CloseCombatChoiceTest, TheAdjacentTargetsByDirection) {
    Band(4, 3, 4, 20);                                 // direction 2
    PlaceFighter(5, kSideCavalry, HexAt(4, 5), 0, 0);  // a friend, direction 3
    PlaceTestFeature(1, kFeatureCamp, HexAt(5, 3));    // an empty camp, direction 5
    Band(6, 4, 3, 20);                                 // direction 6, on a herd
    PlaceTestFeature(2, kFeatureHerd, HexAt(4, 3));
    EXPECT_EQ(ListAdjacentEnemyHexes(kAttacker), 3);
    EXPECT_EQ(AdjacentTargetHexes,
              (std::array<int32_t, 6>{NoHex, HexAt(3, 4), NoHex, NoHex, HexAt(5, 3), HexAt(4, 3)}));

    // A war band next to the cavalry and to an empty camp: the camp is no target of its side.
    Restart();
    PlaceUnitAt(kAttacker, HexAt(8, 12));
    Band(7, 4, 4, 20);
    PlaceFighter(5, kSideCavalry, HexAt(3, 4), 0, 0);
    PlaceTestFeature(1, kFeatureCamp, HexAt(5, 3));
    EXPECT_EQ(ListAdjacentEnemyHexes(7), 1);
    EXPECT_EQ(AdjacentTargetHexes, (std::array<int32_t, 6>{NoHex, HexAt(3, 4), NoHex, NoHex, NoHex, NoHex}));
}

TEST_F(CloseCombatChoiceTest, AUnitThatCannotAttackListsNothing) {
    struct Case {
        const char* what;
        void (*change)(UnitRecord&);
        bool cleared;  // the list is set to NoHex all the same
    };
    const Case kCases[] = {
        {"has attacked", [](UnitRecord& u) { u.attacked = 1; }, false},
        {"Routed", [](UnitRecord& u) { u.status = kStatusRouted; }, false},
        {"Broken", [](UnitRecord& u) { u.status = kStatusBroken; }, false},
        {"supply", [](UnitRecord& u) { u.unitType = kTypeSupply; }, false},
        {"in last stand", [](UnitRecord& u) { u.unitType = kTypeLastStand; }, false},
        {"the Gatling gun", [](UnitRecord& u) { u.missileWeapon = kMissileGatling; }, false},
        {"without strength (2 men encamped)",
         [](UnitRecord& u) {
             u.men = 2;
             u.readiness = 50;
             u.combatWeapon = kCombatWarClub;
         },
         false},
        {"on a camp", [](UnitRecord& u) { PlaceTestFeature(1, kFeatureCamp, u.hex); }, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        FogOfWar = 0;
        Band(4, 4, 5, 20);
        c.change(Units[kAttacker]);
        AdjacentTargetHexes.fill(77);
        EXPECT_EQ(ListAdjacentEnemyHexes(kAttacker), 0);
        EXPECT_EQ(AdjacentTargetHexes[2], c.cleared ? NoHex : 77);
    }
    // Disrupted still attacks.
    Restart();
    Band(4, 4, 5, 20);
    Units[kAttacker].status = kStatusDisrupted;
    EXPECT_EQ(ListAdjacentEnemyHexes(kAttacker), 1);
}

TEST_F(CloseCombatChoiceTest, TheScoresOfTheAdjacentHexes) {
    struct Defender {
        int32_t unit;
        int32_t row;
        int32_t col;
        int32_t men;
        int32_t symbol = 11;  // 10 faces east, as the attacker: attacked from behind
        int32_t leaderRating = 0;
    };
    struct Case {
        const char* what;
        std::vector<Defender> defenders;
        int32_t friends;  // more cavalry within 3 hexes of the attacker
        bool camp;        // an empty camp in direction 5
        int32_t chosen;
    };
    const Case kCases[] = {
        {"two at the threshold score 80 alike: the lower direction",
         {{4, 3, 4, 20}, {5, 4, 5, 20}},
         0,
         false,
         HexAt(3, 4)},
        {"a rated leader scores 90", {{4, 3, 4, 20}, {5, 4, 5, 20, 11, 1}}, 0, false, HexAt(4, 5)},
        {"an attack from behind scores 95", {{4, 3, 4, 20}, {5, 4, 5, 20, 10}}, 0, false, HexAt(4, 5)},
        {"an empty camp scores 1000", {{4, 3, 4, 20, 10, 1}}, 0, true, HexAt(5, 3)},
        {"below the threshold: nothing", {{4, 4, 5, 200}}, 0, false, 0},
        {"below the threshold from behind: 15", {{4, 4, 5, 200, 10}}, 0, false, HexAt(4, 5)},
        {"below the threshold, five against one within 3: 580", {{4, 4, 5, 200}}, 4, false, HexAt(4, 5)},
        {"below the threshold, four against one: nothing", {{4, 4, 5, 200}}, 3, false, 0},
        // Direction 6 lies in a lower column: the attacker looks at it turned west.
        {"behind the attacker, facing west: from behind once turned",
         {{4, 4, 3, 200}},
         0,
         false,
         HexAt(4, 3)},
        {"behind the attacker, facing east: face to face once turned", {{4, 4, 3, 200, 10}}, 0, false, 0},
    };
    const int32_t kFriendHexes[] = {HexAt(4, 2), HexAt(4, 1), HexAt(3, 3), HexAt(2, 4)};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        FogOfWar = 0;
        AIStyle = kStyleCautious;
        for (const Defender& d : c.defenders) {
            UnitRecord& b = Band(d.unit, d.row, d.col, d.men);
            b.symbol = d.symbol;
            b.leaderRating = d.leaderRating;
        }
        for (int32_t i = 0; i < c.friends; ++i) PlaceFighter(10 + i, kSideCavalry, kFriendHexes[i], 0, 0);
        if (c.camp) PlaceTestFeature(1, kFeatureCamp, HexAt(5, 3));

        EXPECT_EQ(Choose(), c.chosen);
        EXPECT_EQ(Units[kAttacker].symbol, 20);
        EXPECT_EQ(ReplayLogCount, 0);
    }
}

TEST_F(CloseCombatChoiceTest, AUnitNotFitToAttackChoosesNothing) {
    Band(4, 4, 5, 20);
    Units[kAttacker].status = kStatusDisrupted;  // fit only to an aggressive style
    EXPECT_EQ(Choose(), 0);
    AIStyle = kStyleAggressive;
    EXPECT_EQ(Choose(), HexAt(4, 5));
}

TEST_F(CloseCombatChoiceTest, TheStyleIsDrawnForTheFitnessAndAgainForTheThreshold) {
    // A Disrupted attacker: column 9 - 1 = 8. Fit only when the first draw is aggressive; the second sets
    // the threshold, 7 (taken) or 9 (not). The projection draws the varied loss of the band's 3 men.
    ComputerMoving = 1;
    AIStyle = kStyleBalanced;
    Units[kAttacker].status = kStatusDisrupted;
    Band(4, 4, 5, 20);
    struct Case {
        int32_t fitRoll;
        int32_t thresholdRoll;
        int32_t chosen;
        int32_t draws;
    };
    const Case kCases[] = {{51, 51, HexAt(4, 5), 4}, {51, 50, 0, 4}, {50, 51, 0, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.fitRoll << " " << c.thresholdRoll);
        ListAdjacentEnemyHexes(kAttacker);
        ArrangeDraws({{100, c.fitRoll}, {100, c.thresholdRoll}});
        const uint64_t start = RandomState();
        EXPECT_EQ(ChooseCloseCombatTargetHex(kAttacker), c.chosen);
        EXPECT_EQ(DrawsSince(start), c.draws);
    }
}

// The attacker of AttackValueAI stands far off at (8, 12) with war clubs (strength 11, no ammunition
// needed) and a carbine; the band 4 stands at (4, 6), the candidate hex (4, 5) west of it. Bands of 15,
// 20 and 40 men give columns 9, 8 and 7.
class AttackValueTest : public CloseCombatChoiceTest {
  protected:
    void SetUp() override {
        CloseCombatChoiceTest::SetUp();
        PlaceUnitAt(kAttacker, HexAt(8, 12));
        Units[kAttacker].combatWeapon = kCombatWarClub;
    }
};

TEST_F(AttackValueTest, TheOddsFromTheCandidateHexAndTheBareMatchOfTheThreshold) {
    struct Case {
        const char* what;
        int32_t men;
        void (*change)(UnitRecord& attacker, UnitRecord& band);
        int32_t value;
    };
    const auto none = [](UnitRecord&, UnitRecord&) {};
    const Case kCases[] = {
        {"above the threshold: the column", 15, none, 9},
        {"below: 0", 40, none, 0},
        {"at it, able to fire instead: 0", 20, none, 0},
        {"at it, out of ammunition", 20, [](UnitRecord& a, UnitRecord&) { a.ammo = 0; }, 8},
        {"at it, no missile weapon", 20, [](UnitRecord& a, UnitRecord&) { a.missileWeapon = 0; }, 8},
        {"at it once Disrupted: 0", 15,
         [](UnitRecord& a, UnitRecord&) {
             a.missileWeapon = 0;
             a.status = kStatusDisrupted;
         },
         0},
        {"at it once Disrupted, AIStyle Aggressive", 15,
         [](UnitRecord& a, UnitRecord&) {
             a.missileWeapon = 0;
             a.status = kStatusDisrupted;
             AIStyle = kStyleAggressive;
         },
         8},
        {"at it, a leader before the late battle: 0", 20,
         [](UnitRecord& a, UnitRecord&) {
             a.missileWeapon = 0;
             a.isLeader = 1;
         },
         0},
        {"at it, a leader in the late battle", 20,
         [](UnitRecord& a, UnitRecord&) {
             a.missileWeapon = 0;
             a.isLeader = 1;
             Turn = 40;
         },
         8},
        {"from behind, as seen from the candidate hex", 20,
         [](UnitRecord& a, UnitRecord& b) {
             a.missileWeapon = 0;
             b.symbol = 10;
         },
         10},
        {"the aggressive computer's threshold 7", 40,
         [](UnitRecord& a, UnitRecord&) {
             a.missileWeapon = 0;
             ComputerMoving = 1;
             AIStyle = kStyleAggressive;
         },
         7},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        FogOfWar = 0;
        AIStyle = kStyleCautious;
        UnitRecord& b = Band(4, 4, 6, c.men);
        c.change(Units[kAttacker], b);

        EXPECT_EQ(AttackValueAI(kAttacker, HexAt(4, 5)), c.value);
        EXPECT_EQ(Units[kAttacker].hex, HexAt(8, 12));
        EXPECT_EQ(Hexes[HexAt(8, 12)].unit, kAttacker);
        EXPECT_EQ(Hexes[HexAt(4, 5)].unit, 0);
    }
}

TEST_F(AttackValueTest, AHexWithNoEnemyNextToItIsWorthMinusOne) {
    Band(4, 4, 6, 20);
    const uint64_t start = RandomState();
    EXPECT_EQ(AttackValueAI(kAttacker, HexAt(4, 8)), -1);
    EXPECT_EQ(AttackValueAI(kAttacker, NoHex), -1);
    EXPECT_EQ(DrawsSince(start), 0);
}

// A valley. The cavalry's unit 3 at (4, 7) faces east with all its points; the detected bands 4 at
// (4, 11), ahead, and 5 at (4, 3), behind, may both be charged, three hexes ridden. With the charge's
// two columns a band of 40 men stands at column 10, one of 60 at 8, one of 200 at 5.
class ChargeChoiceTest : public CloseCombatChoiceTest {
  protected:
    void SetUp() override {
        CloseCombatChoiceTest::SetUp();
        for (HexRecord& h : Hexes) h.layers[0] = kTerrainValley;
        PlaceUnitAt(kAttacker, HexAt(4, 7));
    }
    static void Targets(int32_t aheadMen, int32_t behindMen) {
        if (aheadMen > 0) Band(4, 4, 11, aheadMen).detected = 1;
        if (behindMen > 0) Band(5, 4, 3, behindMen).detected = 1;
        ComputeMoveRange(kAttacker);
    }
};

TEST_F(ChargeChoiceTest, TheHighestOddsAtOrAboveTheThreshold) {
    struct Case {
        const char* what;
        int32_t aheadMen;   // 0 none
        int32_t behindMen;  // 0 none
        int32_t threshold;
        int32_t chosen;
    };
    const Case kCases[] = {
        {"10 ahead, 8 behind", 40, 60, 8, 4},
        {"8 ahead, 10 behind: turn about", 60, 40, 8, -5},
        {"10 on both sides: the present facing", 40, 40, 8, 4},
        {"5 ahead only: below", 200, 0, 8, 0},
        {"8 behind only: turn about", 0, 60, 8, -5},
        {"8 behind only, threshold 9", 0, 60, 9, 0},
        {"10 ahead, 8 behind, threshold 9", 40, 60, 9, 4},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        StandingOrdersBySide[kSideCavalry].attackThreshold = c.threshold;
        Targets(c.aheadMen, c.behindMen);
        EXPECT_EQ(ChooseChargeTargetAI(kAttacker), c.chosen);
        EXPECT_EQ(Units[kAttacker].symbol, 20);
        EXPECT_EQ(ReplayLogCount, 0);
    }
}

TEST_F(ChargeChoiceTest, TheComputersThresholdIsDrawnOnceForBothFacings) {
    // Cautious (9): 10 ahead is taken, 10 behind is not better. Each projection varies the band's 3 men.
    ComputerMoving = 1;
    AIStyle = kStyleBalanced;
    Targets(40, 40);
    ArrangeDraws({{100, 50}});
    const uint64_t start = RandomState();
    EXPECT_EQ(ChooseChargeTargetAI(kAttacker), 4);
    EXPECT_EQ(DrawsSince(start), 5);

    // Cautious against 8 behind only: nothing.
    Restart();
    ComputerMoving = 1;
    AIStyle = kStyleBalanced;
    Targets(0, 60);
    ArrangeDraws({{100, 50}});
    EXPECT_EQ(ChooseChargeTargetAI(kAttacker), 0);
}

TEST_F(ChargeChoiceTest, OnlyAReadyUnitWithAllItsPointsChoosesAndDrawsNothingOtherwise) {
    struct Case {
        const char* what;
        void (*change)(UnitRecord&);
    };
    const Case kCases[] = {
        {"a point spent", [](UnitRecord& u) { u.movePointsLeft = 7; }},
        {"Disrupted", [](UnitRecord& u) { u.status = kStatusDisrupted; }},
        {"the Gatling gun", [](UnitRecord& u) { u.missileWeapon = kMissileGatling; }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        ComputerMoving = 1;
        AIStyle = kStyleBalanced;
        Targets(40, 0);
        c.change(Units[kAttacker]);
        const uint64_t start = RandomState();
        EXPECT_EQ(ChooseChargeTargetAI(kAttacker), 0);
        EXPECT_EQ(DrawsSince(start), 0);
    }
}

}  // namespace
