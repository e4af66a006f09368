/*
 * Settles a fight between two adjacent units, from facing the enemy to the retreats and the
 * clearing of marks. ResolveCloseCombat runs the order and calls ComputeCloseCombatResult with
 * apply 1, which picks a table cell by odds column and modified die, turns it into losses and
 * books them; with apply 0 the same method only projects. Either way the outcome lands in the
 * shared CombatResult, whose retreat flags ResolveCloseCombat then turns into moves. A projection
 * overwrites that record, so a result must be used before another is computed.
 * ListAdjacentTargetHexes works apart from this and lists the hexes a unit may attack.
 */
#include "rules/close_combat.h"

#include <algorithm>
#include <string>

#include "model/battle_state.h"
#include "model/combat_tables.h"
#include "model/game_ui.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/sounds.h"
#include "model/terrain_queries.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/ammunition.h"
#include "rules/charge.h"
#include "rules/combat_strength.h"
#include "rules/combat_texts.h"
#include "rules/facing.h"
#include "rules/fallen_units.h"
#include "rules/fire.h"
#include "rules/losses.h"
#include "rules/morale.h"
#include "rules/movement_range.h"
#include "rules/replay_log.h"
#include "rules/retreat.h"
#include "rules/selection.h"
#include "rules/village_camps.h"
#include "rules/zones_of_control.h"

namespace {

constexpr int32_t kProjectedCombatDie = 6;
constexpr int32_t kAllMenCode = 100;
constexpr int32_t kMaxFatigue = 4;
constexpr int32_t kDefenderTurnsUpToFatigue = 2;
constexpr int32_t kFirstAmmunitionWeapon = 5;
constexpr int32_t kChargedPosture = 5;

// The table's code for one party: its loss (varied unless it takes every man) and its retreat flag.
void ReadPartyCode(int32_t code, int32_t unit, CombatPartyResult& party) {
    const int32_t present = std::max(MenPresent(Units[unit]), 0);
    int32_t loss;
    if (code >= kAllMenCode) {
        loss = present;
    } else if (code >= 10) {
        // Codes from 10 to 99 are a loss with a retreat: 14 gives 3 * (14 - 10) = 12 men and the
        // flag, while a plain 4 gives the same 12 men without it.
        loss = 3 * (code - 10);
        party.status = kRetreatFlag;
    } else {
        loss = 3 * code;
    }
    // Only a loss between 0 and the men present is varied, so a party with no loss or one wiped
    // out costs no draw.
    if (loss != 0 && loss < present) loss = VaryLoss(loss);
    party.losses = loss;
}

void BookLoss(int32_t unit, int32_t loss) {
    ApplyCasualties(unit, loss, kLossDestroyed);
    UpdateMoraleAfterLoss(unit);
    if (MenPresent(Units[unit]) <= 0) RemoveUnitFromMap(unit, kRemovedDestroyed);
}

void MarkFought(int32_t unit) {
    UnitRecord& u = Units[unit];
    // Counts up rather than setting 1: after ResolveCloseCombat has set it to 1, this makes it 2.
    // The tests here only ask whether it is 0.
    u.attacked += 1;
    u.combatCount += 1;
    u.closeCombatSeen = 1;
    u.fatigue = std::min(u.fatigue + 1, kMaxFatigue);
}

// A defender attacked from behind that keeps its nerve turns to meet the attack.
void DefenderMayTurn(int32_t attacker, int32_t defender) {
    const UnitRecord& a = Units[attacker];
    const UnitRecord& d = Units[defender];
    if (!IsRearAttack(attacker, defender, a.hex, d.hex)) return;
    // The check comes before the exclusions below, so a Gatling or last stand attacked from behind
    // is checked too, though it cannot turn.
    if (MoraleCheck(defender) == 0) return;
    if (d.status != kStatusReady && d.status != kStatusDisrupted) return;
    if (d.fatigue > kDefenderTurnsUpToFatigue || d.unitType == kTypeLastStand || IsGatling(defender)) return;
    if (HexDefense(d.hex) < 0) return;
    ChangeFacing(defender);
}

void ClearLeaderHold(int32_t unit) {
    const int32_t leader = Units[unit].commandingLeader;
    if (IsUnitNumber(leader)) Units[leader].holdPosition = 0;
}

bool AttackerPanics(int32_t attacker, int32_t defender, bool crazed, bool charge, ReplayLogEntry* entry) {
    UnitRecord& a = Units[attacker];
    // The order of the tests matters: MoraleCheck is reached only for an attacker that is neither
    // crazed nor charging and is not Ready.
    if (crazed || charge || a.status == kStatusReady || MoraleCheck(attacker) != 0) return false;
    ShowPanic(attacker);
    a.attacked = 1;
    Units[defender].defenderMark = 0;
    Ui().RefreshMap();
    if (entry != nullptr) entry->result = 2;
    return true;
}

void AnnounceOdds(int32_t attacker, int32_t defender, bool crazed, bool charge) {
    std::string text = crazed ? "Crazed Attack! " : "Close Combat ";
    text += "Atk Odds:";
    // Asked for without blur, as the applied combat does, so fog of war does not distort the
    // announced column.
    text += OddsLabels[ComputeCombatOdds(attacker, defender, charge, false)];
    Ui().SetUnitPanelText(text);
    Ui().PlaySoundEffect(kSoundCloseCombat, kSoundModeToEnd);
    // The sound has already played to its end, so only the rest of the delay is waited: 2000 less
    // a sound of 1500 leaves 500, and a longer sound adds nothing.
    const int32_t wait = MessageDelay - SoundLength(kSoundCloseCombat);
    if (wait > 0) Ui().WaitMilliseconds(wait);
}

}  // namespace

