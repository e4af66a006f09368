/*
 * Sorts a list in place, greatest value first, by selection over entries numbered from 1.
 */
#include "rules/unit_value_list.h"

#include <algorithm>
#include <utility>

void SortUnitValueList(UnitValueListRecord& list) {
    // Keeps the highest index at kUnitCapacity; with 0 or 1 entries the loop does not run.
    const int32_t count = std::clamp(list.count, 0, kUnitCapacity);
    for (int32_t i = 1; i < count; ++i) {
        int32_t greatest = i + 1;
        for (int32_t j = i + 2; j <= count; ++j) {
            if (list.entries[j].value > list.entries[greatest].value) greatest = j;
        }
        // Values 3, 7, 5 become 7, 3, 5 and then 7, 5, 3.
        if (list.entries[greatest].value > list.entries[i].value) {
            std::swap(list.entries[i], list.entries[greatest]);
        }
    }
}
