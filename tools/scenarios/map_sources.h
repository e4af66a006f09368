#pragma once
// The readers of the map's sources (data/terrain and data/map); ReadBattleSources calls them.

#include <filesystem>
#include <vector>

#include "tools/scenarios/scenario_sources.h"
#include "tools/scenarios/source_tables.h"

TerrainCatalogue ReadTerrainCatalogue(const std::filesystem::path& path);
// A grid file: its layer, its size and a key from characters to the terrain types' names.
MapGrid ReadMapGrid(const std::filesystem::path& path, const TerrainCatalogue& terrain);
std::vector<LabelSource> ReadLabels(const std::filesystem::path& path);
MapSettings ReadMapSettings(const std::filesystem::path& path);
