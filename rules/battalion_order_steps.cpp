/*
 * Carries out the turn, move and closing steps of the battalion orders; the closing steps do
 * nothing while the computer moves.
 */
#include "rules/battalion_order_steps.h"

#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/hexes.h"
#include "model/sounds.h"
#include "model/status_messages.h"
#include "rules/facing.h"
#include "rules/movement.h"
#include "rules/selection.h"

int32_t FaceSignedTarget(int32_t unit, int32_t signedTarget) {
    // Target -7 turns the unit and gives 7; 0 passes through without a turn.
    if (signedTarget >= 0) return signedTarget;
    ToggleFacing(unit, true);
    return -signedTarget;
}

void MoveUnitOfOrder(int32_t unit, int32_t hex, bool reselect) {
    // Tested before selecting, so a unit with nowhere to go leaves the selection alone.
    if (hex == NoHex) return;
    SelectUnit(unit, 1);
    MoveUnitToHex(unit, hex);
    if (reselect) SelectUnit(unit, 1);
}

void ReselectLeaderForPerson(int32_t leader, int32_t least) {
    if (ComputerMoving != 0 || leader < least) return;
    SelectUnit(leader, 1);
}

void ReportNoTargetsForPerson() {
    if (ComputerMoving != 0) return;
    Ui().ShowStatusMessage(kMsgNoTargets, 0, false, kSoundWarning);
}
