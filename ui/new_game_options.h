#pragma once
// The set-up window's working copy of the scenario options and the steps its arrow pairs make on it.

#include <array>
#include <cstdint>

#include "model/battle_state.h"

inline constexpr int32_t kWorkingOptionCount = 15;  // SetupOptions[0 .. 14]
using WorkingOptionsBlock = std::array<int32_t, kWorkingOptionCount>;

// SetupOptions[0 .. 14] as they are now.
WorkingOptionsBlock CopyWorkingOptions();

// The historical values: readiness low, 2000 warriors, ammunition low, rifles 30/20/50, the combat
// weapon mix 50/50 and a visibility of 1000 yards. Entries 0, 9, 10, 11 and 13 are left alone.
void ApplyHistoricalValues(WorkingOptionsBlock& options);

// Visibility range in hundreds of yards, 5 .. 20 in steps of 1; a step at a bound does nothing.
void StepVisibilityRange(WorkingOptionsBlock& options, bool up);
// Warriors in the village, 500 .. 2000 in steps of 500; a step at a bound does nothing.
void StepWarriors(WorkingOptionsBlock& options, bool up);
// One of the rifle shares (0 repeater, 1 carbine, 2 bow) up or down by 10, the difference taken
// from or given to one of the other two so the sum stays as it was: up takes from the first other
// when it is greater than the second, else from the second; down gives to the first other when it is
// less than or equal to the second, else to the second. A share at 100 (up) or 0 (down) stays.
void StepRifleShare(WorkingOptionsBlock& options, int32_t rifle, bool up);

// The scenario file a cavalry disposition plays: 1 "ZAR000.k7s", 2 "ZAR001.k7s", other "ZAR002.k7s".
const char* ScenarioFileForDisposition(int32_t disposition);
