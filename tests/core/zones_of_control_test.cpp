/*
 * Each test places units on a small fixture map, runs ComputeZonesOfControl and compares the `zoc`
 * entries of the hexes with sets worked out by hand. Units and hexes are globals that the tests
 * edit directly, so a change is expected in the zones only after the next ComputeZonesOfControl.
 * The tests go from the shape of one front, through which units have one and who holds a shared
 * hex, to a chain of changes between rebuilds.
 */
#include "rules/zones_of_control.h"

#include <set>
#include <utility>

#include "model/hexes.h"
#include "support/fixture_map.h"

namespace {

constexpr int32_t kWidth = 12;
constexpr int32_t kHeight = 10;

using Cells = std::set<std::pair<int32_t, int32_t>>;

class ZonesOfControlTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(kWidth, kHeight);
    }

    // The (row, column) of every hex whose zone entry of `side` names `unit`.
    static Cells ZoneOf(int32_t unit, int32_t side) {
        // Hexes are numbered row by row: on this map hex 53 is row 4, column 5. An entry names one
        // unit only, so a hex held by a higher unit of the same side is missing from the result.
        Cells cells;
        for (int32_t hex = 0; hex < HexCount; ++hex) {
            if (Hexes[hex].zoc[side] == unit) cells.insert({hex / kWidth, hex % kWidth});
        }
        return cells;
    }
};

