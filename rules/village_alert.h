#pragma once
// The village alert: a line of map columns that sweeps the village from east to west, raising the
// readiness of the war bands it has passed. Side-1 units at AlertLine's column or east of it are
// alerted; the line moves AlertStep columns west at each side-1 segment and never below column 0.

#include <cstdint>

inline constexpr int32_t kVillagePopulation = 0;  // a new battle's draw of the village
inline constexpr int32_t kVillageAlert = 1;       // the alert at the start of a side-1 segment

// With kVillageAlert: every living war band at the line or east of it that is still encamped gains 25
// readiness (at most 100) and its camp's symbol follows; then the line moves west by AlertStep, and
// every living cavalry unit on a Valley hex pulls it to its own column. With kVillagePopulation: the
// village of a new battle.
void UpdateVillageAlert(int32_t mode);
