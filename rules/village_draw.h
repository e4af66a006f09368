#pragma once
// The village at a new battle: which war bands are present and how strong and ready they are, where
// the war leader unit 2 camps, and where the alert line starts. (The alert of each side-1 segment is
// the village alert's own step.)

#include <array>
#include <cstdint>

#include "model/units.h"

// An attempt is accepted at the latest at this one, whatever its total.
inline constexpr int32_t kLastVillageAttempt = 1001;
// The band an attempt's total may lie above the warriors setting.
inline constexpr int32_t kVillageTotalSpread = 50;

// The accepted attempt of the village draw.
struct VillagePopulation {
    int32_t attempts = 0;                           // 1 .. kLastVillageAttempt
    int32_t total = 0;                              // warriors of the present bands
    std::array<int32_t, kUnitCapacity + 1> men{};   // per unit: its warriors, 0 when absent
    std::array<bool, kUnitCapacity + 1> present{};  // per unit
};

// Presence chance in per cent of a war band that is not a leader, by the warriors setting
// (2000: 100, 1500: 75, 1000: 50, 500: 25).
int32_t VillagePresenceChance(int32_t warriors);

// Draws attempts from the generator until one is accepted: each side-1 unit in play, in unit order, is
// present for a roll below the chance (a leader always, without a roll) and brings 21 to 25 warriors.
// Accepted when the total lies within `warriors` .. `warriors` + 50, when `warriors` is 2000, or at the
// last attempt. Changes no table.
VillagePopulation DrawVillagePopulation(int32_t warriors);

// The village population of a new battle: the alert step by disposition, the generator seeded from
// the clock, the draw for WarriorsInVillage applied to the war bands and their camps (present bands
// with their warriors and a readiness of IndianReadiness; absent ones off the map with their camps),
// unit 2 placed, and AlertLine at the eastmost column of the living war bands. A unit not in play is
// neither drawn for nor changed.
void UpdateVillageAlertNewBattle();

// Unit 2 moves with its camp to one of the four camp hexes of kUnit2CampHexes, by a draw below 4.
// A unit or camp already on the chosen hex changes places with them.
void PlaceUnit2Randomly();
