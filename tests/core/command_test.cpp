/*
 * Checks who commands a unit and who takes over when a battalion loses its leader. The lookups go
 * from the battalion's own leader to the nearest one in range, with different outcomes for cavalry
 * and war bands when none is found. Promotion scores the living units of one group and side, gives
 * the post to the best and draws a rating for it. Everything works on the global units and groups,
 * placed on a small map where distances can be counted along a row.
 */
#include "rules/command.h"

#include <array>

#include "model/groups.h"
#include "model/hexes.h"
#include "model/random.h"
#include "support/fixture_map.h"

namespace {

constexpr int32_t kWidth = 30;
constexpr int32_t kHeight = 8;

// Along one row UnitRange is the column difference less one.
class CommandTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(kWidth, kHeight);
    }

    // The returned reference lets a test adjust the placed unit further in the same statement.
    static UnitRecord& Place(int32_t unit, int32_t side, int32_t row, int32_t col, int32_t group) {
        UnitRecord& u = PlaceTestUnit(unit, side, HexAt(row, col));
        u.group = group;
        return u;
    }
    static UnitRecord& Leader(int32_t unit, int32_t side, int32_t row, int32_t col, int32_t group) {
        UnitRecord& u = Place(unit, side, row, col, group);
        u.isLeader = 1;
        u.commandRange = 6;
        return u;
    }
};

// A cavalry unit whose battalion has a leader depends on that leader alone: unit 2 is 10 - 2 - 1 =
// 7 from him, beyond his range of 6, and gets 0 although leader 5 stands next to it. The range
// itself still counts, as unit 3 at 6 shows. A war band without a leader in range answers with its
// own number instead of 0.
TEST_F(CommandTest, CommandingLeaderOfCavalryAndWarBands) {
    Leader(1, kSideCavalry, 2, 2, 3);
    Place(2, kSideCavalry, 2, 10, 3);  // 7 from its leader
    Place(3, kSideCavalry, 2, 9, 3);   // 6 from its leader
    Place(4, kSideCavalry, 2, 14, 7);  // its battalion has no leader
    Leader(5, kSideCavalry, 2, 11, 4);
    Place(6, kSideCavalry, 2, 25, 8);  // no leader of any battalion in range
    Leader(7, kSideWarriors, 4, 2, 0);
    Place(8, kSideWarriors, 4, 6, 0);
    Place(9, kSideWarriors, 4, 21, 0);
    Leader(10, kSideWarriors, 4, 20, 0).readiness = 75;  // encamped: commands nobody
    Place(11, kSideWarriors, 4, 15, 0);                   // 8 from the nearest active leader

    struct Case {
        const char* what;
        int32_t unit;
        int32_t leader;
    };
    const Case kCases[] = {
        {"a leader commands himself", 1, 1},
        {"out of his battalion leader's range, another leader next to it", 2, 0},
        {"at the edge of the range", 3, 1},
        {"battalion without a leader: the nearest in range", 4, 5},
        {"battalion without a leader, none in range", 6, 0},
        {"a war band follows the leader in range", 8, 7},
        {"a war band beside an encamped leader commands itself", 9, 9},
        {"a war band out of every range commands itself", 11, 11},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindCommandingLeader(c.unit), c.leader);
    }
    // The battalion's leader is found without regard to range, so unit 2 still has leader 1 here
    // although he cannot command it.
    EXPECT_EQ(FindBattalionLeader(2), 1);
    EXPECT_EQ(FindBattalionLeader(4), 0);
    // The encamped leader 10 is nearer, but he is passed over here as well.
    EXPECT_EQ(FindNearestLeader(11), 7);  // without the range condition
    EXPECT_EQ(FindNearestLeaderInRange(11), 0);
}

// The search keeps the first leader found at the shortest distance and replaces him at an equal
// distance only for a higher rating. Ratings can be negative, so 0 beats -1.
TEST_F(CommandTest, EquallyNearLeadersGoToTheLaterOnlyWithAStrictlyHigherRating) {
    Leader(1, kSideWarriors, 2, 2, 0);
    Leader(2, kSideWarriors, 2, 8, 0);
    Place(3, kSideWarriors, 2, 5, 0);  // 2 from each
    struct Case {
        int32_t firstRating;
        int32_t laterRating;
        int32_t leader;
    };
    const Case kCases[] = {{0, 0, 1}, {0, 1, 2}, {1, 0, 1}, {-1, 0, 2}, {2, 2, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.firstRating << " " << c.laterRating);
        Units[1].leaderRating = c.firstRating;
        Units[2].leaderRating = c.laterRating;
        EXPECT_EQ(FindNearestLeaderInRange(3), c.leader);
        EXPECT_EQ(FindNearestLeader(3), c.leader);
    }
}

