// The cavalry battalion's modes: attack gives way to defence at the style's loss limit, defence to hold
// on the high ground, and hold keeps the battalion around where its leader stood.

#include "ai/battalion_modes.h"

#include <gtest/gtest.h>

#include "model/battle_state.h"
#include "model/fixed_numbers.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/weapons.h"
#include "rules/replay_log.h"
#include "support/computer_fixture.h"

namespace {

constexpr int32_t kLeader = 1;
constexpr int32_t kTrooper = 2;
constexpr int32_t kEnemy = 9;
constexpr int32_t kGroup = 16;

// A map big enough to hold the southern high-ground goal, hex 920 (row 18, column 20).
void BuildHighGroundMap() {
    BuildFixtureMap(50, 24);
}

class BattalionModesTest : public ComputerTest {};

// --- Attack mode ----------------------------------------------------------------------------------

struct AttackCase {
    const char* what;
    int32_t style;
    int32_t disposition;
    int32_t warriors;
    int32_t menLost;  // of the battalion's 100 men
    bool trooperFallen;
    int32_t state;
};

// clang-format off
const AttackCase kAttackCases[] = {
    {"aggressive, big village, 3 %",      kStyleAggressive, 1, 1500, 3,  false, kModeDefendHighGround},
    {"aggressive, big village, 2 %",      kStyleAggressive, 1, 1500, 2,  false, kModeAttack},
    {"aggressive, full village, 3 %",     kStyleAggressive, 1, 2000, 3,  false, kModeDefendHighGround},
    {"aggressive, small village, 49 %",   kStyleAggressive, 1, 1000, 49, false, kModeAttack},
    {"aggressive, small village, 50 %",   kStyleAggressive, 1, 1000, 50, false, kModeDefendHighGround},
    {"aggressive, second disposition",    kStyleAggressive, 2, 2000, 49, false, kModeAttack},
    {"balanced, big village, 2 %",        kStyleBalanced,   1, 1500, 2,  false, kModeDefendHighGround},
    {"balanced, big village, 1 %",        kStyleBalanced,   1, 1500, 1,  false, kModeAttack},
    {"balanced, small village, 29 %",     kStyleBalanced,   1, 1000, 29, false, kModeAttack},
    {"balanced, third disposition, 30 %", kStyleBalanced,   3, 2000, 30, false, kModeDefendHighGround},
    {"cautious, full village, 1 %",       kStyleCautious,   1, 2000, 1,  false, kModeDefendHighGround},
    {"cautious, small village, 19 %",     kStyleCautious,   1, 1000, 19, false, kModeAttack},
    {"cautious, second disposition, 20 %", kStyleCautious,  2, 1500, 20, false, kModeDefendHighGround},
    {"losses of a fallen unit count",     kStyleBalanced,   1, 1500, 2,  true,  kModeDefendHighGround},
    {"no losses",                         kStyleCautious,   1, 2000, 0,  false, kModeAttack},
};
// clang-format on

TEST_F(BattalionModesTest, AttackGivesWayAtTheStylesLossLimit) {
    for (const AttackCase& c : kAttackCases) {
        SCOPED_TRACE(c.what);
        Restart();
        AIStyle = c.style;
        CavalryDisposition() = c.disposition;
        WarriorsInVillage() = c.warriors;
        PlaceTrooper(kLeader, HexAt(4, 2), kGroup, kLeader);
        PlaceTrooper(kTrooper, HexAt(4, 1), kGroup, kLeader).menLost = c.menLost;
        if (c.trooperFallen) TakeOffMap(kTrooper);
        PlaceWarBand(kEnemy, HexAt(4, 20), kMissileNone);

        AIBattalionAttackMode(kLeader);

        EXPECT_EQ(BattalionMode(kGroup), c.state);
        // The attack itself came first: the battalion pursued before anything else.
        EXPECT_GT(ColumnOf(kLeader), 2);
    }
}

// Past the limit the battalion fires, mounts and rides for the high ground in the same segment, and
// reaching it puts the battalion on hold at once.
TEST_F(BattalionModesTest, AnAttackPastItsLimitMakesForHighGroundAtOnce) {
    BuildHighGroundMap();
    CavalryDisposition() = 2;
    PlaceTrooper(kLeader, HexAt(18, 25), kGroup, kLeader).dismounted = 1;
    UnitRecord& trooper = PlaceTrooper(kTrooper, HexAt(18, 26), kGroup, kLeader);
    trooper.dismounted = 1;
    trooper.menLost = 30;
    // Within two hexes: not pursued, so the points are left for the ride.
    PlaceWarBand(kEnemy, HexAt(18, 28), kMissileNone).men = 400;

    AIBattalionAttackMode(kLeader);

    EXPECT_EQ(Units[kLeader].hex, kSouthHighGroundHex);
    EXPECT_EQ(Units[kLeader].dismounted, 0);
    EXPECT_EQ(BattalionMode(kGroup), kModeHold);
    ASSERT_GT(ReplayLogCount, 0);
    EXPECT_EQ(ReplayLog[1].kind, kReplayFire);
}

// A leader who falls in his own attack ends the mode: the battalion's losses pass the limit, yet it is
// not handed to the defence by a dead man.
TEST_F(BattalionModesTest, ALeaderFallenInHisAttackEndsTheMode) {
    bool fell = false;
    for (uint64_t seed = 1; seed <= 400 && !fell; ++seed) {
        Restart();
        WarriorsInVillage() = 1500;
        UnitRecord& leader = PlaceTrooper(kLeader, HexAt(4, 5), kGroup, kLeader);
        leader.men = 3;
        PlaceTrooper(kTrooper, HexAt(4, 1), kGroup, kLeader);
        // Its back to the leader: an attack from behind is worth making whatever the odds.
        PlaceWarBand(kEnemy, HexAt(4, 6), kMissileNone).symbol = 10;
        SetRandomState(seed);

        AIBattalionAttackMode(kLeader);

        if (Units[kLeader].status != kStatusDestroyed) continue;
        fell = true;
        EXPECT_EQ(BattalionMode(kGroup), kModeAttack);
    }
    EXPECT_TRUE(fell) << "no seed let the leader fall";
}

// --- Defend mode ----------------------------------------------------------------------------------

// The ground of row 18 east of the goal. A crest or hill row keeps the leader on it, since the drop
// to open ground is too steep.
enum class Ridge { None, Crest, HillsAroundCrest };

struct DefendCase {
    const char* what;
    int32_t leaderCol;  // row 18; the goal is column 20
    Ridge ridge;
    int32_t state;
    bool onGoal;
};

// clang-format off
const DefendCase kDefendCases[] = {
    {"reaches the goal",                      25, Ridge::None,             kModeHold,             true},
    {"out of reach of the goal",              40, Ridge::None,             kModeDefendHighGround, false},
    {"ends on elevation 4 short of the goal", 40, Ridge::Crest,            kModeHold,             false},
    {"rides off the crest he stood on",       40, Ridge::HillsAroundCrest, kModeDefendHighGround, false},
};
// clang-format on

TEST_F(BattalionModesTest, DefendHoldsOnlyOnTheGoalOrTheCrest) {
    for (const DefendCase& c : kDefendCases) {
        SCOPED_TRACE(c.what);
        Restart();
        BuildHighGroundMap();
        AddCrestTerrain();
        const int32_t start = HexAt(18, c.leaderCol);
        if (c.ridge != Ridge::None) {
            const int32_t ground = c.ridge == Ridge::Crest ? kTerrainCrest : kTerrainHill;
            for (int32_t col = 21; col < 49; ++col) Hexes[HexAt(18, col)].layers[0] = ground;
            Hexes[start].layers[0] = kTerrainCrest;
        }
        PlaceTrooper(kLeader, start, kGroup, kLeader);

        AIBattalionDefendMode(kLeader);

        EXPECT_NE(Units[kLeader].hex, start);
        EXPECT_EQ(Units[kLeader].hex == kSouthHighGroundHex, c.onGoal);
        EXPECT_EQ(BattalionMode(kGroup), c.state);
    }
}

// The defence mounts the battalion, and the units not beside the leader follow him.
TEST_F(BattalionModesTest, DefendMountsAndTheBattalionFollows) {
    BuildHighGroundMap();
    PlaceTrooper(kLeader, HexAt(18, 24), kGroup, kLeader).dismounted = 1;
    PlaceTrooper(kTrooper, HexAt(18, 32), kGroup, kLeader).dismounted = 1;

    AIBattalionDefendMode(kLeader);

    EXPECT_EQ(Units[kLeader].hex, kSouthHighGroundHex);
    EXPECT_EQ(Units[kLeader].dismounted, 0);
    EXPECT_EQ(Units[kTrooper].dismounted, 0);
    EXPECT_LT(ColumnOf(kTrooper), 32);
    EXPECT_EQ(BattalionMode(kGroup), kModeHold);
}

// --- Hold mode ------------------------------------------------------------------------------------

// Around a dismounted leader: the far rider comes back next to him, the near one on a hill gets off,
// the near one on the flat stays mounted, a dismounted unit past the limit makes its last stand and
// one at the limit does not, and a unit already in last stand stays where it is.
TEST_F(BattalionModesTest, HoldGathersTheBattalionAroundTheLeader) {
    const int32_t anchor = HexAt(4, 10);
    PlaceTrooper(kLeader, anchor, kGroup, kLeader).dismounted = 1;
    PlaceTrooper(2, HexAt(4, 17), kGroup, kLeader);
    const int32_t hill = HexAt(4, 11);
    Hexes[hill].layers[0] = kTerrainHill;
    PlaceTrooper(3, hill, kGroup, kLeader);
    PlaceTrooper(4, HexAt(4, 9), kGroup, kLeader);
    UnitRecord& beyond = PlaceTrooper(5, HexAt(5, 10), kGroup, kLeader);
    beyond.dismounted = 1;
    beyond.men = 100;
    beyond.menLost = 26;
    UnitRecord& atLimit = PlaceTrooper(6, HexAt(5, 9), kGroup, kLeader);
    atLimit.dismounted = 1;
    atLimit.men = 100;
    atLimit.menLost = 25;
    const int32_t farStand = HexAt(8, 10);
    UnitRecord& stand = PlaceTrooper(7, farStand, kGroup, kLeader);
    stand.dismounted = 1;
    stand.unitType = kTypeLastStand;
    stand.movePointsLeft = 0;
    PlaceWarBand(kEnemy, HexAt(1, 22), kMissileNone);

    AIBattalionHoldMode(kLeader);

    EXPECT_EQ(Units[kLeader].hex, anchor);
    EXPECT_NE(NeighbourDirection(anchor, Units[2].hex), 0);
    EXPECT_EQ(Units[3].dismounted, 1);
    EXPECT_EQ(Units[4].dismounted, 0);
    EXPECT_EQ(Units[5].unitType, kTypeLastStand);
    EXPECT_EQ(Units[6].unitType, kTypeCavalry);
    EXPECT_EQ(Units[7].hex, farStand);
    EXPECT_EQ(Units[kLeader].unitType, kTypeCavalry);
}

struct LastStandCase {
    const char* what;
    int32_t style;
    bool leader;
    int32_t menLost;  // of 100: the loss in per cent
    int32_t enemiesNear;
    bool stands;
};

// clang-format off
const LastStandCase kLastStandCases[] = {
    {"unit above the balanced limit",   kStyleBalanced,   false, 26, 0, true},
    {"unit at the balanced limit",      kStyleBalanced,   false, 25, 0, false},
    {"unit above the aggressive limit", kStyleAggressive, false, 21, 0, true},
    {"unit at the aggressive limit",    kStyleAggressive, false, 20, 0, false},
    {"unit above the cautious limit",   kStyleCautious,   false, 16, 0, true},
    {"unit at the cautious limit",      kStyleCautious,   false, 15, 0, false},
    {"leader crowded by four",          kStyleBalanced,   true,  26, 4, true},
    {"leader near only three",          kStyleBalanced,   true,  26, 3, false},
    {"leader crowded, at the limit",    kStyleBalanced,   true,  25, 4, false},
};
// clang-format on

TEST_F(BattalionModesTest, DismountedUnitsPastTheLimitMakeTheirLastStand) {
    for (const LastStandCase& c : kLastStandCases) {
        SCOPED_TRACE(c.what);
        Restart();
        AIStyle = c.style;
        UnitRecord& leader = PlaceTrooper(kLeader, HexAt(4, 4), kGroup, kLeader);
        leader.dismounted = 1;
        UnitRecord& unit = PlaceTrooper(kTrooper, HexAt(4, 3), kGroup, kLeader);
        unit.dismounted = 1;
        UnitRecord& tested = c.leader ? leader : unit;
        tested.men = 100;
        tested.menLost = c.menLost;
        const int32_t nearHexes[] = {HexAt(4, 6), HexAt(4, 7), HexAt(3, 6), HexAt(5, 6)};
        for (int32_t i = 0; i < c.enemiesNear; ++i) PlaceWarBand(kEnemy + i, nearHexes[i], kMissileNone);

        AIBattalionHoldMode(kLeader);

        EXPECT_EQ(tested.unitType == kTypeLastStand, c.stands);
    }
}

// A mounted leader gets off on the crest; elsewhere he rides for the high ground (off this map: he
// stays, mounted).
TEST_F(BattalionModesTest, AMountedLeaderDismountsOnlyOnTheCrest) {
    AddCrestTerrain();
    const int32_t crest = HexAt(4, 4);
    Hexes[crest].layers[0] = kTerrainCrest;
    PlaceTrooper(kLeader, crest, kGroup, kLeader);
    PlaceTrooper(3, HexAt(7, 14), 5, 3);

    AIBattalionHoldMode(kLeader);
    AIBattalionHoldMode(3);

    EXPECT_EQ(Units[kLeader].dismounted, 1);
    EXPECT_EQ(Units[3].dismounted, 0);
    EXPECT_EQ(Units[3].hex, HexAt(7, 14));
}

// The anchor is where the leader stood: when he rides on to the goal, the far rider closes on the hex
// he left and ends beside it.
TEST_F(BattalionModesTest, HoldClosesOnWhereTheLeaderStood) {
    BuildHighGroundMap();
    const int32_t anchor = HexAt(18, 25);
    PlaceTrooper(kLeader, anchor, kGroup, kLeader);
    PlaceTrooper(kTrooper, HexAt(18, 31), kGroup, kLeader);

    AIBattalionHoldMode(kLeader);

    EXPECT_EQ(Units[kLeader].hex, kSouthHighGroundHex);
    EXPECT_NE(NeighbourDirection(anchor, Units[kTrooper].hex), 0);
}

// --- Every mode ---------------------------------------------------------------------------------

// A mode given a leader who is no longer living does nothing at all: no state, no selection, no draw.
TEST_F(BattalionModesTest, NoModePlaysForAFallenLeader) {
    using Mode = void (*)(int32_t);
    const Mode modes[] = {AIBattalionAttackMode, AIBattalionDefendMode, AIBattalionHoldMode};
    for (const Mode mode : modes) {
        Restart();
        PlaceTrooper(kLeader, HexAt(4, 4), kGroup, kLeader);
        PlaceTrooper(kTrooper, HexAt(4, 3), kGroup, kLeader);
        PlaceWarBand(kEnemy, HexAt(4, 8), kMissileNone);
        TakeOffMap(kLeader);
        ui->Clear();

        const DrawRecord draws = RecordDraws([&] { mode(kLeader); });

        EXPECT_EQ(BattalionMode(kGroup), kModeScript);
        EXPECT_TRUE(draws.empty());
        EXPECT_TRUE(ui->calls.empty());
        EXPECT_EQ(Units[kTrooper].hex, HexAt(4, 3));
    }
}

}  // namespace
