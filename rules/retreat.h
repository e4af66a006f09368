#pragma once
// Status worsened by a morale hit of fire or a retreat result of close combat, the choice of the hex
// a unit falls back to, and the retreat move itself.

#include <cstdint>

#include "rules/combat_result.h"

// What ClassifyRetreatHex answers, the first that applies.
inline constexpr int32_t kRetreatHexFree = 0;
inline constexpr int32_t kRetreatHexOccupied = 1;
inline constexpr int32_t kRetreatHexEnemyZone = 2;
inline constexpr int32_t kRetreatHexImpassable = 3;  // also a number that is not a hex of the map
inline constexpr int32_t kRetreatHexFeature = 4;

// The morale hit of a fire result. An encamped band loses 25 readiness; any other living unit loses
// its movement points and worsens (Ready to Disrupted, which stays put; Disrupted to Routed). Returns
// the hex a Disrupted, Routed or Broken unit must now retreat to (the caller moves it there with
// RetreatUnit), or NoHex: then a unit that found no way back loses 5 morale and stays.
int32_t ApplyRetreatResult(int32_t unit);

// The retreat result of one party of a close combat, into its own slot: Ready becomes Disrupted; a
// Disrupted unit becomes Routed and must retreat; a Routed or Broken one loses 3 men and must retreat.
// One that finds no retreat hex loses 3 men (was Disrupted) or 6 (was Routed or Broken) instead; an
// encamped band loses 3 more and 25 readiness. The extra loss is booked and may destroy the unit.
void ApplyMoraleFailure(int32_t unit, CombatPartyResult& party);

// The hex the unit falls back to, NoHex when it cannot retreat: a free neighbour with no enemy next to
// it and farther from the nearest enemy than the unit is; of several, one drawn at random. Never for
// a unit off the map or on a camp or herd, the Gatling gun, supply and last-stand units, or a unit on
// ground of negative defence.
int32_t FindRetreatHex(int32_t unit);

// What stands in the way of a retreat onto `hex` (kRetreatHex...); the zone is the unit's enemy's.
int32_t ClassifyRetreatHex(int32_t unit, int32_t fromHex, int32_t hex);

// Steps the unit onto its retreat hex (NoHex: nothing), turning a Routed or Broken unit toward it.
void RetreatUnit(int32_t unit, int32_t hex);
