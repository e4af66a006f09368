#pragma once
// The texts of the information lines, built from the battle's tables without Qt: the hex line, the
// unit line, the camp line and the unit card's strength line. Fog of war shows "?" for the marked
// values of a hidden enemy (IsHiddenEnemy); a unit or camp the side to move has not seen is not
// described at all, so that pointing at it tells the player nothing.

#include <cstdint>
#include <string>

// What the hex line shows while the computer moves: 50 blanks.
inline constexpr int32_t kBlankHexLineLength = 50;

// True when the side to move may be shown this unit: a living unit whose `shown` flag is set.
bool IsUnitInSight(int32_t unit);
// True when the side to move may be shown this camp or herd (its `shown` flag).
bool IsFeatureInSight(int32_t feature);
// The unit on the hex when it is in sight, else 0.
int32_t UnitInSightOn(int32_t hex);

// "Hex:" row and column, terrain, elevation and height, movement cost, defence, zones of control and,
// with a unit selected, the distance to it; 50 blanks while the computer moves.
std::string HexLineText(int32_t hex);

// Name, class, status, men, morale, strengths, movement points, ammunition, fatigue, value and leader.
std::string UnitLineText(int32_t unit);

// "Indian Horse Herd", a camp with the band on its hex, or " Indian Camp " for an empty camp (or one
// whose band the side to move has not seen).
std::string CampLineText(int32_t feature, int32_t hex);

// The unit card's strength line: "[" combat "-" fire "-" movement points "]".
std::string CardStrengthText(int32_t unit);

// A name field of the tables, which may fill its room without a terminator.
std::string FieldText(const char* field, size_t room);
