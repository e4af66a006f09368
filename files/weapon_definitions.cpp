#include "files/weapon_definitions.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "files/paths.h"
#include "model/game_ui.h"

namespace {

// Lines are read up to 79 characters; the rest of a longer line is not part of any column.
constexpr size_t kLineRoom = 79;

// The characters of columns first .. last, blanks where the line is shorter.
std::string Columns(std::string_view line, size_t first, size_t last) {
    if (first >= line.size()) return {};
    return std::string(line.substr(first, last - first + 1));
}

// C-library conversion: leading blanks skipped, stops at the first non-digit, nothing gives 0.
int32_t NumberAt(std::string_view line, size_t first, size_t last) {
    const std::string text = Columns(line, first, last);
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

void CopyName(char (&dest)[kWeaponNameRoom], std::string_view line) {
    const std::string name = Columns(line, 0, 13);
    std::memset(dest, 0, sizeof dest);
    std::memcpy(dest, name.data(), name.size());
    TrimTrailingSpaces(dest);
}

// Reads lines until "$" or the end, handing each to `take`.
template <typename Take>
void ReadLines(std::istream& in, Take&& take) {
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > kLineRoom) line.resize(kLineRoom);
        if (!line.empty() && line[0] == '$') return;
        take(line);
    }
}

}  // namespace

void TrimTrailingSpaces(char* text) {
    size_t n = std::strlen(text);
    while (n > 1 && text[n - 1] == ' ') text[--n] = '\0';
}

MissileWeapon ParseMissileWeaponLine(std::string_view line) {
    MissileWeapon w{};
    CopyName(w.name, line);
    w.unused = NumberAt(line, 14, 17);
    w.range = NumberAt(line, 19, 20);
    w.firePower = NumberAt(line, 22, 24);
    w.partialBlock = NumberAt(line, 26, 26);
    w.shots = NumberAt(line, 28, 28);
    w.weaponClass = NumberAt(line, 30, 30);
    return w;
}

CombatWeapon ParseCombatWeaponLine(std::string_view line) {
    CombatWeapon w{};
    CopyName(w.name, line);
    w.unusedA = NumberAt(line, 14, 15);
    w.unusedB = NumberAt(line, 17, 19);
    w.combatPower = NumberAt(line, 21, 23);
    return w;
}

void ReadMissileWeapons(std::istream& in) {
    MissileWeaponCount = 0;
    ReadLines(in, [](const std::string& line) {
        if (MissileWeaponCount < kWeaponCapacity) MissileWeapons[MissileWeaponCount++] = ParseMissileWeaponLine(line);
    });
}

void ReadCombatWeapons(std::istream& in) {
    CombatWeaponCount = 0;
    ReadLines(in, [](const std::string& line) {
        if (CombatWeaponCount < kWeaponCapacity) CombatWeapons[CombatWeaponCount++] = ParseCombatWeaponLine(line);
    });
}

bool LoadWeaponDefinitions() {
    std::ifstream missiles(ProgramPath("sysdefs", "MWEAP.DEF"));
    if (!missiles.is_open()) {
        Ui().ShowSystemMessage("Missle Weapon Definition File Not Found", MessageTitle::Error);
        return false;
    }
    ReadMissileWeapons(missiles);
    missiles.close();

    std::ifstream combat(ProgramPath("sysdefs", "CWEAP.DEF"));
    if (!combat.is_open()) {
        Ui().ShowSystemMessage("Combat Weapon Definition File Not Found", MessageTitle::Error);
        return false;
    }
    ReadCombatWeapons(combat);
    FillUnitClasses();
    return true;
}
