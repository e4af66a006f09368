/*
 * Picks at most one enemy unit to fire at a unit that has just moved, and resolves the shot.
 * ResolveReactionFire asks ChooseReactionFirer, which filters the list from ListReactionFirers by
 * fire line and projected result. Flags on both the firer and the mover keep either from taking
 * part again while they are set.
 */
#include "rules/reaction_fire.h"

#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/hex_geometry.h"
#include "model/units.h"
#include "model/weapons.h"
#include "rules/close_combat.h"
#include "rules/fire.h"
#include "rules/fire_line.h"
#include "rules/selection.h"

int32_t ListReactionFirers(int32_t side) {
    int32_t count = 0;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const UnitRecord& r = Units[u];
        if (r.side != side || !IsLiving(r) || r.gaveReactionFire != 0) continue;
        const MissileWeapon* weapon =
            r.missileWeapon != kMissileNone ? MissileWeaponOf(r.missileWeapon) : nullptr;
        if (weapon == nullptr || weapon->weaponClass == kWeaponNoReactionFire) continue;
        ReactionFirerList[++count] = u;
    }
    ReactionFirerList[0] = count;
    return count;
}

int32_t ChooseReactionFirer(int32_t mover) {
    const int32_t side = SideToMove == kSideWarriors ? kSideCavalry : kSideWarriors;
    const int32_t count = ListReactionFirers(side);
    int32_t best = 0;
    int32_t bestHit = 0;
    int32_t bestRange = 0;
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t firer = ReactionFirerList[i];
        if (CheckFireLine(firer, mover) == kFireLineRefused) continue;
        const int32_t range = UnitRange(firer, mover);
        // An average roll decides: only a firer able to disorder the mover reacts.
        ComputeFireResult(0, firer, mover);
        // CombatResult is shared and overwritten by the next projection, so the value is read at
        // once.
        const int32_t hit = CombatResult.slots[kDefenderSlot].losses;
        // A nearer firer wins only on a tie at 1. With 1 at range 5, then 1 at range 3, the second
        // is taken; a later one also at range 3 is not. The first hit always passes, as bestHit
        // starts at 0.
        if (hit > bestHit || (hit == 1 && hit == bestHit && range < bestRange)) {
            best = firer;
            bestHit = hit;
            bestRange = range;
        }
    }
    return bestHit > 0 ? best : 0;
}

int32_t ResolveReactionFire(int32_t mover) {
    if (!IsUnitOnMap(mover) || Units[mover].drewReactionFire != 0) return 0;
    const int32_t firer = ChooseReactionFirer(mover);
    if (firer == 0) return 0;
    ReactionFireRunning = true;
    SelectUnit(firer, 1);
    ResolveFire(firer, mover);
    // Both flags are set only once a shot was resolved: a mover that found no firer can still draw
    // fire on a later move.
    Units[firer].gaveReactionFire = 1;
    Units[mover].drewReactionFire = 1;
    ReactionFireRunning = false;
    // The mover is selected again because the firer took the selection; if the shot destroyed it,
    // selecting 0 leaves no unit selected.
    if (IsLiving(Units[mover])) {
        SelectUnit(mover, 1);
    } else {
        SelectUnit(0, 1);
    }
    Ui().RefreshMap();
    return firer;
}