TEST_F(ZonesOfControlTest, TheThreeFrontHexesByFacingAndRowParity) {
    // Odd rows lie half a hex to the right: facing east, the upper front hex of (4, 4) is (3, 4),
    // but that of (5, 4) is (4, 5). Symbol 20 faces east, 21 west. Row 0 has nothing above it,
    // which leaves two hexes.
    struct Case {
        const char* what;
        int32_t row;
        int32_t col;
        int32_t symbol;
        Cells front;
    };
    const Case kCases[] = {
        {"even row, facing east", 4, 4, 20, {{3, 4}, {4, 5}, {5, 4}}},
        {"odd row, facing east", 5, 4, 20, {{4, 5}, {5, 5}, {6, 5}}},
        {"even row, facing west", 4, 4, 21, {{3, 3}, {4, 3}, {5, 3}}},
        {"odd row, facing west", 5, 4, 21, {{4, 4}, {5, 3}, {6, 4}}},
        {"at the top edge, facing east", 0, 4, 20, {{0, 5}, {1, 4}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        BuildFixtureMap(kWidth, kHeight);
        PlaceTestUnit(1, kSideCavalry, HexAt(c.row, c.col)).symbol = c.symbol;
        ComputeZonesOfControl();
        EXPECT_EQ(ZoneOf(1, kSideCavalry), c.front);
        EXPECT_TRUE(ZoneOf(1, kSideWarriors).empty());
    }
}

TEST_F(ZonesOfControlTest, OnlyReadyOrDisruptedUnitsOutOfCampOnTheMapHaveAZone) {
    struct Case {
        const char* what;
        int32_t status;
        int32_t readiness;
        bool offMap;
        bool zone;
    };
    const Case kCases[] = {
        {"Ready", kStatusReady, 100, false, true},
        {"Disrupted", kStatusDisrupted, 100, false, true},
        {"Routed", kStatusRouted, 100, false, false},
        {"Broken", kStatusBroken, 100, false, false},
        {"encamped", kStatusReady, 75, false, false},
        {"destroyed, on hex 0", kStatusDestroyed, 100, true, false},
        {"absent, on hex 63000", kStatusAbsent, 100, true, false},
        // Not in play (not arrived): its status is below Routed, but it is not on the battlefield.
        {"not in play, on its map hex", kStatusNotInPlay, 100, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        BuildFixtureMap(kWidth, kHeight);
        UnitRecord& u = PlaceTestUnit(1, kSideWarriors, HexAt(4, 4));
        u.status = c.status;
        u.readiness = c.readiness;
        if (c.offMap) {
            // The hex is cleared while `u.hex` still names it; the next line overwrites that link.
            Hexes[u.hex].unit = 0;
            u.hex = c.status == kStatusAbsent ? NoHex : 0;
        }
        // No unit 9 is placed and (7, 7) is outside the front of (4, 4), so the entry becomes 0
        // only if the rebuild clears it.
        Hexes[HexAt(7, 7)].zoc[1] = 9;  // a stale entry
        ComputeZonesOfControl();
        EXPECT_EQ(ZoneOf(1, kSideWarriors).size(), c.zone ? 3u : 0u);
        EXPECT_EQ(Hexes[HexAt(7, 7)].zoc[1], 0);
    }
}

TEST_F(ZonesOfControlTest, TheHighestUnitNumberHoldsASharedHexAndSidesAreApart) {
    PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));                // east front: (4, 5) among others
    PlaceTestUnit(3, kSideCavalry, HexAt(4, 6)).symbol = 21;    // west front: (4, 5) too
    PlaceTestUnit(2, kSideWarriors, HexAt(3, 5)).symbol = 11;   // west front from an odd row: (4, 5)
    ComputeZonesOfControl();
    // Entries are kept by side: unit 3 displaces unit 1 within the cavalry without touching unit
    // 2's claim. Index 0 belongs to neither side and stays 0.
    const HexRecord& shared = Hexes[HexAt(4, 5)];
    EXPECT_EQ(shared.zoc[kSideCavalry], 3);
    EXPECT_EQ(shared.zoc[kSideWarriors], 2);
    EXPECT_EQ(shared.zoc[0], 0);
    EXPECT_TRUE(IsInEnemyZone(HexAt(4, 5), kSideCavalry));
    EXPECT_TRUE(IsInEnemyZone(HexAt(4, 5), kSideWarriors));
    EXPECT_FALSE(IsInEnemyZone(HexAt(5, 4), kSideCavalry));  // only side 2 covers it
    EXPECT_TRUE(IsInEnemyZone(HexAt(5, 4), kSideWarriors));
    EXPECT_FALSE(IsInEnemyZone(NoHex, kSideWarriors));
}

// The zones are kept between rebuilds and only those of units that changed are written again: a hex
// two units covered goes back to the lower number when the higher one leaves, and a unit that turns,
// routs, moves or leaves the battle takes its zone along.
TEST_F(ZonesOfControlTest, ARebuildFollowsEveryChangeSinceTheLast) {
    PlaceTestUnit(1, kSideCavalry, HexAt(4, 4));              // east front (3, 4), (4, 5), (5, 4)
    PlaceTestUnit(3, kSideCavalry, HexAt(4, 6)).symbol = 21;  // west front (3, 5), (4, 5), (5, 5)
    PlaceTestUnit(2, kSideWarriors, HexAt(7, 7));
    ComputeZonesOfControl();
    ASSERT_EQ(Hexes[HexAt(4, 5)].zoc[kSideCavalry], 3);

    // The steps add up: each starts from the state the one before left, so their order matters.
    // The expected sets come in the order of units 1, 3, 2. The functions capture nothing, as a
    // plain function pointer requires, and work on the globals.
    struct Change {
        const char* what;
        void (*apply)();
        Cells zone1;
        Cells zone3;
        Cells zone2;
    };
    // clang-format off
    const Change kChanges[] = {
        {"nothing", [] {}, {{3, 4}, {5, 4}}, {{3, 5}, {4, 5}, {5, 5}}, {{6, 8}, {7, 8}, {8, 8}}},
        {"unit 3 moves away",
         [] {
             Hexes[HexAt(4, 6)].unit = 0;
             Units[3].hex = HexAt(1, 9);
             Hexes[HexAt(1, 9)].unit = 3;
         },
         {{3, 4}, {4, 5}, {5, 4}}, {{0, 9}, {1, 8}, {2, 9}}, {{6, 8}, {7, 8}, {8, 8}}},
        {"unit 1 turns west", [] { Units[1].symbol = 21; }, {{3, 3}, {4, 3}, {5, 3}}, {{0, 9}, {1, 8}, {2, 9}},
         {{6, 8}, {7, 8}, {8, 8}}},
        {"unit 2 routs", [] { Units[2].status = kStatusRouted; }, {{3, 3}, {4, 3}, {5, 3}},
         {{0, 9}, {1, 8}, {2, 9}}, {}},
        {"unit 2 rallies and unit 3 goes into its camp",
         [] {
             Units[2].status = kStatusReady;
             Units[3].readiness = 50;
         },
         {{3, 3}, {4, 3}, {5, 3}}, {}, {{6, 8}, {7, 8}, {8, 8}}},
        {"unit 1 is destroyed and a fourth unit arrives west of unit 2, facing it",
         [] {
             // The unit's hex is needed here, before it is set to 0 below. Unit 4, facing east on
             // odd row 7, covers (6, 7), (7, 7) and (8, 7), none of them in unit 2's zone.
             Hexes[Units[1].hex].unit = 0;
             Units[1].status = kStatusDestroyed;
             Units[1].hex = 0;
             PlaceTestUnit(4, kSideWarriors, HexAt(7, 6));
         },
         {}, {}, {{6, 8}, {7, 8}, {8, 8}}},
        {"the units past the first two are dropped", [] { UnitCount = 2; }, {}, {}, {{6, 8}, {7, 8}, {8, 8}}},
    };
    // clang-format on
    for (const Change& c : kChanges) {
        SCOPED_TRACE(c.what);
        c.apply();
        // After the last step unit 4 is beyond UnitCount, so its zone has to go although a loop
        // over the counted units no longer meets it.
        ComputeZonesOfControl();
        EXPECT_EQ(ZoneOf(1, kSideCavalry), c.zone1);
        EXPECT_EQ(ZoneOf(3, kSideCavalry), c.zone3);
        EXPECT_EQ(ZoneOf(2, kSideWarriors), c.zone2);
    }
    // Unit 4's zone went with the count.
    EXPECT_TRUE(ZoneOf(4, kSideWarriors).empty());
}

}  // namespace
