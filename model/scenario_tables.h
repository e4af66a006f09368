#pragma once
// Empties every table a scenario fills (units, groups, features, objectives, map labels, terrain
// types and the hex array), so that nothing of an earlier battle survives into the next.

void ClearScenarioTables();