int32_t ComputeCloseCombatResult(int32_t apply, int32_t attacker, int32_t defender, bool charge) {
    if (!IsUnitOnMap(defender) || !IsUnitOnMap(attacker)) return -1;
    CombatPartyResult& att = CombatResult.slots[kAttackerSlot];
    CombatPartyResult& def = CombatResult.slots[kDefenderSlot];
    att.losses = att.status = def.losses = def.status = 0;

    const bool blur = apply == 0 && FogOfWar != 0;
    const int32_t column = ComputeCombatOdds(attacker, defender, charge, blur);
    int32_t die = apply != 0 ? RandomBelow(10) : kProjectedCombatDie;
    // The modifier can push the die off the table: a draw of 0 with a modifier of -2 is held at
    // row 0, and the top end stops at the last row.
    die = std::clamp(die + CombatDefenderModifier(attacker, defender), 0, kDieRows - 1);
    const CloseCombatCell& cell = CloseCombatResults[die][column];
    // Both codes are read before either loss is booked, so each party's loss is measured against
    // the men it had when the combat began.
    ReadPartyCode(cell.attacker, attacker, att);
    ReadPartyCode(cell.defender, defender, def);
    if (apply == 0) return column;

    BookLoss(defender, def.losses);
    BookLoss(attacker, att.losses);
    MarkFought(defender);
    MarkFought(attacker);
    return column;
}

