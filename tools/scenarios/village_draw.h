#pragma once
// The village draw of a new battle, run over the loaded war bands exactly as the set-up runs it (the
// same draws from the game's generator, in the same order), to learn how soon each warriors setting
// of the set-up window is met.

#include <cstdint>

// The warriors settings of the set-up window.
inline constexpr int32_t kWarriorSettings[] = {500, 1000, 1500, 2000};
// The set-up takes whatever its 1001st attempt gives.
inline constexpr int32_t kLastDrawAttempt = 1001;

struct DrawOutcome {
    int32_t attempts = 0;  // the accepted attempt, 1 .. kLastDrawAttempt
    int32_t warriors = 0;  // its total
    bool met = false;      // the total lies within the setting's band (always for 2000)
};

// One village draw for `warriors` from the generator's current state. Every side-1 unit is drawn
// for in unit order: a leader is always present, another band when a roll below 100 falls under the
// setting's chance; a present band brings 21 to 25 warriors. An attempt is accepted when its total
// lies between the setting and 50 more, when the setting is 2000, or at the last attempt.
DrawOutcome DrawVillage(int32_t warriors);

struct SettingReach {
    int32_t warriors = 0;
    int32_t runs = 0;
    int32_t missed = 0;  // runs that fell through to the last attempt without meeting it
    int32_t worstAttempts = 0;
    double meanAttempts = 0;
    double meanWarriors = 0;
};

// `runs` draws for the setting, from the fixed seeds firstSeed, firstSeed + 1, ...; the generator's
// state is restored afterwards.
SettingReach MeasureSetting(int32_t warriors, int32_t runs, uint64_t firstSeed);
