/*
 * Picks the sound, line style, text and pause that go with a shot, and the text and sound for a
 * fallen leader. The functions keep no state between calls: they look a unit number up in Units,
 * and in the weapon table for shots, and fall back to a default when the number is not a unit's.
 * Only the flash pause has a side effect, since it advances the shared random generator.
 */
#include "model/combat_display.h"

#include <algorithm>
#include <cstring>

#include "model/fixed_numbers.h"
#include "model/random.h"
#include "model/sounds.h"
#include "model/units.h"
#include "model/weapons.h"

namespace {

constexpr int32_t kFlashPauseBaseMs = 100;
constexpr int32_t kFlashPauseSpreadMs = 300;

// The result may be null, so callers test it; a firer without a weapon gets the plain fire sound,
// the dashed line and an empty name.
const MissileWeapon* WeaponOf(int32_t firer) {
    return IsUnitNumber(firer) ? MissileWeaponOf(Units[firer].missileWeapon) : nullptr;
}

// The number counts only together with the side: unit 82 on the war bands' side, or unit 44 in the
// cavalry, is no great leader.
bool IsGreatLeader(const UnitRecord& u, int32_t unit) {
    if (u.side == kSideWarriors) {
        return std::find(kWarBandLeaders.begin(), kWarBandLeaders.end(), unit) != kWarBandLeaders.end();
    }
    return u.side == kSideCavalry && unit == kRegimentCommander;
}

}  // namespace

int32_t FireSoundOf(int32_t firer, int32_t result) {
    if (result == 1) return kSoundWarning;
    const int32_t number = IsUnitNumber(firer) ? Units[firer].missileWeapon : kMissileNone;
    // These two weapon numbers are tested before the class, so their own sounds win whatever class
    // the weapon has.
    if (number == kMissileGatling) return kSoundGatlingFire;
    if (number == kMissileRepeater) return kSoundRepeaterFire;
    const MissileWeapon* weapon = WeaponOf(firer);
    if (weapon != nullptr && weapon->weaponClass == kWeaponNoReactionFire) return kSoundClass1Fire;
    if (weapon != nullptr && weapon->weaponClass == kWeaponMayMisfire) return kSoundClass2Fire;
    return kSoundFire;
}

int32_t FireLineStyleOf(int32_t firer) {
    const MissileWeapon* weapon = WeaponOf(firer);
    const bool dotted = weapon != nullptr && (weapon->weaponClass == kWeaponNoReactionFire ||
                                              weapon->weaponClass == kWeaponMayMisfire);
    return dotted ? kFireLineDotted : kFireLineDashed;
}

std::string FireAnimationText(int32_t firer) {
    const MissileWeapon* weapon = WeaponOf(firer);
    // The name field may fill its room without a terminator.
    const std::string name =
        weapon != nullptr ? std::string(weapon->name, strnlen(weapon->name, kWeaponNameRoom)) : std::string();
    // Without a weapon the text is " Fire...", leading space included.
    return name + " Fire...";
}

int32_t DrawFireFlashPause() {
    // One draw per call, giving 100 to 399 ms if RandomBelow(300) yields 0 to 299.
    return kFlashPauseBaseMs + RandomBelow(kFlashPauseSpreadMs);
}

std::string LeaderFallenText(int32_t unit) {
    if (!IsUnitNumber(unit)) return " Has Fallen!";
    const char* name = Units[unit].name;
    return std::string(name, strnlen(name, kUnitNameRoom)) + " Has Fallen!";
}

int32_t LeaderFallenSound(int32_t unit) {
    if (!IsUnitNumber(unit)) return kSoundCavalryLeaderFalls;
    const UnitRecord& u = Units[unit];
    if (IsGreatLeader(u, unit)) return kSoundGreatLeaderFalls;
    // Sound 10, the war bands' lament, is also the sound of a destroyed camp.
    return u.side == kSideWarriors ? kSoundCampDestroyed : kSoundCavalryLeaderFalls;
}
