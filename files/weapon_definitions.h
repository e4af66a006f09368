#pragma once
// The weapon definition files "sysdefs/MWEAP.DEF" (missile weapons) and "sysdefs/CWEAP.DEF"
// (combat weapons): fixed-column text, one weapon a line in weapon-number order, a line beginning
// with "$" ending the list. Only the first 79 characters of a line count; the rest of a longer line
// is passed over without being kept.

#include <array>
#include <istream>
#include <string>
#include <string_view>

#include "model/weapons.h"

// The weapons of one file, read aside until both files have loaded.
struct MissileWeaponTable {
    std::array<MissileWeapon, kWeaponCapacity> weapons{};
    int32_t count = 0;
};
struct CombatWeaponTable {
    std::array<CombatWeapon, kWeaponCapacity> weapons{};
    int32_t count = 0;
};

// Reads both files and fills the unit classes. A file that cannot be opened is reported in an
// "Error" box and nothing changes: the weapon tables and the unit classes keep what they held (empty
// at start-up); false then.
bool LoadWeaponDefinitions();

// One line of each file, by column; missing columns count as blanks.
MissileWeapon ParseMissileWeaponLine(std::string_view line);
CombatWeapon ParseCombatWeaponLine(std::string_view line);

// Reads weapon lines until a "$" line or the end; weapons past the tables' room are ignored.
void ReadMissileWeapons(std::istream& in, MissileWeaponTable& out);
void ReadCombatWeapons(std::istream& in, CombatWeaponTable& out);

// The same, straight into the weapon tables (the tools that check scenarios against the files).
void ReadMissileWeapons(std::istream& in);
void ReadCombatWeapons(std::istream& in);

// One line of a definition file without its line end (LF or CR LF): its first 79 characters, the
// rest of a longer line passed over without being kept. False at the end of the input.
bool ReadDefinitionLine(std::istream& in, std::string& line);

// Cuts the blanks at the end of a text in place; the first character is never removed.
void TrimTrailingSpaces(char* text);
