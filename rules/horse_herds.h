#pragma once
// Where the horse herds stand against the camps: the distances (by HexesBetween) that decide whether a
// band rides out and whether a herd stays in the village.

#include <cstdint>

// What the distance queries answer when nothing qualifies.
inline constexpr int32_t kNoFeatureDistance = 999;

// The smallest HexesBetween from `hex` to a horse herd on the map.
int32_t DistanceToNearestHerd(int32_t hex);

// The smallest HexesBetween from the feature to a camp on the map whose hex holds a unit.
int32_t HerdDistanceToOccupiedCamp(int32_t feature);

// Every herd on the map farther than 6 from every occupied camp leaves the map (its points and state
// stay as they were).
void RemoveIsolatedHerds();
