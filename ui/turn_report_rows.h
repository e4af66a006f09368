#pragma once
// What the turn report shows of its period (DialogParam 0 the current turn so far, from
// TurnStatistics; any other value the opponent's play since the last play-by-e-mail load, from
// PbemStatistics): the title, the ten rows of the grid and the status line.

#include <string>

#include "ui/report_table.h"

// "Battle Report for Turn 3 (3:25)", or "During Your Opponent's Turn...12 (4:05)".
std::string TurnReportTitle();

// Ten rows of three columns: the side names, then the men and units destroyed, escaped and lost and
// the victory points gained in the period. Recomputes the victory points.
ReportTable TurnReportRows();

// "Battle Status: " and the verdict (the long form).
std::string TurnReportStatus();
