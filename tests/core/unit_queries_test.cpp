/*
 * Checks the read-only questions asked about units: who can be selected next, how a side is doing,
 * who belongs to a leader, how far away others are and what stands on the neighbouring hexes. The
 * tests share one pattern: build a small empty map, place numbered units in the global Units and
 * Hexes, change a field or destroy a unit, then compare the answers. Unit number 0 stands for no
 * unit, and numbering matters because several searches settle ties or order by it. Later fixtures
 * extend the base one with a fixed roster or a replaced weapon table.
 */
#include "model/unit_queries.h"

#include <array>
#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/weapons.h"
#include "support/fixture_map.h"

namespace {

constexpr int32_t kWidth = 12;
constexpr int32_t kHeight = 10;

class UnitQueriesTest : public BattleTest {
  protected:
    // The base fixture has to run first, then the map, because HexAt and the placement of units
    // depend on the map's size. Cavalry is to move unless a test changes it.
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(kWidth, kHeight);
        SideToMove = kSideCavalry;
    }

    static UnitRecord& Place(int32_t unit, int32_t side, int32_t row, int32_t col) {
        return PlaceTestUnit(unit, side, HexAt(row, col));
    }

    // Takes a unit off the map the way the rules leave it.
    static void Destroy(int32_t unit) {
        UnitRecord& u = Units[unit];
        // The hex must be vacated before u.hex is overwritten, or the map would go on naming a
        // dead unit as its occupant. Readiness keeps its value, so a query that looks at readiness
        // alone would still take the unit for an active one.
        if (IsMapHex(u.hex)) Hexes[u.hex].unit = 0;
        u.status = kStatusDestroyed;
        u.hex = 0;
        u.morale = 0;
    }
};

std::vector<int32_t> Listed(const UnitList& list) {
    // Slot 0 of a list holds the count and the unit numbers follow from slot 1, so {3, 1, 2, 7}
    // becomes {1, 2, 7}. Slots past the count are ignored and may hold old values.
    return std::vector<int32_t>(list.begin() + 1, list.begin() + 1 + list[0]);
}

// --- Selection order ---------------------------------------------------------------------------

class SelectionTest : public UnitQueriesTest {
  protected:
    // The roster puts an obstacle between the selectable cavalry units 2, 4, 5 and 10: a destroyed
    // unit, four encamped ones and, at both ends, units that must not be returned. Unit 12 comes
    // after the last selectable unit, so a backward search has to step over it.
    void SetUp() override {
        UnitQueriesTest::SetUp();
        Place(1, kSideWarriors, 1, 1);
        Place(2, kSideCavalry, 1, 2).isLeader = 1;
        Place(3, kSideCavalry, 1, 3);
        Destroy(3);
        Place(4, kSideCavalry, 1, 4).status = kStatusRouted;
        Place(5, kSideCavalry, 1, 5);
        const int32_t kEncamped[] = {0, 25, 50, 75};
        for (int32_t i = 0; i < 4; ++i) Place(6 + i, kSideCavalry, 2, 1 + i).readiness = kEncamped[i];
        Place(10, kSideCavalry, 2, 5).isLeader = 1;
        Place(11, kSideWarriors, 2, 6);
        Place(12, kSideCavalry, 2, 7).status = kStatusNotInPlay;
    }
};

TEST_F(SelectionTest, NextAndPreviousFromTheSelectedUnit) {
    struct Case {
        int32_t selected;
        int32_t next;
        int32_t nextLeader;
        int32_t prev;
    };
    // clang-format off
    const Case kCases[] = {
        {0, 2, 2, 0},     // nothing selected
        {2, 4, 10, 0},    // the destroyed unit 3 is skipped; a routed unit may be selected
        {4, 5, 10, 2},
        {5, 10, 10, 4},   // the encamped units 6 to 9 are skipped
        {7, 10, 10, 5},
        {10, 0, 0, 5},    // no wrap-around
        {12, 0, 0, 10},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE("selected " + std::to_string(c.selected));
        // The selected unit is just a starting point and need not be selectable itself: from the
        // encamped unit 7 the search still goes on to 10 and back to 5. Zero means that nothing
        // was found in that direction. With zero selected, the forward search starts at unit 1 and
        // the backward one finds nothing.
        SelectedUnit = c.selected;
        EXPECT_EQ(FindNextUnit(false), c.next);
        EXPECT_EQ(FindNextUnit(true), c.nextLeader);
        EXPECT_EQ(FindPrevUnit(), c.prev);
    }
}

