#pragma once
// What the map pointer targets and what a click on the map orders, without Qt: the target the selected
// unit has on the hex under the pointer (a close combat, a charge, a fire, an attack on a camp or a
// horse herd), its projection, and the click that resolves it, selects an own unit or moves the
// selected unit. Units and camps the side to move has not seen count as absent: they are never a
// target, and a click on them acts as on the hex without them.

#include <cstdint>

#include "model/hexes.h"

enum class MouseTargetKind { None, Camp, Herd, CloseCombat, Charge, Fire };

// A target as the pointer found it, with the selection and the targeting mode it was found under.
struct MouseTarget {
    MouseTargetKind kind = MouseTargetKind::None;
    int32_t hex = NoHex;
    int32_t unit = 0;      // the unit attacked; 0 for a camp or herd
    int32_t attacker = 0;  // SelectedUnit
    int32_t mode = 0;      // TargetingMode

    bool operator==(const MouseTarget&) const = default;
};

// The selected unit's target on the hex. An adjacent enemy in sight is a close-combat target, an
// adjacent camp or herd without a unit in sight an attack on it (a herd only while the unit has all its
// movement points); in a targeting mode an enemy in sight with the charge or fire mark is charged or
// fired at instead. None while the computer moves, so that pointing draws nothing from the generator
// then.
MouseTarget FindMouseTarget(int32_t hex);

// The projection of the target into the unit panel: the prompt of a camp or herd, the projected losses
// of a fire (its misfire roll drawn as for a real shot) or the projected odds of a close combat.
void ShowTargetProjection(const MouseTarget& target);

// The left click on the hex, `pointed` being the target the last pointer move found: the order on that
// target when the hex is still TargetHex and a fresh look finds the same target; otherwise the choice
// of an own unit, the refusals, or the move of the selected unit to a hex of its range. An order
// resolved leaves no target until the pointer moves again (TargetHex 63000, `pointed` cleared).
void ClickMapHex(int32_t hex, MouseTarget& pointed);
