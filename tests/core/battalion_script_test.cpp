// The computer's script for a cavalry battalion that follows no mode: one table of group, disposition,
// warriors, turn and losses, played through the whole computer segment.

#include <gtest/gtest.h>

#include <string>

#include "ai/computer_segment.h"
#include "model/battle_state.h"
#include "model/weapons.h"
#include "rules/replay_log.h"
#include "support/computer_fixture.h"

namespace {

// Advances: three hexes forward; Pursues: toward the enemy, as far as the points go.
enum class Move { Stays, Advances, Pursues };

// The trooper's losses and its status: the battalion is quiet only while its Ready and Disrupted units
// have lost nobody.
enum class Loss { None, Ready, Routed, Destroyed };

// The fields after what, up to loss, are the position Arrange sets up; the rest is what one
// computer segment must leave behind. Rows are filled by position, so a field can't be moved or
// inserted without changing the whole table: 1, 1, 2000, 3 in the first row means group 1,
// disposition 1, 2000 warriors, turn 3.
struct Case {
    const char* what;
    int32_t group;
    int32_t disposition;
    int32_t warriors;
    int32_t turn;
    Loss loss;
    int32_t state;  // BattalionAIState of the group afterwards
    Move move;      // what the leader's column did
    bool dismounted;
    bool bugle;  // sound 43 played to its end
};

constexpr int32_t kLeader = 1;
constexpr int32_t kTrooper = 2;
constexpr int32_t kEnemy = 9;
// Movement is measured from here. The trooper stands one column behind, at 1, and the enemy at 20,
// so even two advances of three hexes, to column 8, end well short of it.
constexpr int32_t kStartColumn = 2;

// clang-format off
const Case kCases[] = {
    {"commander quiet advances",            1, 1, 2000, 3, Loss::None,      1, Move::Advances, false, false},
    {"commander after a loss defends",      1, 1, 2000, 3, Loss::Ready,     3, Move::Stays,    false, false},
    {"commander from turn 6 defends",       1, 1, 2000, 6, Loss::None,      3, Move::Stays,    false, false},
    {"commander, smaller village, attacks", 1, 1, 1500, 6, Loss::None,      2, Move::Pursues,  false, false},
    {"commander, routed losses, is quiet",  1, 1, 2000, 3, Loss::Routed,    1, Move::Advances, false, false},
    {"commander, losses of the fallen",     1, 1, 2000, 3, Loss::Destroyed, 1, Move::Advances, false, false},
    {"commander, second disposition",       1, 2, 2000, 1, Loss::None,      2, Move::Pursues,  false, false},
    {"commander, third, quiet",             1, 3, 2000, 5, Loss::None,      1, Move::Advances, false, false},
    {"commander, third, after a loss",      1, 3, 2000, 5, Loss::Ready,     2, Move::Pursues,  false, false},
    {"commander, third, from turn 6",       1, 3, 500,  6, Loss::None,      2, Move::Pursues,  false, false},
    {"valley, small village, attacks",      2, 1, 500,  1, Loss::None,      2, Move::Pursues,  false, false},
    {"valley, turn 1, dismounts and fires", 2, 1, 2000, 1, Loss::None,      1, Move::Stays,    true,  false},
    {"valley, 1000 warriors are enough",    2, 1, 1000, 1, Loss::None,      1, Move::Stays,    true,  false},
    {"valley, quiet, fires mounted",        2, 1, 2000, 3, Loss::None,      1, Move::Stays,    false, false},
    {"valley, turn 1 loss: defend, on foot", 2, 1, 2000, 1, Loss::Ready,    3, Move::Stays,    true,  true},
    {"valley, turn 6: bugle and defend",    2, 1, 2000, 6, Loss::None,      3, Move::Stays,    false, true},
    {"valley, loss: bugle, mount, attack",  2, 1, 1500, 3, Loss::Ready,     2, Move::Pursues,  false, true},
    {"valley, turn 1 loss, 1500: attack",   2, 1, 1500, 1, Loss::Ready,     2, Move::Pursues,  true,  true},
    {"valley, second disposition",          2, 2, 2000, 1, Loss::None,      2, Move::Pursues,  false, false},
    {"valley, third disposition",           2, 3, 2000, 1, Loss::None,      2, Move::Pursues,  false, false},
    {"scouts wait in turn 2",               13, 1, 2000, 2, Loss::Ready,    1, Move::Stays,    false, false},
    {"scouts advance from turn 3",          13, 1, 2000, 3, Loss::None,     1, Move::Advances, false, false},
    {"scouts advance to turn 7, losses",    13, 1, 2000, 7, Loss::Ready,    1, Move::Advances, false, false},
    {"scouts, turn 8, 1500: attack",        13, 1, 1500, 8, Loss::None,     2, Move::Pursues,  false, false},
    {"scouts, turn 8, 2000: defend",        13, 1, 2000, 8, Loss::None,     3, Move::Stays,    false, false},
    {"scouts, second disposition",          13, 2, 2000, 1, Loss::None,     2, Move::Pursues,  false, false},
    {"scouts, third, quiet",                13, 3, 2000, 1, Loss::None,     1, Move::Advances, false, false},
    {"scouts, third, after a loss",         13, 3, 2000, 1, Loss::Ready,    2, Move::Pursues,  false, false},
    {"pack train waits to turn 4",          14, 1, 2000, 4, Loss::None,     1, Move::Stays,    false, false},
    {"pack train advances in turn 5",       14, 1, 2000, 5, Loss::Ready,    1, Move::Advances, false, false},
    {"pack train defends from turn 6",      14, 1, 500,  6, Loss::None,     3, Move::Stays,    false, false},
    {"pack train, second disposition",      14, 2, 2000, 1, Loss::None,     3, Move::Stays,    false, false},
    {"pack train, third disposition",       14, 3, 2000, 1, Loss::None,     3, Move::Stays,    false, false},
    {"second cavalry, first disposition",   16, 1, 2000, 1, Loss::None,     2, Move::Pursues,  false, false},
    {"second cavalry, second disposition",  16, 2, 500,  1, Loss::None,     2, Move::Pursues,  false, false},
    {"second cavalry, third disposition",   16, 3, 2000, 9, Loss::Ready,    2, Move::Pursues,  false, false},
    {"a group without a script",            3, 1, 2000, 8, Loss::Ready,     1, Move::Stays,    false, false},
    {"group 0 has no script either",        0, 2, 2000, 1, Loss::None,      1, Move::Stays,    false, false},
    {"no such disposition",                 1, 0, 2000, 1, Loss::None,      1, Move::Stays,    false, false},
};
// clang-format on

class BattalionScriptTest : public ComputerTest {
  protected:
    // Sets only what a row names and relies on a freshly reset battle for everything else. The
    // expected fields of the case are not read here.
    void Arrange(const Case& c) {
        Turn = c.turn;
        CavalryDisposition() = c.disposition;
        WarriorsInVillage() = c.warriors;
        PlaceTrooper(kLeader, HexAt(4, kStartColumn), c.group, kLeader);
        // The reference is kept because the loss falls on this unit and not on the leader: the
        // rows thus show that the script looks at the whole battalion.
        UnitRecord& trooper = PlaceTrooper(kTrooper, HexAt(4, kStartColumn - 1), c.group, kLeader);
        PlaceWarBand(kEnemy, HexAt(4, 20), kMissileNone);
        // Every other kind of loss costs the trooper one man, and only its status then differs.
        // That is the point of the rows: for the commander in turn 3 the lost man means defence
        // when the trooper keeps its status, but a routed or fallen trooper with the same loss
        // leaves the battalion quiet.
        if (c.loss == Loss::None) return;
        trooper.menLost = 1;
        if (c.loss == Loss::Routed) trooper.status = kStatusRouted;
        if (c.loss == Loss::Destroyed) TakeOffMap(kTrooper);
    }
};

TEST_F(BattalionScriptTest, EachGroupPlaysItsScript) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // All rows share one fixture. Without a restart the columns reached, the dismounted state
        // and the losses of one row would run into the next.
        Restart();
        Arrange(c);
        // Cleared after arranging, so that a call logged during the set-up can't pass for
        // something the script did.
        ui->Clear();

