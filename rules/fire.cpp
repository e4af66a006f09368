/*
 * Carries one shot from firing strength to losses, morale hit, retreat and messages.
 * ComputeFireOdds finds the column and die row, ComputeFireResult reads the table there, and
 * ResolveFire wraps that in the complete order. A projection takes the same path with apply 0 and
 * stops before any unit is changed. Two pieces of shared state tie the steps together: the
 * target's fireMark, which the line check sets before the odds are computed, and CombatResult,
 * which holds only the latest shot or projection.
 */
#include "rules/fire.h"

#include <algorithm>

#include "model/battle_state.h"
#include "model/combat_tables.h"
#include "model/features.h"
#include "model/game_ui.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/sounds.h"
#include "model/terrain_queries.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "model/weapons.h"
#include "rules/ammunition.h"
#include "rules/caltrops.h"
#include "rules/close_combat.h"
#include "rules/fallen_units.h"
#include "rules/fire_line.h"
#include "rules/fire_texts.h"
#include "rules/losses.h"
#include "rules/morale.h"
#include "rules/movement_range.h"
#include "rules/replay_log.h"
#include "rules/retreat.h"
#include "rules/selection.h"

namespace {

constexpr int32_t kGatlingFirePower = 9;
constexpr int32_t kProjectedFireDie = 4;
constexpr int32_t kGatlingMisfireBelow = 5;
constexpr int32_t kWarBandMisfireBelow = 30;
constexpr int32_t kCavalryMisfireBelow = 5;

const MissileWeapon* WeaponOf(int32_t unit) {
    return MissileWeaponOf(Units[unit].missileWeapon);
}

int32_t StatusPenalty(int32_t status) {
    if (status == kStatusDisrupted) return 1;
    if (status == kStatusRouted) return 2;
    if (status == kStatusBroken) return 3;
    return 0;
}

// Tested from the lowest band up, so each limit takes the heavier penalty: 25 costs 4 columns, 26
// costs 3, 99 costs 1 and 100 nothing.
int32_t ReadinessPenalty(int32_t readiness) {
    if (readiness <= 25) return 4;
    if (readiness <= 50) return 3;
    if (readiness <= 75) return 2;
    if (readiness <= 99) return 1;
    return 0;
}

int32_t ClassDieTerm(int32_t unitClass) {
    if (unitClass == kClassPoor) return -2;
    if (unitClass == kClassCrack) return 2;
    return 0;
}

int32_t FireColumn(const UnitRecord& f, const UnitRecord& t, int32_t firer, int32_t target, int32_t r,
                   int32_t halfRange) {
    int32_t column = FirePower(firer);
    // CheckFireLine passes only targets ahead of the firer, so equal facings mean the shot comes
    // from behind.
    if (GetFacing(firer) == GetFacing(target)) column += 1;
    // -1 is the partly blocked line; the mark has to survive until this point or the penalty is
    // lost.
    if (t.fireMark == -1) column -= 1;
    if (f.unitType == kTypeCavalry && f.dismounted == 0) column -= 1;
    if (ReactionFireRunning) column -= 1;
    // One column for each hex beyond half range: with a range of 7 the half is 3, and a target at
    // 5 costs 2.
    if (r > halfRange) column -= r - halfRange;
    column -= StatusPenalty(f.status);
    column -= ReadinessPenalty(f.readiness);
    if (t.unitType == kTypeLastStand) column += 1;
    return column;
}

int32_t FireDie(int32_t die, const UnitRecord& f, const UnitRecord& t, int32_t r, int32_t halfRange) {
    if (f.movePointsLeft != f.movePoints) die += 1;
    const int32_t present = MenPresent(t);
    if (present >= 20) {
        die += 2;
    } else if (present >= 15) {
        die += 1;
    }
    if (HexElevation(t.hex) < HexElevation(f.hex)) die += 1;
    if (r < halfRange) die += halfRange - r;
    die += ClassDieTerm(f.unitClass);
    die -= ClassDieTerm(t.unitClass);
    if (IsUnitNumber(f.commandingLeader)) {
        die += Units[f.commandingLeader].leaderRating;
    } else {
        die -= 1;
    }
    die -= f.fatigue;
    return die;
}

// Drawn also for a projection, so that the cursor's view of a shot draws as the shot does.
int32_t RollMisfire(int32_t firer) {
    if (IsGatling(firer)) return RandomBelow(100) < kGatlingMisfireBelow ? 1 : 0;
    if (!HasMisfireProneWeapon(firer)) return 0;
    const int32_t below = Units[firer].side == kSideWarriors ? kWarBandMisfireBelow : kCavalryMisfireBelow;
    return RandomBelow(100) < below ? 1 : 0;
}

// A Ready firer passes without a morale check. One that fails it loses a shot and all its movement
// points, but no ammunition, since ResolveFire returns before depleting it.
bool RefusesUnderPanic(int32_t firer) {
    UnitRecord& f = Units[firer];
    if (f.status == kStatusReady || MoraleCheck(firer) != 0) return false;
    ShowPanic(firer);
    f.shotsFired += 1;
    f.movePointsLeft = 0;
    return true;
}

}  // namespace

