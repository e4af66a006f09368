#include "tools/scenarios/village_draw.h"

#include <algorithm>
#include <string>

#include "model/random.h"
#include "model/units.h"
#include "tools/scenarios/scenario_checks.h"

namespace {

// The chance (per cent) that a band who is not a leader is in the village.
// How the checks run the draw: enough runs from fixed seeds to see its spread, and an attempt
// count it must stay under, far below the set-up's last resort.
constexpr int32_t kCheckRuns = 300;
constexpr uint64_t kCheckFirstSeed = 18760625;
constexpr int32_t kAttemptsAllowed = 250;
constexpr int32_t kMostWarriorsInABand = 25;

int32_t PresenceChance(int32_t warriors) {
    if (warriors >= 2000) return 100;
    if (warriors >= 1500) return 75;
    if (warriors >= 1000) return 50;
    return 25;
}

}  // namespace

DrawOutcome DrawVillage(int32_t warriors) {
    const int32_t chance = PresenceChance(warriors);
    DrawOutcome outcome;
    for (int32_t attempt = 1; attempt <= kLastDrawAttempt; ++attempt) {
        int32_t total = 0;
        for (int32_t u = 1; u <= UnitCount; ++u) {
            if (Units[u].side != kSideWarriors) continue;
            const int32_t roll = Units[u].isLeader != 0 ? 0 : RandomBelow(100);
            if (roll < chance) total += 21 + RandomBelow(5);
        }
        const bool met = warriors == 2000 || (total >= warriors && total <= warriors + 50);
        if (met || attempt == kLastDrawAttempt) {
            outcome = {attempt, total, met};
            break;
        }
    }
    return outcome;
}

SettingReach MeasureSetting(int32_t warriors, int32_t runs, uint64_t firstSeed) {
    const uint64_t keptState = RandomState();
    SettingReach reach;
    reach.warriors = warriors;
    reach.runs = runs;
    double attempts = 0;
    double total = 0;
    for (int32_t run = 0; run < runs; ++run) {
        SetRandomState(firstSeed + static_cast<uint64_t>(run));
        const DrawOutcome outcome = DrawVillage(warriors);
        reach.missed += outcome.met ? 0 : 1;
        reach.worstAttempts = std::max(reach.worstAttempts, outcome.attempts);
        attempts += outcome.attempts;
        total += outcome.warriors;
    }
    if (runs > 0) {
        reach.meanAttempts = attempts / runs;
        reach.meanWarriors = total / runs;
    }
    SetRandomState(keptState);
    return reach;
}

void CheckWarriorSettings(Problems& problems) {
    int32_t bands = 0;
    for (int32_t u = 1; u <= UnitCount; ++u) bands += Units[u].side == kSideWarriors ? 1 : 0;
    for (const int32_t warriors : kWarriorSettings) {
        if (warriors == 2000) {
            // Every band comes; the village must be able to hold that many.
            if (bands * kMostWarriorsInABand < warriors) {
                problems.push_back({CheckKind::WarriorSettings,
                                    std::to_string(bands) + " bands cannot bring 2000 warriors"});
            }
            continue;
        }
        // A village that cannot meet the setting shows it in the first run; the rest measure the spread.
        SettingReach reach = MeasureSetting(warriors, 1, kCheckFirstSeed);
        if (reach.missed == 0) reach = MeasureSetting(warriors, kCheckRuns, kCheckFirstSeed);
        if (reach.missed > 0 || reach.worstAttempts > kAttemptsAllowed) {
            problems.push_back({CheckKind::WarriorSettings,
                                std::to_string(warriors) + " warriors: " + std::to_string(reach.missed) +
                                    " draws never met the setting, the slowest took " +
                                    std::to_string(reach.worstAttempts) + " attempts"});
        }
    }
}
