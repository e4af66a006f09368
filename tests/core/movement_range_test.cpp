#include "rules/movement_range.h"

#include "model/features.h"
#include "model/hexes.h"
#include "model/weapons.h"
#include "support/fixture_map.h"

namespace {

constexpr int32_t kWidth = 12;
constexpr int32_t kHeight = 10;

class MovementRangeTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(kWidth, kHeight);
    }

    static const HexRecord& At(int32_t row, int32_t col) { return Hexes[HexAt(row, col)]; }

    // A fresh map with no unit or feature, for each case of a table.
    static void ResetMap() {
        BuildFixtureMap(kWidth, kHeight);
        Units = {};
        UnitCount = 0;
        Features = {};
        FeatureCount = 0;
    }

    static int32_t MarkedHexes() {
        int32_t n = 0;
        for (const HexRecord& h : Hexes) n += h.moveMark != 0 ? 1 : 0;
        return n;
    }
};

// One step of a side-2 cavalry unit from (4, 4) east into (4, 5), with 8 points unless a case says
// otherwise. Zones are set on the hexes directly: an enemy zone is a zone entry of side 1.
struct Step {
    int32_t mps = 8;
    int32_t fromGround = kTerrainOpen;
    int32_t toGround = kTerrainOpen;
    int32_t toCover = NoHex;
    int32_t target = 0;  // 0 the east neighbour, 1 off the map, 2 the border column, 3 the unit's own hex
    bool camp = false;
    int32_t marker = 0;
    int32_t occupant = 0;  // the side of a unit standing on the hex, 0 none
    bool fromInZone = false;
    bool toInZone = false;
    int32_t turnStartZoc = 0;
    bool leftStartHex = false;  // the unit began the segment on another hex
    bool attacked = false;
    int32_t status = kStatusReady;
    int32_t fatigue = 0;
    int32_t unitType = kTypeCavalry;
    bool dismounted = false;
    bool gatling = false;
};

// HexEntryCost of the step, on a fresh map.
int32_t EntryCostOf(const Step& s) {
    BuildFixtureMap(kWidth, kHeight);
    Units = {};
    UnitCount = 0;
    Features = {};
    FeatureCount = 0;
    const int32_t from = s.target == 2 ? HexAt(4, kWidth - 2) : HexAt(4, 4);
    int32_t to = from + 1;
    if (s.target == 1) to = HexCount;
    if (s.target == 3) to = from;
    UnitRecord& u = PlaceTestUnit(1, kSideCavalry, from);
    u.turnStartHex = s.leftStartHex ? from - 1 : from;
    u.turnStartZoc = s.turnStartZoc;
    u.attacked = s.attacked ? 1 : 0;
    u.status = s.status;
    u.fatigue = s.fatigue;
    u.unitType = s.unitType;
    u.dismounted = s.dismounted ? 1 : 0;
    u.missileWeapon = s.gatling ? kMissileGatling : kMissileNone;
    Hexes[from].layers[0] = s.fromGround;
    if (s.fromInZone) Hexes[from].zoc[kSideWarriors] = 7;
    if (IsMapHex(to) && to != from) {
        HexRecord& h = Hexes[to];
        h.layers[0] = s.toGround;
        h.layers[1] = s.toCover;
        h.marker = s.marker;
        if (s.toInZone) h.zoc[kSideWarriors] = 7;
        if (s.camp) PlaceTestFeature(1, kFeatureCamp, to);
        if (s.occupant != 0) PlaceTestUnit(2, s.occupant, to);
    }
    return HexEntryCost(1, s.mps, from, to);
}

