/*
 * Strikes a retreating unit with a hex's caltrops in one pass: the loss is drawn, the hex cleared,
 * and the unit then hurt or removed.
 */
#include "rules/caltrops.h"

#include "model/game_ui.h"
#include "model/hexes.h"
#include "model/sounds.h"
#include "model/status_messages.h"
#include "model/units.h"
#include "rules/losses.h"
#include "rules/movement_range.h"
#include "rules/replay_log.h"

void ApplyCaltropsLosses(int32_t unit) {
    if (!IsUnitNumber(unit) || Units[unit].status < kStatusReady) return;
    UnitRecord& u = Units[unit];
    const int32_t hex = u.hex;
    // Used-up caltrops strike no one: only the first unit to retreat onto them suffers.
    if (!IsMapHex(hex) || Hexes[hex].caltrops == 0) return;
    // Logged before the loss is known, so even a strike that draws 0 leaves an entry and uses up
    // the caltrops. The entry may be null, and the strike then goes on unlogged.
    ReplayLogEntry* entry = AppendReplayEvent(unit, kReplayCaltropsLosses, hex);
    const int32_t loss = RandomLossAmount(unit);
    Hexes[hex].caltrops = 0;  // used up
    if (loss == 0) return;
    u.posture = 0;
    ApplyCasualties(unit, loss, kLossDestroyed);
    if (entry != nullptr) entry->p4 = loss;
    if (u.menLost >= u.men) {
        RemoveUnitFromMap(unit, kRemovedDestroyed);
        if (entry != nullptr) entry->result = 1;
        ClearMoveRange();
    }
    Ui().ShowStatusMessage(kMsgCaltrops, loss, false, kSoundUnitDestroyed);
    UpdateMoraleAfterLoss(unit);
    Ui().RefreshMap();
}
