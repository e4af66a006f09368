#pragma once
// Whom the main window's orders may go to: the unit and battalion commands act only on a selected,
// living, active unit of the side to move while a person plays a running battle, whatever state a
// control was left in.

#include <cstdint>

#include "model/battle_state.h"
#include "model/units.h"

// The selected unit when orders may be given to it, else 0.
inline int32_t SelectedMover() {
    if (!BattleRunning || ComputerMoving != 0 || !IsUnitNumber(SelectedUnit)) return 0;
    const UnitRecord& u = Units[SelectedUnit];
    if (!IsLiving(u) || u.readiness < kReadinessActive || u.side != SideToMove) return 0;
    return SelectedUnit;
}

// True while a person may give orders at all.
inline bool PersonMayCommand() {
    return BattleRunning && ComputerMoving == 0;
}
