#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/random.h"
#include "model/sounds.h"
#include "model/terrain_queries.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/battalion_order_steps.h"
#include "rules/battalion_orders.h"
#include "rules/facing.h"
#include "rules/fire.h"
#include "rules/fire_target_choice.h"
#include "rules/mounting.h"
#include "rules/selection.h"

namespace {

constexpr int32_t kDismountRoom = 99;
constexpr int32_t kDismountAbove = 50;

// The computer's war band may get off its horses to fire at a trooper who has got off his, but not at one
// in the valley. The draw is made whenever the target is dismounted.
void DismountToFireAt(int32_t unit, int32_t target) {
    if (Units[target].dismounted == 0) return;
    int32_t roll = RandomBelow(kDismountRoom) + 1;
    if (IsValleyHex(Units[target].hex)) roll = 0;
    if (roll > kDismountAbove && Units[unit].dismounted == 0) ChangeMountState(unit, kDismount);
}

// One unit's shot at the rules' choice of target, turned about for it and back after. False when it had
// no target.
bool FireAtChosenTarget(int32_t unit, bool mayDismount) {
    const int32_t chosen = ChooseFireTargetAI(unit);
    if (chosen == 0) return false;
    SelectUnit(unit, 1);
    const int32_t target = FaceSignedTarget(unit, chosen);
    SelectUnit(unit, 1);
    if (mayDismount) DismountToFireAt(unit, target);
    ResolveFire(unit, target);
    if (chosen < 0) ToggleFacing(unit, true);
    return true;
}

}  // namespace

void BattalionFire() {
    if (ComputerMoving == 0) Ui().PlaySoundEffect(kSoundClick, kSoundModeToEnd);
    const bool warBands = SideToMove == kSideWarriors;
    const int32_t leader = warBands ? -1 : SelectedUnit;
    int32_t fired = 0;
    bool anyone = false;
    {
        ScopedFlag running(BattalionOrderRunning, true);
        UnitList firers;
        UnitList encamped;
        const int32_t encampedCount = warBands ? ListEncampedUnits(encamped) : 0;
        const int32_t firerCount = ListCommandedUnits(leader, firers, true);
        anyone = firerCount > 0 || encampedCount > 0;
        const bool mayDismount = warBands && ComputerMoving != 0;
        for (int32_t i = 1; i <= firerCount; ++i) {
            if (FireAtChosenTarget(firers[i], mayDismount)) ++fired;
        }
        for (int32_t i = 1; i <= encampedCount; ++i) {
            if (FireAtChosenTarget(encamped[i], false)) ++fired;
        }
    }
    // An order with nobody to give it to ends without selecting anyone again.
    if (anyone) ReselectLeaderForPerson(leader, 0);
    if (fired == 0) ReportNoTargetsForPerson();
}
