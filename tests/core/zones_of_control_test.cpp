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
        Cells cells;
        for (int32_t hex = 0; hex < HexCount; ++hex) {
            if (Hexes[hex].zoc[side] == unit) cells.insert({hex / kWidth, hex % kWidth});
        }
        return cells;
    }
};

TEST_F(ZonesOfControlTest, TheThreeFrontHexesByFacingAndRowParity) {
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
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        BuildFixtureMap(kWidth, kHeight);
        UnitRecord& u = PlaceTestUnit(1, kSideWarriors, HexAt(4, 4));
        u.status = c.status;
        u.readiness = c.readiness;
        if (c.offMap) {
            Hexes[u.hex].unit = 0;
            u.hex = c.status == kStatusAbsent ? NoHex : 0;
        }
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

}  // namespace
