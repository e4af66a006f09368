/*
 * Checks ApplyCaltropsLosses, which takes men from a unit standing on a hex with caltrops and then
 * removes them from the hex. Each test calls it for a unit and compares the unit, the hex, the
 * replay log, the messages and the random state. A call that finds nothing to do must leave all of
 * these as they were.
 */
#include "rules/caltrops.h"

#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/random.h"
#include "rules/replay_log.h"
#include "support/combat_fixture.h"

namespace {

// The cavalry's unit 3 of 40 men has just retreated onto caltrops at (4, 4).
class CaltropsTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        UnitRecord& u = PlaceFighter(kUnit, kSideCavalry, HexAt(4, 4), 0, 4);
        u.men = 40;
        Hexes[u.hex].caltrops = 1;
    }
    static constexpr int32_t kUnit = 3;
};

TEST_F(CaltropsTest, TheyStrikeOnceAndAreUsedUp) {
    UnitRecord& u = Units[kUnit];
    ArrangeDraws({{20, 5}});  // 15 % of 40
    ApplyCaltropsLosses(kUnit);
    EXPECT_EQ(u.menLost, 6);
    EXPECT_EQ(u.posture, 0);
    EXPECT_EQ(Hexes[u.hex].caltrops, 0);
    EXPECT_EQ(BattleStatistics[kStatMenDestroyed][kSideCavalry], 6);
    // The log is filled from index 1, so a count of 1 means the entry is ReplayLog[1].
    ASSERT_EQ(ReplayLogCount, 1);
    const ReplayLogEntry& e = ReplayLog[1];
    EXPECT_EQ(e.kind, kReplayCaltropsLosses);
    EXPECT_EQ(e.unit, kUnit);
    EXPECT_EQ(e.p1, HexAt(4, 4));
    EXPECT_EQ(e.p4, 6);
    EXPECT_EQ(e.result, 0);
    EXPECT_TRUE(ui->Called("ShowStatusMessage 10 6 0 8"));
    EXPECT_TRUE(ui->Called("SetUnitPanelText 6 Men Lost to Caltrops!"));
    // Whole-number division: 155 / 2 gives 77.
    EXPECT_EQ(u.morale, (70 + 85) / 2);

    // The next unit to fall back onto the hex loses nothing.
    UnitRecord& next = PlaceFighter(5, kSideCavalry, HexAt(6, 6), 0, 4);
    // Unit 3 moves off first, so that unit 5 gets the hex to itself.
    PlaceUnitAt(kUnit, HexAt(2, 2));
    PlaceUnitAt(5, HexAt(4, 4));
    ui->Clear();
    // An unchanged state proves that no random number was used up.
    const uint64_t state = RandomState();
    ApplyCaltropsLosses(5);
    EXPECT_EQ(next.menLost, 0);
    EXPECT_EQ(ReplayLogCount, 1);
    EXPECT_EQ(RandomState(), state);
    EXPECT_TRUE(ui->calls.empty());
}

TEST_F(CaltropsTest, ALossThatDestroysTheUnitIsLoggedAsSuchAndStillShown) {
    UnitRecord& u = Units[kUnit];
    u.men = 1;
    ApplyCaltropsLosses(kUnit);
    EXPECT_EQ(u.status, kStatusDestroyed);
    ASSERT_GE(ReplayLogCount, 1);
    EXPECT_EQ(ReplayLog[1].result, 1);
    EXPECT_EQ(ReplayLog[1].p4, 1);  // at least 1
    EXPECT_TRUE(ui->Called("ShowStatusMessage 10 1 0 8"));
}

TEST_F(CaltropsTest, NothingForAUnitThatIsNoLongerLiving) {
    Units[kUnit].status = kStatusDestroyed;
    const uint64_t before = RandomState();
    ApplyCaltropsLosses(kUnit);
    EXPECT_EQ(ReplayLogCount, 0);
    EXPECT_EQ(RandomState(), before);
    // The caltrops stay for the next living unit.
    EXPECT_EQ(Hexes[HexAt(4, 4)].caltrops, 1);
}

}  // namespace
