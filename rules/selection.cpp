#include "rules/selection.h"

#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/hex_geometry.h"
#include "model/sounds.h"
#include "model/units.h"
#include "rules/charge.h"
#include "rules/fire.h"
#include "rules/movement_range.h"

namespace {

constexpr int32_t kGreetingPicture = 116;
constexpr int32_t kGreetingTimeoutMs = 3000;

// Shown once per battle, at the first selection (or clearing) in the cavalry's segment of turn 1.
void GreetCavalryOnce() {
    if (GarryOwenShown() != 0 || SideToMove != kSideCavalry || Turn != 1) return;
    Ui().ShowMsgBox("To GarryOwen and Glory!", 1, kSoundCavalryVictory, kGreetingTimeoutMs, kGreetingPicture);
    GarryOwenShown() = 1;
}

}  // namespace

void CenterOnUnit(int32_t unit, bool select) {
    if (!IsUnitOnMap(unit)) return;
    if (select) {
        HighlightHex = Units[unit].hex;
        SelectedUnit = unit;
    }
    Ui().ScrollToUnit(unit, select);
}

void SelectUnit(int32_t unit, int32_t mode) {
    if (!BattleRunning) return;
    const bool isUnit = IsUnitNumber(unit);
    if (isUnit && Units[unit].readiness < kReadinessActive) return;
    TargetingMode = kTargetingNone;
    if (!isUnit || !IsLiving(Units[unit])) {
        SelectedUnit = 0;
        Ui().ShowSelection(0, mode);
        GreetCavalryOnce();
        return;
    }
    SelectedUnit = unit;
    ComputeMoveRange(unit);
    // While a person plays, the unit's charge and fire targets are marked before the windows set the
    // Charge and Fire commands from them.
    if (ComputerMoving == 0) {
        MarkChargeTargets(unit);
        MarkFireTargets(unit);
    }
    Ui().ShowSelection(unit, mode);
    // The computer does not centre on a unit the other side has not seen.
    const bool hidden = ComputerMoving != 0 && Units[unit].detected == 0;
    if (mode != 0 && !hidden) CenterOnUnit(unit, true);
    GreetCavalryOnce();
}
