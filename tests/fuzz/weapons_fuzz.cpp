// Feeds arbitrary text to the weapon definition readers.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "files/weapon_definitions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream missiles(text);
    ReadMissileWeapons(missiles);
    std::istringstream combat(text);
    ReadCombatWeapons(combat);
    if (MissileWeaponCount > kWeaponCapacity || CombatWeaponCount > kWeaponCapacity) __builtin_trap();
    return 0;
}
