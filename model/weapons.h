#pragma once
// Missile weapons (fire), combat weapons (close combat) and the four unit classes. The weapons are
// read at start-up from the definition files; a unit's weapon fields index these tables.

#include <array>
#include <cstdint>

inline constexpr int32_t kWeaponCapacity = 50;
inline constexpr int32_t kWeaponNameRoom = 15;  // 14 characters

// Missile weapon numbers the rules rely on.
inline constexpr int32_t kMissileNone = 0;
inline constexpr int32_t kMissileCarbine = 1;
inline constexpr int32_t kMissileRepeater = 2;
inline constexpr int32_t kMissileBow = 3;
inline constexpr int32_t kMissileGatling = 4;

// Weapon classes.
inline constexpr int32_t kWeaponNoReactionFire = 1;
inline constexpr int32_t kWeaponMayMisfire = 2;

struct MissileWeapon {
    char name[kWeaponNameRoom];
    int32_t unused;
    int32_t range;         // hexes
    int32_t firePower;     // per 100 men present
    int32_t partialBlock;  // 0, 1: used by the fire-line check
    int32_t shots;         // per segment
    int32_t weaponClass;   // kWeaponNoReactionFire, kWeaponMayMisfire
};

struct CombatWeapon {
    char name[kWeaponNameRoom];
    int32_t unusedA;
    int32_t unusedB;
    int32_t combatPower;   // per 100 men present
};

inline constexpr int32_t kUnitClassCount = 4;

struct UnitClass {
    char name[8];
    int32_t value;
};

inline std::array<MissileWeapon, kWeaponCapacity> MissileWeapons{};
inline int32_t MissileWeaponCount = 0;

inline std::array<CombatWeapon, kWeaponCapacity> CombatWeapons{};
inline int32_t CombatWeaponCount = 0;

inline std::array<UnitClass, kUnitClassCount> UnitClasses{};
inline int32_t UnitClassCount = 0;

// Fills the four unit classes ("Poor", "Avg", "Crack", "Hero") and sets UnitClassCount to 4.
void FillUnitClasses();

// The weapon a unit field names, or nullptr when the number is outside the table.
const MissileWeapon* MissileWeaponOf(int32_t number);
const CombatWeapon* CombatWeaponOf(int32_t number);
