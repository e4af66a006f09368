#pragma once
// The village's horse herds: which herds a new battle keeps, which leave when no occupied camp is
// near any more, and the distances the camps' rules ask for. Every distance is HexesBetween (the
// stepping walk); 999 when nothing qualifies.

#include <cstdint>

inline constexpr int32_t kNoHerdDistance = 999;

// A herd is kept at a new battle when a war band stands nearer than this.
inline constexpr int32_t kHerdKeptWithin = 7;
// A herd leaves the map when every occupied camp is farther than this.
inline constexpr int32_t kHerdIsolatedBeyond = 6;
// Victory points of a herd kept at a new battle.
inline constexpr int32_t kHerdPoints = 2;

// New battle: each herd on the map is kept, worth kHerdPoints, when a living war band stands within
// kHerdKeptWithin - 1; any other leaves the map with no points and no symbol.
void SetUpHorseHerds();

// Every herd on the map farther than kHerdIsolatedBeyond from each camp that still holds a unit leaves
// the map; its points and state stay.
void RemoveIsolatedHerds();

// From `hex` to the nearest horse herd on the map.
int32_t DistanceToNearestHerd(int32_t hex);

// From the feature to the nearest living side-1 unit.
int32_t FeatureDistanceToSide1(int32_t feature);

// From the feature to the nearest camp on the map whose hex holds a unit.
int32_t HerdDistanceToOccupiedCamp(int32_t feature);
