#include "rules/out_of_command.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/battle_state.h"
#include "model/fixed_numbers.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/weapons.h"
#include "rules/replay_log.h"
#include "rules/unit_value_list.h"
#include "support/combat_fixture.h"
#include "support/draw_count.h"

namespace {

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

Pairs ListedPairs(const UnitValueListRecord& list) {
    Pairs pairs;
    for (int32_t i = 1; i <= list.count; ++i) pairs.emplace_back(list.entries[i].unit, list.entries[i].value);
    return pairs;
}

TEST(SortUnitValueListTest, ASelectionSortIntoDescendingValue) {
    struct Case {
        const char* what;
        Pairs in;
        Pairs out;
    };
    const Case kCases[] = {
        {"empty", {}, {}},
        {"one entry", {{1, 3}}, {{1, 3}}},
        {"three values", {{1, 3}, {2, 1}, {3, 2}}, {{1, 3}, {3, 2}, {2, 1}}},
        {"equal values change places when a greater one is swapped past them",
         {{1, 5}, {2, 5}, {3, 9}},
         {{3, 9}, {2, 5}, {1, 5}}},
        {"the first of the greatest is taken", {{1, 2}, {2, 9}, {3, 9}}, {{2, 9}, {3, 9}, {1, 2}}},
        {"equal values stay", {{1, 4}, {2, 4}}, {{1, 4}, {2, 4}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        UnitValueListRecord list;
        for (const auto& [unit, value] : c.in) list.entries[++list.count] = {unit, value};
        SortUnitValueList(list);
        EXPECT_EQ(ListedPairs(list), c.out);
    }
}

// Side 2 moves. The cavalry's units carry revolvers: 20 men give strength 5, 30 men 8, 60 men 16.
class OutOfCommandTest : public CombatTest {
  protected:
    static UnitRecord& Trooper(int32_t unit, int32_t row, int32_t col, int32_t men) {
        UnitRecord& u = PlaceFighter(unit, kSideCavalry, HexAt(row, col), kMissileCarbine, kCombatRevolver);
        u.men = men;
        u.symbol = 20;
        u.commandingLeader = 0;
        u.group = 1;
        return u;
    }
};

TEST_F(OutOfCommandTest, TheListHoldsTheLivingUnitsOutOfCommandStrongestFirst) {
    Trooper(3, 2, 2, 20);                       // 5
    Trooper(4, 2, 4, 60).commandingLeader = 5;  // in command
    Trooper(5, 2, 6, 60).isLeader = 1;          // a leader commands himself
    Units[5].commandingLeader = 5;
    Trooper(6, 4, 2, 60).status = kStatusRouted;  // 16
    Trooper(7, 4, 4, 30).status = kStatusBroken;  // 8
    Trooper(8, 4, 6, 60).unitType = kTypeLastStand;
    Trooper(9, 6, 2, 60).status = kStatusDestroyed;
    PlaceFighter(10, kSideWarriors, HexAt(6, 6), kMissileBow, kCombatWarClub).commandingLeader = 0;
    EXPECT_EQ(ListOutOfCommandUnits(kSideCavalry), 3);
    EXPECT_EQ(ListedPairs(UnitValueList), (Pairs{{6, 16}, {7, 8}, {3, 5}}));
    EXPECT_EQ(ListOutOfCommandUnits(kSideWarriors), 1);
}

TEST_F(OutOfCommandTest, NobodyOutOfCommandNothingHappens) {
    Trooper(3, 2, 2, 20).commandingLeader = 3;
    const uint64_t start = RandomState();
    AIRejoinOutOfCommand();
    EXPECT_TRUE(ui->calls.empty());
    EXPECT_EQ(ReplayLogCount, 0);
    EXPECT_EQ(DrawsSince(start), 0);
    EXPECT_FALSE(SegmentStepsRunning);
}

// The computer plays the cavalry, Balanced. Unit 3 (60 men, mounted, facing east, a carbine of range 5)
// at (4, 8) is out of command with the war band 4 (40 men, a bow: no reaction fire) behind it at (4, 4),
// 3 hexes off: beyond half range; its leader 5 stands at (8, 8). Unit 6, Routed and weaker, is out of
// command too, at (2, 12).
class RejoinTest : public OutOfCommandTest {
  protected:
    void SetUp() override {
        OutOfCommandTest::SetUp();
        ComputerMoving = 1;
        AIStyle = kStyleBalanced;
        Trooper(3, 4, 8, 60);
        UnitRecord& band = PlaceFighter(4, kSideWarriors, HexAt(4, 4), kMissileBow, kCombatWarClub);
        band.men = 40;
        band.symbol = 11;
        UnitRecord& leader = Trooper(5, 8, 8, 60);
        leader.isLeader = 1;
        leader.commandingLeader = 5;
        Trooper(6, 2, 12, 20).status = kStatusRouted;
    }
};

TEST_F(RejoinTest, EachFiresThenRidesTowardItsLeaderStrongestFirst) {
    // The draws: the style (Aggressive: any range), the projection's misfire roll and the score's term;
    // then the shot: the die 3 (+2 for 40 men, -1 out of command: row 4 of column 7, 3 men
    // and a morale hit), the varied loss (b 0), the misfire roll (none); the band's way back, drawn though
    // a Ready unit stays put; the two pauses of the fire line. Unit 6, Routed, neither fires nor draws.
    ArrangeDraws({{100, 51}, {100, -1}, {5, -1}, {10, 3}, {2, 0}, {100, -1}, {100, 99}});
    const uint64_t start = RandomState();

    AIRejoinOutOfCommand();

    EXPECT_FALSE(SegmentStepsRunning);
    std::vector<std::vector<int32_t>> log;
    for (int32_t i = 1; i <= ReplayLogCount; ++i) {
        const ReplayLogEntry& e = ReplayLog[i];
        log.push_back({e.unit, e.kind, e.p1, e.p2, e.p3, e.result});
    }
    EXPECT_EQ(log, (std::vector<std::vector<int32_t>>{
                       {3, kReplayFacingChange, 0, 0, 0, 0},
                       {3, kReplayFire, HexAt(4, 4), 4, 3, 0},
                       {3, kReplayMove, HexAt(8, 9), 0, 0, 0},
                       {6, kReplayFacingChange, 0, 0, 0, 0},
                       {6, kReplayMove, HexAt(8, 7), 0, 0, 0},
                   }));
    EXPECT_EQ(DrawsSince(start), 10);
    EXPECT_EQ(ui->CallsStartingWith("ShowStatusMessage"),
              (std::vector<std::string>{"ShowStatusMessage 36 0 1 0", "ShowStatusMessage 36 0 1 0"}));
    EXPECT_EQ(Units[3].symbol, 21);  // it keeps the facing it fired in
    EXPECT_EQ(Units[4].menLost, 3);
    EXPECT_EQ(Units[4].status, kStatusDisrupted);
}

// Notes at every status message whether the segment steps were marked as running.
class FlagWatchingUi : public RecordingUi {
  public:
    std::vector<bool> stepsRunning;
    void ShowStatusMessage(int32_t id, int32_t number, bool noWait, int32_t sound) override {
        stepsRunning.push_back(SegmentStepsRunning);
        RecordingUi::ShowStatusMessage(id, number, noWait, sound);
    }
};

TEST_F(RejoinTest, TheStepRunsAsASegmentStep) {
    ui.reset();
    auto watcher = std::make_unique<FlagWatchingUi>();
    FlagWatchingUi* watching = watcher.get();
    ui = std::move(watcher);
    AIRejoinOutOfCommand();
    EXPECT_EQ(watching->stepsRunning, (std::vector<bool>{true, true}));
    EXPECT_FALSE(SegmentStepsRunning);
}

TEST_F(RejoinTest, ACautiousComputerKeepsToHalfRangeAndOnlyRides) {
    ArrangeDraws({{100, 50}});
    const uint64_t start = RandomState();
    AIRejoinOutOfCommand();
    EXPECT_EQ(EventKinds(), (std::vector<int32_t>{kReplayMove, kReplayFacingChange, kReplayMove}));
    EXPECT_EQ(Units[3].hex, HexAt(8, 9));
    EXPECT_EQ(Units[3].symbol, 20);
    // The style, the projection's misfire roll and the term of the one marked unit.
    EXPECT_EQ(DrawsSince(start), 3);
}

TEST_F(RejoinTest, WithoutALeaderTheBattalionHeadsForHighGroundOffThisSmallMap) {
    // 1125 and 920 lie beyond the 160 hexes: the unit stays rather than walk toward no hex.
    Units[5].status = kStatusDestroyed;
    Hexes[Units[5].hex].unit = 0;
    Units[5].hex = 0;
    Units[4].hex = 0;
    Hexes[HexAt(4, 4)].unit = 0;
    Units[4].status = kStatusDestroyed;
    AIRejoinOutOfCommand();
    EXPECT_EQ(ReplayLogCount, 0);
    EXPECT_EQ(Units[3].hex, HexAt(4, 8));
}

// A map of 50 x 30 holds the high ground: 1125 is (22, 25), 920 is (18, 20). The trooper rides its 8
// points toward the one its column names; from column 18 it reaches 1125 itself.
TEST_F(OutOfCommandTest, WithoutALeaderTheBattalionHeadsForHighGroundByItsColumn) {
    struct Case {
        int32_t col;
        int32_t goal;
        int32_t toRow;
        int32_t toCol;
    };
    const Case kCases[] = {
        {10, kNorthHighGroundHex, 22, 17},
        {18, kNorthHighGroundHex, 22, 25},
        {30, kSouthHighGroundHex, 19, 22},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.col);
        Restart();
        BuildFixtureMap(50, 30);
        ASSERT_EQ(HexAt(22, 25), kNorthHighGroundHex);
        ASSERT_EQ(HexAt(18, 20), kSouthHighGroundHex);
        UnitRecord& u = Trooper(3, 20, c.col, 60);
        const int32_t from = u.hex;
        AIRejoinOutOfCommand();
        EXPECT_EQ(u.hex, HexAt(c.toRow, c.toCol));
        EXPECT_LT(HexesBetween(u.hex, c.goal), HexesBetween(from, c.goal));
    }
}

}  // namespace
