/*
 * Tests the change between mounted and dismounted, and the last stand, which dismounts a unit as
 * it begins. The mount state lies in both the map symbol and the dismounted flag, and the two must
 * change together. ChangeMountState carries out the change and pays for it, while
 * CanChangeMountState only tells whether the command is open, by rules that are not quite the
 * same. Tests that run several cases on the rider call Restart before each, because the cases
 * alter global units and hexes.
 */
#include "rules/mounting.h"

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/weapons.h"
#include "rules/last_stand.h"
#include "rules/replay_log.h"
#include "rules/zones_of_control.h"
#include "support/combat_fixture.h"

namespace {

// The cavalry's unit 3, mounted (symbol 18, facing east), on open ground at (4, 4).
class MountingTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        // The symbol is set last, over whatever the fixture gave the unit; 18 is the mounted
        // partner of 2 in the pairs below.
        PlaceFighter(kRider, kSideCavalry, HexAt(4, 4), kMissileCarbine, kCombatRevolver).symbol = 18;
    }
    static constexpr int32_t kRider = 3;
};

TEST_F(MountingTest, EveryPairOfSymbolsChangesBothWaysAndKeepsTheFacing) {
    struct Pair {
        int32_t mounted;
        int32_t dismounted;
    };
    // Only the even, east-facing symbols are listed; the next odd number is the same figure facing
    // west. So the pair 18 and 2 also covers 19 and 3, and a change must keep that last bit.
    const Pair kPairs[] = {{0, 12},  {4, 22},  {14, 10}, {16, 6},  {18, 2},  {20, 30}, {24, 28}, {32, 34},
                           {36, 58}, {38, 42}, {40, 46}, {44, 54}, {48, 50}, {52, 26}, {56, 60}};
    for (const Pair& p : kPairs) {
        SCOPED_TRACE(p.mounted);
        for (int32_t facing = 0; facing <= 1; ++facing) {
            EXPECT_EQ(DismountedSymbolOf(p.mounted + facing), p.dismounted + facing);
            EXPECT_EQ(MountedSymbolOf(p.dismounted + facing), p.mounted + facing);
        }
    }
    // Symbols outside the table stay; a dismounted symbol does not dismount further.
    for (const int32_t symbol : {8, 9, 62, 101, 2, 12}) {
        SCOPED_TRACE(symbol);
        EXPECT_EQ(DismountedSymbolOf(symbol), symbol);
    }
    // The lookup goes one way only: 18 and 0 are mounted already and come back as they are, not as
    // 2 and 12.
    for (const int32_t symbol : {8, 9, 62, 101, 18, 0}) {
        SCOPED_TRACE(symbol);
        EXPECT_EQ(MountedSymbolOf(symbol), symbol);
    }
}

// The rider begins with 8 points, so 7 are left after one change. The return value is 1 for a
// change made and 0 for one refused, and mountChanged is what blocks a second change until it is
// cleared.
TEST_F(MountingTest, AUnitChangesOncePerSegmentForOnePoint) {
    UnitRecord& u = Units[kRider];
    u.symbol = 19;  // facing west
    EXPECT_EQ(ChangeMountState(kRider, kDismount), 1);
    EXPECT_EQ(u.symbol, 3);
    EXPECT_EQ(u.dismounted, 1);
    EXPECT_EQ(u.mountChanged, 1);
    EXPECT_EQ(u.movePointsLeft, 7);
    EXPECT_EQ(SelectedUnit, kRider);
    EXPECT_TRUE(ui->Called("PlaySoundEffect 32 1"));

    // The second change of the segment is refused and costs nothing.
    EXPECT_EQ(ChangeMountState(kRider, kMount), 0);
    EXPECT_EQ(u.symbol, 3);
    EXPECT_EQ(u.dismounted, 1);
    EXPECT_EQ(u.movePointsLeft, 7);

    // The next segment clears the mark; the last point is enough.
    u.mountChanged = 0;
    // Exactly one point is the limit case: it pays for the change and leaves 0.
    u.movePointsLeft = 1;
    EXPECT_EQ(ChangeMountState(kRider, kMount), 1);
    EXPECT_EQ(u.symbol, 19);
    EXPECT_EQ(u.dismounted, 0);
    EXPECT_EQ(u.movePointsLeft, 0);
}

// Nothing here asks for a range, so the marks come from ChangeMountState itself. They must be
// worked out after the point is spent and the unit is on foot: (4, 5) costs 2 of the 2 points
// left, (4, 6) would cost 4.
TEST_F(MountingTest, TheRangeMarkedAfterDismountingIsThatOfAUnitOnFoot) {
    Units[kRider].movePointsLeft = 3;
    ASSERT_EQ(ChangeMountState(kRider, kDismount), 1);
    // Two points left, each step on foot costs 2: the range reaches the neighbours only.
    EXPECT_NE(Hexes[HexAt(4, 5)].moveMark, 0);
    EXPECT_EQ(Hexes[HexAt(4, 6)].moveMark, 0);
}