void ResolveCloseCombat(int32_t attacker, int32_t defender, bool crazed, bool charge) {
    if (!IsUnitOnMap(attacker) || !IsUnitOnMap(defender)) return;
    UnitRecord& a = Units[attacker];
    UnitRecord& d = Units[defender];
    if (NeighbourDirection(a.hex, d.hex) == 0 || a.attacked != 0) return;

    FaceMoveDirection(attacker, a.hex, d.hex);
    Ui().RefreshMap();
    if (!charge) DefenderMayTurn(attacker, defender);
    ReplayLogEntry* entry = AppendReplayEvent(attacker, kReplayCloseCombat, NoHex, defender);

    ClearMoveRange();
    a.detected = a.shown = 1;
    d.detected = d.shown = 1;
    // Both hexes are kept because a retreat or removal may change the units' own hex fields before
    // the reports, the camp and the alert line need them.
    const int32_t attackerHex = a.hex;
    const int32_t defenderHex = d.hex;
    a.movePointsLeft = 0;
    d.movePointsLeft = 0;
    const bool inCamp = Hexes[defenderHex].feature != 0;
    ClearLeaderHold(attacker);
    ClearLeaderHold(defender);
    for (const int32_t slot : {kAttackerSlot, kDefenderSlot}) {
        CombatResult.slots[slot].status = 0;
        CombatResult.slots[slot].retreater = 0;
        CombatResult.slots[slot].retreatHex = NoHex;
    }
    d.defenderMark = 1;
    HighlightHex = attackerHex;
    SelectedUnit = attacker;
    if (charge) a.status = kStatusDisrupted;
    if (!Ui().IsUnitOnScreen(defender)) {
        ViewTopLeftHex = Ui().CenterViewOnHex(defenderHex);
        Ui().UpdateScrollBars();
    }
    Ui().RefreshMap();
    // A panicking attacker ends the order here with no losses, but both units have already been
    // revealed and have lost their movement points.
    if (AttackerPanics(attacker, defender, crazed, charge, entry)) return;

    if (entry != nullptr) entry->result = 1;
    a.attacked = 1;
    d.attacked = 1;
    AnnounceOdds(attacker, defender, crazed, charge);
    ComputeCloseCombatResult(1, attacker, defender, charge);

    // Each party chooses its way back before either moves.
    CombatPartyResult& att = CombatResult.slots[kAttackerSlot];
    CombatPartyResult& def = CombatResult.slots[kDefenderSlot];
    if (att.status == kRetreatFlag) ApplyMoraleFailure(attacker, att);
    if (def.status == kRetreatFlag) ApplyMoraleFailure(defender, def);
    if (entry != nullptr) {
        entry->p3 = def.losses;
        entry->p4 = att.losses;
    }
    if (att.retreater != 0) RetreatUnit(attacker, att.retreatHex);
    if (def.retreater != 0) {
        d.defenderMark = 0;
        RetreatUnit(defender, def.retreatHex);
    }
    if (a.status == kStatusDestroyed) ReportUnitDestroyed(attacker, attackerHex);
    if (d.status == kStatusDestroyed) ReportUnitDestroyed(defender, defenderHex);
    Ui().RefreshMap();
    ShowCloseCombatResult(1, attacker, inCamp, defender);

    a.movePointsLeft = 0;
    if (charge) a.posture = kChargedPosture;
    // The camp or herd on the defender's hex is destroyed whatever the result, even when the
    // defender held its ground.
    if (Hexes[defenderHex].feature != 0) DestroyFeature(defenderHex);
    // Weapons numbered 5 and up draw on ammunition: the repeater, 6, does, while the lance, 3,
    // does not.
    if (GetCombatWeapon(attacker) >= kFirstAmmunitionWeapon) DepleteAmmunition(attacker);

    ClearMoveRange();
    ClearChargeMarks();
    ComputeZonesOfControl();
    d.defenderMark = 0;
    Ui().SetCursor(CursorKind::Default);
    SelectUnit(attacker, 1);
    PullAlertLine(defenderHex);
    TargetHex = NoHex;
    TargetingMode = kTargetingNone;
}

void ListAdjacentTargetHexes(int32_t unit) {
    // Emptied before the tests, so a unit that may not attack does not keep the targets of the one
    // before it.
    TargetHexSlots.fill(NoHex);
    if (!IsUnitOnMap(unit)) return;
    const UnitRecord& u = Units[unit];
    if (u.attacked != 0 || Hexes[u.hex].feature != 0) return;
    if (u.status == kStatusRouted || u.status == kStatusBroken) return;
    if (IsGatling(unit) || u.unitType == kTypeSupply) return;
    for (int32_t direction = 1; direction <= 6; ++direction) {
        const int32_t n = NeighbourHex(direction, u.hex);
        if (n < 0) continue;
        const int32_t other = Hexes[n].unit;
        // A hex with a unit on it is judged by that unit alone: a camp under a friend is no
        // target, and one under an enemy is listed because of the enemy.
        if (other != 0) {
            if (IsUnitNumber(other) && IsLiving(Units[other]) && Units[other].side != u.side) {
                TargetHexSlots[direction - 1] = n;
            }
        } else if (Hexes[n].feature != 0 && u.side == kSideCavalry) {
            TargetHexSlots[direction - 1] = n;
        }
    }
}
