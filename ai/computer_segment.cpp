#include "ai/computer_segment.h"

#include "model/battle_state.h"
#include "model/game_ui.h"

void RunComputerSegment() {
    // No command may be clicked while the computer plays.
    Ui().SetControlEnabled("SB_Pnl", false);
    // TODO: the computer's orders. The war bands (side 1): with active bands, fire, escape and fire
    // again when the bands should escape, else pursue, fire, attack and face the enemy; without one,
    // "The Chargers Are Here!!!" once per battle and the encamped bands' fire. The cavalry (side 2):
    // each living leader in unit order runs its battalion's mode (attack, defend high ground, hold) or,
    // in script mode, the script of its group by disposition, warriors, turn and losses; then the
    // facing step.
    ComputerMoving = 0;
    Ui().SetControlEnabled("SB_Pnl", true);
}
