/*
 * Lists one side's units without a commanding leader, then lets each in turn fire and ride. The
 * list lives in the shared UnitValueList and is built and sorted once before the first unit acts,
 * so shots and moves during the step don't reorder it. Each unit fires before its range is
 * computed, and the move relies on the marks of that range.
 */
#include "rules/out_of_command.h"

#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/hexes.h"
#include "model/status_messages.h"
#include "model/units.h"
#include "rules/combat_strength.h"
#include "rules/command.h"
#include "rules/facing.h"
#include "rules/fire.h"
#include "rules/fire_target_choice.h"
#include "rules/move_choices.h"
#include "rules/movement.h"
#include "rules/movement_range.h"
#include "rules/selection.h"
#include "rules/unit_value_list.h"

namespace {

void FireAtBestTarget(int32_t unit) {
    int32_t target = ChooseFireTargetAI(unit);
    if (target == 0) return;
    SelectUnit(unit, 1);
    // A negative answer means the target can be hit only after turning about: -12 toggles the
    // facing and then fires at unit 12.
    if (target < 0) {
        ToggleFacing(unit, true);
        target = -target;
    }
    SelectUnit(unit, 1);
    ResolveFire(unit, target);
}

void RideTowardLeader(int32_t unit) {
    const int32_t leader = FindBattalionLeader(unit);
    const int32_t goal = leader != 0 ? Units[leader].hex : HighGroundHex(unit);
    // The marks must belong to this unit before a hex is chosen, since MoveUnitToHex refuses an
    // unmarked hex and charges the pathCost stored there.
    ComputeMoveRange(unit);
    const int32_t hex = ChooseApproachHexAI(unit, goal, 0);
    if (hex == NoHex) return;
    SelectUnit(unit, 1);
    MoveUnitToHex(unit, hex);
}

}  // namespace

int32_t ListOutOfCommandUnits(int32_t side) {
    UnitValueListRecord& list = UnitValueList;
    list.count = 0;
    for (int32_t unit = 1; unit <= UnitCount; ++unit) {
        const UnitRecord& u = Units[unit];
        if (u.side != side || u.status < kStatusReady || u.commandingLeader != 0) continue;
        if (u.unitType == kTypeLastStand) continue;
        // Entries start at 1, matching the loop in AIRejoinOutOfCommand.
        list.entries[++list.count] = {unit, CombatStrength(unit)};
    }
    SortUnitValueList(list);
    return list.count;
}

void AIRejoinOutOfCommand() {
    SegmentStepsRunning = true;
    const int32_t count = ListOutOfCommandUnits(SideToMove);
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t unit = UnitValueList.entries[i].unit;
        Ui().ShowStatusMessage(kMsgSearchingOutOfCommand, 0, true, 0);
        FireAtBestTarget(unit);
        RideTowardLeader(unit);
    }
    SegmentStepsRunning = false;
}
