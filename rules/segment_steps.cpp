/*
 * Walks the units in number order once per step, picks those the step concerns and hands them to
 * the rally, supply, mounting and movement rules. RallyStep, ResupplyStep and
 * UncontrolledBandsStep raise SegmentStepsRunning before their first message and lower it at the
 * end, so code called in between can tell a step from ordinary play. The steps build on the unit
 * reset: it sets the uncontrolled flag, and the rally that follows settles which bands are still
 * disordered when UncontrolledBandsStep looks at them.
 */
#include "rules/segment_steps.h"

#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/hexes.h"
#include "model/sounds.h"
#include "model/status_messages.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/ammunition.h"
#include "rules/command.h"
#include "rules/facing.h"
#include "rules/morale.h"
#include "rules/mounting.h"
#include "rules/move_choices.h"
#include "rules/movement.h"
#include "rules/out_of_command.h"
#include "rules/selection.h"
#include "rules/target_choices.h"
#include "rules/uncontrolled_bands.h"

namespace {

constexpr int32_t kResupplyRange = 3;
constexpr int32_t kFullAmmunition = 3;

void ShowStep(int32_t message, bool noWait) {
    Ui().ShowStatusMessage(message, 0, noWait, 0);
}

bool RallyStepTakes(const UnitRecord& u) {
    if (u.side != SideToMove || u.readiness < kReadinessActive || u.status < kStatusDisrupted) return false;
    return !(u.side == kSideWarriors && u.status == kStatusBroken && u.isLeader == 0);
}

void RunUncontrolled(int32_t unit, bool escape) {
    UnitRecord& u = Units[unit];
    u.uncontrolled = 1;
    // Selecting computes the movement range that PickRandomReachableHex reads; mode 0 does it
    // without panel or centring.
    SelectUnit(unit, 0);
    if (!escape && u.status <= kStatusDisrupted) {
        const int32_t hex = PickRandomReachableHex();
        // With 0 there is no empty hex in range: the band stays put but still loses its points
        // below.
        if (hex != 0) MoveUnitToHex(unit, hex);
    } else {
        // Mounting comes first, so that the flight hex is chosen and the move made with the new
        // mount state.
        if (u.unitType == kTypeCavalry && u.dismounted != 0) ChangeMountState(unit, kMount);
        const int32_t hex = ChooseApproachHexAI(unit, kWarBandsFleeHex, 0);
        // NoHex means there is nowhere to run, and the band stays.
        if (hex < NoHex) MoveUnitToHex(unit, hex);
    }
    // Set after the move, so that whatever the run left over cannot be spent later in the segment.
    u.movePointsLeft = 0;
    if (u.shown != 0) ShowStep(kMsgSearchingUncontrolled, true);
}

}  // namespace

void PromoteLeadersOfLeaderlessBattalions() {
    for (int32_t unit = 1; unit <= UnitCount; ++unit) {
        const UnitRecord& u = Units[unit];
        if (u.side != kSideCavalry || !IsLiving(u) || FindBattalionLeaderB(unit) != 0) continue;
        PromoteBattalionLeader(u.group, kSideCavalry, true);
    }
}

void RallyStep() {
    SegmentStepsRunning = true;
    ShowStep(kMsgRallyingUnits, false);
    for (int32_t unit = 1; unit <= UnitCount; ++unit) {
        if (!RallyStepTakes(Units[unit])) continue;
        CenterOnUnit(unit, true);
        RallyUnit(unit, false);
        // The status is read again because RallyUnit may have changed it; a unit still Routed or
        // Broken is not turned.
        if (Units[unit].status < kStatusRouted && ShouldTurnToFaceEnemy(unit)) ChangeFacing(unit);
        ShowStep(kMsgRallyingUnits, true);
    }
    SegmentStepsRunning = false;
}

void ResupplyStep() {
    SegmentStepsRunning = true;
    ShowStep(kMsgCheckingResupply, false);
    for (int32_t unit = 1; unit <= UnitCount; ++unit) {
        const UnitRecord& u = Units[unit];
        if (u.side != kSideCavalry || u.ammo >= kFullAmmunition || !IsLiving(u)) continue;
        if (DistanceToSupplyUnit(unit) > kResupplyRange) continue;
        CenterOnUnit(unit, true);
        RefillAmmunition(unit);
        Ui().ShowStatusMessage(kMsgResupplied, 0, false, kSoundResupplied);
        // Puts the step's own caption back after the resupply message.
        ShowStep(kMsgCheckingResupply, true);
    }
    // BeginTurnSegment sets ComputerMoving before the opening steps and runs this one only in the
    // cavalry's segment, so the flag here means that the computer plays the cavalry. Supply
    // distances have all been measured by the time the rejoining starts.
    if (ComputerMoving != 0 || StandingOrdersBySide[kSideCavalry].maintainCommandRange == 1) {
        AIRejoinOutOfCommand();
    }
    SegmentStepsRunning = false;
}

void UncontrolledBandsStep() {
    // Asked once, before any band runs.
    const bool escape = ShouldWarBandsEscape();
    SegmentStepsRunning = true;
    ShowStep(kMsgSearchingUncontrolled, false);
    for (int32_t unit = 1; unit <= UnitCount; ++unit) {
        const UnitRecord& u = Units[unit];
        if (u.side != kSideWarriors || u.readiness < kReadinessActive || u.isLeader != 0) continue;
        // Either cause is enough: the flag set by ResetUnit, or disorder that the rally step did
        // not cure.
        if (u.uncontrolled == 1 || u.status >= kStatusDisrupted) RunUncontrolled(unit, escape);
    }
    SegmentStepsRunning = false;
}
