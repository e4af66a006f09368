#include "rules/village_alert.h"

#include <algorithm>

#include "model/battle_state.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/terrain_queries.h"
#include "model/units.h"
#include "rules/village_camps.h"
#include "rules/village_draw.h"

namespace {

constexpr int32_t kReadinessStep = 25;

void RaiseAlertedReadiness() {
    for (int32_t unit = 1; unit <= UnitCount; ++unit) {
        UnitRecord& u = Units[unit];
        if (u.side != kSideWarriors || !IsLiving(u) || !IsMapHex(u.hex)) continue;
        if (HexToRowCol(u.hex).col < AlertLine || u.readiness >= kReadinessActive) continue;
        u.readiness = std::min(u.readiness + kReadinessStep, kReadinessActive);
        UpdateCampSymbol(unit);
    }
}

// Cavalry riding in the valley draws the alert towards itself. Only units in the battle count: a
// Gatling gun left out at hex 0 or a unit not in play stands on no hex of the valley.
void PullAlertToValleyCavalry() {
    for (int32_t unit = 1; unit <= UnitCount; ++unit) {
        const UnitRecord& u = Units[unit];
        if (u.side != kSideCavalry || !IsLiving(u) || !IsMapHex(u.hex)) continue;
        if (IsValleyHex(u.hex)) PullAlertLine(u.hex);
    }
}

}  // namespace

void UpdateVillageAlert(int32_t mode) {
    if (mode != kVillageAlert) {
        UpdateVillageAlertNewBattle();
        return;
    }
    // The readiness rises before the line moves: the first side-1 segment alerts the eastmost column.
    RaiseAlertedReadiness();
    AlertLine -= AlertStep;
    PullAlertToValleyCavalry();
    AlertLine = std::max(AlertLine, 0);
}
