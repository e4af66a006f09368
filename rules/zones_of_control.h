#pragma once
// Zones of control: each Ready or Disrupted unit that is out of its camp covers its three front hexes
// for its side (facing east north-east, east and south-east; facing west north-west, west and
// south-west). HexRecord.zoc[side] names the covering unit, the highest number where several cover a
// hex. The zones are rebuilt after every move, combat and retreat; between those they may be stale.

#include <cstdint>

// Rebuilds both zoc entries of every hex from the units on the map. The zones are kept from one call
// to the next and only those of units that changed are written again, so nothing else writes zoc
// (short of replacing the hex array: NoteHexArrayChanged).
void ComputeZonesOfControl();

// The hex lies in a zone of control of the side that is not `side`.
bool IsInEnemyZone(int32_t hex, int32_t side);
