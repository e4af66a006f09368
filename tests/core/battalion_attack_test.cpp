#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/features.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/random.h"
#include "rules/battalion_orders.h"
#include "rules/replay_log.h"
#include "support/battalion_fixture.h"

namespace {

struct Logged {
    int32_t unit;
    int32_t kind;
    int32_t target;  // p2: the charge's or close combat's defender
    bool operator==(const Logged&) const = default;
};

void PrintTo(const Logged& e, std::ostream* os) {
    *os << "{" << e.unit << " " << e.kind << " " << e.target << "}";
}

// The replay events up to and including the first attack (a charge or a close combat).
std::vector<Logged> UpToFirstAttack() {
    std::vector<Logged> events;
    for (int32_t i = 1; i <= ReplayLogCount; ++i) {
        const ReplayLogEntry& e = ReplayLog[i];
        events.push_back({e.unit, e.kind, e.p2});
        if (e.kind == kReplayCharge || e.kind == kReplayCloseCombat) break;
    }
    return events;
}

// The cavalry's leader 3 stands far off with no points left; unit 4 (60 men with revolvers, strength 16)
// answers to him. A person gives the order (attack threshold 8) unless a test says otherwise.
class BattalionAttackTest : public BattalionTest {
  protected:
    void SetUp() override {
        BattalionTest::SetUp();
        Leader(3, 9, 1).movePointsLeft = 0;
        Trooper(4, 4, 6, 3);
    }
    // Rows 3 to 5 become valley ground, where cavalry charges.
    static void ValleyRows() {
        for (int32_t row = 3; row <= 5; ++row) {
            for (int32_t col = 0; col < MapWidth; ++col) Hexes[HexAt(row, col)].layers[0] = kTerrainValley;
        }
    }
    std::vector<std::string> NoTargetMessages() const {
        return ui->CallsStartingWith("ShowStatusMessage 33");
    }
};

// Unit 4 in the valley faces west toward a strong band 7 (400 men: odds 1/4 and the charge's two
// columns, below the threshold); behind it stands the weak band 8 (20 men: 4/1 and two columns). It turns
// about and charges band 8, named without the sign of the choice.
TEST_F(BattalionAttackTest, AChargeBehindIsMadeAfterTurningAboutAtTheTargetItself) {
    ValleyRows();
    Units[4].symbol = 21;
    Band(7, 4, 3, 400);
    Band(8, 4, 9, 20);

    BattalionAttack(3);

    EXPECT_EQ(UpToFirstAttack(), (std::vector<Logged>{{4, kReplayFacingChange, 0}, {4, kReplayCharge, 8}}));
    EXPECT_TRUE(NoTargetMessages().empty());
}

TEST_F(BattalionAttackTest, AUnitWithChargeTargetsThatHoldsBackDoesNothingElse) {
    struct Case {
        const char* what;
        bool leader;
        int32_t turn;
        bool charges;
    };
    const Case kCases[] = {
        {"a weak target held back by the threshold", false, 5, false},
        {"a leader before the late battle", true, 5, false},
        {"a leader late in the battle", true, 40, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        ValleyRows();
        Turn = c.turn;
        // A camp it could ride to and attack lies open off the valley.
        PlaceTestFeature(1, kFeatureCamp, HexAt(8, 8));
        int32_t attacker = 4;
        if (c.leader) {
            Units[3].movePointsLeft = Units[3].movePoints;
            PlaceUnitAt(3, HexAt(4, 6));
            Units[4].status = kStatusDestroyed;
            Hexes[HexAt(4, 6)].unit = 3;
            attacker = 3;
        }
        Band(8, 4, 9, c.leader ? 20 : 400);

        BattalionAttack(3);

        if (c.charges) {
            EXPECT_EQ(UpToFirstAttack(), (std::vector<Logged>{{attacker, kReplayCharge, 8}}));
        } else {
            EXPECT_EQ(ReplayLogCount, 0);
            EXPECT_EQ(Units[attacker].hex, HexAt(4, 6));
            EXPECT_EQ(Units[attacker].attacked, 0);
            EXPECT_EQ(NoTargetMessages(), (std::vector<std::string>{"ShowStatusMessage 33 0 0 13"}));
        }
    }
}

// Off the valley nobody charges. An aggressive style draws nothing before the camp attack's one morale
// check, which a draw of 0 passes.
TEST_F(BattalionAttackTest, AnAdjacentEnemyOrEmptyCampIsAttackedWhereItStands) {
    AIStyle = kStyleAggressive;
    Band(8, 4, 7, 20);
    BattalionAttack(3);
    EXPECT_EQ(UpToFirstAttack(), (std::vector<Logged>{{4, kReplayCloseCombat, 8}}));

    Restart();
    AIStyle = kStyleAggressive;
    PlaceTestFeature(1, kFeatureCamp, HexAt(4, 7));
    ArrangeDraws({{100, 0}});
    BattalionAttack(3);
    EXPECT_EQ(Features[1].state, kFeatureDestroyed);
    EXPECT_EQ(Units[4].hex, HexAt(4, 6));
    EXPECT_TRUE(ui->Called("ShowStatusMessage 41 0 0 10"));
}

// Unit 4 at (4, 4) can reach every neighbour of the empty camp at (4, 10) and the weak band 7 at (8, 3)
// as well: the camp's last neighbour in hex order, (5, 10), wins over the band.
TEST_F(BattalionAttackTest, TheCavalryMovesToTheLastHexNextToAnEmptyCampAndAttacksIt) {
    AIStyle = kStyleAggressive;
    PlaceUnitAt(4, HexAt(4, 4));
    PlaceTestFeature(1, kFeatureCamp, HexAt(4, 10));
    Band(7, 8, 3, 20);
    ArrangeDraws({{100, 0}});

    BattalionAttack(3);

    EXPECT_EQ(Moves(), (std::vector<std::pair<int32_t, int32_t>>{{4, HexAt(5, 10)}}));
    EXPECT_EQ(Features[1].state, kFeatureDestroyed);
    EXPECT_EQ(Units[7].attacked, 0);
}

// Unit 4 at (4, 4) can reach a hex next to the weak band 7 at (6, 8) and attacks it from the first hex
// of the best odds.
TEST_F(BattalionAttackTest, WithoutACampTheUnitMovesUpToTheBestAttackAndFights) {
    PlaceUnitAt(4, HexAt(4, 4));
    Band(7, 6, 8, 20);
    BattalionAttack(3);
    ASSERT_EQ(Moves().size(), 1u);
    EXPECT_NE(NeighbourDirection(Moves()[0].second, HexAt(6, 8)), 0);
    const std::vector<Logged> events = UpToFirstAttack();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), (Logged{4, kReplayCloseCombat, 7}));
}

