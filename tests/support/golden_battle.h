#pragma once
// A tiny battle written out by hand in the layouts of the scenario file and of the saved game, field
// by field in the order of the file tables, for the golden-file tests: a map of 3 x 2 hexes, a war band
// of side 1 in its camp and a cavalry company of side 2 on stakes, one objective, one map label, two
// terrain types.

#include <vector>

#include "files/scenario_file.h"
#include "support/golden_bytes.h"

// A scenario of version 200, with the fields only such scenarios carry.
GoldenFile GoldenScenario();

enum class GoldenSavedLayout {
    Older,       // no version byte: the scenario name follows the stamp
    Version201,  // the version byte, then fields 3 to 15 and nothing after them
    Ours,        // version 201 with the extension block this game writes after field 15
};

// A saved game of GoldenScenario() (as "ZAR000.k7s") in the middle of a segment of side 2.
GoldenFile GoldenSavedGame(GoldenSavedLayout layout);

// The variables of a staged scenario that its fields fill. `s.hexes` must already hold the map's hexes.
std::vector<GoldenBinding> ScenarioBindings(ScenarioContents& s);

// What the scenario reader's own rules leave in place of the file's values: the readiness by camp and
// the stakes by occupant.
std::map<std::string, int64_t> GoldenScenarioAfterLoad();

// The battle's tables and state that the saved game's fields fill. Made afresh after each load, since
// a load makes a new hex array.
std::vector<GoldenBinding> SavedGameBindings();
