/*
 * Restarts the turn's statistics; the starting points are stored after the rows are zeroed, which
 * would otherwise wipe them.
 */
#include "rules/turn_statistics.h"

#include "model/battle_state.h"
#include "rules/victory.h"

void StartTurnStatistics() {
    ReactionFireRunning = false;
    for (auto& row : TurnStatistics) row.fill(0);
    ComputeVictoryPoints();
    TurnStatistics[kStatStartPoints][1] = VictoryPoints[1];
    TurnStatistics[kStatStartPoints][2] = VictoryPoints[2];
}
