#pragma once
// The statistics of the turn under way.

// Clears TurnStatistics and records the victory points of the moment as the turn's starting points.
// Also lowers the reaction-fire flag.
void StartTurnStatistics();