TEST_F(MountingTest, SomeUnitsNeverChange) {
    struct Case {
        const char* what;
        void (*change)(UnitRecord&);
    };
    const Case kCases[] = {
        {"infantry", [](UnitRecord& u) { u.unitType = kTypeInfantry; }},
        {"in last stand", [](UnitRecord& u) { u.unitType = kTypeLastStand; }},
        {"the Gatling gun", [](UnitRecord& u) { u.missileWeapon = kMissileGatling; }},
        {"no point left", [](UnitRecord& u) { u.movePointsLeft = 0; }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        UnitRecord& u = Units[kRider];
        c.change(u);
        // Copied after the case has altered the unit, so the comparison shows only what the
        // refused call did.
        const UnitRecord before = u;
        EXPECT_EQ(ChangeMountState(kRider, kDismount), 0);
        EXPECT_EQ(u.symbol, before.symbol);
        EXPECT_EQ(u.movePointsLeft, before.movePointsLeft);
        EXPECT_EQ(u.dismounted, 0);
        // A refusal must make no interface call at all, neither sound nor redrawing.
        EXPECT_TRUE(ui->calls.empty());
    }
    // A supply unit does.
    Restart();
    Units[kRider].unitType = kTypeSupply;
    EXPECT_EQ(ChangeMountState(kRider, kDismount), 1);
}

// The command and the order differ for infantry: CanChangeMountState answers 1, while
// ChangeMountState refuses. Status, terrain and enemy zones are tested here on the command alone,
// so a caller that skips it cannot count on the order to check them.
TEST_F(MountingTest, TheCommandIsOpenOnOpenGroundOutsideTheEnemyZone) {
    EXPECT_EQ(CanChangeMountState(kRider), 1);
    struct Case {
        const char* what;
        void (*change)(UnitRecord&);
        int32_t open;
    };
    const Case kCases[] = {
        {"Disrupted", [](UnitRecord& u) { u.status = kStatusDisrupted; }, 1},
        {"Routed", [](UnitRecord& u) { u.status = kStatusRouted; }, 0},
        {"changed this segment", [](UnitRecord& u) { u.mountChanged = 1; }, 0},
        {"no point left", [](UnitRecord& u) { u.movePointsLeft = 0; }, 0},
        {"the Gatling gun", [](UnitRecord& u) { u.missileWeapon = kMissileGatling; }, 0},
        {"in woods", [](UnitRecord& u) { Hexes[u.hex].layers[1] = kTerrainWoods; }, 0},
        {"in the enemy's zone",
         [](UnitRecord& u) {
             // Zones are kept in the hexes, so they are computed anew once the war band stands
             // beside the rider.
             PlaceTestUnit(9, kSideWarriors, u.hex + 1).symbol = 11;
             ComputeZonesOfControl();
         },
         0},
        {"infantry, which the order then refuses", [](UnitRecord& u) { u.unitType = kTypeInfantry; }, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.change(Units[kRider]);
        EXPECT_EQ(CanChangeMountState(kRider), c.open);
    }
}

// Some rows break several rules at once, and the code returned shows which is tested first. The
// mounted war band that has moved gives -1, not -3 or -4; the infantry that has moved gives -2,
// not -3. Having moved means fewer points left than the full number, here 5.
TEST_F(MountingTest, TheLastStandRefusalsComeInTheirOrder) {
    struct Case {
        const char* what;
        void (*change)(UnitRecord&);
        int32_t code;
    };
    const Case kCases[] = {
        {"mounted, a war band that has moved",
         [](UnitRecord& u) {
             u.side = kSideWarriors;
             u.movePointsLeft = 5;
         },
         -1},
        {"dismounted infantry that has moved",
         [](UnitRecord& u) {
             u.dismounted = 1;
             u.unitType = kTypeInfantry;
             u.movePointsLeft = 5;
         },
         -2},
        {"dismounted cavalry that has moved",
         [](UnitRecord& u) {
             u.dismounted = 1;
             u.movePointsLeft = 5;
         },
         -3},
        {"a dismounted war band",
         [](UnitRecord& u) {
             u.dismounted = 1;
             u.side = kSideWarriors;
         },
         -4},
        {"dismounted cavalry with all its points", [](UnitRecord& u) { u.dismounted = 1; }, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.change(Units[kRider]);
        EXPECT_EQ(CanEnterLastStand(kRider), c.code);
    }
}

// EnterLastStand takes the rider still mounted, although CanEnterLastStand answers -1 for a
// mounted unit: it does the dismounting itself, then takes all remaining points.
TEST_F(MountingTest, ALastStandDismountsTheUnitAndHoldsItsGround) {
    UnitRecord& u = Units[kRider];
    // The random draw is fixed beforehand, so that the morale after the last stand is one known
    // number, 87.
    ArrangeDraws({{20, 7}});
    EnterLastStand(kRider);
    EXPECT_EQ(u.symbol, 2);
    EXPECT_EQ(u.dismounted, 1);
    EXPECT_EQ(u.unitType, kTypeLastStand);
    EXPECT_EQ(u.movePointsLeft, 0);
    EXPECT_EQ(u.morale, 87);
    EXPECT_EQ(Hexes[u.hex].marker, kMarkerLastStand);
    EXPECT_EQ(SelectedUnit, kRider);
    EXPECT_TRUE(ui->Called("ShowScore"));
    // Comparing the whole list checks order and number: the sound of the mount change first, then
    // that of the last stand, and no other.
    EXPECT_EQ(ui->CallsStartingWith("PlaySoundEffect"),
              (std::vector<std::string>{"PlaySoundEffect 32 1", "PlaySoundEffect 40 2"}));
}

}  // namespace
