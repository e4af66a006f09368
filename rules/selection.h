#pragma once
// Selecting a unit: the state half (the selected unit, the targeting mode, its move range); the
// windows then show it.

#include <cstdint>

// mode: how the unit was selected (1 by a click or a command, as the windows pass it).
void SelectUnit(int32_t unit, int32_t mode);