TEST_F(SelectionTest, FirstAndLastAreOfTheSideToMove) {
    // A selection in the middle of the roster must not influence the ends: the answers are 2 and
    // 10, not something relative to 5.
    SelectedUnit = 5;
    EXPECT_EQ(FindFirstUnit(), 2);
    EXPECT_EQ(FindLastUnit(), 10);

    SideToMove = kSideWarriors;
    EXPECT_EQ(FindFirstUnit(), 1);
    EXPECT_EQ(FindLastUnit(), 11);
    SelectedUnit = 1;
    EXPECT_EQ(FindNextUnit(false), 11);
    // Neither warrior unit is a leader, so the leader search runs off the end although unit 11 is
    // selectable.
    EXPECT_EQ(FindNextUnit(true), 0);
}

TEST_F(SelectionTest, NothingSelectable) {
    SideToMove = kSideWarriors;
    // Readiness 0 means encamped. With unit 11 destroyed as well, the side has no candidate left,
    // and the four searches must report 0 instead of falling back to the selected unit.
    Units[1].readiness = 0;
    Destroy(11);
    SelectedUnit = 1;
    EXPECT_EQ(FindNextUnit(false), 0);
    EXPECT_EQ(FindPrevUnit(), 0);
    EXPECT_EQ(FindFirstUnit(), 0);
    EXPECT_EQ(FindLastUnit(), 0);
}

// --- Counts over a side ------------------------------------------------------------------------

TEST_F(UnitQueriesTest, CountLivingUnits) {
    // The first four statuses are those that do not count as living, the last four those that do,
    // so routed and broken units are still alive here. The cavalry unit added afterwards shows
    // that the sides are counted apart.
    const int32_t kStatuses[] = {kStatusAbsent, kStatusEscaped,   kStatusNotInPlay, kStatusDestroyed,
                                 kStatusReady,  kStatusDisrupted, kStatusRouted,    kStatusBroken};
    int32_t unit = 0;
    for (const int32_t status : kStatuses) {
        ++unit;
        Place(unit, kSideWarriors, 1, unit).status = status;
    }
    Place(++unit, kSideCavalry, 3, 3);
    EXPECT_EQ(CountLivingUnits(kSideWarriors), 4);
    EXPECT_EQ(CountLivingUnits(kSideCavalry), 1);
}

