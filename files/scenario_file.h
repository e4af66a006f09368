#pragma once
// The scenario file ("scenarios/*.k7s"): a battle's map, terrain, armies, camps and labels.
// A file is parsed whole into a staging copy and validated there; only a file that is entirely
// sound replaces the tables of the battle on show, so a refused file changes nothing.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/features.h"
#include "model/groups.h"
#include "model/hexes.h"
#include "model/map_objects.h"
#include "model/units.h"

inline constexpr int32_t kScenarioSymbolSlots = 25;
inline constexpr int32_t kDescriptionLines = 100;
inline constexpr size_t kSideNameRoom = 50;
inline constexpr size_t kTitleRoom = 256;
inline constexpr size_t kSetNameRoom = 256;

// Everything a scenario file carries, in the tables' own shapes.
struct ScenarioContents {
    int32_t version = 0;  // only the low byte counts; 200 or more carries the later fields
    int32_t stamp = 0;
    std::string title;
    std::string iconName;
    int32_t firstSide = 1;
    std::array<std::string, 3> sideNames;  // indexed by side 1, 2
    std::array<std::string, kDescriptionLines> description;

    int32_t groupCount = 0;
    std::array<GroupRecord, kGroupCapacity> groups{};
    int32_t unitCount = 0;
    std::array<UnitRecord, kUnitCapacity + 1> units{};
    int32_t featureCount = 0;
    std::array<FeatureRecord, kFeatureCapacity + 1> features{};
    int32_t objectiveCount = 0;
    std::array<ObjectiveRecord, kObjectiveCapacity + 1> objectives{};

    std::string terrainSetName;
    std::string unitSetName;

    int32_t mapWidth = 0;
    int32_t mapHeight = 0;
    std::vector<HexRecord> hexes;  // mapWidth x mapHeight

    int32_t labelCount = 0;
    std::array<MapLabelRecord, kMapLabelCapacity + 1> labels{};

    int32_t viewTopLeftHex = 0;
    int32_t zoom = 0;             // carried, not used
    int32_t backgroundColour = 0; // carried, not used

    int32_t terrainTypeCount = 0;
    std::array<TerrainType, kTerrainTypeCapacity> terrainTypes{};

    std::array<int32_t, kScenarioSymbolSlots> scenarioSymbols{};
};

// Parses a scenario file into a freshly made `out`. On success it holds the file as read, with the load's rules applied
// (status by arrival turn, cleared losses and marks, readiness by camp, stakes by occupant).
// On failure `error` says what is wrong and `out` is unspecified.
bool ParseScenario(std::span<const uint8_t> bytes, ScenarioContents& out, std::string& error);

// The bytes of a scenario file holding `contents` as the file stores it (the inverse of reading
// before the load's rules). Used by the tools that build the battle's scenarios, and by tests.
std::vector<uint8_t> WriteScenario(const ScenarioContents& contents);

// Replaces the battle's tables with a parsed scenario (its hexes are moved out) and applies the
// load's settings: zoom 2, turn 1, statistics cleared, standing-order defaults. What the previous
// battle left naming its units, hexes or camps goes: the replay log and snapshot, the selection, the
// highlighted and target hexes, the targeting mode and the orders' working lists.
void CommitScenario(ScenarioContents& contents);

// --- The scenario being played ------------------------------------------------------------------
inline std::filesystem::path ScenarioPath;  // the full path of the scenario being loaded
inline std::filesystem::path SymbolSetDir;  // the folder its symbol sets are read from
inline int32_t ScenarioStamp = 0;
inline std::string BattleTitle;
inline std::array<std::string, 3> SideName;  // indexed by side 1, 2
inline std::array<int32_t, kScenarioSymbolSlots> ScenarioSymbols{};
// The view position the scenario gives; a saved game may keep it even when it lies off the map.
inline int32_t ScenarioViewTopLeftHex = 0;

// Reads a scenario file into a staging copy without touching the tables, showing "Loading Battle..."
// and the progress bar at 10 first. A file that cannot be opened ("Could not open QTN 2 Battle file.",
// `cannotOpen` set) or is refused (a message naming it and why) gives nullptr after a "Warning" box,
// with the progress bar and "Loading Battle..." taken away again. Refused too: stakes that the load
// rules raise beyond what a saved game stores.
std::unique_ptr<ScenarioContents> ReadScenarioFile(const std::filesystem::path& path, bool& cannotOpen);

// Hides the progress bar and clears "Loading Battle..." after a load that failed.
void HideLoadProgress();

// Loads the symbol sets a staged scenario names, from `folder` (which becomes SymbolSetDir).
bool LoadScenarioSymbolSets(const ScenarioContents& contents, const std::filesystem::path& folder);

// The Start New Battle load: the scenario, then its symbol sets; only when both load do the tables
// change. Activates the battle display with the outcome and disables Save Game.
bool LoadNewBattle(const std::filesystem::path& path);

// The scenario files of the scenarios folder (mask "*.K7S", letter case ignored), sorted by name.
std::vector<std::string> FindScenarioFiles();

// Reads the two side names of a scenario of the scenarios folder for the set-up window.
bool LoadScenarioSummary(const std::string& fileName, std::string& side1Name, std::string& side2Name);
