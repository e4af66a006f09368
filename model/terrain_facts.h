#pragma once
// What the terrain of each hex means for a move, in one compact table for the move range: the ground
// cost (HexMoveCost), the elevation (HexElevation) and the parity of the row; and the list of the
// ford hexes (IsFordHex), which the computer's pursuit looks for on every move. The table is worked out
// on first use after the hex array has changed (HexArrayGeneration) or the map size has; terrain
// written into a map in use must be followed by NoteHexArrayChanged. Debug builds hold every fact the
// range reads against the terrain itself.

#include <cstdint>

struct HexTerrainFacts {
    int32_t elevation;
    uint8_t ground;
    uint8_t oddRow;
};

// The facts of every hex of the current map, indexed by hex number; valid until the hex array changes.
const HexTerrainFacts* MapTerrainFacts();
