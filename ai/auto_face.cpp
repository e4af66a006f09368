#include "ai/auto_face.h"

#include "model/battle_state.h"
#include "model/units.h"
#include "rules/facing.h"
#include "rules/target_choices.h"

namespace {

bool MayTurn(const UnitRecord& u) {
    if (u.side != SideToMove) return false;
    if (u.status != kStatusReady && u.status != kStatusDisrupted) return false;
    if (u.readiness < kReadinessActive) return false;
    // A battalion on its script holds the line the script gave it.
    return SideToMove == kSideWarriors || BattalionMode(u.group) != kModeScript;
}

}  // namespace

void AutoFaceEnemies() {
    for (int32_t unit = 1; unit <= UnitCount; ++unit) {
        if (MayTurn(Units[unit]) && ShouldTurnToFaceEnemy(unit)) ChangeFacing(unit);
    }
}
