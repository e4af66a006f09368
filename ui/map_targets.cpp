/*
 * Decides what the selected unit can do on a hex and carries it out on a click. FindMouseTarget
 * builds a MouseTarget, first from the adjacent hexes and then from the charge and fire marks;
 * ShowTargetProjection shows its expected result, and ClickMapHex resolves it or falls back to
 * selecting or moving a unit. The steps share SelectedUnit, TargetingMode and TargetHex. A target
 * is looked up again at the click, so one found under an earlier selection or mode is not carried
 * out.
 */
#include "ui/map_targets.h"

#include <algorithm>
#include <string>

#include "model/battle_state.h"
#include "model/combat_tables.h"
#include "model/features.h"
#include "model/game_ui.h"
#include "model/hex_geometry.h"
#include "model/sounds.h"
#include "model/status_messages.h"
#include "model/units.h"
#include "rules/camp_attack.h"
#include "rules/charge.h"
#include "rules/close_combat.h"
#include "rules/combat_odds.h"
#include "rules/combat_strength.h"
#include "rules/combat_texts.h"
#include "rules/fire.h"
#include "rules/fire_texts.h"
#include "rules/movement.h"
#include "rules/selection.h"
#include "ui/info_panels.h"
#include "ui/info_texts.h"

namespace {

// A feature out of sight gives 0, the same as no feature, which FeatureAttack turns into None.
int32_t FeatureInSightOn(int32_t hex) {
    const int32_t feature = Hexes[hex].feature;
    return IsFeatureInSight(feature) ? feature : 0;
}

bool CanAttackAdjacent(int32_t unit) {
    return IsUnitOnMap(unit) && CombatStrength(unit) != 0 && Units[unit].movePointsLeft > 0;
}

// Reads the shared TargetHexSlots, so ListAdjacentTargetHexes has to run for the attacker first,
// as AdjacentTarget does.
bool InTargetSlots(int32_t hex) {
    return std::find(TargetHexSlots.begin(), TargetHexSlots.end(), hex) != TargetHexSlots.end();
}

// An attack on the camp or herd of the hex, which the pointer takes as empty.
MouseTargetKind FeatureAttack(int32_t attacker, int32_t feature) {
    // A feature other than a herd counts as a camp. For a herd with movePoints 6, an attacker
    // needs movePointsLeft 6; with 5 left the result is None.
    if (feature == 0) return MouseTargetKind::None;
    const UnitRecord& a = Units[attacker];
    if (Features[feature].kind != kFeatureHerd) return MouseTargetKind::Camp;
    // Scattering a herd takes a rider that has not moved yet.
    return a.movePointsLeft == a.movePoints ? MouseTargetKind::Herd : MouseTargetKind::None;
}

// The close combat or the attack on a camp or herd that the adjacent hex offers.
MouseTarget AdjacentTarget(MouseTarget target) {
    // On the early returns below the kind stays None, but hex, attacker and mode stay filled in.
    // FindMouseTarget can then still turn the same target into a charge or a fire.
    const int32_t attacker = target.attacker;
    if (!CanAttackAdjacent(attacker)) return target;
    ListAdjacentTargetHexes(attacker);
    if (!InTargetSlots(target.hex)) return target;
    // The unit number is read straight from the hex, seen or not, because the two tests below
    // treat a seen unit, an unseen unit and no unit differently.
    const int32_t stored = Hexes[target.hex].unit;
    if (stored != 0 && IsUnitInSight(stored)) {
        target.kind = MouseTargetKind::CloseCombat;
        target.unit = stored;
        return target;
    }
    // A band the side has not seen leaves its camp looking empty; only the cavalry attack camps.
    if (stored != 0 && Units[attacker].side != kSideCavalry) return target;
    target.kind = FeatureAttack(attacker, FeatureInSightOn(target.hex));
    return target;
}

// ClickUnit plays this same click sound when it accepts a selection, so the sound alone does not
// tell a refusal from a success.
void PlayRefusal() {
    Ui().PlaySoundEffect(kSoundClick, kSoundModeAsync);
}

void Resolve(const MouseTarget& target) {
    switch (target.kind) {
        case MouseTargetKind::Charge:
            ResolveChargeAttack(target.attacker, target.unit);
            break;
        case MouseTargetKind::Fire:
            ResolveFire(target.attacker, target.unit);
            break;
        case MouseTargetKind::CloseCombat:
            ResolveCloseCombat(target.attacker, target.unit, false, false);
            break;
        case MouseTargetKind::Camp:
        case MouseTargetKind::Herd:
            AttackCamp(target.attacker, target.hex);
            break;
        case MouseTargetKind::None:
            break;
    }
}

// A click on an own or enemy unit in sight that is no target.
void ClickUnit(int32_t unit) {
    // The tests run in order and the first that holds decides: an enemy or the unit already
    // selected gives just the click sound, then low readiness gives its message, then a bad status
    // or a warrior unit that is uncontrolled gives the other. A unit failing both of the last two
    // tests therefore shows kMsgWarriorsEncamped.
    const UnitRecord& u = Units[unit];
    if (u.side != SideToMove || unit == SelectedUnit) {
        PlayRefusal();
    } else if (u.readiness < kReadinessActive) {
        Ui().ShowStatusMessage(kMsgWarriorsEncamped, 0, false, kSoundWarning);
    } else if (u.status > kStatusDisrupted || (u.side == kSideWarriors && u.uncontrolled != 0)) {
        Ui().ShowStatusMessage(SideToMove == kSideWarriors ? kMsgOutOfControl : kMsgOutOfCommand, 0, false,
                               kSoundWarning);
    } else {
        PlayRefusal();
        SelectUnit(unit, 1);
    }
}

void ClickEmptyHex(int32_t hex) {
    // A moveMark of 0 means the hex is outside the selected unit's range, and the click passes
    // without a sound. An overlay symbol on a marked hex refuses the move with the warning sound.
    if (!IsUnitNumber(SelectedUnit) || Hexes[hex].moveMark == 0) return;
    if (Hexes[hex].overlaySymbol != 0) {
        Ui().PlaySoundEffect(kSoundWarning, kSoundModeAsync);
        return;
    }
    // MoveRunning is set before the first refresh and cleared before the last, so each redraw sees
    // the flag that fits its moment: the first the move under way, the last the finished map.
    MoveRunning = true;
    Ui().RefreshMap();
    MoveUnitToHex(SelectedUnit, hex);
    MoveRunning = false;
    Ui().RefreshMap();
}

}  // namespace