int32_t FirePower(int32_t unit) {
    if (!IsUnitNumber(unit)) return 0;
    const UnitRecord& u = Units[unit];
    const MissileWeapon* weapon = WeaponOf(unit);
    if (u.missileWeapon == kMissileNone || weapon == nullptr || u.ammo <= 0) return 0;
    if (u.missileWeapon == kMissileGatling) return kGatlingFirePower;
    // Multiplied in 64 bits so that a large product cannot overflow. 15 men at fire power 37 make
    // 555, which rounds up to 6; 550 has a remainder of 50 and stays 5.
    const int64_t product = static_cast<int64_t>(std::max(MenPresent(u), 0)) * weapon->firePower;
    const auto power = static_cast<int32_t>(product / 100 + (product % 100 >= 51 ? 1 : 0));
    return std::max(power, 1);
}

void ClearFireMarks() {
    for (int32_t u = 1; u <= UnitCount; ++u) Units[u].fireMark = 0;
    for (int32_t f = 1; f <= FeatureCount; ++f) Features[f].fireMark = 0;
}

int32_t MarkFireTargets(int32_t unit) {
    // Cleared before the refusals, so a unit that may not fire leaves no marks of an earlier one
    // behind.
    ClearFireMarks();
    if (!IsUnitOnMap(unit)) return 0;
    const UnitRecord& u = Units[unit];
    if (FirePower(unit) == 0 || u.movePointsLeft <= 0) return 0;
    if (u.status == kStatusRouted || u.status == kStatusBroken) return 0;
    if ((IsGatling(unit) || HasMisfireProneWeapon(unit)) && u.status != kStatusReady) return 0;
    const MissileWeapon* weapon = WeaponOf(unit);
    if (weapon == nullptr || u.shotsFired >= weapon->shots) return 0;
    int32_t count = 0;
    for (int32_t enemy = 1; enemy <= UnitCount; ++enemy) {
        if (Units[enemy].side == u.side || !IsUnitOnMap(enemy)) continue;
        // The line check marks the targets it tests; an adjacent enemy ahead is counted but left
        // unmarked, so it is met in close combat, never picked as a fire target.
        if (CheckFireLine(unit, enemy) != 0) ++count;
    }
    return count;
}

FireOdds ComputeFireOdds(int32_t firer, int32_t target, int32_t roll) {
    if (!IsUnitNumber(firer) || !IsUnitNumber(target)) return {1, std::clamp(roll, 0, kDieRows - 1)};
    const UnitRecord& f = Units[firer];
    const UnitRecord& t = Units[target];
    const MissileWeapon* weapon = WeaponOf(firer);
    const int32_t range = weapon != nullptr ? weapon->range : 0;
    // The Gatling gun counts its whole range as short range.
    const int32_t halfRange = IsGatling(firer) ? range : range / 2;
    const int32_t r = UnitRange(firer, target);
    // Clamped only after every modifier is in, so strength above the last column absorbs penalties
    // first. ComputeFireResult indexes the table with these values unchecked.
    return {std::clamp(FireColumn(f, t, firer, target, r, halfRange), 1, kFireColumns),
            std::clamp(FireDie(roll, f, t, r, halfRange), 0, kDieRows - 1)};
}

// A loss of 6 becomes 5, 6 or 7. A loss of 3 becomes 3 or 4, as the floor takes back the lower
// result.
int32_t VaryLoss(int32_t loss) {
    const int32_t b = RandomBelow(2);
    const int32_t varied = RandomBelow(100) < 50 ? loss - b : loss + b;
    return std::max(varied, 3);
}

// Replaces the loss instead of limiting it: at fire power 5 a loss of 4 rises to 5 and one of 9
// falls to 5.
int32_t CapFireLoss(int32_t firer, int32_t loss) {
    return loss <= 3 ? loss : FirePower(firer);
}

