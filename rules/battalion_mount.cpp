/*
 * Brings a whole command to one mount state, passing to ChangeMountState only the units not yet in
 * it.
 */
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/battalion_orders.h"
#include "rules/mounting.h"

void SetBattalionMounted(int32_t leader, int32_t mode) {
    UnitList list;
    const int32_t count = ListCommandedUnits(leader, list, false);
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t unit = list[i];
        const bool dismounted = Units[unit].dismounted != 0;
        // A mode that is neither of the two changes nobody.
        if ((mode == kDismount && !dismounted) || (mode == kMount && dismounted))
            ChangeMountState(unit, mode);
    }
}
