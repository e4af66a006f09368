#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/status_messages.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/battalion_order_steps.h"
#include "rules/battalion_orders.h"
#include "rules/facing.h"
#include "rules/morale.h"
#include "rules/selection.h"
#include "rules/target_choices.h"

namespace {

// A unit tries to rally once a segment: one the rally step at the segment's start has tried already
// is left as it is.
bool IsRallyCandidate(const UnitRecord& u) {
    if (u.side != SideToMove || u.readiness < kReadinessActive || u.rallyTried == 1) return false;
    return u.status == kStatusDisrupted || u.status == kStatusRouted;
}

// Every disordered unit of the side, not only the battalion's.
void RallyPass() {
    for (int32_t unit = 1; unit <= UnitCount; ++unit) {
        if (!IsRallyCandidate(Units[unit])) continue;
        CenterOnUnit(unit, true);
        RallyUnit(unit, false);
        if (Units[unit].status < kStatusRouted && ShouldTurnToFaceEnemy(unit)) ChangeFacing(unit);
    }
}

void ShowRallying() {
    Ui().ShowStatusMessage(kMsgRallyingUnits, 0, false, 0);
}

// The cavalry's Rally All with its flags; answers the leader, 0 when the selected unit leads nobody.
int32_t RallyForLeader() {
    ScopedFlag marksOff(MoveMarksOn, false);
    const int32_t leader = SelectedUnit;
    if (!IsUnitNumber(leader) || Units[leader].isLeader == 0) return 0;
    UnitList list;
    if (ListCommandedUnits(leader, list, false) == 0) return 0;
    ScopedFlag running(BattalionOrderRunning, true);
    ShowRallying();
    RallyPass();
    return leader;
}

}  // namespace

void RallyAllUnits() {
    if (SideToMove != kSideWarriors) {
        ReselectLeaderForPerson(RallyForLeader(), 1);
        return;
    }
    ScopedFlag running(BattalionOrderRunning, true);
    if (!SideHasActiveUnit(kSideWarriors)) return;
    ScopedFlag steps(SegmentStepsRunning, true);
    ShowRallying();
    RallyPass();
}