int32_t ComputeFireResult(int32_t apply, int32_t firer, int32_t target) {
    CombatResult.slots[kAttackerSlot].losses = 0;
    CombatResult.slots[kDefenderSlot].losses = 0;
    if (!IsUnitOnMap(firer) || !IsUnitOnMap(target)) return 0;
    UnitRecord& f = Units[firer];
    UnitRecord& t = Units[target];
    const FireOdds odds = ComputeFireOdds(firer, target, apply != 0 ? RandomBelow(10) : kProjectedFireDie);
    int32_t code = FireResults[odds.die][odds.column];
    int32_t moraleHit = 0;
    // Table values from 10 up carry a morale hit on top of the loss: 12 is a hit and 3 x 2 = 6
    // men. At fire power 5 those become 5, and a target with 4 men present loses 4.
    if (code >= 10) {
        moraleHit = 1;
        code -= 10;
    }
    int32_t loss = 3 * code;
    if (apply != 0 && loss != 0) loss = VaryLoss(loss);
    if (loss != 0) loss = CapFireLoss(firer, loss);
    loss = std::min(loss, std::max(MenPresent(t), 0));
    const int32_t misfire = RollMisfire(firer);
    // A projection draws the misfire but keeps its loss, so the projected figure does not depend
    // on that draw.
    if (apply != 0 && misfire != 0) {
        loss = 0;
        moraleHit = 0;
    }
    if (apply != 0 && loss != 0) {
        ApplyCasualties(target, loss, kLossDestroyed);
        t.combatCount += 1;
        UpdateMoraleAfterLoss(target);
        if (MenPresent(t) <= 0) {
            RemoveUnitFromMap(target, kRemovedDestroyed);
            moraleHit = 0;
        }
    }
    CombatResult.slots[kAttackerSlot].losses = loss;
    CombatResult.slots[kDefenderSlot].losses = moraleHit;
    if (apply == 0) return misfire;

    f.shotsFired += 1;
    f.movePointsLeft = IsGatling(firer) ? 0 : std::max(0, f.movePointsLeft - 1);
    return misfire;
}

void ResolveFire(int32_t firer, int32_t target) {
    if (CheckFireLine(firer, target) == 0) return;
    UnitRecord& f = Units[firer];
    UnitRecord& t = Units[target];
    // Set before the panic check, so a unit that panics has also used its attack, and
    // CheckFireLine refuses it while this stays set.
    f.attacked = 1;
    if (RefusesUnderPanic(firer)) return;

    // ClearFireMarks wipes the target's mark too, yet FireColumn still needs it for the partly
    // blocked line, so it is saved and put back.
    const int32_t line = t.fireMark;
    ClearMoveRange();
    ClearFireMarks();
    t.fireMark = line;
    // Noted before the shot, because the target may be removed or retreat while the replay, the
    // messages and the caltrops test still need the old hex.
    const int32_t targetHex = t.hex;
    const bool inCamp = Hexes[targetHex].feature != 0;
    TargetingMode = kTargetingFire;

    DepleteAmmunition(firer);
    const int32_t misfire = ComputeFireResult(1, firer, target);
    Ui().AnimateFire(firer, misfire, targetHex);
    const int32_t loss = CombatResult.slots[kAttackerSlot].losses;
    AppendReplayEvent(firer, kReplayFire, targetHex, target, loss, 0, misfire);

    if (CombatResult.slots[kDefenderSlot].losses != 0) {
        const int32_t retreatHex = ApplyRetreatResult(target);
        if (retreatHex != NoHex) {
            t.fireMark = 0;
            RetreatUnit(target, retreatHex);
        }
    }
    if (t.status == kStatusDestroyed) ReportUnitDestroyed(target, targetHex);
    Ui().RefreshMap();
    ShowFireResult(1, firer, inCamp, misfire, target);
    // The map test comes first because the hex is used as an index. Only a target that has
    // actually moved meets the caltrops of its new hex.
    if (IsUnitOnMap(target) && t.hex != targetHex && Hexes[t.hex].caltrops != 0) ApplyCaltropsLosses(target);

    ClearFireMarks();
    TargetHex = NoHex;
    TargetingMode = kTargetingNone;
    if (ReactionFireRunning || BattalionOrderRunning) return;
    SelectUnit(firer, 1);
    Ui().SetCursor(CursorKind::Default);
    if (ComputerMoving == 0 && MarkFireTargets(firer) > 0) {
        if (SelectedUnit != 0) TargetingMode = kTargetingFire;
        Ui().EnterFireMode();
    }
}
