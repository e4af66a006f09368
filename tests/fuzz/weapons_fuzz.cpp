// Feeds arbitrary text to the weapon definition loader (LoadWeaponDefinitions, through the headless
// interface) as the two files of the "sysdefs" folder: the bytes before the first NUL are the missile
// file and those after it the combat file (without a NUL, both files hold the whole input). The
// tables must stay within their room with terminated names; written back as definition lines and
// loaded again they must give the same weapons.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "files/weapon_definitions.h"
#include "fuzz_folder.h"

namespace {

// Names are padded with NULs, which end them when read back (a blank would be cut or kept).
std::string NameColumns(const char* name) {
    std::string columns(14, '\0');
    std::memcpy(columns.data(), name, std::strlen(name));
    return columns;
}

std::string Numbers(const char* format, auto... values) {
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string MissileFile() {
    std::string file;
    for (int32_t i = 0; i < MissileWeaponCount; ++i) {
        const MissileWeapon& w = MissileWeapons[i];
        file += NameColumns(w.name) + Numbers("%4d %2d %3d %1d %1d %1d\n", w.unused, w.range, w.firePower,
                                              w.partialBlock, w.shots, w.weaponClass);
    }
    return file + "$\n";
}

std::string CombatFile() {
    std::string file;
    for (int32_t i = 0; i < CombatWeaponCount; ++i) {
        const CombatWeapon& w = CombatWeapons[i];
        file += NameColumns(w.name) + Numbers("%2d %3d %3d\n", w.unusedA, w.unusedB, w.combatPower);
    }
    return file + "$\n";
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
    FuzzFolder::Write(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

bool SameMissile(const MissileWeapon& a, const MissileWeapon& b) {
    return std::strcmp(a.name, b.name) == 0 && a.unused == b.unused && a.range == b.range &&
           a.firePower == b.firePower && a.partialBlock == b.partialBlock && a.shots == b.shots &&
           a.weaponClass == b.weaponClass;
}

bool SameCombat(const CombatWeapon& a, const CombatWeapon& b) {
    return std::strcmp(a.name, b.name) == 0 && a.unusedA == b.unusedA && a.unusedB == b.unusedB &&
           a.combatPower == b.combatPower;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFolder folder;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t nul = text.find('\0');
    const std::filesystem::path missilePath = folder.Root() / "sysdefs" / "MWEAP.DEF";
    const std::filesystem::path combatPath = folder.Root() / "sysdefs" / "CWEAP.DEF";
    WriteText(missilePath, nul == std::string_view::npos ? text : text.substr(0, nul));
    WriteText(combatPath, nul == std::string_view::npos ? text : text.substr(nul + 1));

    if (!LoadWeaponDefinitions()) __builtin_trap();
    if (MissileWeaponCount < 0 || MissileWeaponCount > kWeaponCapacity || CombatWeaponCount < 0 ||
        CombatWeaponCount > kWeaponCapacity || UnitClassCount != kUnitClassCount)
        __builtin_trap();
    for (int32_t i = 0; i < MissileWeaponCount; ++i) {
        if (std::memchr(MissileWeapons[i].name, '\0', kWeaponNameRoom) == nullptr) __builtin_trap();
    }
    for (int32_t i = 0; i < CombatWeaponCount; ++i) {
        if (std::memchr(CombatWeapons[i].name, '\0', kWeaponNameRoom) == nullptr) __builtin_trap();
    }

    const auto missiles = MissileWeapons;
    const int32_t missileCount = MissileWeaponCount;
    const auto combat = CombatWeapons;
    const int32_t combatCount = CombatWeaponCount;
    WriteText(missilePath, MissileFile());
    WriteText(combatPath, CombatFile());
    if (!LoadWeaponDefinitions() || MissileWeaponCount != missileCount || CombatWeaponCount != combatCount)
        __builtin_trap();
    for (int32_t i = 0; i < missileCount; ++i) {
        if (!SameMissile(MissileWeapons[i], missiles[i])) __builtin_trap();
    }
    for (int32_t i = 0; i < combatCount; ++i) {
        if (!SameCombat(CombatWeapons[i], combat[i])) __builtin_trap();
    }
    return 0;
}
