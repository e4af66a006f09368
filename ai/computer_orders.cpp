/*
 * Puts the leader into the selection ahead of each battalion order, so none relies on what the
 * last one left selected.
 */
#include "ai/computer_orders.h"

#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/battalion_orders.h"
#include "rules/selection.h"

void AIBattalionAdvanceFire(int32_t leader, int32_t rounds) {
    SelectUnit(leader, 1);
    for (int32_t round = 0; round < rounds; ++round) {
        BattalionAdvance(leader);
        // Firing selects the leader again, which also readies the selection for the next round's
        // advance.
        AIBattalionFire(leader);
    }
}

void AIBattalionFire(int32_t leader) {
    SelectUnit(leader, 1);
    BattalionFire();
}

void AIBattalionAttack(int32_t leader) {
    SelectUnit(leader, 1);
    BattalionAttack(leader);
}

void AIBattalionPursue(int32_t leader) {
    SelectUnit(leader, 1);
    BattalionPursue(leader);
}

int32_t SumBattalionLosses(int32_t leader) {
    UnitList list;
    const int32_t count = ListCommandedUnits(leader, list, false);
    int32_t lost = 0;
    // Entries run from 1 to count, so slot 0 is not read; a count of 0 gives 0.
    for (int32_t i = 1; i <= count; ++i) lost += Units[list[i]].menLost;
    return lost;
}
