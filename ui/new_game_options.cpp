/*
 * Works on a detached copy of the leading SetupOptions entries, so a window can change values
 * while SetupOptions stays untouched until the caller writes slots back. The preset and the step
 * functions edit that copy in place and keep no state of their own. A separate lookup turns a
 * disposition number into a scenario file name.
 */
#include "ui/new_game_options.h"

WorkingOptionsBlock CopyWorkingOptions() {
    WorkingOptionsBlock options{};
    for (int32_t i = 0; i < kWorkingOptionCount; ++i) options[i] = SetupOptions[i];
    return options;
}

void ApplyHistoricalValues(WorkingOptionsBlock& options) {
    options[kSlotIndianReadiness] = 0;
    options[kSlotWarriorsInVillage] = 2000;
    options[kSlotIndianAmmoLevel] = 0;
    options[kSlotRepeaterPct] = 30;
    options[kSlotCarbinePct] = 20;
    options[kSlotBowPct] = 50;
    options[kSlotCombatWeaponMixPct] = 50;
    options[kSlotCombatWeaponMixRest] = 50;
    options[kSlotVisibilityRange] = 10;
}

void StepVisibilityRange(WorkingOptionsBlock& options, bool up) {
    int32_t& range = options[kSlotVisibilityRange];
    if (up && range < 20) range += 1;
    if (!up && range > 5) range -= 1;
}

void StepWarriors(WorkingOptionsBlock& options, bool up) {
    int32_t& warriors = options[kSlotWarriorsInVillage];
    if (up && warriors < 2000) warriors += 500;
    if (!up && warriors > 500) warriors -= 500;
}

// From 30/20/50, a carbine step up compares repeater 30 with bow 50, takes from the bow and gives
// 30/30/40; a repeater step down gives to carbine 20 and makes 20/30/50.
void StepRifleShare(WorkingOptionsBlock& options, int32_t rifle, bool up) {
    if (rifle < 0 || rifle > 2) return;
    int32_t* shares[3] = {&options[kSlotRepeaterPct], &options[kSlotCarbinePct], &options[kSlotBowPct]};
    int32_t& changed = *shares[rifle];
    // The other two in the order repeater, carbine, bow.
    int32_t& first = *shares[rifle == 0 ? 1 : 0];
    int32_t& second = *shares[rifle == 2 ? 1 : 2];
    if (up) {
        // While the shares add up to 100 in tens, a share below 100 leaves at least 10 in the
        // larger other one, so taking 10 cannot make it negative.
        if (changed >= 100) return;
        changed += 10;
        (first > second ? first : second) -= 10;
    } else {
        if (changed <= 0) return;
        changed -= 10;
        (first <= second ? first : second) += 10;
    }
}

const char* ScenarioFileForDisposition(int32_t disposition) {
    if (disposition == 1) return "ZAR000.k7s";
    if (disposition == 2) return "ZAR001.k7s";
    return "ZAR002.k7s";
}