TEST_F(MovementRangeTest, HexEntryCostStepsAndRefusals) {
    struct Case {
        const char* what;
        Step step;
        int32_t cost;
    };
    // clang-format off
    const Case kCases[] = {
        {"open hex", {}, 1},
        {"woods", {.toCover = kTerrainWoods}, 2},
        {"a cover that costs nothing is ignored", {.toCover = kTerrainMarsh}, 1},
        {"off the map", {.target = 1}, -1},
        {"border column", {.target = 2}, -1},
        {"impassable", {.toCover = kTerrainCliff}, -1},
        {"ground dearer than the points left", {.mps = 1, .toCover = kTerrainWoods}, -1},
        {"camp", {.camp = true}, -1},
        {"hex marker", {.marker = kMarkerUnitDestroyed}, 2},
        {"enemy unit", {.occupant = kSideWarriors}, -2},
        {"friendly unit", {.occupant = kSideCavalry}, 2},
        {"from one enemy zone into another", {.fromInZone = true, .toInZone = true}, -3},
        {"began in an enemy zone, into one", {.toInZone = true, .turnStartZoc = 7}, -4},
        {"began in an enemy zone, out into free ground", {.turnStartZoc = 7}, 1},
        {"out of a zone entered this segment", {.fromInZone = true, .leftStartHex = true}, -4},
        {"out of the zone it began in, from its start hex", {.fromInZone = true}, 1},
        {"after attacking, into an enemy zone", {.toInZone = true, .attacked = true}, -5},
        {"after attacking, free ground", {.attacked = true}, 1},
        {"no step at all", {.target = 3}, -5},
        {"climbing one level", {.fromGround = kTerrainValley}, 2},
        {"dropping one level", {.toGround = kTerrainValley}, 1},
        {"climbing two levels", {.toGround = kTerrainHill}, -6},
        {"dropping two levels", {.fromGround = kTerrainHill, .toGround = kTerrainValley}, -6},
        {"into an enemy zone", {.toInZone = true}, 2},
        {"Routed into an enemy zone", {.toInZone = true, .status = kStatusRouted}, -7},
        {"Broken into an enemy zone", {.toInZone = true, .status = kStatusBroken}, -7},
        {"supply into an enemy zone", {.toInZone = true, .unitType = kTypeSupply}, -7},
        {"the Gatling gun into an enemy zone", {.toInZone = true, .gatling = true}, -7},
        {"Routed, free ground", {.status = kStatusRouted}, 1},
        {"fatigue 1", {.fatigue = 1}, 1},
        {"fatigue 2", {.fatigue = 2}, 2},
        {"fatigue 3", {.fatigue = 3}, 3},
        {"fatigue 4", {.fatigue = 4}, 4},
        {"dismounted", {.dismounted = true}, 2},
        {"dismounted and fatigued", {.fatigue = 3, .dismounted = true}, 4},
        {"infantry", {.unitType = kTypeInfantry}, 2},
        {"supply", {.unitType = kTypeSupply}, 2},
        {"dismounted supply", {.mps = 998, .unitType = kTypeSupply, .dismounted = true}, -8},
        {"the Gatling gun", {.gatling = true}, 2},
        {"all together dearer than the points left",
         {.mps = 3, .toCover = kTerrainWoods, .fatigue = 2, .unitType = kTypeInfantry}, -8},
        {"all together just affordable",
         {.mps = 3, .toCover = kTerrainWoods, .fatigue = 2, .unitType = kTypeCavalry}, 3},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EntryCostOf(c.step), c.cost);
    }
}

