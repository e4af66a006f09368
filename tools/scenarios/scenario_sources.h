#pragma once
// The readable sources of the battle's scenarios, as the scenario builder and the validator take them:
// the terrain types (data/terrain), the map's grids, labels and settings (data/map), the groups, war
// bands, herds, cavalry and dispositions (data/armies), the unit symbols (data/symbols) and the
// weapon names (data/sysdefs). ReadBattleSources throws SourceError naming the file and line of the
// first fault.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/hex_geometry.h"

inline constexpr int32_t kDispositionCount = 3;

// One line of data/terrain/terrain_types.txt. A fixed symbol is a type that no hex holds.
struct TerrainTypeSource {
    int32_t number = 0;
    std::string name;
    int32_t height = 0;
    int32_t moveCost = 0;
    int32_t defense = 0;
    enum class Layer { Ground, Over, FixedSymbol } layer = Layer::FixedSymbol;
};

struct TerrainCatalogue {
    std::vector<TerrainTypeSource> types;  // in file order
    // The number of the type named `name`, or -1.
    int32_t Find(const std::string& name) const;
    const TerrainTypeSource* Number(int32_t number) const;
    // One more than the highest number listed.
    int32_t Count() const;
};

// A grid of terrain numbers over the whole map, NoHex where the layer is empty.
struct MapGrid {
    int32_t width = 0;
    int32_t height = 0;
    int32_t layer = 0;
    std::vector<int32_t> cells;  // row by row
};

struct LabelSource {
    RowCol at{};
    std::string text;
    std::string font;
    uint8_t style = 0;    // label style bits
    uint32_t colour = 0;  // red in the low byte, as the scenario stores it
    std::array<uint8_t, 3> sizes{};
    std::array<uint8_t, 3> placements{};
};

struct ObjectiveSource {
    RowCol at{};
    std::string name;
    int32_t value = 0;
};

struct MapSettings {
    int32_t version = 0;
    std::string iconName;
    std::string terrainSet;
    std::string unitSet;
    RowCol view{};
    int32_t zoom = 0;
    std::vector<std::pair<int32_t, int32_t>> symbolSlots;  // slot, terrain symbol
    std::vector<ObjectiveSource> objectives;
};

struct GroupSource {
    int32_t number = 0;
    std::string name;
    int32_t side = 0;
};

// A unit of either side. War bands carry their camp's hex; cavalry units stand where their
// disposition puts them.
struct UnitSource {
    int32_t number = 0;
    std::string name;
    int32_t group = 0;
    int32_t symbol = 0;
    int32_t unitType = 0;
    RowCol camp{};  // war bands only
    int32_t men = 0;
    int32_t morale = 0;
    int32_t unitClass = 0;
    int32_t missileWeapon = 0;
    int32_t combatWeapon = 0;
    int32_t ammo = 0;
    int32_t movePoints = 0;
    bool leader = false;
    int32_t commandRange = 0;
    int32_t leaderRating = 0;
    int32_t victoryValue = 0;
    std::array<std::optional<RowCol>, kDispositionCount> placed;  // cavalry only; empty: not in that battle
};

struct HerdSource {
    std::string name;
    RowCol at{};
};

struct DispositionSource {
    int32_t number = 0;
    std::string fileName;
    std::string choiceName;  // as the set-up window names it
    std::string title;
    std::vector<std::string> description;
};

// A pair of unit symbols, facing east (even) and west (odd).
struct SymbolPair {
    int32_t east = 0;
    int32_t west = 0;
};

// One row of data/symbols/unit_symbols.txt: a counter mounted and, when it can dismount, on foot.
struct UnitSymbolRow {
    SymbolPair mounted;
    std::optional<SymbolPair> dismounted;
    int32_t side = 0;
    std::string what;
};

struct BattleSources {
    TerrainCatalogue terrain;
    MapGrid ground;
    std::vector<MapGrid> overlays;
    std::vector<LabelSource> labels;
    MapSettings settings;
    std::array<std::string, 3> sideNames;  // indexed by side 1, 2
    int32_t firstSide = 1;
    std::vector<GroupSource> groups;  // by number, from 0
    std::vector<UnitSource> units;    // by number, from 1: the war bands, then the cavalry
    std::vector<HerdSource> herds;
    std::vector<DispositionSource> dispositions;  // 1 .. kDispositionCount in order
    std::vector<UnitSymbolRow> unitSymbols;
    std::vector<std::string> missileWeapons;  // names in weapon-number order
    std::vector<std::string> combatWeapons;
};

// Reads every source under `dataDir` (the repository's data/ folder) and checks that they name each
// other: the types, groups, weapons and symbols the tables use exist, numbers run in order.
BattleSources ReadBattleSources(const std::filesystem::path& dataDir);

// The unit symbol rows of a unit_symbols.txt file.
std::vector<UnitSymbolRow> ReadUnitSymbols(const std::filesystem::path& path);

// The weapon names of a weapon definition file, up to its "$" line.
std::vector<std::string> ReadWeaponNames(const std::filesystem::path& path, bool missile);
