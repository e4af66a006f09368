/*
 * Takes war bands standing on escape hexes out of the battle at the end of their side's segment.
 * It reads SideToMove, so it has to run before the side switches; the map refresh and the
 * announcement wait until the last band has left.
 */
#include "rules/escapes.h"

#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/sounds.h"
#include "model/status_messages.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/losses.h"
#include "rules/selection.h"

namespace {

// More than any unit holds: every man present.
constexpr int32_t kAllMen = 9999;

}  // namespace

void EscapeUnit(int32_t unit) {
    if (!IsUnitNumber(unit) || !IsLiving(Units[unit])) return;
    UnitRecord& u = Units[unit];
    u.shown = 1;
    u.detected = 1;
    CenterOnUnit(unit, true);
    ApplyCasualties(unit, kAllMen, kLossEscaped);
    RemoveUnitFromMap(unit, kRemovedEscaped);
    // Written last, so that the unit ends as escaped whatever status the casualty and removal
    // calls leave.
    u.status = kStatusEscaped;
}

void ProcessEscapes() {
    if (SideToMove == kSideCavalry) return;
    Ui().ShowStatusMessage(kMsgSearchingEscaping, 0, false, 0);
    int32_t count = 0;
    for (int32_t unit = 1; unit <= UnitCount; ++unit) {
        const UnitRecord& u = Units[unit];
        if (u.side != kSideWarriors || !IsLiving(u) || !IsOnEscapeHex(unit)) continue;
        EscapeUnit(unit);
        ++count;
    }
    // With no escape, the searching message is the only thing shown.
    if (count == 0) return;
    Ui().RefreshMap();
    Ui().ShowStatusMessage(kMsgWarBandsEscape, count, false, kSoundWarriorsRally);
}
