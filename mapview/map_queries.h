#pragma once
// Two small questions of the map view that other windows ask or rely on.

#include <cstdint>

// True when fog of war hides the unit's details from the player: FogOfWar is on, the battle runs,
// the unit is not of the side to move, it has never fought a close combat and the computer does not
// play both sides. The map itself draws such units as any other.
bool IsHiddenEnemy(int32_t unit);

// The battalion marks of the selected unit's command: every hex's mark cleared, then, for a unit of
// the side to move, its leader (itself when it is one, else its commanding leader) and every unit
// that leader commands marked. Nothing more without a leader.
void MarkBattalionHexes(int32_t unit);
