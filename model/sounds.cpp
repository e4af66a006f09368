/*
 * Looks up a sound's file and length by number in one table, bounds checked, and chooses a unit's
 * move sound from its weapon, type and dismounted state.
 */
#include "model/sounds.h"

#include "model/units.h"
#include "model/weapons.h"

namespace {

// The two fields are independent: entry 33 has a length of 2002 but no code, while entry 14 has a
// code and length 0.
struct SoundEntry {
    const char* code;  // nullptr: plays nothing
    int32_t lengthMs;
};

// clang-format off
constexpr SoundEntry kSounds[kSoundCount] = {
    {nullptr, 0},  {nullptr, 0},  {"02", 2316},   {"03", 1950},   {"04", 2420},   // 0 - 4
    {"05", 1015},  {"06", 323},   {"07", 1587},   {"08", 1875},   {"09", 3581},   // 5 - 9
    {"10", 3721},  {"11", 1265},  {"12", 937},    {"13", 936},    {"14", 0},      // 10 - 14
    {"15", 3655},  {"16", 0},     {"17", 0},      {"18", 2182},   {"19", 0},      // 15 - 19
    {"20", 571},   {"21", 0},     {"22", 645},    {nullptr, 0},   {nullptr, 0},   // 20 - 24
    {"25", 0},     {"26", 850},   {"27", 0},      {"28", 4284},   {"29", 3250},   // 25 - 29
    {"30", 0},     {nullptr, 0},  {"32", 516},    {nullptr, 2002}, {nullptr, 1703}, // 30 - 34
    {nullptr, 2281}, {"36", 0},   {"37", 1382},   {"38", 0},      {"42", 0},      // 35 - 39
    {"40", 2688},  {"41", 6687},  {"42", 1886},   {"43", 2814},   {"44", 2551},   // 40 - 44
    {nullptr, 0},  {"46", 7801},                                                  // 45 - 46
};
// clang-format on

constexpr const char* kCloseCombatVariants[4] = {"02", "33", "34", "35"};

}  // namespace

int32_t SoundLength(int32_t id) {
    if (id < 0 || id >= kSoundCount) return 0;
    return kSounds[id].lengthMs;
}

const char* SoundFileCode(int32_t id, int32_t variant) {
    if (id < 0 || id >= kSoundCount) return nullptr;
    // Folds any variant, negative too, into 0 .. 3: 5 gives 1 and so "33"; -1 gives -1 + 4 = 3 and
    // so "35".
    if (id == kSoundCloseCombat) return kCloseCombatVariants[(variant % 4 + 4) % 4];
    return kSounds[id].code;
}

std::string SoundFileName(int32_t id, int32_t variant) {
    const char* code = SoundFileCode(id, variant);
    // A null code must not reach the string concatenation below, where it would be undefined
    // behaviour.
    if (code == nullptr) return {};
    return std::string("v2") + code + ".wav";
}

int32_t MoveSoundOf(int32_t unit) {
    if (!IsUnitNumber(unit)) return kSoundMountedMove;
    const UnitRecord& u = Units[unit];
    // Tested before the foot sound, so a dismounted Gatling or supply unit still sounds of wheels.
    if (u.missileWeapon == kMissileGatling || u.unitType == kTypeSupply) return kSoundWheelsMove;
    if (u.unitType == kTypeInfantry || u.dismounted != 0) return kSoundFootMove;
    return kSoundMountedMove;
}
