/*
 * Checks whether fog hides a unit from the side to move, and which hexes get the battalion mark
 * for a selected unit. Units are placed on a fixture map, the global switches are set, and the
 * answer is read from the return value or from the hexes themselves.
 */
#include "mapview/map_queries.h"

#include <vector>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "support/fixture_map.h"

namespace {

class MapQueriesTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(10, 8);
        BattleRunning = true;
        SideToMove = kSideCavalry;
        FogOfWar = 1;
    }
};

// The first row meets every condition for hiding and each later row changes a single one, so a
// failing row names its condition.
TEST_F(MapQueriesTest, FogHidesEnemiesThatHaveNotFoughtWhileTheBattleRuns) {
    struct Case {
        const char* what;
        int32_t side, fog, seen, computer;
        bool running, hidden;
    };
    const Case kCases[] = {
        {"an enemy", kSideWarriors, 1, 0, kComputerNeither, true, true},
        {"an own unit", kSideCavalry, 1, 0, kComputerNeither, true, false},
        {"fog off", kSideWarriors, 0, 0, kComputerNeither, true, false},
        {"after a close combat", kSideWarriors, 1, 1, kComputerNeither, true, false},
        {"the computer plays both", kSideWarriors, 1, 0, kComputerBoth, true, false},
        {"the battle is over", kSideWarriors, 1, 0, kComputerNeither, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        PlaceTestUnit(1, c.side, HexAt(2, 2)).closeCombatSeen = c.seen;
        FogOfWar = c.fog;
        ComputerSide = c.computer;
        BattleRunning = c.running;
        EXPECT_EQ(IsHiddenEnemy(1), c.hidden);
    }
    EXPECT_FALSE(IsHiddenEnemy(0));
}

TEST_F(MapQueriesTest, TheSelectedUnitsLeaderAndItsCommandAreMarked) {
    UnitRecord& leader = PlaceTestUnit(1, kSideCavalry, HexAt(1, 1));
    leader.isLeader = 1;
    PlaceTestUnit(2, kSideCavalry, HexAt(1, 2)).commandingLeader = 1;
    PlaceTestUnit(3, kSideCavalry, HexAt(1, 3)).commandingLeader = 1;
    PlaceTestUnit(4, kSideCavalry, HexAt(1, 4)).commandingLeader = 9;  // another's command
    UnitRecord& routed = PlaceTestUnit(5, kSideCavalry, HexAt(1, 5));
    routed.commandingLeader = 1;
    routed.status = kStatusRouted;
    PlaceTestUnit(6, kSideWarriors, HexAt(4, 4));
    // A mark left over on a hex without a unit; the first call has to remove it.
    Hexes[HexAt(6, 6)].battalionMark = 1;

    const auto marked = [] {
        std::vector<int32_t> hexes;
        // Hexes are read by rising number, so the expected lists follow that order.
        for (int32_t h = 0; h < HexCount; ++h) {
            if (Hexes[h].battalionMark != 0) hexes.push_back(h);
        }
        return hexes;
    };
    // Unit 2 is not the leader, yet it gives the same marks as unit 1: the leader's hex and those
    // of its command, without the routed unit 5.
    MarkBattalionHexes(2);
    EXPECT_EQ(marked(), (std::vector<int32_t>{HexAt(1, 1), HexAt(1, 2), HexAt(1, 3)}));
    MarkBattalionHexes(1);
    EXPECT_EQ(marked(), (std::vector<int32_t>{HexAt(1, 1), HexAt(1, 2), HexAt(1, 3)}));
    MarkBattalionHexes(6);  // not of the side to move: the marks are only cleared
    EXPECT_TRUE(marked().empty());
    Hexes[HexAt(6, 6)].battalionMark = 1;
    MarkBattalionHexes(4);  // its leader is no unit
    EXPECT_TRUE(marked().empty());
}

}  // namespace
