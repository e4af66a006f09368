/*
 * Words the projected odds and the outcome of a close combat and hands them to the panel. The
 * projection is computed on the spot from the current targeting mode and fog setting, while the
 * result is read from the shared CombatResult, so that record must be filled first and not yet
 * overwritten by the next combat.
 */
#include "rules/combat_texts.h"

#include "model/battle_state.h"
#include "model/combat_tables.h"
#include "model/game_ui.h"
#include "model/units.h"
#include "rules/close_combat.h"

namespace {

// Answers null for any other status, the table's bare retreat flag included, and callers must test
// for it before building a string.
const char* StatusWord(int32_t status, bool inCamp) {
    if (status == kStatusDisrupted) return "Disrupted";
    if (inCamp && (status == kStatusRouted || status == kStatusBroken)) return "Disrupted";
    if (status == kStatusRouted) return "Routed";
    if (status == kStatusBroken) return "Broken";
    return nullptr;
}

bool HasPart(const CombatPartyResult& party) {
    return party.losses != 0 || party.status != 0;
}

std::string PartyText(int32_t unit, const CombatPartyResult& party, bool inCamp) {
    const bool warriors = IsUnitNumber(unit) && Units[unit].side == kSideWarriors;
    // Destruction is tested first and replaces both losses and status word. A number that is no
    // unit also lands here, with the cavalry wording.
    if (!IsUnitNumber(unit) || Units[unit].status == kStatusDestroyed) {
        return warriors ? "Warriors Destroyed!" : "Cavalry Destroyed!";
    }
    const char* word = StatusWord(party.status, inCamp);
    if (party.losses == 0)
        return std::string(warriors ? "Warriors " : "Cavalry ") + (word != nullptr ? word : "");
    // A cavalry unit that lost 7 men and was routed reads "Cavalry Losses:7 [Routed]"; without a
    // status word the bracket is left out.
    std::string text = warriors ? "Warrior Losses:" : "Cavalry Losses:";
    text += std::to_string(party.losses);
    if (word != nullptr) text += std::string(" [") + word + "]";
    return text;
}

}  // namespace

std::string CloseCombatProjectionText(int32_t attacker, int32_t defender) {
    const int32_t column =
        ComputeCombatOdds(attacker, defender, TargetingMode == kTargetingCharge, FogOfWar != 0);
    // The column is already clamped to 1 .. 12, so it can index the labels directly.
    return std::string("Projected Combat Odds: ") + OddsLabels[column];
}

std::string CloseCombatResultText(int32_t attacker, bool inCamp, int32_t defender) {
    const CombatPartyResult& att = CombatResult.slots[kAttackerSlot];
    const CombatPartyResult& def = CombatResult.slots[kDefenderSlot];
    if (!HasPart(att) && !HasPart(def)) return "The Battle Rages...";
    std::string text;
    // The camp softening is for the defender alone, so the attacker is always worded as off camp.
    if (HasPart(att)) text = PartyText(attacker, att, false);
    if (HasPart(def)) {
        if (!text.empty()) text += " . ";
        text += PartyText(defender, def, inCamp);
    }
    return text;
}

void ShowCloseCombatResult(int32_t mode, int32_t attacker, bool inCamp, int32_t defender) {
    if (mode == 0) {
        Ui().SetUnitPanelText(CloseCombatProjectionText(attacker, defender));
        return;
    }
    Ui().ShowPanelMessage(CloseCombatResultText(attacker, inCamp, defender), 0, false);
}