// The first refusal in the table's order answers, whatever else would refuse the step too.
TEST_F(MovementRangeTest, HexEntryCostGivesTheFirstRefusalWhenSeveralApply) {
    struct Case {
        const char* what;
        Step step;
        int32_t cost;
    };
    // clang-format off
    const Case kCases[] = {
        {"a camp with an enemy on it, in an enemy zone", {.camp = true, .occupant = kSideWarriors, .toInZone = true}, -1},
        {"ground dearer than the points left, an enemy on it",
         {.mps = 1, .toCover = kTerrainWoods, .occupant = kSideWarriors}, -1},
        {"an enemy, from one zone into another", {.occupant = kSideWarriors, .fromInZone = true, .toInZone = true}, -2},
        {"from one zone into another after beginning in one, leaving a zone entered, having attacked",
         {.fromInZone = true, .toInZone = true, .turnStartZoc = 7, .leftStartHex = true, .attacked = true}, -3},
        {"into a zone after beginning in one and attacking", {.toInZone = true, .turnStartZoc = 7, .attacked = true},
         -4},
        {"out of a zone entered this segment, after attacking, up two levels",
         {.toGround = kTerrainHill, .fromInZone = true, .leftStartHex = true, .attacked = true}, -4},
        {"into a zone after attacking, up two levels, supply",
         {.toGround = kTerrainHill, .toInZone = true, .attacked = true, .unitType = kTypeSupply}, -5},
        {"no step at all, a dismounted supply unit", {.target = 3, .unitType = kTypeSupply, .dismounted = true}, -5},
        {"up two levels into a zone, supply", {.toGround = kTerrainHill, .toInZone = true, .unitType = kTypeSupply},
         -6},
        {"Routed into a zone, dearer than the points left",
         {.mps = 2, .toCover = kTerrainWoods, .toInZone = true, .status = kStatusRouted}, -7},
        {"the Gatling gun into a zone, dearer than the points left",
         {.mps = 1, .toInZone = true, .gatling = true}, -7},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EntryCostOf(c.step), c.cost);
    }
}

TEST_F(MovementRangeTest, FloodMarksEachHexWithTheLastDirectionToReachItCheapest) {
    UnitRecord& u = PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));
    u.movePointsLeft = 2;
    EXPECT_EQ(ComputeMoveRange(1), 1);
    // The six neighbours in direction order 1 .. 6, each settled by its own direction at cost 1.
    const int32_t kNeighbours[6][2] = {{3, 3}, {3, 4}, {4, 5}, {5, 4}, {5, 3}, {4, 3}};
    for (int32_t d = 1; d <= 6; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(At(kNeighbours[d - 1][0], kNeighbours[d - 1][1]).moveMark, d);
        EXPECT_EQ(At(kNeighbours[d - 1][0], kNeighbours[d - 1][1]).pathCost, 1);
    }
    // Two hexes out: reached by north-east and by east at cost 2; east comes later and keeps it.
    EXPECT_EQ(At(3, 5).moveMark, 3);
    EXPECT_EQ(At(3, 5).pathCost, 2);
    EXPECT_EQ(At(4, 6).moveMark, 3);
    EXPECT_EQ(At(2, 4).pathCost, 2);
    EXPECT_EQ(At(4, 4).moveMark, 0);  // its own hex: stepping back onto a friend costs 2 from 1 left
    EXPECT_EQ(MarkedHexes(), 18);

    u.movePointsLeft = 3;
    EXPECT_EQ(ComputeMoveRange(1), 1);
    EXPECT_EQ(At(4, 4).moveMark, 6);  // reached back by every direction at 3: the last keeps it
    EXPECT_EQ(At(4, 4).pathCost, 3);
    EXPECT_EQ(At(4, 7).pathCost, 3);
    EXPECT_EQ(At(4, 8).moveMark, 0);
}

TEST_F(MovementRangeTest, FloodFindsTheCheapestWayAroundAWall) {
    // Cliffs east of the unit in rows 3 .. 6: the hexes behind are reached around either end, and the
    // frontier taken in hex-number order still settles each at its cheapest.
    for (int32_t row = 3; row <= 6; ++row) Hexes[HexAt(row, 5)].layers[1] = kTerrainCliff;
    UnitRecord& u = PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));
    u.movePointsLeft = 8;
    ComputeMoveRange(1);
    EXPECT_EQ(At(4, 5).moveMark, 0);
    EXPECT_EQ(At(4, 6).pathCost, 5);  // around the north end
    EXPECT_EQ(At(6, 6).pathCost, 5);  // around the south end
    EXPECT_EQ(At(5, 6).pathCost, 6);
    EXPECT_EQ(At(2, 6).pathCost, 3);
}