        RunComputerSegment();

        // State and movement are checked together because neither settles the other: state 1 goes
        // with both waiting and advancing, and a battalion that stays may be in state 1 or 3. In
        // this table, state 2 goes with pursuit and an advance with state 1.
        EXPECT_EQ(BattalionMode(c.group), c.state);
        // Signed, so a step backwards gives a negative number and fails all three cases. An
        // advance from column 2 must end in column 5.
        const int32_t moved = ColumnOf(kLeader) - kStartColumn;
        switch (c.move) {
            case Move::Stays:
                EXPECT_EQ(moved, 0);
                break;
            case Move::Advances:
                EXPECT_EQ(moved, 3);
                break;
            case Move::Pursues:
                // Only a lower bound, since the distance of a pursuit depends on the points
                // available and not on a fixed number of hexes.
                EXPECT_GT(moved, 0);
                break;
        }
        EXPECT_EQ(Units[kLeader].dismounted != 0, c.dismounted);
        // Compared in both directions: a row with false fails if the bugle sounds, just as a row
        // with true fails if it doesn't.
        EXPECT_EQ(ui->Called("PlaySoundEffect 43 2"), c.bugle);
    }
}

// A battalion that waits neither selects nor moves anyone, and makes no draw.
TEST_F(BattalionScriptTest, AWaitingBattalionLeavesNoTrace) {
    const Case waits = {"scouts wait", 13, 1, 2000, 1, Loss::None, 1, Move::Stays, false, false};
    // No restart is needed for a single case; the fixture's own set-up has just run.
    Arrange(waits);
    ui->Clear();

    // Arranging stays outside the recorded function, so that only draws made by the segment itself
    // are counted.
    const DrawRecord draws = RecordDraws([] { RunComputerSegment(); });

    EXPECT_TRUE(draws.empty());
    EXPECT_TRUE(ui->CallsStartingWith("ShowSelection").empty());
    EXPECT_EQ(ReplayLogCount, 0);
}