TEST_F(CommandTest, LeadersOffTheMapCommandNobody) {
    UnitRecord& fallen = Leader(1, kSideCavalry, 2, 2, 3);
    Place(2, kSideCavalry, 2, 4, 3);
    // The fallen leader is taken off the map by hand: the hex forgets the unit and the unit its
    // hex. At distance 1 he would otherwise be well in range.
    Hexes[fallen.hex].unit = 0;
    fallen.status = kStatusDestroyed;
    fallen.hex = 0;
    EXPECT_EQ(FindBattalionLeader(2), 0);
    EXPECT_EQ(FindCommandingLeader(2), 0);
}

// Seeds that make the first draw below 10 come out as each value 0 .. 9.
std::array<uint64_t, 10> SeedsForFirstTenDraw() {
    std::array<uint64_t, 10> seeds{};
    std::array<bool, 10> found{};
    int32_t left = 10;
    // Seeds spread over the whole state: small neighbouring seeds give alike first draws.
    for (uint64_t k = 1; left > 0; ++k) {
        const uint64_t seed = k * 0x9E3779B97F4A7C15ULL;
        SetRandomState(seed);
        const int32_t r = RandomBelow(10);
        // The first seed found for a value is kept, and the loop ends once all ten values have
        // one. The search leaves the random state changed, so callers must set their own seed
        // afterwards.
        if (!found[r]) {
            found[r] = true;
            seeds[r] = seed;
            --left;
        }
    }
    return seeds;
}

// A score is the class value plus the men still standing. Unit 4 leads with 75, and units 2 and 3
// tie at 70. The fallen leader's 200 men and the 500 of another battalion would win if status or
// group were ignored.
class PromotionTest : public CommandTest {
  protected:
    void SetUp() override {
        CommandTest::SetUp();
        Leader(1, kSideCavalry, 2, 2, 5).status = kStatusDestroyed;  // the fallen leader
        Units[1].men = 200;
        Place(2, kSideCavalry, 2, 4, 5).unitClass = kClassAverage;  // 10 + 60
        UnitRecord& hero = Place(3, kSideCavalry, 2, 6, 5);         // 30 + 40: ties, comes later
        hero.unitClass = kClassHero;
        hero.men = 40;
        UnitRecord& big = Place(4, kSideCavalry, 2, 8, 5);  // 0 + 80 - 5
        big.men = 80;
        big.menLost = 5;
        big.isLeader = 1;  // a second leader of the group loses the post unless chosen
        Leader(5, kSideCavalry, 2, 10, 6).men = 500;  // another battalion
        Groups[5].spareFlag[1] = 1;
    }
};

// The rating comes from one draw below 10: 0 to 5 give -1, 6 and 7 give 0, 8 and 9 give 1.
TEST_F(PromotionTest, HighestClassAndStrengthBecomesTheOnlyLeaderWithADrawnRating) {
    const auto seeds = SeedsForFirstTenDraw();
    struct Case {
        int32_t draw;
        int32_t rating;
    };
    const Case kCases[] = {{0, -1}, {5, -1}, {6, 0}, {7, 0}, {8, 1}, {9, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.draw);
        Units[4].isLeader = 1;
        // The range is cleared so that the value left by the previous case cannot satisfy the
        // check below.
        Units[4].commandRange = 0;
        SetRandomState(seeds[c.draw]);
        EXPECT_EQ(PromoteBattalionLeader(5, kSideCavalry, false), 4);
        EXPECT_EQ(Units[4].isLeader, 1);
        EXPECT_EQ(Units[4].leaderRating, c.rating);
        EXPECT_EQ(Units[4].commandRange, kPromotedCommandRange);
        EXPECT_EQ(Units[2].isLeader, 0);
        EXPECT_EQ(Units[3].isLeader, 0);
        EXPECT_EQ(Units[1].isLeader, 1);  // not living: left alone
        EXPECT_EQ(Units[5].isLeader, 1);  // another group
        // With false as the last argument the group's flag stays set; the next test passes true
        // and finds it cleared.
        EXPECT_EQ(Groups[5].spareFlag[1], 1);
    }
}

TEST_F(PromotionTest, TiesGoToTheFirstAndNothingIsDrawnWithoutACandidate) {
    // With unit 4 out, the two units at 70 remain, and a later one needs a strictly higher score
    // to win.
    Units[4].status = kStatusDestroyed;
    SetRandomState(77);
    EXPECT_EQ(PromoteBattalionLeader(5, kSideCavalry, true), 2);  // 70 against 70: the first
    EXPECT_EQ(Groups[5].spareFlag[1], 0);

    for (int32_t u = 2; u <= 3; ++u) {
        Units[u].men = 0;
        Units[u].unitClass = kClassPoor;
    }
    const uint64_t before = RandomState();
    EXPECT_EQ(PromoteBattalionLeader(5, kSideCavalry, true), 0);  // scores of 0 are never chosen
    EXPECT_EQ(RandomState(), before);
    // Unit 2 was promoted a few lines above. It loses the post even though this call finds nobody
    // to replace it.
    EXPECT_EQ(Units[2].isLeader, 0);
    EXPECT_EQ(PromoteBattalionLeader(0, kSideWarriors, true), 0);
}

}  // namespace
