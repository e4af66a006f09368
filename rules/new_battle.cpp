/*
 * Resets the per-battle state, then derives group flags and leader settings from the loaded unit
 * table. SetUpNewBattle first clears what an earlier battle may have left, then runs the set-up
 * steps, and settles the side to move last. InitBattalions makes three passes over Groups and
 * Units, the last of which relies on the leader marks the second leaves.
 */
#include "rules/new_battle.h"

#include <algorithm>

#include "model/battle_state.h"
#include "model/groups.h"
#include "model/units.h"
#include "rules/battle_options.h"
#include "rules/command.h"
#include "rules/horse_herds.h"
#include "rules/turn_statistics.h"
#include "rules/village_alert.h"

namespace {

constexpr int32_t kLeaderHoldsPosition = 10;
constexpr int32_t kStartHour = 3;
constexpr int32_t kStartMinute = 15;

// A GroupCount that is negative or larger than the table is clamped, so the loops over Groups stay
// inside the array.
int32_t GroupsInTable() { return std::clamp(GroupCount, 0, kGroupCapacity); }

bool GroupHasUnitOf(int32_t group, int32_t side) {
    for (int32_t u = 1; u <= UnitCount; ++u) {
        if (Units[u].side == side && Units[u].group == group) return true;
    }
    return false;
}

int32_t CountLeaders(int32_t group, int32_t side) {
    int32_t count = 0;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const UnitRecord& r = Units[u];
        if (r.side == side && r.group == group && r.isLeader != 0) ++count;
    }
    return count;
}

}  // namespace

void InitBattalions() {
    for (int32_t side = 1; side <= 2; ++side) {
        for (int32_t g = 0; g < GroupsInTable(); ++g) {
            Groups[g].hasUnits[side - 1] = GroupHasUnitOf(g, side) ? 1 : 0;
            Groups[g].spareFlag[side - 1] = 0;
        }
    }
    // Only a group with two or more leaders on one side is changed; a group with none stays
    // leaderless here.
    for (int32_t side = 1; side <= 2; ++side) {
        for (int32_t g = 0; g < GroupsInTable(); ++g) {
            if (CountLeaders(g, side) > 1) PromoteBattalionLeader(g, side, false);
        }
    }
    // Runs after the promotions, so that the hold goes to the units that are leaders by then.
    for (int32_t u = 1; u <= UnitCount; ++u) {
        if (Units[u].isLeader != 0) Units[u].holdPosition = kLeaderHoldsPosition;
    }
}

void SetUpNewBattle() {
    BattalionAIState.fill(kModeScript);
    ClockHour() = kStartHour;
    ClockMinute() = kStartMinute;
    ChargersShown() = 0;
    GarryOwenShown() = 0;
    // A result left from the battle before would mark this one as ended until side 1's first segment.
    BattleResult = kResultNone;

    InitBattalions();
    UpdateVillageAlert(kVillagePopulation);
    SetUpHorseHerds();
    ApplyBattleSetupOptions();
    StartTurnStatistics();
    SideToMove = FirstSide == 1 || FirstSide == 2 ? FirstSide : 1;
}