TEST_F(MovementRangeTest, FrontierIsTakenInHexNumberOrder) {
    EXPECT_EQ(FindFrontierHex(2), -1);
    Hexes[HexAt(6, 2)].moveMark = -2;
    Hexes[HexAt(3, 7)].moveMark = -2;
    Hexes[HexAt(1, 1)].moveMark = -3;
    Hexes[HexAt(2, 2)].moveMark = 2;
    EXPECT_EQ(FindFrontierHex(2), HexAt(3, 7));
    EXPECT_EQ(FindFrontierHex(3), HexAt(1, 1));
    ClearMoveRange();
    EXPECT_EQ(FindFrontierHex(2), -1);
    EXPECT_EQ(At(2, 2).moveMark, 0);
}

TEST_F(MovementRangeTest, AttackMarksWhereAPointIsLeftNextToAnEnemyOrForTheCavalryACamp) {
    struct Case {
        const char* what;
        int32_t side;
        int32_t unitType;
        bool gatling;
        bool attacked;
        bool noStrength;
        int32_t target;  // 0 an enemy unit at (4, 8), 1 a camp there, 2 a herd there
        int32_t mps;
        bool marked;
    };
    // clang-format off
    const Case kCases[] = {
        {"cavalry next to an enemy", kSideCavalry, kTypeCavalry, false, false, false, 0, 4, true},
        {"a war band next to an enemy", kSideWarriors, kTypeCavalry, false, false, false, 0, 4, true},
        {"infantry next to an enemy", kSideCavalry, kTypeInfantry, false, false, false, 0, 7, true},
        {"no point left on arrival", kSideCavalry, kTypeCavalry, false, false, false, 0, 3, false},
        {"after attacking", kSideCavalry, kTypeCavalry, false, true, false, 0, 4, false},
        {"the Gatling gun", kSideCavalry, kTypeCavalry, true, false, false, 0, 6, false},
        {"supply", kSideCavalry, kTypeSupply, false, false, false, 0, 6, false},
        {"without strength", kSideCavalry, kTypeCavalry, false, false, true, 0, 4, false},
        {"cavalry next to a camp", kSideCavalry, kTypeCavalry, false, false, false, 1, 4, true},
        {"cavalry next to a herd", kSideCavalry, kTypeCavalry, false, false, false, 2, 4, false},
        {"a war band next to a camp", kSideWarriors, kTypeCavalry, false, false, false, 1, 4, false},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ResetMap();
        UnitRecord& u = PlaceTestUnit(1, c.side, HexAt(4, 4));
        u.unitType = c.unitType;
        u.missileWeapon = c.gatling ? kMissileGatling : kMissileNone;
        u.attacked = c.attacked ? 1 : 0;
        u.movePointsLeft = c.mps;
        if (c.noStrength) {
            u.readiness = 75;
            u.menLost = u.men;
        }
        const int32_t enemySide = c.side == kSideCavalry ? kSideWarriors : kSideCavalry;
        if (c.target == 0) PlaceTestUnit(2, enemySide, HexAt(4, 8));  // faces east, away from the mover
        if (c.target > 0) PlaceTestFeature(1, c.target == 1 ? kFeatureCamp : kFeatureHerd, HexAt(4, 8));
        ASSERT_EQ(ComputeMoveRange(1), 1);
        const int32_t step = c.unitType == kTypeCavalry && !c.gatling ? 1 : 2;
        EXPECT_EQ(At(4, 7).pathCost, 3 * step);
        EXPECT_EQ(At(4, 7).moveMark, c.marked ? 3 + kAttackMark : 3);
        EXPECT_EQ(At(4, 6).moveMark, 3);  // not next to the target
    }
}

