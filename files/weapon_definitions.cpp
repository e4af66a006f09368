#include "files/weapon_definitions.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "files/file_bytes.h"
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
    while (ReadDefinitionLine(in, line)) {
        if (!line.empty() && line[0] == '$') return;
        take(line);
    }
}

}  // namespace

bool ReadDefinitionLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr || !in.good()) return false;
    // One character more than the room is kept, so that a carriage return just past it still counts
    // as the line's end.
    line.reserve(kLineRoom + 1);
    bool any = false;
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        any = true;
        if (c == '\n') break;
        if (line.size() <= kLineRoom) line.push_back(static_cast<char>(c));
    }
    if (!any) {
        in.setstate(std::ios::eofbit);
        return false;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kLineRoom) line.resize(kLineRoom);
    return true;
}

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

void ReadMissileWeapons(std::istream& in, MissileWeaponTable& out) {
    out = MissileWeaponTable{};
    ReadLines(in, [&out](const std::string& line) {
        if (out.count < kWeaponCapacity) out.weapons[out.count++] = ParseMissileWeaponLine(line);
    });
}

void ReadCombatWeapons(std::istream& in, CombatWeaponTable& out) {
    out = CombatWeaponTable{};
    ReadLines(in, [&out](const std::string& line) {
        if (out.count < kWeaponCapacity) out.weapons[out.count++] = ParseCombatWeaponLine(line);
    });
}

void ReadMissileWeapons(std::istream& in) {
    MissileWeaponTable table;
    ReadMissileWeapons(in, table);
    MissileWeapons = table.weapons;
    MissileWeaponCount = table.count;
}

void ReadCombatWeapons(std::istream& in) {
    CombatWeaponTable table;
    ReadCombatWeapons(in, table);
    CombatWeapons = table.weapons;
    CombatWeaponCount = table.count;
}

bool LoadWeaponDefinitions() {
    MissileWeaponTable missiles;
    // Only a regular file is opened, so a FIFO or device in its place cannot hold up the start.
    const std::filesystem::path missilePath = ProgramPath("sysdefs", "MWEAP.DEF");
    std::ifstream missileFile;
    if (IsReadableRegularFile(missilePath)) missileFile.open(missilePath);
    if (!missileFile.is_open()) {
        Ui().ShowSystemMessage("Missle Weapon Definition File Not Found", MessageTitle::Error);
        return false;
    }
    ReadMissileWeapons(missileFile, missiles);
    missileFile.close();

    CombatWeaponTable combat;
    const std::filesystem::path combatPath = ProgramPath("sysdefs", "CWEAP.DEF");
    std::ifstream combatFile;
    if (IsReadableRegularFile(combatPath)) combatFile.open(combatPath);
    if (!combatFile.is_open()) {
        Ui().ShowSystemMessage("Combat Weapon Definition File Not Found", MessageTitle::Error);
        return false;
    }
    ReadCombatWeapons(combatFile, combat);
    // Both files are in: only now do the tables change.
    MissileWeapons = missiles.weapons;
    MissileWeaponCount = missiles.count;
    CombatWeapons = combat.weapons;
    CombatWeaponCount = combat.count;
    FillUnitClasses();
    return true;
}
