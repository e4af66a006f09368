/*
 * Zeroes each count along with its table, so that no count outlives its records.
 */
#include "model/scenario_tables.h"

#include "model/features.h"
#include "model/groups.h"
#include "model/hexes.h"
#include "model/map_objects.h"
#include "model/units.h"

void ClearScenarioTables() {
    Units = {};
    UnitCount = 0;
    Groups = {};
    GroupCount = 0;
    Features = {};
    FeatureCount = 0;
    Objectives = {};
    ObjectiveCount = 0;
    MapLabels = {};
    MapLabelCount = 0;
    TerrainTypes = {};
    TerrainTypeCount = 0;
    Hexes.clear();
    // Makes the kept terrain facts stale even if the next map has the same size.
    NoteHexArrayChanged();
    MapWidth = 0;
    MapHeight = 0;
    HexCount = 0;
}
