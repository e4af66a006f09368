/*
 * Answers whether a unit may make a last stand, and turns a unit into one by changing its type,
 * morale and movement points. EnterLastStand checks only that the unit is on the map and does not
 * ask CanEnterLastStand, so the other conditions are left to its caller.
 */
#include "rules/last_stand.h"

#include "model/game_ui.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/sounds.h"
#include "model/units.h"
#include "rules/battle_display.h"
#include "rules/mounting.h"
#include "rules/selection.h"

namespace {

constexpr int32_t kLastStandMoraleBase = 80;
constexpr int32_t kLastStandMoraleSpread = 20;

}  // namespace

int32_t CanEnterLastStand(int32_t unit) {
    if (!IsUnitNumber(unit)) return kLastStandMounted;
    const UnitRecord& u = Units[unit];
    // The first failing test names the reason: a mounted unit that has also moved answers
    // kLastStandMounted.
    if (u.dismounted == 0) return kLastStandMounted;
    if (u.unitType != kTypeCavalry) return kLastStandNotCavalry;
    if (u.movePointsLeft != u.movePoints) return kLastStandHasMoved;
    if (u.side == kSideWarriors) return kLastStandWarBand;
    return kLastStandAllowed;
}

void EnterLastStand(int32_t unit) {
    if (!IsUnitOnMap(unit)) return;
    UnitRecord& u = Units[unit];
    if (u.dismounted == 0) ChangeMountState(unit, kDismount);
    u.movePointsLeft = 0;
    u.unitType = kTypeLastStand;
    // Morale becomes 80 to 99, whatever it was before.
    u.morale = kLastStandMoraleBase + RandomBelow(kLastStandMoraleSpread);
    Hexes[u.hex].marker = kMarkerLastStand;
    SelectUnit(unit, 1);
    // A last stand is worth victory points to the war bands.
    ShowScore();
    Ui().PlaySoundEffect(kSoundLastStand, kSoundModeToEnd);
}
