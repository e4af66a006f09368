#pragma once
// Read-only questions asked of the unit table. Every query scans units 1 .. UnitCount in number
// order (or the six directions in order) and returns the first unit that meets its test.
// Units that are not living are skipped; a unit not on the map is never near anything.

#include <array>
#include <cstdint>

#include "model/units.h"

// Element 0 holds the count n, elements 1 .. n the unit numbers in the order found.
using UnitList = std::array<int32_t, kUnitCapacity + 1>;

// Facing: 1 east (even symbol), 2 west (odd symbol).
inline constexpr int32_t kFacingEast = 1;
inline constexpr int32_t kFacingWest = 2;
int32_t GetFacing(int32_t unit);

int32_t EnemySideOf(int32_t unit);
bool IsGatling(int32_t unit);
bool HasMisfireProneWeapon(int32_t unit);

// Selection order (selectable: living, active and of SideToMove). 0 when there is none.
int32_t FindNextUnit(bool leadersOnly);  // above SelectedUnit, no wrap-around
int32_t FindFirstUnit();
int32_t FindPrevUnit();                  // below SelectedUnit, no wrap-around
int32_t FindLastUnit();

int32_t CountLivingUnits(int32_t side);
// Average morale over the side's units other than absent ones (destroyed count with 0); 0 when none.
int32_t ArmyMorale(int32_t side);
bool SideHasActiveUnit(int32_t side);
bool IsOnEscapeHex(int32_t unit);

// The units a battalion order acts on: leader < 0 all active war bands, leader > 0 the leader first
// and then the Ready or Disrupted units it commands. Returns the count; 0 leaves the list untouched.
int32_t ListCommandedUnits(int32_t leader, UnitList& list, bool missileOnly);
int32_t ListEncampedUnits(UnitList& list);

int32_t FindBattalionLeaderB(int32_t unit);
int32_t FindNearestEnemy(int32_t unit);
// From `hex` (the unit's own when 63000); 999 when there is no enemy.
int32_t DistanceToNearestEnemy(int32_t unit, int32_t hex);
// 0 for a supply unit itself; 999 when there is none.
int32_t DistanceToSupplyUnit(int32_t unit);
int32_t CountFriendsWithin(int32_t unit, int32_t range);  // the unit itself included
int32_t CountEnemiesWithin(int32_t unit, int32_t range);

// Neighbour queries: over the six neighbours in direction order, the first that meets the test.
int32_t FindAdjacentEnemy(int32_t unit);
int32_t FindAdjacentEnemyOfSide(int32_t hex, int32_t side);  // a unit whose side is not `side`
int32_t FindAdjacentFeatureHex(int32_t hex);                 // hex or 0
bool HasAdjacentReadyFriend(int32_t hex, int32_t side);

// The portrait symbol of the fourteen leaders with portraits; any other unit gives its own symbol
// when wantSymbol is set, else 0.
int32_t GetLeaderPortrait(int32_t unit, bool wantSymbol);

inline constexpr int32_t kNoEnemyDistance = 999;
