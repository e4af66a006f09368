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
        // No battle is on show any more: none may be asked about, saved or run on.
        BattleRunning = false;
        Ui().ShowBattleDisplay(false);
        Ui().DisableBattleControls(false);
        Ui().SetCursor(CursorKind::Default);
    }
}

void ShowScore() {
    ComputeVictoryPoints();
    Ui().ShowScore();
}