TEST_F(UnitQueriesTest, ArmyMorale) {
    struct Member {
        int32_t status;
        int32_t morale;
    };
    struct Case {
        const char* what;
        std::vector<Member> units;
        int32_t morale;
    };
    // Morale is the sum over the side's units divided by their number, leaving absent units out of
    // both. In the second row (0 + 80) / 2 gives 40, while counting the absent unit would give 170
    // / 3 = 56. In the third, 81 / 2 is cut to 40. With nobody to count the result must be 0, not
    // a division by zero.
    const Case kCases[] = {
        {"a destroyed unit counts with morale 0", {{kStatusDestroyed, 0}, {kStatusReady, 80}}, 40},
        {"an absent unit does not count",
         {{kStatusDestroyed, 0}, {kStatusReady, 80}, {kStatusAbsent, 90}},
         40},
        {"integer division", {{kStatusReady, 81}, {kStatusDestroyed, 0}}, 40},
        {"escaped and not-in-play units count with theirs",
         {{kStatusEscaped, 50}, {kStatusNotInPlay, 70}, {kStatusRouted, 90}},
         70},
        {"only absent units", {{kStatusAbsent, 50}}, 0},
        {"no units", {}, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Dropping the units of the previous row matters when a row is shorter: the routed unit 3
        // with morale 90 from the fourth row would otherwise still be counted in the fifth, which
        // expects 0.
        UnitCount = 0;
        int32_t unit = 0;
        for (const Member& m : c.units) {
            ++unit;
            UnitRecord& u = Place(unit, kSideWarriors, 1, unit);
            u.status = m.status;
            u.morale = m.morale;
        }
        Place(++unit, kSideCavalry, 3, 3).morale = 10;
        EXPECT_EQ(ArmyMorale(kSideWarriors), c.morale);
        EXPECT_EQ(ArmyMorale(kSideCavalry), 10);
    }
}

TEST_F(UnitQueriesTest, SideHasActiveUnit) {
    struct Case {
        const char* what;
        int32_t status;
        int32_t readiness;
        bool active;
    };
    // Both conditions must hold: a unit that is still in the fight and full activity. A readiness
    // of 75 is not enough, and an active readiness does not help a destroyed or absent unit.
    const Case kCases[] = {
        {"ready and active", kStatusReady, kReadinessActive, true},
        {"routed and active", kStatusRouted, kReadinessActive, true},
        {"encamped", kStatusReady, 75, false},
        {"destroyed", kStatusDestroyed, kReadinessActive, false},
        {"absent", kStatusAbsent, kReadinessActive, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        UnitRecord& u = Place(1, kSideWarriors, 2, 2);
        u.status = c.status;
        u.readiness = c.readiness;
        Place(2, kSideCavalry, 3, 3);
        EXPECT_EQ(SideHasActiveUnit(kSideWarriors), c.active);
        EXPECT_TRUE(SideHasActiveUnit(kSideCavalry));
    }
}

TEST_F(UnitQueriesTest, IsOnEscapeHex) {
    struct Case {
        int32_t hex;
        bool escape;
    };
    // The hex numbers near 3000 lie far outside the 12 by 10 map of this fixture, so the answer
    // has to come from the number itself and not from map data. The false rows 3096 and 3100 bound
    // the run 3097 to 3099 on both sides.
    const Case kCases[] = {{3097, true},  {3011, true},  {2925, true}, {3098, true},  {3099, true},
                           {3096, false}, {3100, false}, {0, false},   {NoHex, false}};
    UnitRecord& u = PlaceTestUnit(1, kSideWarriors, NoHex);
    for (const Case& c : kCases) {
        SCOPED_TRACE("hex " + std::to_string(c.hex));
        u.hex = c.hex;
        EXPECT_EQ(IsOnEscapeHex(1), c.escape);
    }
    // No unit stands on no hex, so unit 0 must give false.
    EXPECT_FALSE(IsOnEscapeHex(0));
}

// --- Unit lists --------------------------------------------------------------------------------

class CommandListTest : public UnitQueriesTest {
  protected:
    // Neighbouring numbers differ in one property at a time, so a wrong list points to the check
    // that failed: weapon, status, readiness or command. Unit 4 is an encamped band, and units 8
    // and 9 are commanded but routed or broken.
    void SetUp() override {
        UnitQueriesTest::SetUp();
        // War bands.
        Place(1, kSideWarriors, 1, 1).missileWeapon = kMissileBow;
        Place(2, kSideWarriors, 1, 2).status = kStatusDisrupted;
        Place(3, kSideWarriors, 1, 3).status = kStatusRouted;
        Place(4, kSideWarriors, 1, 4).readiness = 50;
        // A routed leader without a missile weapon and the units it commands.
        UnitRecord& leader = Place(5, kSideCavalry, 3, 1);
        leader.isLeader = 1;
        leader.status = kStatusRouted;
        // A leader names itself as its commanding leader. It must nevertheless appear in the list
        // once, at the front.
        leader.commandingLeader = 5;
        Place(6, kSideCavalry, 3, 2).missileWeapon = kMissileCarbine;
        Place(7, kSideCavalry, 3, 3).status = kStatusDisrupted;
        Place(8, kSideCavalry, 3, 4).status = kStatusRouted;
        Place(9, kSideCavalry, 3, 5).status = kStatusBroken;
        for (int32_t u = 6; u <= 9; ++u) Units[u].commandingLeader = 5;
        // A second leader, listed after the unit it commands.
        Place(10, kSideCavalry, 5, 1).commandingLeader = 11;
        UnitRecord& second = Place(11, kSideCavalry, 5, 2);
        second.isLeader = 1;
        second.commandingLeader = 11;
        Place(12, kSideCavalry, 5, 3);  // out of command
        Place(13, kSideWarriors, 1, 5).missileWeapon = kMissileCarbine;
    }
};

TEST_F(CommandListTest, ListsTheCommandedUnits) {
    struct Case {
        int32_t leader;
        bool missileOnly;
        std::vector<int32_t> units;
    };
    // A negative leader number asks for the war bands as a group, and -1 and -7 give the same
    // list. With missileOnly and leader 5, the leader enters without a weapon check, unit 6 passes
    // with its carbine, and unit 7 drops out for want of a missile weapon.
    const Case kCases[] = {
        {-1, false, {1, 2, 13}},  // every active war band that is Ready or Disrupted
        {-1, true, {1, 13}},     {-7, false, {1, 2, 13}},
        {5, false, {5, 6, 7}},  // a routed leader still first; routed and broken units not listed
        {5, true, {5, 6}},      // the leader whatever its weapon
        {11, false, {11, 10}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE("leader " + std::to_string(c.leader) + (c.missileOnly ? ", missile only" : ""));
        UnitList list{};
        EXPECT_EQ(ListCommandedUnits(c.leader, list, c.missileOnly), static_cast<int32_t>(c.units.size()));
        EXPECT_EQ(Listed(list), c.units);
    }
}

TEST_F(CommandListTest, NoLeaderLeavesTheListUntouched) {
    // Four ways of not being a leader: no unit, a unit out of command, a unit commanded by
    // another, and a number past the end of the roster.
    const int32_t kNotLeaders[] = {0, 12, 6, UnitCount + 1};
    for (const int32_t leader : kNotLeaders) {
        SCOPED_TRACE("leader " + std::to_string(leader));
        UnitList list;
        list.fill(77);
        EXPECT_EQ(ListCommandedUnits(leader, list, false), 0);
        // Even the count slot keeps its 77, so after a return of 0 a caller must go by the return
        // value and not read list[0].
        EXPECT_EQ(list[0], 77);
        EXPECT_EQ(list[1], 77);
    }
}

TEST_F(UnitQueriesTest, ListEncampedUnits) {
    Place(1, kSideWarriors, 1, 1).readiness = 0;
    UnitRecord& disrupted = Place(2, kSideWarriors, 1, 2);
    disrupted.status = kStatusDisrupted;
    disrupted.readiness = 75;
    UnitRecord& routed = Place(3, kSideWarriors, 1, 3);
    routed.status = kStatusRouted;
    routed.readiness = 0;
    Place(4, kSideWarriors, 1, 4);  // active
    Place(5, kSideCavalry, 1, 5).readiness = 0;
    UnitRecord& absent = PlaceTestUnit(6, kSideWarriors, NoHex);
    absent.status = kStatusAbsent;
    absent.readiness = 0;
    Place(7, kSideWarriors, 1, 7).readiness = 25;

    UnitList list;
    list.fill(77);
    // Encamped means a readiness below active on a Ready or Disrupted war band. Units 3 and 6 have
    // readiness 0 but are routed and absent, and unit 5 is cavalry. Bands are listed although
    // cavalry is to move, so SideToMove does not choose the side.
    EXPECT_EQ(ListEncampedUnits(list), 3);
    EXPECT_EQ(Listed(list), (std::vector<int32_t>{1, 2, 7}));

    for (const int32_t u : {1, 2, 7}) Units[u].readiness = kReadinessActive;
    EXPECT_EQ(ListEncampedUnits(list), 0);
    // Unlike ListCommandedUnits with an invalid leader, an empty result here does write the count,
    // replacing the 3 of the first call.
    EXPECT_EQ(list[0], 0);
}

TEST_F(UnitQueriesTest, FindBattalionLeaderB) {
    // The explicit reference return type is needed: without it the lambda would return a copy, and
    // the status set on unit 5 below would be lost. Rows and columns come from the unit number,
    // eight to a row, so unit 7 stands at (1, 8) and unit 8 at (2, 1) and no two share a hex.
    auto member = [](int32_t unit, int32_t side, int32_t group, bool leader) -> UnitRecord& {
        UnitRecord& u = Place(unit, side, 1 + unit / 8, 1 + unit % 8);
        u.group = group;
        u.isLeader = leader ? 1 : 0;
        return u;
    };
    member(1, kSideCavalry, 3, false);
    member(2, kSideCavalry, 3, true);
    Destroy(2);
    member(3, kSideWarriors, 4, true);  // same group number, other side
    member(4, kSideCavalry, 4, false);
    member(5, kSideCavalry, 3, true).status = kStatusDisrupted;
    member(6, kSideCavalry, 4, true);
    member(7, kSideCavalry, 5, false);
    member(8, kSideCavalry, 3, true);
    member(9, kSideCavalry, 6, true);
    Destroy(9);

    struct Case {
        int32_t unit;
        int32_t leader;
    };
    // The search takes the lowest-numbered living leader with the same side and group. For unit 1
    // that is 5, disrupted but alive, ahead of 8; for unit 4 it is 6, since 3 belongs to the other
    // side. A unit that is itself a leader is returned before any status check, which is why the
    // destroyed unit 9 answers 9.
    const Case kCases[] = {
        {1, 5},                  // the destroyed leader 2 is passed over
        {4, 6}, {7, 0}, {5, 5},  // a leader is its own
        {9, 9},                  // whatever its status
        {0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE("unit " + std::to_string(c.unit));
        EXPECT_EQ(FindBattalionLeaderB(c.unit), c.leader);
    }
}

// --- Distances ---------------------------------------------------------------------------------

TEST_F(UnitQueriesTest, FindNearestEnemy) {
    struct Enemy {
        RowCol at;
        int32_t status;
    };
    struct Case {
        const char* what;
        std::vector<Enemy> enemies;  // units 2, 3, ...
        int32_t nearest;
    };
    const Case kCases[] = {
        {"the nearest, not the first",
         {{{1, 1}, kStatusReady}, {{5, 8}, kStatusReady}, {{5, 6}, kStatusReady}},
         4},
        {"a routed enemy counts", {{{5, 8}, kStatusReady}, {{5, 6}, kStatusRouted}}, 3},
        {"a dead enemy is passed over", {{{5, 6}, kStatusDestroyed}, {{5, 8}, kStatusReady}}, 3},
        // South-east of an odd row is two steps of the walk, east one; both have HexRange 1.
        {"equal ranges: the lower number", {{{6, 6}, kStatusReady}, {{5, 6}, kStatusReady}}, 2},
        {"none left", {{{5, 6}, kStatusDestroyed}}, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Rows put units on different hexes, so both the map's occupants and the unit count are
        // reset; either one left over would bring enemies from an earlier row into the next.
        BuildFixtureMap(kWidth, kHeight);
        UnitCount = 0;
        Place(1, kSideCavalry, 5, 5);
        int32_t unit = 1;
        for (const Enemy& e : c.enemies) Place(++unit, kSideWarriors, e.at.row, e.at.col).status = e.status;
        // If sides were not compared, this friend at range 1 would beat the living enemy at (5, 8)
        // in the dead-enemy row, and would be found in the last row, where the answer must be 0.
        Place(++unit, kSideCavalry, 4, 5);  // a friend next to it
        EXPECT_EQ(FindNearestEnemy(1), c.nearest);
    }
}

TEST_F(UnitQueriesTest, FindNearestEnemyOfAUnitOffTheMap) {
    Place(1, kSideCavalry, 0, 3);
    Place(2, kSideWarriors, 0, 5);
    Destroy(1);
    // The destroyed unit 1 now has hex field 0, in the same row as the living unit 2, so measuring
    // from that field would wrongly find an enemy. Unit 2 is on the map, but its one enemy is
    // dead.
    EXPECT_EQ(FindNearestEnemy(1), 0);
    EXPECT_EQ(FindNearestEnemy(0), 0);
    EXPECT_EQ(FindNearestEnemy(2), 0);
}

TEST_F(UnitQueriesTest, DistanceToNearestEnemy) {
    Place(1, kSideCavalry, 5, 5);
    Place(2, kSideWarriors, 5, 8);
    Place(3, kSideWarriors, 5, 6);
    Destroy(3);
    struct Case {
        int32_t from;
        int32_t distance;
    };
    // The distance counts the hexes lying between, so from column 5 to the enemy in column 8 it is
    // 2, and both a neighbouring hex and the enemy's own hex give 0. A given hex replaces the
    // unit's position, leaving the unit to decide which side is the enemy. Counting the destroyed
    // unit 3 at (5, 6) would turn the first answer into 0.
    const Case kCases[] = {
        {NoHex, 2},                           // the unit's own hex
        {HexAt(5, 5), 2},  {HexAt(5, 7), 0},  // next to the enemy: HexesBetween, not HexRange
        {HexAt(5, 10), 1},                    // two apart in the row
        {HexAt(5, 8), 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE("from " + std::to_string(c.from));
        EXPECT_EQ(DistanceToNearestEnemy(1, c.from), c.distance);
    }

    Destroy(2);
    // A lone 0 would be ambiguous because it already means next to the enemy, so having no enemy
    // left gets a value of its own.
    EXPECT_EQ(DistanceToNearestEnemy(1, NoHex), kNoEnemyDistance);
}

TEST_F(UnitQueriesTest, DistanceToNearestEnemyOfAUnitOffTheMap) {
    Place(1, kSideCavalry, 0, 3);
    Place(2, kSideWarriors, 0, 5);
    // A destroyed unit's hex field is 0, a hex of the map; it is still not measured from there.
    Destroy(1);
    EXPECT_EQ(DistanceToNearestEnemy(1, NoHex), kNoEnemyDistance);
    UnitRecord& absent = PlaceTestUnit(3, kSideCavalry, NoHex);
    absent.status = kStatusAbsent;
    EXPECT_EQ(DistanceToNearestEnemy(3, NoHex), kNoEnemyDistance);
    EXPECT_EQ(DistanceToNearestEnemy(0, NoHex), kNoEnemyDistance);
}

TEST_F(UnitQueriesTest, DistanceToSupplyUnit) {
    Place(1, kSideCavalry, 5, 5);
    Place(2, kSideCavalry, 5, 6).unitType = kTypeSupply;   // east: HexRange 1
    Place(3, kSideWarriors, 5, 4).unitType = kTypeSupply;  // the other side's
    Place(4, kSideCavalry, 6, 5).unitType = kTypeSupply;
    Destroy(4);
    // This distance is a HexRange, so a neighbour is 1 here, where DistanceToNearestEnemy would
    // say 0. A supply unit finds itself at 0, whichever side it is on.
    EXPECT_EQ(DistanceToSupplyUnit(1), 1);
    EXPECT_EQ(DistanceToSupplyUnit(2), 0);
    EXPECT_EQ(DistanceToSupplyUnit(3), 0);

    Destroy(2);
    // The other side's supply unit is still alive right beside unit 1, and it must not be used as
    // a substitute.
    EXPECT_EQ(DistanceToSupplyUnit(1), kNoEnemyDistance);
}

TEST_F(UnitQueriesTest, CountFriendsAndEnemiesWithin) {
    Place(1, kSideCavalry, 5, 5);
    Place(2, kSideCavalry, 5, 6);  // east: HexRange 1
    Place(3, kSideCavalry, 5, 8);  // HexRange 2
    Place(4, kSideCavalry, 5, 4);
    Destroy(4);
    Place(5, kSideWarriors, 4, 5);                         // north-west of an odd row: HexRange 1
    Place(6, kSideWarriors, 5, 9);                         // HexRange 3
    Place(7, kSideWarriors, 7, 5).status = kStatusRouted;  // two rows apart: HexRange 1
    Place(8, kSideWarriors, 6, 5);
    Destroy(8);
    struct Case {
        int32_t range;
        int32_t friends;
        int32_t enemies;
    };
    // Friends include the unit itself, hence 1 at range 0. Range 1 adds friend 2 and enemies 5 and
    // 7, range 2 adds friend 3, and range 3 adds enemy 6. The limit is inclusive, and the
    // destroyed units 4 and 8 are not counted.
    const Case kCases[] = {{0, 1, 0}, {1, 2, 2}, {2, 3, 2}, {3, 3, 3}};
    for (const Case& c : kCases) {
        SCOPED_TRACE("range " + std::to_string(c.range));
        EXPECT_EQ(CountFriendsWithin(1, c.range), c.friends);
        EXPECT_EQ(CountEnemiesWithin(1, c.range), c.enemies);
    }
    // Unit 4 is destroyed, so it has no position to count from, and even a wide range finds
    // nobody, not even itself.
    EXPECT_EQ(CountFriendsWithin(4, 5), 0);
    EXPECT_EQ(CountEnemiesWithin(4, 5), 0);
}

// --- Neighbour queries -------------------------------------------------------------------------

TEST_F(UnitQueriesTest, FindAdjacentEnemyInDirectionOrder) {
    Place(1, kSideCavalry, 5, 5);
    Place(2, kSideCavalry, 4, 5);   // direction 1, a friend
    Place(3, kSideWarriors, 6, 5);  // direction 5
    Place(4, kSideWarriors, 5, 6);  // direction 3
    Place(5, kSideWarriors, 5, 8);  // not adjacent
    // Direction order decides, not unit number: unit 4 in direction 3 is met before unit 3 in
    // direction 5.
    EXPECT_EQ(FindAdjacentEnemy(1), 4);
    EXPECT_EQ(FindAdjacentEnemyOfSide(HexAt(5, 5), kSideCavalry), 4);
    // The side argument names the side asking, not the one looked for, so asking for the warriors
    // finds cavalry unit 2.
    EXPECT_EQ(FindAdjacentEnemyOfSide(HexAt(5, 5), kSideWarriors), 2);
    EXPECT_EQ(FindAdjacentEnemy(5), 0);
}

TEST_F(UnitQueriesTest, NeighbourQueriesSkipHexesOffTheMap) {
    const int32_t first = 0;
    const int32_t last = HexCount - 1;
    PlaceTestUnit(1, kSideCavalry, first);
    PlaceTestUnit(2, kSideCavalry, last);
    EXPECT_EQ(FindAdjacentEnemy(1), 0);
    EXPECT_EQ(FindAdjacentEnemy(2), 0);
    EXPECT_EQ(FindAdjacentFeatureHex(first), 0);
    EXPECT_FALSE(HasAdjacentReadyFriend(first, kSideCavalry));

    // Of hex 0 only directions 3, 4 and 5 are on the map; of the last hex only 1, 2 and 6.
    PlaceTestUnit(3, kSideWarriors, HexAt(1, 0));   // south-east of hex 0
    PlaceTestUnit(4, kSideWarriors, last - 1);      // west of the last hex
    // Neighbours are worked out on hex numbers: from hex 0, one row down and one step west is 0 +
    // 12 - 1 = 11. That number is on the map, so it counts as a neighbour although it lies at the
    // far end of the row.
    PlaceTestFeature(1, kFeatureHerd, kWidth - 1);  // south-west of hex 0: the end of row 0
    PlaceTestUnit(5, kSideCavalry, 1);              // east of hex 0
    EXPECT_EQ(FindAdjacentEnemy(1), 3);
    EXPECT_EQ(FindAdjacentEnemy(2), 4);
    EXPECT_EQ(FindAdjacentEnemyOfSide(last, kSideCavalry), 4);
    EXPECT_EQ(FindAdjacentFeatureHex(first), kWidth - 1);
    EXPECT_TRUE(HasAdjacentReadyFriend(first, kSideCavalry));
    // The last hex is occupied by cavalry, yet the warriors get their answer: the side passed in
    // counts, not the side of the unit standing there.
    EXPECT_TRUE(HasAdjacentReadyFriend(last, kSideWarriors));
    EXPECT_EQ(FindAdjacentEnemyOfSide(NoHex, kSideCavalry), 0);
    EXPECT_EQ(FindAdjacentFeatureHex(NoHex), 0);
}

TEST_F(UnitQueriesTest, FindAdjacentFeatureHex) {
    const int32_t h = HexAt(5, 5);
    PlaceTestFeature(1, kFeatureCamp, h);            // on the hex itself: not a neighbour
    PlaceTestFeature(2, kFeatureCamp, HexAt(5, 4));  // direction 6
    EXPECT_EQ(FindAdjacentFeatureHex(h), HexAt(5, 4));
    PlaceTestFeature(3, kFeatureHerd, HexAt(6, 6));  // direction 4
    // Feature 3 was placed later and has the higher number, but direction 4 comes before direction
    // 6, so it replaces feature 2 as the answer.
    EXPECT_EQ(FindAdjacentFeatureHex(h), HexAt(6, 6));
    EXPECT_EQ(FindAdjacentFeatureHex(HexAt(8, 9)), 0);
}

TEST_F(UnitQueriesTest, HasAdjacentReadyFriend) {
    const int32_t h = HexAt(5, 5);
    Place(1, kSideCavalry, 4, 5).status = kStatusDisrupted;
    Place(2, kSideWarriors, 4, 6);
    Place(3, kSideCavalry, 5, 7);  // not adjacent
    // The cavalry unit next to the hex is disrupted and the undisturbed one is two hexes away, so
    // neither qualifies until unit 4 arrives.
    EXPECT_FALSE(HasAdjacentReadyFriend(h, kSideCavalry));
    EXPECT_TRUE(HasAdjacentReadyFriend(h, kSideWarriors));
    Place(4, kSideCavalry, 6, 5);
    EXPECT_TRUE(HasAdjacentReadyFriend(h, kSideCavalry));
}

// --- Facing, weapons and portraits -------------------------------------------------------------

TEST_F(UnitQueriesTest, FacingFollowsTheSymbolsParity) {
    struct Case {
        int32_t symbol;
        int32_t facing;
    };
    // Even symbols face east and odd ones west, whatever their size: 20 gives east, 125 west.
    const Case kCases[] = {
        {0, kFacingEast}, {1, kFacingWest}, {20, kFacingEast}, {21, kFacingWest}, {125, kFacingWest}};
    UnitRecord& u = Place(1, kSideCavalry, 5, 5);
    for (const Case& c : kCases) {
        SCOPED_TRACE("symbol " + std::to_string(c.symbol));
        u.symbol = c.symbol;
        EXPECT_EQ(GetFacing(1), c.facing);
    }
}

TEST_F(UnitQueriesTest, EnemySideOf) {
    Place(1, kSideWarriors, 5, 5);
    Place(2, kSideCavalry, 5, 6);
    EXPECT_EQ(EnemySideOf(1), kSideCavalry);
    EXPECT_EQ(EnemySideOf(2), kSideWarriors);
}

TEST_F(UnitQueriesTest, IsGatling) {
    UnitRecord& u = Place(1, kSideCavalry, 5, 5);
    // The loop runs one past the Gatling, so a check for that number or higher would fail as well
    // as one that accepts lower numbers.
    for (int32_t weapon = kMissileNone; weapon <= kMissileGatling + 1; ++weapon) {
        u.missileWeapon = weapon;
        EXPECT_EQ(IsGatling(1), weapon == kMissileGatling) << "weapon " << weapon;
    }
}

// Replaces the global missile weapon table with a small known one. SetUp keeps a copy and TearDown
// puts back both the table and its count, without which later tests would run with these made-up
// weapon classes.
class MisfireTest : public UnitQueriesTest {
  protected:
    void SetUp() override {
        UnitQueriesTest::SetUp();
        savedWeapons = MissileWeapons;
        savedCount = MissileWeaponCount;
        MissileWeapons = {};
        MissileWeapons[kMissileNone].weaponClass = kWeaponMayMisfire;  // "no weapon" never misfires
        MissileWeapons[kMissileCarbine].weaponClass = kWeaponMayMisfire;
        MissileWeapons[kMissileRepeater].weaponClass = kWeaponNoReactionFire;
        MissileWeapons[kMissileBow].weaponClass = 0;
        MissileWeaponCount = 4;
        // The entry carries the misfire flag but lies beyond the count of 4, so a false answer for
        // the Gatling can come only from the check against the count.
        MissileWeapons[kMissileGatling].weaponClass = kWeaponMayMisfire;  // outside the table
    }
    void TearDown() override {
        MissileWeapons = savedWeapons;
        MissileWeaponCount = savedCount;
        UnitQueriesTest::TearDown();
    }

    std::array<MissileWeapon, kWeaponCapacity> savedWeapons{};
    int32_t savedCount = 0;
};

TEST_F(MisfireTest, HasMisfireProneWeapon) {
    struct Case {
        int32_t weapon;
        bool misfires;
    };
    const Case kCases[] = {{kMissileNone, false},
                           {kMissileCarbine, true},
                           {kMissileRepeater, false},
                           {kMissileBow, false},
                           {kMissileGatling, false}};
    UnitRecord& u = Place(1, kSideCavalry, 5, 5);
    for (const Case& c : kCases) {
        SCOPED_TRACE("weapon " + std::to_string(c.weapon));
        u.missileWeapon = c.weapon;
        EXPECT_EQ(HasMisfireProneWeapon(1), c.misfires);
    }
}

TEST_F(UnitQueriesTest, GetLeaderPortrait) {
    struct Case {
        int32_t unit;
        int32_t portrait;
    };
    const Case kPortraits[] = {{1, 115},  {2, 114},  {7, 109},  {8, 107},  {44, 117}, {61, 108}, {82, 116},
                               {83, 111}, {84, 102}, {85, 113}, {89, 101}, {92, 110}, {99, 112}, {103, 105}};
    // No unit has been placed yet at this point, so the portraits follow from the unit number
    // alone and the second argument makes no difference to them.
    for (const Case& c : kPortraits) {
        SCOPED_TRACE("unit " + std::to_string(c.unit));
        EXPECT_EQ(GetLeaderPortrait(c.unit, false), c.portrait);
        EXPECT_EQ(GetLeaderPortrait(c.unit, true), c.portrait);
    }

    Place(3, kSideCavalry, 5, 5).symbol = 37;
    EXPECT_EQ(GetLeaderPortrait(3, false), 0);
    // Unit 3 has no portrait of its own. The second argument then allows its symbol, 37, as a
    // fallback, while without it the answer is 0; unit 0 gets 0 even with the fallback allowed.
    EXPECT_EQ(GetLeaderPortrait(3, true), 37);
    EXPECT_EQ(GetLeaderPortrait(0, true), 0);
}

}  // namespace