MouseTarget FindMouseTarget(int32_t hex) {
    MouseTarget target;
    if (!IsMapHex(hex) || ComputerMoving != 0 || !IsUnitNumber(SelectedUnit)) return target;
    target.hex = hex;
    target.attacker = SelectedUnit;
    target.mode = TargetingMode;
    // The adjacent result comes first and a mark may replace it. In the fire mode an adjacent
    // enemy with a fireMark is first found as CloseCombat and then becomes Fire; without the mark
    // it stays CloseCombat.
    target = AdjacentTarget(target);
    // Marks are only trusted on an enemy in sight: a stale mark never orders a charge or a fire.
    const int32_t u = UnitInSightOn(hex);
    if (u == 0 || Units[u].side == Units[SelectedUnit].side) return target;
    const bool charge = TargetingMode == kTargetingCharge && Units[u].chargeMark != 0;
    const bool fire = TargetingMode == kTargetingFire && Units[u].fireMark != 0;
    if (charge || fire) {
        target.kind = charge ? MouseTargetKind::Charge : MouseTargetKind::Fire;
        target.unit = u;
    }
    return target;
}

void ShowTargetProjection(const MouseTarget& target) {
    const bool inCamp = IsMapHex(target.hex) && Hexes[target.hex].feature != 0;
    switch (target.kind) {
        case MouseTargetKind::Camp:
            ShowUnitPanelLine("Destroy EnCampment?");
            break;
        case MouseTargetKind::Herd:
            ShowUnitPanelLine("Scatter Horse Herd?");
            break;
        case MouseTargetKind::Fire: {
            const int32_t misfire = ComputeFireResult(0, target.attacker, target.unit);
            ShowFireResult(0, target.attacker, inCamp, misfire, target.unit);
            break;
        }
        case MouseTargetKind::Charge:
            // The same calculation serves charge and close combat: the last argument is true here
            // and false for a fight. It runs before the result is shown.
            ComputeCloseCombatResult(0, target.attacker, target.unit, true);
            ShowCloseCombatResult(0, target.attacker, inCamp, target.unit);
            break;
        case MouseTargetKind::CloseCombat:
            ComputeCloseCombatResult(0, target.attacker, target.unit, false);
            // The projection text takes the charge odds in the charge mode, but an enemy without the
            // charge mark is fought, not charged: the odds shown are those of the fight.
            if (TargetingMode == kTargetingCharge) {
                Ui().SetUnitPanelText(
                    std::string("Projected Combat Odds: ") +
                    OddsLabels[ComputeCombatOdds(target.attacker, target.unit, false, FogOfWar != 0)]);
            } else {
                ShowCloseCombatResult(0, target.attacker, inCamp, target.unit);
            }
            break;
        case MouseTargetKind::None:
            break;
    }
}

void ClickMapHex(int32_t hex, MouseTarget& pointed) {
    if (!IsMapHex(hex)) return;
    // The comparison covers kind, hex, unit, attacker and mode. If the pointer found a Fire target
    // and the targeting mode changed before the click, the fresh target differs in mode, so
    // nothing is fired and the click is handled as one on an ordinary unit.
    if (pointed.kind != MouseTargetKind::None && hex == TargetHex && pointed.hex == hex &&
        FindMouseTarget(hex) == pointed) {
        // `pointed` refers to the caller's own target, so it is copied first and cleared before
        // the order runs. A click handled while the order is still resolving then finds no target
        // to resolve a second time. TargetHex keeps the hex until the order is done.
        const MouseTarget target = pointed;
        pointed = MouseTarget{};
        Resolve(target);
        TargetHex = NoHex;
        return;
    }
    const int32_t unit = UnitInSightOn(hex);
    if (unit != 0) {
        ClickUnit(unit);
    } else {
        ClickEmptyHex(hex);
    }
}
