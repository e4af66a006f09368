#include <vector>

#include "model/battle_state.h"
#include "rules/battalion_orders.h"
#include "rules/mounting.h"
#include "support/battalion_fixture.h"

namespace {

constexpr RunFlags kIdle{false, false, true};

// What each order holds raised while it runs, seen at its first selection or message, and that every
// way out of it, the early ones included, leaves the flags as they were before it. A person's order
// that ends by selecting the leader again does so once the flags are down, so that the map shows the
// leader's marks.
class BattalionOrderFlagsTest : public BattalionTest {
  protected:
    // Leader 3 at (4, 6) selected, unit 4 behind him, a disrupted unit 5 and a war band 7 (two
    // columns away from the leader: in fire range, not pursued), all of side 2's view.
    static void Battalion() {
        Leader(3, 4, 6);
        Trooper(4, 4, 4, 3);
        Trooper(5, 6, 6, 3).status = kStatusDisrupted;
        Band(7, 4, 8, 20);
        SelectedUnit = 3;
    }
    static void WarBands() {
        SideToMove = kSideWarriors;
        Band(1, 4, 10, 40).status = kStatusDisrupted;
        Band(2, 6, 12, 40).isLeader = 1;
        Trooper(5, 4, 3, 5).isLeader = 1;
    }
};

TEST_F(BattalionOrderFlagsTest, EveryOrderRaisesItsFlagsOnlyWhileItRuns) {
    struct Case {
        const char* what;
        void (*arrange)();
        void (*order)();
        bool seen;         // the order shows something while it runs
        RunFlags running;  // at its first selection or message
        bool reselects;    // it ends by selecting the leader again
    };
    const Case kCases[] = {
        {"pursue", Battalion, [] { BattalionPursue(3); }, true, {true, false, true}, true},
        {"pursue of nobody", [] {}, [] { BattalionPursue(0); }, false, {}, false},
        {"advance", Battalion, [] { BattalionAdvance(3); }, true, {true, false, false}, true},
        {"advance of a unit out of command",
         [] { Trooper(4, 4, 4, 0); },
         [] { BattalionAdvance(4); },
         false,
         {},
         false},
        {"advance of no unit", [] {}, [] { BattalionAdvance(0); }, false, {}, false},
        {"the computer's advance ending at a blocked unit",
         [] {
             Battalion();
             ComputerMoving = 1;
             Units[7].hex = 0;
             Units[7].status = kStatusDestroyed;
             Trooper(8, 4, 7, 8).isLeader = 1;
         },
         [] { BattalionAdvance(3); },
         true,
         {true, false, false},
         false},
        // High ground lies off this small map: the leader stays and the battalion closes on him.
        {"retreat", Battalion, [] { BattalionRetreat(3); }, true, {true, false, false}, true},
        {"retreat of nobody", [] {}, [] { BattalionRetreat(0); }, false, {}, false},
        // The flight hex lies off this small map: a band on foot mounts, and nobody rides.
        {"escape",
         [] {
             WarBands();
             Units[2].dismounted = 1;
             Units[2].symbol = 11;
         },
         [] { BattalionRetreat(-1); },
         true,
         {true, false, true},
         false},
        {"to leader", Battalion, [] { BattalionRegroup(); }, true, {true, false, false}, true},
        {"to leader of a unit that leads nobody",
         [] {
             Trooper(4, 4, 4, 0);
             SelectedUnit = 4;
         },
         [] { BattalionRegroup(); },
         false,
         {},
         false},
        {"the war bands to their leader",
         WarBands,
         [] { BattalionRegroup(); },
         true,
         {true, false, true},
         false},
        {"fire", Battalion, [] { BattalionFire(); }, true, {true, false, true}, true},
        {"fire of nobody", [] {}, [] { BattalionFire(); }, true, kIdle, false},
        {"attack", Battalion, [] { BattalionAttack(3); }, true, {true, false, true}, false},
        {"attack of nobody", [] {}, [] { BattalionAttack(0); }, false, {}, false},
        {"charge of nobody", [] {}, [] { BattalionCharge(0); }, true, kIdle, false},
        {"mount: its command raises the flag", Battalion, [] { SetBattalionMounted(3, kDismount); }, true,
         kIdle, false},
        {"rally all", Battalion, [] { RallyAllUnits(); }, true, {true, false, false}, true},
        {"rally all without a leader",
         [] {
             Trooper(4, 4, 4, 0);
             SelectedUnit = 4;
         },
         [] { RallyAllUnits(); },
         false,
         {},
         false},
        {"the war bands' rally all", WarBands, [] { RallyAllUnits(); }, true, {true, true, true}, false},
        {"the war bands' rally all without a band",
         [] { SideToMove = kSideWarriors; },
         [] { RallyAllUnits(); },
         false,
         {},
         false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.arrange();
        ASSERT_EQ(CurrentRunFlags(), kIdle);

        c.order();

        EXPECT_EQ(CurrentRunFlags(), kIdle);
        EXPECT_EQ(!watch->seen.empty(), c.seen);
        if (watch->seen.empty()) continue;
        EXPECT_EQ(watch->seen.front().flags, c.running);
        const RunFlagsUi::Seen& last = watch->seen.back();
        if (c.reselects) {
            EXPECT_EQ(last.unit, 3);
            EXPECT_EQ(last.flags, kIdle);
        }
    }
}

}  // namespace
