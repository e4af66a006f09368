#include "rules/selection.h"

#include "model/battle_state.h"
#include "model/game_ui.h"

void SelectUnit(int32_t unit, int32_t mode) {
    // TODO(selection): the selection rules: clearing the targeting mode, flooding the move range
    // and marking the charge and fire targets come with the movement and fire rules.
    SelectedUnit = unit;
    Ui().ShowSelection(unit, mode);
}
