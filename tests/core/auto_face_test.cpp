// The facing step at the end of the computer's segment.

#include "ai/auto_face.h"

#include <gtest/gtest.h>

#include "model/battle_state.h"
#include "model/unit_queries.h"
#include "model/weapons.h"
#include "rules/replay_log.h"
#include "support/computer_fixture.h"

namespace {

class AutoFaceTest : public ComputerTest {};

// One row of the facing table: the unit's state, where its enemy stands, whose segment it is, and
// whether the unit is expected to turn. Neighbouring rows mostly differ in few fields, which shows
// what decides the turn.
struct FaceCase {
    const char* what;
    int32_t side;  // of the unit, whose segment it is unless `otherSide`
    int32_t status;
    int32_t readiness;
    int32_t group;
    int32_t groupState;
    bool enemyBehind;
    bool otherSide;
    bool turns;
};

// clang-format off
const FaceCase kFaceCases[] = {
    {"war band, enemy behind",         1, kStatusReady,     100, 0,  kModeScript, true,  false, true},
    {"disrupted war band",             1, kStatusDisrupted, 100, 0,  kModeScript, true,  false, true},
    {"routed war band",                1, kStatusRouted,    100, 0,  kModeScript, true,  false, false},
    {"encamped war band",              1, kStatusReady,     75,  0,  kModeScript, true,  false, false},
    {"war band, enemy ahead",          1, kStatusReady,     100, 0,  kModeScript, false, false, false},
    {"war band in the other segment",  1, kStatusReady,     100, 0,  kModeScript, true,  true,  false},
    {"battalion on its script",        2, kStatusReady,     100, 3,  kModeScript, true,  false, false},
    {"battalion attacking",            2, kStatusReady,     100, 3,  kModeAttack, true,  false, true},
    {"battalion holding, disrupted",   2, kStatusDisrupted, 100, 3,  kModeHold,   true,  false, true},
    {"battalion holding, broken",      2, kStatusBroken,    100, 3,  kModeHold,   true,  false, false},
    {"battalion attacking, enemy ahead", 2, kStatusReady,   100, 3,  kModeAttack, false, false, false},
    {"group beyond the modes' room",   2, kStatusReady,     100, 25, kModeScript, true,  false, true},
};
// clang-format on

TEST_F(AutoFaceTest, OnlyUnitsFreeToTurnFaceTheEnemyBehind) {
    for (const FaceCase& c : kFaceCases) {
        SCOPED_TRACE(c.what);
        // Each row expects a log count of 0 or 1, so turns logged by the row before must not
        // remain.
        Restart();
        const int32_t enemySide = c.side == kSideWarriors ? kSideCavalry : kSideWarriors;
        SideToMove = c.otherSide ? enemySide : c.side;
        // Set for every row, also for group 0 and for group 25, whose Script mode does not keep
        // the unit from turning, while it does for group 3.
        SetBattalionMode(c.group, c.groupState);
        UnitRecord& unit = PlaceFighter(1, c.side, HexAt(4, 10), kMissileNone, kCombatWarClub);
        // An even symbol faces east and an odd one west. From column 10, an enemy at column 4 is
        // therefore behind and one at column 16 ahead.
        unit.symbol = 20;  // facing east
        unit.status = c.status;
        unit.readiness = c.readiness;
        unit.group = c.group;
        // The enemy faces the unit, so that it has no reason to turn itself.
        PlaceFighter(2, enemySide, HexAt(4, c.enemyBehind ? 4 : 16), kMissileNone, kCombatWarClub).symbol =
            c.enemyBehind ? 20 : 21;

        AutoFaceEnemies();

        EXPECT_EQ(GetFacing(1), c.turns ? kFacingWest : kFacingEast);
        // Counts the turns of both units: if the enemy turned as well, the log would hold one
        // entry too many.
        EXPECT_EQ(ReplayLogCount, c.turns ? 1 : 0);
        // Entry 1 is this row's own only when a turn was logged.
        if (c.turns) {
            EXPECT_EQ(ReplayLog[1].kind, kReplayFacingChange);
        }
    }
}

// Units are taken in unit order, each turn logged once.
TEST_F(AutoFaceTest, EveryUnitThatShouldTurnTurnsInUnitOrder) {
    SideToMove = kSideWarriors;
    // Symbol 10 is even, so both bands face east, away from the trooper at column 3. The trooper
    // faces east towards them and has no cause to turn.
    PlaceWarBand(3, HexAt(2, 10), kMissileNone).symbol = 10;
    PlaceWarBand(5, HexAt(6, 10), kMissileNone).symbol = 10;
    PlaceTrooper(7, HexAt(4, 3), 0, 7).symbol = 20;

    AutoFaceEnemies();

    // Stops here on a wrong count, since the next lines read entries 1 and 2 of the log.
    ASSERT_EQ(ReplayLogCount, 2);
    EXPECT_EQ(ReplayLog[1].unit, 3);
    EXPECT_EQ(ReplayLog[2].unit, 5);
}

}  // namespace
