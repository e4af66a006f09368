#include "rules/camp_attack.h"

#include "model/battle_state.h"
#include "model/features.h"
#include "model/game_ui.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/sounds.h"
#include "model/status_messages.h"
#include "model/units.h"
#include "model/weapons.h"
#include "rules/battle_display.h"
#include "rules/charge.h"
#include "rules/facing.h"
#include "rules/morale.h"
#include "rules/movement_range.h"
#include "rules/selection.h"
#include "rules/village_camps.h"
#include "rules/zones_of_control.h"

namespace {

// Scattering a herd takes a rider with every movement point.
constexpr int32_t kHerdAttackMovePoints = 8;
// A scattering herd plays the sound of the last stand (40).
constexpr int32_t kSoundHorsesScatter = kSoundLastStand;

// The attack sound: the repeater's, else that of a weapon of the misfiring class; 0 for none.
int32_t AttackSoundOf(const UnitRecord& u) {
    if (u.missileWeapon == kMissileRepeater) return kSoundRepeaterFire;
    const MissileWeapon* weapon = MissileWeaponOf(u.missileWeapon);
    if (weapon != nullptr && weapon->weaponClass == kWeaponMayMisfire) return kSoundClass2Fire;
    return 0;
}

void ClearLeaderHold(const UnitRecord& u) {
    if (IsUnitNumber(u.commandingLeader)) Units[u.commandingLeader].holdPosition = 0;
}

}  // namespace

void AttackCamp(int32_t unit, int32_t hex) {
    if (!IsUnitOnMap(unit) || !IsMapHex(hex)) return;
    const HexRecord& target = Hexes[hex];
    if (target.unit != 0 || !IsFeatureNumber(target.feature)) return;
    FeatureRecord& f = Features[target.feature];
    UnitRecord& u = Units[unit];
    const bool herd = f.kind == kFeatureHerd;
    if (herd && u.movePointsLeft < kHerdAttackMovePoints) return;
    if (NeighbourDirection(u.hex, hex) == 0) return;

    FaceMoveDirection(unit, u.hex, hex);
    f.attackMark = 1;
    Ui().RefreshMap();
    ClearMoveRange();
    u.detected = 1;
    u.shown = 1;
    u.movePointsLeft = 0;
    ClearLeaderHold(u);
    SelectedUnit = unit;
    HighlightHex = u.hex;

    // A disordered attacker is checked before it attacks, and the attack itself is a second check.
    if (u.status > kStatusReady && MoraleCheck(unit) == 0) {
        u.attacked = 1;
        ShowPanic(unit);
        Ui().RefreshMap();
        f.attackMark = 0;
        return;
    }

    u.attacked = 1;
    const int32_t sound = AttackSoundOf(u);
    if (sound != 0) Ui().PlaySoundEffect(sound, kSoundModeToEnd);
    if (MoraleCheck(unit) != 0) {
        if (herd) {
            Ui().ShowStatusMessage(kMsgHorsesScatter, 0, false, kSoundHorsesScatter);
            AlertStep += 1;
        } else {
            Ui().ShowStatusMessage(kMsgCampDestroyed, 0, false, kSoundCampDestroyed);
        }
        DestroyFeature(hex);
    } else {
        Ui().ShowStatusMessage(herd ? kMsgHorsesFailToScatter : kMsgCampHolds, 0, false, kSoundWarning);
    }

    f.attackMark = 0;
    ClearMoveRange();
    ClearChargeMarks();
    ComputeZonesOfControl();
    Ui().SetCursor(CursorKind::Default);
    SelectUnit(unit, 1);
    // Nothing is left under the cursor to attack.
    TargetHex = NoHex;
    TargetingMode = kTargetingNone;
    PullAlertLine(hex);
    ShowScore();
}
