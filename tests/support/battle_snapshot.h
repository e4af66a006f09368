#pragma once
// The whole battle captured at one moment (every table, the battle state, the replay log and the
// scenario being played), and a comparison that names every field that differs, so that a file test
// shows what a load lost rather than that some bytes differ.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/scenario_file.h"
#include "model/battle_state.h"
#include "rules/replay_log.h"

struct BattleSnapshot {
    std::array<UnitRecord, kUnitCapacity + 1> units;
    std::array<GroupRecord, kGroupCapacity> groups;
    std::array<FeatureRecord, kFeatureCapacity + 1> features;
    std::array<ObjectiveRecord, kObjectiveCapacity + 1> objectives;
    std::array<MapLabelRecord, kMapLabelCapacity + 1> labels;
    std::array<TerrainType, kTerrainTypeCapacity> terrainTypes;
    std::vector<HexRecord> hexes;
    std::vector<int32_t> numbers;  // the battle state's numbers, in the order of the table of the .cpp
    std::array<ReplayLogEntry, kReplayLogSlots> replayLog;
    std::array<HexSnapshot, kHexCapacity> replaySnapshot;
    std::vector<std::string> texts;  // paths and names, in the order of the text table of the .cpp
};

std::unique_ptr<BattleSnapshot> CaptureBattle();

enum class Compare {
    Everything,
    // Leaves out what a saved game does not carry by design: what the load works out anew (detection,
    // the move, charge and fire marks, the score, the targeting mode, the battle display's flags and the
    // battle's file) and the settings of the run (pacing, display levels, sound, the dialog parameter, the last turn,
    // the side-0 morale modifier, the cursor target).
    AfterLoad,
};

// One failure per field that differs, naming the table, the record and the field.
void ExpectSameBattle(const BattleSnapshot& expected, const BattleSnapshot& actual, Compare compare);

// Changes every number of every table and of the battle state, so that a load that misses a field
// cannot pass by finding the value already there.
void DisturbBattle();