// The script tests afresh at every segment: quiet scouts under the third disposition advance again,
// and the first loss hands them to attack mode for good.
TEST_F(BattalionScriptTest, TheScriptIsTestedAfreshEachSegment) {
    // The position is that of the table's quiet scouts under the third disposition. Arrange
    // ignores the expected fields, so the checks are written out below.
    const Case scouts = {"scouts", 13, 3, 2000, 1, Loss::None, 1, Move::Advances, false, false};
    Arrange(scouts);
    RunComputerSegment();
    // An assertion that stops the test, because the later columns build on this first advance from
    // 2 to 5.
    ASSERT_EQ(ColumnOf(kLeader), kStartColumn + 3);
    // The segments follow each other directly here, so the points spent on the advance are given
    // back by hand; the second one needs enough for three more hexes.
    for (const int32_t unit : {kLeader, kTrooper}) Units[unit].movePointsLeft = Units[unit].movePoints;

    Turn = 2;
    ComputerMoving = 1;
    RunComputerSegment();
    // Counted from the original start: 2 + 6 = 8, three hexes for each of the two segments.
    EXPECT_EQ(ColumnOf(kLeader), kStartColumn + 6);
    EXPECT_EQ(BattalionMode(13), kModeScript);

    for (const int32_t unit : {kLeader, kTrooper}) Units[unit].movePointsLeft = Units[unit].movePoints;
    // Three men lost while the trooper's status is left alone, so the loss counts and the
    // battalion is no longer quiet. The leader itself has lost nobody.
    Units[kTrooper].menLost = 3;
    Turn = 3;
    ComputerMoving = 1;
    RunComputerSegment();
    EXPECT_EQ(BattalionMode(13), kModeAttack);
}

}  // namespace
