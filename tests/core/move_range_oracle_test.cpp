// The move range against the rules' own wording of it: the six floods as written
// (support/literal_move_range) on generated battles and on the scenarios of the program folder, and
// the step costs of the range's search against HexEntryCost.

#include <string>
#include <vector>

#include "files/paths.h"
#include "files/scenario_file.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/units.h"
#include "rules/move_range_search.h"
#include "rules/movement_range.h"
#include "support/fixture_map.h"
#include "support/generated_battle.h"
#include "support/literal_move_range.h"

namespace {

// What a range leaves in the hex array, and what it found.
struct RangeTally {
    int64_t ranges = 0;
    int64_t reached = 0;  // ranges with a hex reached
    int64_t none = 0;     // ranges with no range at all (-1)
    int64_t marked = 0;   // hexes marked
    int64_t attackMarks = 0;
};

// Computes the range of `unit` with ComputeMoveRange and with the floods as written, and compares
// the result and every hex's marks, costs and zones. The hex array is left as ComputeMoveRange left
// it, which is what the range's own bookkeeping expects.
::testing::AssertionResult SameAsWritten(int32_t unit, RangeTally& tally) {
    const int32_t fast = ComputeMoveRange(unit);
    const std::vector<HexRecord> kept = Hexes;
    const int32_t written = LiteralComputeMoveRange(unit);
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    if (fast != written) {
        result = ::testing::AssertionFailure()
                 << "unit " << unit << ": result " << fast << ", as written " << written;
    }
    for (int32_t hex = 0; hex < HexCount && result; ++hex) {
        const HexRecord& a = kept[hex];
        const HexRecord& b = Hexes[hex];
        if (a.moveMark != b.moveMark || a.pathCost != b.pathCost || a.zoc[1] != b.zoc[1] ||
            a.zoc[2] != b.zoc[2]) {
            result = ::testing::AssertionFailure()
                     << "unit " << unit << " with " << Units[unit].movePointsLeft << " points, hex " << hex
                     << ": mark " << a.moveMark << " cost " << a.pathCost << " zones " << a.zoc[1] << "/"
                     << a.zoc[2] << ", as written mark " << b.moveMark << " cost " << b.pathCost << " zones "
                     << b.zoc[1] << "/" << b.zoc[2];
        }
    }
    ++tally.ranges;
    tally.reached += fast == 1 ? 1 : 0;
    tally.none += fast == -1 ? 1 : 0;
    for (const HexRecord& h : kept) {
        if (h.moveMark == 0) continue;
        ++tally.marked;
        tally.attackMarks += h.moveMark > kAttackMark ? 1 : 0;
    }
    Hexes = kept;
    return result;
}

class MoveRangeOracleTest : public BattleTest {};

TEST_F(MoveRangeOracleTest, GeneratedBattlesAreMarkedAsTheFloodsAsWritten) {
    constexpr uint32_t kBattles = 300;
    RangeTally tally;
    for (uint32_t seed = 1; seed <= kBattles; ++seed) {
        SCOPED_TRACE("battle " + std::to_string(seed));
        GeneratedBattle battle(seed);
        // Ranges one after another as the game asks for them, the battle changing now and then.
        for (int32_t i = 0; i < 2 * UnitCount; ++i) {
            const int32_t unit = 1 + battle.Below(UnitCount);
            Units[unit].movePointsLeft = battle.Below(4) == 0 ? battle.Below(9) : 5 + battle.Below(4);
            ASSERT_TRUE(SameAsWritten(unit, tally));
            if (battle.Below(3) == 0) battle.ChangeSomeUnit();
        }
    }
    // The battles reach what they are made for.
    EXPECT_GT(tally.reached, 2 * tally.ranges / 5);
    EXPECT_GT(tally.none, 500);
    EXPECT_GT(tally.attackMarks, 800);
    EXPECT_GT(tally.marked, 20000);
}

// Open ground, where most hexes are reached by two directions at the same cost.
TEST_F(MoveRangeOracleTest, OpenGroundAtEightPointsIsMarkedAsWritten) {
    BuildFixtureMap(20, 20);
    PlaceTestUnit(1, kSideCavalry, HexAt(10, 10)).movePointsLeft = 8;
    PlaceTestUnit(2, kSideWarriors, HexAt(6, 12)).symbol = 11;
    PlaceTestUnit(3, kSideCavalry, HexAt(13, 8)).unitType = kTypeInfantry;
    PlaceTestFeature(1, kFeatureCamp, HexAt(10, 15));
    RangeTally tally;
    for (const int32_t unit : {1, 2, 3}) {
        SCOPED_TRACE(unit);
        Units[unit].movePointsLeft = 8;
        EXPECT_TRUE(SameAsWritten(unit, tally));
    }
    EXPECT_GT(tally.attackMarks, 0);
}

TEST_F(MoveRangeOracleTest, TheSearchPricesEveryStepAsHexEntryCost) {
    constexpr uint32_t kBattles = 80;
    int64_t priced = 0;
    int64_t refused = 0;
    int64_t mismatches = 0;
    for (uint32_t seed = 1; seed <= kBattles; ++seed) {
        GeneratedBattle battle(seed);
        ComputeMoveRange(1);  // the zones of the battle
        for (int32_t unit = 1; unit <= UnitCount; ++unit) {
            for (int32_t from = 0; from < HexCount; ++from) {
                for (int32_t d = 0; d <= 6; ++d) {
                    const int32_t to = d == 0 ? from : NeighbourHex(d, from);
                    if (to < 0) continue;
                    for (const int32_t mps : {battle.Below(10), 1002}) {
                        const int32_t expected = HexEntryCost(unit, mps, from, to);
                        const int32_t got = SearchStepCost(unit, mps, from, to);
                        if (got == (expected >= 1 ? expected : 0)) {
                            (expected >= 1 ? priced : refused) += 1;
                        } else if (++mismatches <= 10) {
                            ADD_FAILURE()
                                << "battle " << seed << ", unit " << unit << ", " << from << " to " << to
                                << " with " << mps << ": HexEntryCost " << expected << ", the search " << got;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(priced, 100000);
    EXPECT_GT(refused, 100000);
}

class ScenarioMoveRangeTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        ProgramDir = VARROWMARK_GAME_DIR;
    }
};

// Every unit of the three scenarios at its own points, one range after another.
TEST_F(ScenarioMoveRangeTest, EveryUnitAtItsOwnPointsIsMarkedAsWritten) {
    for (const char* name : {"ZAR000.k7s", "ZAR001.k7s", "ZAR002.k7s"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(LoadNewBattle(ProgramPath("scenarios", name)));
        RangeTally tally;
        for (int32_t unit = 1; unit <= UnitCount; ++unit) {
            Units[unit].movePointsLeft = Units[unit].movePoints;
            ASSERT_TRUE(SameAsWritten(unit, tally));
        }
        EXPECT_GT(tally.reached, UnitCount / 2);
        EXPECT_GT(tally.marked, 20 * UnitCount);
    }
}

}  // namespace
