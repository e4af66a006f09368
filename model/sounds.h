#pragma once
// The sound numbers: the wave file each plays ("v2" + code + ".wav") and its length, by which the
// message waits are shortened.

#include <cstdint>
#include <string>

inline constexpr int32_t kSoundCount = 47;  // numbers 0 .. 46

// Sounds the rules name.
inline constexpr int32_t kSoundCloseCombat = 2;
inline constexpr int32_t kSoundGatlingFire = 3;
inline constexpr int32_t kSoundReadyingCharge = 4;
inline constexpr int32_t kSoundFire = 5;
inline constexpr int32_t kSoundClick = 6;
inline constexpr int32_t kSoundWindowOpens = 7;
inline constexpr int32_t kSoundUnitDestroyed = 8;
inline constexpr int32_t kSoundCavalryLeaderFalls = 9;
inline constexpr int32_t kSoundCampDestroyed = 10;
inline constexpr int32_t kSoundSide1Panel = 11;
inline constexpr int32_t kSoundMountedMove = 12;
inline constexpr int32_t kSoundWarning = 13;
inline constexpr int32_t kSoundSide2Panel = 18;
inline constexpr int32_t kSoundFootMove = 20;
inline constexpr int32_t kSoundWarriorsRally = 22;
inline constexpr int32_t kSoundResupplied = 26;
inline constexpr int32_t kSoundGreatLeaderFalls = 28;
inline constexpr int32_t kSoundDraw = 29;
inline constexpr int32_t kSoundMount = 32;
inline constexpr int32_t kSoundWheelsMove = 37;
inline constexpr int32_t kSoundClass1Fire = 38;
inline constexpr int32_t kSoundClass2Fire = 39;
inline constexpr int32_t kSoundLastStand = 40;
inline constexpr int32_t kSoundWarriorsVictory = 41;
inline constexpr int32_t kSoundPlanChange = 43;
inline constexpr int32_t kSoundRepeaterFire = 44;
inline constexpr int32_t kSoundCavalryVictory = 46;

inline constexpr int32_t kSoundModeAsync = 1;
inline constexpr int32_t kSoundModeToEnd = 2;

// Length in milliseconds; 0 for a number outside 0 .. 46.
int32_t SoundLength(int32_t id);

// The two-digit file code of a sound, or nullptr for one that plays nothing. Sound 2 plays one of
// four files: `variant` (0 .. 3, a draw below 4) picks "02", "33", "34" or "35".
const char* SoundFileCode(int32_t id, int32_t variant = 0);

// "v2" + code + ".wav", or empty for a sound that plays nothing.
std::string SoundFileName(int32_t id, int32_t variant = 0);

// The move sound of a unit: 37 for the Gatling gun or a supply unit, 20 on foot or dismounted,
// else 12.
int32_t MoveSoundOf(int32_t unit);
