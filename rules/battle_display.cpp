#include "rules/battle_display.h"

#include "model/battle_state.h"
#include "model/game_ui.h"
#include "rules/victory.h"

void ActivateBattle(bool ok) {
    if (ok) {
        MapActive = true;
        Ui().ShowBattleDisplay(true);
        ComputerMoving = 0;
        BattleRunning = true;
        PbemSavePending = false;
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
    ComputeVictoryPoints();
    Ui().ShowScore();
}