TEST_F(BattalionAttackTest, OnSideOneEveryActiveBandAttacksWhateverUnitIsGiven) {
    SideToMove = kSideWarriors;
    Band(8, 4, 7, 400);
    Band(9, 8, 12, 40).readiness = 50;  // in camp: not of the order
    BattalionAttack(3);
    EXPECT_EQ(UpToFirstAttack(), (std::vector<Logged>{{8, kReplayCloseCombat, 4}}));
}

TEST_F(BattalionAttackTest, NoTargetsFoundOnlyForAPerson) {
    for (const int32_t computer : {0, 1}) {
        SCOPED_TRACE(computer);
        Restart();
        ComputerMoving = computer;
        BattalionAttack(3);
        BattalionCharge(3);
        EXPECT_EQ(NoTargetMessages().size(), computer != 0 ? 0u : 2u);
        EXPECT_EQ(ReplayLogCount, 0);
    }
}

// The computer's charge-only order: unit 4 charges band 8 behind it; unit 5, with an enemy next to it
// and so no charge, does not fight it either.
TEST_F(BattalionAttackTest, TheChargeOrderOnlyCharges) {
    ComputerMoving = 1;
    AIStyle = kStyleAggressive;
    ValleyRows();
    Units[4].symbol = 21;
    Band(7, 4, 3, 400);
    Band(8, 4, 9, 20);
    Trooper(5, 8, 4, 3);
    Band(9, 8, 5, 20);

    BattalionCharge(3);

    EXPECT_EQ(UpToFirstAttack(), (std::vector<Logged>{{4, kReplayFacingChange, 0}, {4, kReplayCharge, 8}}));
    EXPECT_EQ(Units[5].attacked, 0);
    EXPECT_EQ(Units[9].attacked, 0);
}

}  // namespace
