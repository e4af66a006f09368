#pragma once
// The units of both sides: one fixed table numbered from 1, record 0 unused.

#include <array>
#include <cstdint>

inline constexpr int32_t kUnitCapacity = 500;

// Unit status. A unit is living when its status is at least kStatusReady.
inline constexpr int32_t kStatusAbsent = -9;     // a war band absent from the village
inline constexpr int32_t kStatusEscaped = -8;
inline constexpr int32_t kStatusNotInPlay = -1;  // arrival turn other than 1: never enters the battle
inline constexpr int32_t kStatusDestroyed = 0;
inline constexpr int32_t kStatusReady = 1;
inline constexpr int32_t kStatusDisrupted = 2;
inline constexpr int32_t kStatusRouted = 3;
inline constexpr int32_t kStatusBroken = 4;

// Unit type.
inline constexpr int32_t kTypeInfantry = 1;  // on foot
inline constexpr int32_t kTypeCavalry = 2;   // mounted
inline constexpr int32_t kTypeSupply = 3;
inline constexpr int32_t kTypeLastStand = 4;

// Unit class (index into UnitClasses).
inline constexpr int32_t kClassPoor = 0;
inline constexpr int32_t kClassAverage = 1;
inline constexpr int32_t kClassCrack = 2;
inline constexpr int32_t kClassHero = 3;

inline constexpr int32_t kSideWarriors = 1;  // Sioux-Cheyenne
inline constexpr int32_t kSideCavalry = 2;   // US Cavalry

inline constexpr int32_t kReadinessActive = 100;  // below it a war band is encamped

inline constexpr int32_t kUnitNameRoom = 28;

struct UnitRecord {
    char name[kUnitNameRoom];
    int32_t symbol;         // unit symbol; even faces east, odd faces west
    int32_t arrivalTurn;
    int32_t side;
    int32_t hex;            // 0 once taken off the map, 63000 for a band absent from the village
    int32_t turnStartHex;
    int32_t unitType;
    int32_t unitClass;
    int32_t status;
    int32_t commandingLeader;  // 0 = out of command
    int32_t dismounted;
    int32_t men;               // strength at the start of the battle
    int32_t menLost;
    int32_t morale;
    int32_t combatWeapon;
    int32_t missileWeapon;     // 0 none, 4 the Gatling gun
    int32_t ammo;              // 0 .. 3
    int32_t reservedA;
    int32_t reservedB;
    int32_t movePoints;
    int32_t movePointsLeft;
    int32_t moved;
    int32_t attacked;
    int32_t shotsFired;
    int32_t gaveReactionFire;
    int32_t drewReactionFire;
    int32_t isLeader;
    int32_t commandRange;      // hexes
    int32_t leaderRating;
    int32_t victoryValue;
    int32_t group;             // index into Groups
    int32_t posture;           // only posture 1 may charge
    int32_t mountChanged;
    int32_t supply;
    int32_t aiObjectiveHex;
    int32_t fatigue;           // 0 .. 4
    int32_t chargeMark;
    int32_t fireMark;          // 1 clear line, -1 partly blocked, 0 not a target
    int32_t rallyTried;
    int32_t defenderMark;
    int32_t turnStartZoc;      // the enemy zone value of the hex when the segment began
    int32_t turnLosses;
    int32_t combatCount;
    int32_t closeCombatSeen;
    int32_t detected;
    int32_t shown;
    int32_t holdPosition;
    int32_t uncontrolled;
    int32_t readiness;         // 0, 25, 50, 75, 100
    int32_t startsDisrupted;
};

inline std::array<UnitRecord, kUnitCapacity + 1> Units{};
inline int32_t UnitCount = 0;

// True for 1 .. UnitCount.
inline bool IsUnitNumber(int32_t unit) { return unit >= 1 && unit <= UnitCount; }

inline bool IsLiving(const UnitRecord& u) { return u.status >= kStatusReady; }

// Men present: strength less losses.
inline int32_t MenPresent(const UnitRecord& u) { return u.men - u.menLost; }
