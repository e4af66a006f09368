#pragma once
// What the battle report shows: the side report (15 rows of three columns), the share of men each
// cavalry battalion has lost (6 rows of two) and the status line.

#include <string>

#include "ui/report_table.h"

// Men and units active, destroyed, escaped and lost, fire power, combat strength, army morale and
// the victory points of both sides. Recomputes the victory points.
ReportTable BattleReportRows();

// "Cavalry Battalions" and "KIA %", then Dravik's, Harrick's and Colwen's battalions, the pack train
// and, in the third disposition, the 2nd Cavalry.
ReportTable BattalionLossRows();

// "Battle Status: " and the verdict (the short form).
std::string BattleReportStatus();
