#pragma once
// Charges: a cavalry unit with all its movement points rides up to four valley hexes toward an enemy
// ahead of it, takes reaction fire on the way, and ends in a close combat with the charge bonus. Only
// posture 1 may charge, and the charge's combat sets posture 5, so a unit charges once per battle.

#include <array>
#include <cstdint>

// What CheckChargePath answers; the callers only tell 1 from the rest.
inline constexpr int32_t kChargeAllowed = 1;
inline constexpr int32_t kChargeNotQualified = 0;
inline constexpr int32_t kChargeNotAheadInValley = -1;  // not on valley ground, not ahead, or off the range
inline constexpr int32_t kChargeUnitInPath = -3;
inline constexpr int32_t kChargeEnemyZone = -5;
inline constexpr int32_t kChargeTooFar = -7;
inline constexpr int32_t kChargeRoughGround = -8;
inline constexpr int32_t kChargeMarkerInPath = -11;

inline constexpr int32_t kChargePathRoom = 4;

// The hexes ridden, from the one next to the charger to the one next to the target.
struct ChargePathList {
    int32_t count = 0;
    std::array<int32_t, kChargePathRoom> hexes{};
};
inline ChargePathList ChargePath;

// Marks (chargeMark) every living enemy the unit may charge and answers their number.
int32_t MarkChargeTargets(int32_t unit);

// chargeMark of every unit to 0.
void ClearChargeMarks();

// 1 when the charge may be made, with ChargePath filled; otherwise a refusal code above. The path tests
// read the charger's movement range marks, which must be current.
int32_t CheckChargePath(int32_t charger, int32_t target);

// The charge order; answers the refusal code when CheckChargePath refuses (nothing changes then), else 1.
int32_t ResolveChargeAttack(int32_t charger, int32_t target);
