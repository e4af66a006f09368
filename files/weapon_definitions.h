#pragma once
// The weapon definition files "sysdefs/MWEAP.DEF" (missile weapons) and "sysdefs/CWEAP.DEF"
// (combat weapons): fixed-column text, one weapon a line in weapon-number order, a line beginning
// with "$" ending the list.

#include <istream>
#include <string_view>

#include "model/weapons.h"

// Reads both files into the weapon tables and fills the unit classes. A missing file is reported
// in an "Error" box and reading stops there (the unit classes then stay empty); false then.
bool LoadWeaponDefinitions();

// One line of each file, by column; missing columns count as blanks.
MissileWeapon ParseMissileWeaponLine(std::string_view line);
CombatWeapon ParseCombatWeaponLine(std::string_view line);

// Reads weapon lines until a "$" line or the end; weapons past the tables' room are ignored.
void ReadMissileWeapons(std::istream& in);
void ReadCombatWeapons(std::istream& in);

// Cuts the blanks at the end of a text in place; the first character is never removed.
void TrimTrailingSpaces(char* text);
