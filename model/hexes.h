#pragma once
// The battle map: one array of hex records, made anew for every scenario, and the terrain types
// that say what each terrain symbol means (terrain type k describes terrain symbol k).

#include <array>
#include <cstdint>
#include <vector>

// "No hex" in every hex field and list, and an empty terrain layer.
inline constexpr int32_t NoHex = 63000;
inline constexpr int32_t kHexCapacity = 5000;
inline constexpr int32_t kTerrainTypeCapacity = 500;
inline constexpr int32_t kLayerCount = 7;  // layer 0 the ground, 1 .. 6 laid over it
inline constexpr int32_t kTerrainNameRoom = 28;

// Markers left on hexes (terrain symbols).
inline constexpr int32_t kMarkerUnitDestroyed = 20;
inline constexpr int32_t kMarkerCampDestroyed = 35;
inline constexpr int32_t kMarkerLastStand = 88;

struct HexRecord {
    int32_t layers[kLayerCount];  // terrain symbols, NoHex = empty layer
    int32_t unit;                 // 0 none
    int32_t feature;              // 0 none
    int32_t label;                // 0 none
    int32_t objective;
    int32_t overlaySymbol;        // 0 none
    int32_t caltrops;
    int32_t stakes;
    int32_t moveMark;
    int32_t pathCost;             // points to reach the hex from the selected unit, 0 none
    int32_t zoc[3];               // indexed by side 1, 2: the unit whose zone covers the hex, 0 none
    int32_t marker;               // kMarker..., 0 none
    int32_t battalionMark;
};

struct TerrainType {
    char name[kTerrainNameRoom];
    int32_t height;    // layer 0: ground elevation; above it: height over the ground
    int32_t moveCost;  // 0 ignored by every query, 1 .. 12 points, 13 or more impassable
    int32_t defense;
    int32_t spare;
};

inline std::vector<HexRecord> Hexes;
inline int32_t MapWidth = 0;
inline int32_t MapHeight = 0;
inline int32_t HexCount = 0;

inline std::array<TerrainType, kTerrainTypeCapacity> TerrainTypes{};
inline int32_t TerrainTypeCount = 0;

// Counts the hex arrays made or read in: allocation, a scenario commit, the clear of the tables.
// What is kept per map between calls (the terrain facts of the move range, the hexes the range and
// the zones of control have marked) is worked out afresh once it changes. Whatever replaces Hexes
// wholesale, or writes terrain (layers, TerrainTypes) into a map in use, calls NoteHexArrayChanged;
// in the game only the scenario commit does.
inline uint32_t HexArrayGeneration = 0;
inline void NoteHexArrayChanged() { ++HexArrayGeneration; }

// Frees the previous array and makes one of `count` zeroed records; on failure shows
// "Hex Array Mem Allocation Error." and returns false. Does not change the map size.
bool AllocateHexArray(int32_t count);

// True when `hex` is a hex of the current map (0 .. HexCount - 1).
inline bool IsMapHex(int32_t hex) { return hex >= 0 && hex < HexCount; }
