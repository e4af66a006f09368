#pragma once
// Detection: which enemy units and camps each side has seen, and so what the player is shown.
// Every unit and feature carries two flags: `detected` (the other side has seen it) and `shown`
// (the map draws it and the mouse may pick it). Between two runs of UpdateVisibility flags are only
// ever raised: a unit once seen stays shown until the next segment start. Fog of war, which hides
// the details of enemy units, is a separate option and does not read these flags.

#include <cstdint>

// Recomputes the detected and shown flags of every unit and feature: everything with VisibilityAlways;
// otherwise the side of the person who moves, and what the living units see within VisibilityRange
// hundreds of yards (one hex is 100 yards), and the camps and herds within that range of side 2.
void UpdateVisibility();

// Marks every living enemy unit that `unit` sees, and the unit itself when it sees one. For a unit that
// has moved or left its camp; a unit not on the map sees nothing.
void DetectFromUnit(int32_t unit);

// The unit on the hex becomes detected and shown, and with it the camp or herd it stands on.
void MarkHexDetected(int32_t hex);

// Line of sight from the observer's hex to the target's, within the visibility range and ahead of the
// observer's facing (a target in the same column is ahead). False when either unit is not on the map.
bool CanSeeUnit(int32_t observer, int32_t target);

// The smallest HexesBetween from the feature to a living unit of side 2 on the map; 999 when there is
// none, 63000 when the feature is off the map.
int32_t FeatureDistanceToSide2(int32_t feature);