TEST_F(MovementRangeTest, NoRangeInLastStandOrAfterMovingIntoAnEnemyZone) {
    struct Case {
        const char* what;
        int32_t unitType;
        bool moved;
        bool inZone;
        bool offMap;
        int32_t result;
    };
    const Case kCases[] = {
        {"last stand", kTypeLastStand, false, false, false, -1},
        {"moved into an enemy zone", kTypeCavalry, true, true, false, -1},
        {"moved, free ground", kTypeCavalry, true, false, false, 1},
        {"in an enemy zone, not moved yet", kTypeCavalry, false, true, false, 1},
        {"off the map", kTypeCavalry, false, false, true, -1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ResetMap();
        Hexes[HexAt(8, 10)].moveMark = 2;  // a stale mark of an earlier range, out of this one
        UnitRecord& u = PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));
        u.unitType = c.unitType;
        u.moved = c.moved ? 1 : 0;
        u.movePointsLeft = 4;
        u.turnStartHex = u.hex;
        // An enemy facing west next door covers the unit's hex.
        if (c.inZone) PlaceTestUnit(2, kSideWarriors, HexAt(4, 5)).symbol = 11;
        if (c.offMap) {
            Hexes[u.hex].unit = 0;
            u.status = kStatusDestroyed;
            u.hex = 0;
        }
        EXPECT_EQ(ComputeMoveRange(1), c.result);
        if (c.result < 0) {
            EXPECT_EQ(MarkedHexes(), 0);
        }
        EXPECT_EQ(At(8, 10).moveMark, 0);
        if (c.inZone) {
            EXPECT_EQ(At(4, 4).zoc[kSideWarriors], 2);  // the zones were rebuilt first
        }
    }
}

// The range keeps what the terrain of each hex means for a move from one range to the next; terrain
// written into the map in use is followed once it is noted.
TEST_F(MovementRangeTest, TerrainWrittenIntoTheMapInUseIsFollowedOnceNoted) {
    UnitRecord& u = PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));
    u.movePointsLeft = 3;
    ASSERT_EQ(ComputeMoveRange(1), 1);
    EXPECT_EQ(At(4, 5).pathCost, 1);
    Hexes[HexAt(4, 5)].layers[1] = kTerrainCliff;
    Hexes[HexAt(4, 6)].layers[0] = kTerrainHill;
    NoteHexArrayChanged();
    ASSERT_EQ(ComputeMoveRange(1), 1);
    EXPECT_EQ(At(4, 5).moveMark, 0);
    EXPECT_EQ(At(4, 6).moveMark, 0);  // two levels up from every neighbour
    EXPECT_EQ(At(3, 5).pathCost, 2);
}

// A range clears the marks of the one before it, wherever they were.
TEST_F(MovementRangeTest, ARangeLeavesNoMarkOfTheOneBefore) {
    PlaceTestUnit(1, kSideCavalry, HexAt(2, 2)).movePointsLeft = 8;
    PlaceTestUnit(2, kSideCavalry, HexAt(7, 9)).movePointsLeft = 1;
    ASSERT_EQ(ComputeMoveRange(1), 1);
    ASSERT_GT(MarkedHexes(), 60);
    ASSERT_EQ(ComputeMoveRange(2), 1);
    EXPECT_EQ(MarkedHexes(), 6);
    for (const HexRecord& h : Hexes) {
        if (h.moveMark == 0) {
            EXPECT_EQ(h.pathCost, 0);
        }
    }
    Units[2].unitType = kTypeLastStand;
    EXPECT_EQ(ComputeMoveRange(2), -1);
    EXPECT_EQ(MarkedHexes(), 0);
}

TEST_F(MovementRangeTest, AUnitHemmedInReachesNothing) {
    UnitRecord& u = PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));
    u.movePointsLeft = 8;
    for (int32_t d = 1; d <= 6; ++d) {
        const int32_t kAround[6][2] = {{3, 3}, {3, 4}, {4, 5}, {5, 4}, {5, 3}, {4, 3}};
        Hexes[HexAt(kAround[d - 1][0], kAround[d - 1][1])].layers[1] = kTerrainCliff;
    }
    EXPECT_EQ(ComputeMoveRange(1), 0);
    EXPECT_EQ(MarkedHexes(), 0);
}

}  // namespace
