#pragma once
// Builds the battle's scenario files from their readable sources: one per cavalry disposition, all
// on the same map with the same village, labels and symbol sets.

#include <cstdint>
#include <memory>

#include "files/scenario_file.h"
#include "tools/scenarios/scenario_sources.h"

// The scenario of disposition 1 .. kDispositionCount. Its stamp is drawn from its own contents, so
// that a saved game of an earlier version of the battle is refused rather than restored over a
// different one. Throws SourceError when the sources put two things where a hex holds one.
std::unique_ptr<ScenarioContents> BuildScenario(const BattleSources& sources, int32_t disposition);

// A stamp from 1 to 30000 for the bytes of a scenario written with stamp 0.
int32_t ContentStamp(const std::vector<uint8_t>& bytes);
