#include "ai/battalion_modes.h"

#include "ai/computer_orders.h"
#include "model/battle_state.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/terrain_queries.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/battalion_order_steps.h"
#include "rules/battalion_orders.h"
#include "rules/last_stand.h"
#include "rules/losses.h"
#include "rules/mounting.h"
#include "rules/move_choices.h"
#include "rules/movement_range.h"
#include "rules/selection.h"

namespace {

constexpr int32_t kCrestElevation = 4;  // the top of the high ground
constexpr int32_t kDismountAbove = 2;   // a rider near the leader gets off above this elevation
constexpr int32_t kRideBackBeyond = 3;  // a rider farther than this from the leader rides back
constexpr int32_t kCrowdRange = 3;      // the leader's last stand counts enemies this near...
constexpr int32_t kCrowdAbove = 3;      // ...and needs more than this many
constexpr int32_t kBigVillage = 1500;   // warriors from which the first disposition's attack is timid

bool IsLivingUnit(int32_t unit) {
    return IsUnitNumber(unit) && IsLiving(Units[unit]);
}

// The losses in per cent at which the attack gives way to the defence.
int32_t AttackLossLimit() {
    const bool timid = CavalryDisposition() == 1 && WarriorsInVillage() >= kBigVillage;
    switch (AIStyle) {
        case kStyleAggressive:
            return timid ? 3 : 50;
        case kStyleCautious:
            return timid ? 1 : 20;
        default:
            return timid ? 2 : 30;
    }
}

// A unit's losses in per cent above which it makes its last stand.
int32_t HoldLossLimit() {
    switch (AIStyle) {
        case kStyleAggressive:
            return 20;
        case kStyleCautious:
            return 15;
        default:
            return 25;
    }
}

// The move of a unit toward `goal` by the rules' approach choice, from a range computed now.
void ApproachHex(int32_t unit, int32_t goal, int32_t preferFar, bool reselect) {
    ComputeMoveRange(unit);
    MoveUnitOfOrder(unit, ChooseApproachHexAI(unit, goal, preferFar), reselect);
}

// The first pass of hold mode for one unit of the command other than the leader.
void HoldUnit(int32_t unit, int32_t leader, int32_t anchor, int32_t limit) {
    const UnitRecord& u = Units[unit];
    if (u.dismounted != 0) {
        if (UnitLossPercent(unit) > limit && CanEnterLastStand(unit) >= kLastStandAllowed)
            EnterLastStand(unit);
        return;
    }
    if (UnitRange(leader, unit) > kRideBackBeyond) {
        ApproachHex(unit, anchor, 0, false);
    } else if (HexElevation(u.hex) > kDismountAbove) {
        ChangeMountState(unit, kDismount);
    }
}

// The first pass of hold mode for the leader himself.
void HoldLeader(int32_t leader, int32_t limit) {
    const UnitRecord& u = Units[leader];
    if (u.dismounted != 0) {
        if (UnitLossPercent(leader) > limit && CanEnterLastStand(leader) >= kLastStandAllowed &&
            CountEnemiesWithin(leader, kCrowdRange) > kCrowdAbove) {
            EnterLastStand(leader);
        }
        return;
    }
    if (HexElevation(u.hex) != kCrestElevation) {
        ApproachHex(leader, HighGroundHex(leader), 0, false);
    } else {
        ChangeMountState(leader, kDismount);
    }
}

// The first free neighbour of the anchor in direction order, NoHex when it is ringed.
int32_t FreeHexBesideAnchor(int32_t anchor) {
    for (const int32_t hex : ListNeighbours(anchor)) {
        if (hex != NoHex && Hexes[hex].unit == 0) return hex;
    }
    return NoHex;
}

}  // namespace

void AIBattalionAttackMode(int32_t leader) {
    if (!IsLivingUnit(leader)) return;
    SetBattalionMode(Units[leader].group, kModeAttack);
    BattalionCharge(leader);
    // Each step needs the leader: his fall ends the attack for this segment.
    if (!IsLivingUnit(leader)) return;
    AIBattalionFire(leader);
    if (!IsLivingUnit(leader)) return;
    AIBattalionAttack(leader);
    if (!IsLivingUnit(leader)) return;
    AIBattalionPursue(leader);
    if (!IsLivingUnit(leader)) return;
    AIBattalionAttack(leader);
    if (!IsLivingUnit(leader)) return;
    if (BattalionLossPercent(leader, 0, 0) >= AttackLossLimit()) AIBattalionDefendMode(leader);
}

void AIBattalionDefendMode(int32_t leader) {
    if (!IsLivingUnit(leader)) return;
    SetBattalionMode(Units[leader].group, kModeDefendHighGround);
    AIBattalionFire(leader);
    if (!IsLivingUnit(leader)) return;
    SetBattalionMounted(leader, kMount);
    const int32_t goal = HighGroundHex(leader);
    ApproachHex(leader, goal, 1, true);
    if (!IsLivingUnit(leader)) return;
    SelectUnit(leader, 1);
    BattalionRegroup();
    if (!IsLivingUnit(leader)) return;
    const int32_t hex = Units[leader].hex;
    if (hex == goal || HexElevation(hex) == kCrestElevation) SetBattalionMode(Units[leader].group, kModeHold);
}

void AIBattalionHoldMode(int32_t leader) {
    if (!IsLivingUnit(leader)) return;
    const int32_t limit = HoldLossLimit();
    // The units close on where the leader stood, also once he has moved on.
    const int32_t anchor = Units[leader].hex;
    UnitList list;
    const int32_t count = ListCommandedUnits(leader, list, false);
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t unit = list[i];
        if (!IsLivingUnit(unit) || Units[unit].unitType == kTypeLastStand) continue;
        if (unit == leader) {
            HoldLeader(leader, limit);
        } else {
            HoldUnit(unit, leader, anchor, limit);
        }
        if (!IsLivingUnit(leader)) return;
    }
    AIBattalionFire(leader);
    if (!IsLivingUnit(leader)) return;
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t unit = list[i];
        if (unit == leader || !IsLivingUnit(unit) || NeighbourDirection(anchor, Units[unit].hex) != 0)
            continue;
        const int32_t goal = FreeHexBesideAnchor(anchor);
        if (goal != NoHex) ApproachHex(unit, goal, 0, false);
        if (!IsLivingUnit(leader)) return;
    }
    AIBattalionFire(leader);
}
