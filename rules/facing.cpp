/*
 * Turns units east or west, either on the player's order or to suit a step or attack. All turns go
 * through ToggleFacing, which can also write the replay event; only ChangeFacing charges move
 * points and reselects the unit.
 */
#include "rules/facing.h"

#include <algorithm>

#include "model/fixed_numbers.h"
#include "model/hex_geometry.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/replay_log.h"
#include "rules/selection.h"

namespace {

// Other units turn for nothing; the two surcharges add up if both apply.
int32_t TurnPrice(int32_t unit) {
    int32_t price = 0;
    if (IsGatling(unit)) price += 1;
    if (unit == kSlowTurningUnit) price += 2;
    return price;
}

// 1 east, 2 west, 0 for a step that goes nowhere.
int32_t StepDirection(int32_t fromHex, int32_t toHex) {
    const RowCol from = HexToRowCol(fromHex);
    const RowCol to = HexToRowCol(toHex);
    if (to.col != from.col) return to.col > from.col ? kFacingEast : kFacingWest;
    if (to.row == from.row) return 0;
    // Odd rows lie half a hex to the right: straight up or down is east of an even row.
    return (from.row & 1) == 0 ? kFacingEast : kFacingWest;
}

}  // namespace

void ToggleFacing(int32_t unit, bool log) {
    if (!IsUnitOnMap(unit)) return;
    // Flips the lowest bit only, so a second call restores the old symbol; without logging, a
    // trial turn can be undone and leave no replay event.
    Units[unit].symbol ^= 1;
    if (log) AppendReplayEvent(unit, kReplayFacingChange);
}

void ChangeFacing(int32_t unit) {
    if (!IsUnitOnMap(unit)) return;
    UnitRecord& u = Units[unit];
    // The price is cut off at 0 points and never refused here; CanChangeFacing is the separate
    // test for that.
    u.movePointsLeft = std::max(0, u.movePointsLeft - TurnPrice(unit));
    ToggleFacing(unit, true);
    SelectUnit(unit, 1);
}

bool CanChangeFacing(int32_t unit) {
    if (!IsUnitOnMap(unit)) return false;
    const UnitRecord& u = Units[unit];
    if (IsGatling(unit) && u.movePointsLeft < 1) return false;
    if (unit == kSlowTurningUnit && u.movePointsLeft < 2) return false;
    return true;
}

void AutoFaceForMove(int32_t unit, int32_t fromHex, int32_t toHex) {
    if (!IsUnitOnMap(unit) || !IsMapHex(fromHex) || !IsMapHex(toHex)) return;
    const int32_t fromCol = HexToRowCol(fromHex).col;
    const int32_t toCol = HexToRowCol(toHex).col;
    const int32_t facing = GetFacing(unit);
    // Turns only when the column runs against the facing. An east-facing unit going from row 5 to
    // row 4 in the same column stays as it is, whereas FaceMoveDirection would turn it west.
    if ((facing == kFacingEast && toCol < fromCol) || (facing == kFacingWest && toCol > fromCol)) {
        ToggleFacing(unit, true);
    }
}

void FaceMoveDirection(int32_t unit, int32_t fromHex, int32_t toHex) {
    if (!IsUnitOnMap(unit) || !IsMapHex(fromHex) || !IsMapHex(toHex)) return;
    const int32_t step = StepDirection(fromHex, toHex);
    if (step != 0 && step != GetFacing(unit)) ToggleFacing(unit, true);
}

bool IsSameFacing(int32_t a, int32_t b) {
    if (!IsUnitNumber(a) || !IsUnitNumber(b)) return false;
    // Only b is tested, so the order of the arguments matters.
    if (Units[b].unitType == kTypeLastStand) return false;
    return GetFacing(a) == GetFacing(b);
}
