/*
 * Prepares one side's living units for their segment, using what the previous segment left behind
 * before wiping it. ResetUnitsForSegment first clears marks on the units of both sides, then takes
 * each living unit of the side through ResetUnit. There fatigue and morale recovery read attacked,
 * turnLosses and movePointsLeft, which ClearSegmentMarks resets only afterwards. The points must
 * be restored before the self-control test or the command penalty cuts them.
 */
#include "rules/segment_reset.h"

#include <algorithm>

#include "model/battle_state.h"
#include "model/features.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/units.h"
#include "rules/command.h"
#include "rules/morale.h"
#include "rules/village_camps.h"

namespace {

constexpr int32_t kOutOfCommandPenalty = 2;
constexpr int32_t kMoraleWithLeader = 5;
constexpr int32_t kMoraleDrawBelow = 5;

// "Not moved" is judged by the points left, as the rules have always done: a unit that only turned
// or mounted for a point counts as moved.
bool HasNotMoved(const UnitRecord& u) {
    return u.movePointsLeft == u.movePoints;
}

void RecoverFatigue(UnitRecord& u) {
    if (u.fatigue <= 0) return;
    // A war band that was neither attacked nor moved recovers 2 + 1 + 1 = 4, so fatigue 3 ends at
    // 0 and not at -1.
    int32_t rest = u.side == kSideWarriors ? 2 : 1;
    if (u.attacked == 0) ++rest;
    if (HasNotMoved(u)) ++rest;
    u.fatigue = std::max(0, u.fatigue - rest);
}

// Uses turnLosses and movePointsLeft as the last segment left them.
void RecoverMorale(UnitRecord& u) {
    // Under a leader the gains are fixed, 15 at the most. Without one each condition met gives a
    // draw from 0 to 4, so a unit gains 8 at best and perhaps nothing.
    if (u.commandingLeader > 0) {
        u.morale += kMoraleWithLeader;
        if (u.turnLosses == 0) u.morale += kMoraleWithLeader;
        if (HasNotMoved(u)) u.morale += kMoraleWithLeader;
    } else {
        if (u.turnLosses == 0) u.morale += RandomBelow(kMoraleDrawBelow);
        if (HasNotMoved(u)) u.morale += RandomBelow(kMoraleDrawBelow);
    }
    // A negative cap means there is none. The cap also pulls down morale that was already above
    // it: a Poor unit at 75 comes out at 70 even without a gain.
    const int32_t cap = MoraleRecoveryCap(u.unitClass);
    if (cap >= 0 && u.morale > cap) u.morale = cap;
}

void ClearSegmentMarks(UnitRecord& u) {
    // From here on HasNotMoved is true for the unit, so both recoveries must have run before.
    u.movePointsLeft = u.movePoints;
    u.moved = 0;
    u.attacked = 0;
    u.shotsFired = 0;
    u.gaveReactionFire = 0;
    u.drewReactionFire = 0;
    u.chargeMark = 0;
    u.fireMark = 0;
    u.rallyTried = 0;
    u.turnLosses = 0;
    u.mountChanged = 0;
}

void ResetUnit(int32_t unit) {
    UnitRecord& u = Units[unit];
    u.turnStartHex = u.hex;
    RecoverFatigue(u);
    // Must be fresh before RecoverMorale, which picks its branch by it; the cavalry penalty below
    // reads it again.
    u.commandingLeader = FindCommandingLeader(unit);
    RecoverMorale(u);
    ClearSegmentMarks(u);
    const int32_t enemy = u.side == kSideWarriors ? kSideCavalry : kSideWarriors;
    u.turnStartZoc = IsMapHex(u.hex) ? Hexes[u.hex].zoc[enemy] : 0;
    // A leader passes the check whatever it gives.
    if (u.side == kSideWarriors && u.readiness >= kReadinessActive && MoraleCheck(unit) == 0) {
        u.uncontrolled = 1;
        // Integer division rounds down: 7 points become 3.
        u.movePointsLeft /= 2;
    }
    // Never below 0: a unit with fewer points than the penalty simply has none left.
    if (u.side == kSideCavalry && u.commandingLeader == 0) {
        u.movePointsLeft = std::max(0, u.movePointsLeft - kOutOfCommandPenalty);
    }
}

void ShowCampReadiness() {
    for (int32_t hex = 0; hex < HexCount; ++hex) {
        const HexRecord& h = Hexes[hex];
        if (!IsFeatureNumber(h.feature) || Features[h.feature].kind != kFeatureCamp) continue;
        // A camp whose hex holds no unit takes the symbol of an active band.
        Features[h.feature].symbol = IsUnitNumber(h.unit) ? CampSymbolForReadiness(Units[h.unit].readiness)
                                                          : CampSymbolForReadiness(kReadinessActive);
    }
}

}  // namespace

int32_t MoraleRecoveryCap(int32_t unitClass) {
    switch (unitClass) {
        case kClassPoor:
            return 70;
        case kClassAverage:
            return 80;
        case kClassCrack:
            return 99;
        default:
            return -1;
    }
}

void ResetUnitsForSegment(int32_t side) {
    SeedRandomFromClock();
    BattalionOrderRunning = false;
    for (int32_t f = 1; f <= FeatureCount; ++f) Features[f].attackMark = 0;
    for (int32_t unit = 1; unit <= UnitCount; ++unit) {
        // Cleared in a pass of its own before any reset, because ResetUnit may raise uncontrolled
        // again.
        Units[unit].uncontrolled = 0;
        Units[unit].defenderMark = 0;
    }
    for (int32_t unit = 1; unit <= UnitCount; ++unit) {
        if (Units[unit].side == side && IsLiving(Units[unit])) ResetUnit(unit);
    }
    ShowCampReadiness();
}
