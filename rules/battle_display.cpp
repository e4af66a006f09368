#include "rules/battle_display.h"

#include "model/battle_state.h"
#include "model/game_ui.h"

void ActivateBattle(bool ok) {
    if (ok) {
        MapActive = true;
        Ui().ShowBattleDisplay(true);
        ComputerMoving = 0;
        BattleRunning = true;
        ShowScore();
        Ui().ShowTurnClock();
    } else {
        MapActive = false;
        Ui().ShowBattleDisplay(false);
        Ui().DisableBattleControls(false);
        Ui().SetCursor(CursorKind::Default);
    }
}

void ShowScore() {
    // TODO(victory): recompute VictoryPoints from the units and camps taken before showing them.
    Ui().ShowScore();
}
