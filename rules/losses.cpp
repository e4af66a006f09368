/*
 * Books casualties on a unit and in the statistics, lets morale and status follow the men still
 * present, and takes units off the map. These are separate steps on the shared unit and hex
 * arrays: booking men changes neither morale nor the map, so a loss has to be booked before the
 * new morale is worked out. The percentage functions read the totals booked here.
 */
#include "rules/losses.h"

#include <algorithm>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/units.h"

namespace {

constexpr int32_t kBrokenBelowPercent = 30;
constexpr int32_t kLeaderMoraleFloor = 50;

int32_t LossPercent(int64_t lost, int64_t men) {
    if (men <= 0) return 0;
    const auto percent = static_cast<int32_t>(lost * 100 / men);
    return percent == 0 && lost > 0 ? 1 : percent;
}

}  // namespace

void ApplyCasualties(int32_t unit, int32_t men, int32_t mode) {
    if (!IsUnitNumber(unit)) return;
    UnitRecord& u = Units[unit];
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow; a
    // negative `men` books 0.
    const int32_t loss = std::clamp(men, 0, std::max(MenPresent(u), 0));
    if (mode != kLossEscaped) {
        u.menLost += loss;
        u.turnLosses += loss;
    }
    if (mode == kLossDestroyed) CountStatistic(kStatMenDestroyed, u.side, loss);
    if (mode == kLossEscaped) CountStatistic(kStatMenEscaped, u.side, loss);
}

int32_t UpdateMoraleAfterLoss(int32_t unit) {
    if (!IsUnitNumber(unit)) return 0;
    UnitRecord& u = Units[unit];
    if (!IsLiving(u) || u.men <= 0) return 0;
    const int32_t present = std::max(MenPresent(u), 0) * 100 / u.men;
    // Example: morale 80 with 45 of 100 men present gives (80 + 45) / 2 = 62, the half dropped.
    u.morale = (u.morale + present) / 2;
    if (u.isLeader != 0) u.morale = std::max(u.morale, kLeaderMoraleFloor);
    if (present < kBrokenBelowPercent) u.status = kStatusBroken;
    return present;
}

void RemoveUnitFromMap(int32_t unit, int32_t reason) {
    if (!IsUnitNumber(unit)) return;
    UnitRecord& u = Units[unit];
    // A unit already off the map is not counted again.
    if (!IsLiving(u)) return;
    // Kept before the unit's own field is zeroed, because the map clean-up below still needs it.
    const int32_t hex = u.hex;
    const bool escaped = reason == kRemovedEscaped;
    u.status = kStatusDestroyed;
    u.hex = 0;
    if (!escaped) u.morale = 0;
    CountStatistic(escaped ? kStatUnitsEscaped : kStatUnitsDestroyed, u.side, 1);
    if (SelectedUnit == unit) SelectedUnit = 0;
    if (IsMapHex(hex)) {
        if (Hexes[hex].unit == unit) Hexes[hex].unit = 0;
        if (HighlightHex == hex) HighlightHex = NoHex;
        if (!escaped) Hexes[hex].marker = kMarkerUnitDestroyed;
    }
    for (int32_t other = 1; other <= UnitCount; ++other) {
        UnitRecord& r = Units[other];
        if (IsLiving(r) && r.commandingLeader == unit) r.commandingLeader = 0;
    }
}

// Rounds up only from .60: 23 x 12 = 276 gives 3, but 25 x 10 = 250 gives 2. The product is taken
// in 64 bits so that it cannot overflow.
int32_t PercentOf(int32_t a, int32_t b) {
    const int64_t product = static_cast<int64_t>(a) * b;
    return static_cast<int32_t>(product / 100 + ((product / 10) % 10 >= 6 ? 1 : 0));
}

int32_t RandomLossAmount(int32_t unit) {
    // Drawn ahead of the checks, so a call that returns 0 uses up a random number too.
    const int32_t roll = 10 + RandomBelow(20);
    if (!IsUnitNumber(unit)) return 0;
    const int32_t present = MenPresent(Units[unit]);
    if (present <= 0) return 0;
    return std::clamp(PercentOf(roll, present), 1, present);
}

int32_t UnitLossPercent(int32_t unit) {
    if (!IsUnitNumber(unit)) return 0;
    return LossPercent(Units[unit].menLost, Units[unit].men);
}

int32_t BattalionLossPercent(int32_t unit, int32_t group, int32_t side) {
    if (group == 0) {
        if (!IsUnitNumber(unit)) return 0;
        group = Units[unit].group;
        side = Units[unit].side;
    }
    int64_t lost = 0;
    int64_t men = 0;
    // Status is not tested, so units off the map still count. The sums are pooled, not averaged:
    // 10 lost of 50 and 0 of 150 give 10 / 200 = 5 %.
    for (int32_t u = 1; u <= UnitCount; ++u) {
        if (Units[u].side != side || Units[u].group != group) continue;
        lost += Units[u].menLost;
        men += Units[u].men;
    }
    return LossPercent(lost, men);
}
