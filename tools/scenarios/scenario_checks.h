#pragma once
// The checks of a scenario against what the rules, the computer opponent and the reports rely on.
// Most read the battle's tables as a load leaves them (CommitScenario), so that they see what a
// battle sees; the file-level checks read the parsed file. Each appends what it finds wrong and
// changes nothing; no problem found means the scenario is sound.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/scenario_file.h"
#include "tools/scenarios/scenario_sources.h"

enum class CheckKind {
    File,        // the header, the symbol sets and slots, the map's size
    Links,       // hexes, units, camps, labels and objectives name each other
    Terrain,     // every hex's ground and layers
    FixedHexes,  // the escape hexes, the high ground, unit 2's camp places
    Leaders,     // the sides' unit numbers, the leaders, the portrait units, unit 105
    Battalions,  // the cavalry's groups and their leaders
    Village,     // the bands in their camps
    Herds,
    Cavalry,  // where the cavalry stands
    Weapons,
    Symbols,
    Reach,            // the ground the armies must be able to cross
    WarriorSettings,  // every warriors setting of the set-up is reached by the village draw
    Agreement,        // the three dispositions share their map and village
};

struct Problem {
    CheckKind kind;
    std::string text;
};
using Problems = std::vector<Problem>;

bool HasProblem(const Problems& problems, CheckKind kind);

// --- On the parsed file ------------------------------------------------------------------------
void CheckScenarioFile(const ScenarioContents& file, Problems& problems);
// The dispositions 1, 2 and 3 in order: the same map, village, groups and sets, distinct stamps,
// the cavalry placed apart in the first two, the third adding units to the second.
void CheckDispositionsAgree(const std::array<const ScenarioContents*, kDispositionCount>& files,
                            Problems& problems);

// --- On the loaded tables ----------------------------------------------------------------------
void CheckTableLinks(Problems& problems);
void CheckTerrain(Problems& problems);
void CheckFixedHexes(Problems& problems);
void CheckReach(Problems& problems);
void CheckLeaders(Problems& problems);
// `disposition` 1 .. 3: only the third brings the 2nd Cavalry (group 16).
void CheckBattalions(int32_t disposition, Problems& problems);
void CheckVillage(Problems& problems);
void CheckHerds(Problems& problems);
void CheckCavalry(Problems& problems);
// Against the weapon tables as loaded from the definition files.
void CheckWeapons(Problems& problems);
void CheckUnitSymbols(const std::vector<UnitSymbolRow>& symbols, Problems& problems);
void CheckWarriorSettings(Problems& problems);

// Loads a copy of `file` (as ParseScenario gives it) into the tables and runs every check above on it.
Problems CheckScenario(const ScenarioContents& file, int32_t disposition,
                       const std::vector<UnitSymbolRow>& symbols);
