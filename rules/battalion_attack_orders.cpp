#include "model/battle_state.h"
#include "model/features.h"
#include "model/hexes.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/ai_style.h"
#include "rules/battalion_order_steps.h"
#include "rules/battalion_orders.h"
#include "rules/camp_attack.h"
#include "rules/charge.h"
#include "rules/close_combat.h"
#include "rules/close_combat_choice.h"
#include "rules/combat_strength.h"
#include "rules/movement.h"
#include "rules/move_range_search.h"
#include "rules/movement_range.h"
#include "rules/selection.h"

namespace {

// What one way of attacking came to for a unit: it did not apply (the next way is tried), it applied
// but the unit held back, or the unit attacked.
enum class AttackStep { NotOpen, HeldBack, Attacked };

// A herd next to an empty hex is worth less than nothing, so that any later hex next to an enemy wins
// over it; an empty camp beats every enemy.
constexpr int32_t kHerdValue = -1;
constexpr int32_t kCampValue = 1000;

struct AttackPosition {
    int32_t hex = NoHex;
    int32_t defender = 0;  // the enemy to fight from there, 0 for a camp
    int32_t campHex = NoHex;
};

void AttackAdjacentHex(int32_t unit, int32_t hex) {
    const int32_t defender = Hexes[hex].unit;
    if (defender != 0) {
        ResolveCloseCombat(unit, defender, false, false);
    } else {
        AttackCamp(unit, hex);
    }
}

// The charge, for a unit whose range is current. A unit with charge targets does nothing else, even
// when it holds back; a leader charges only late in the battle.
AttackStep ChargeBestTarget(int32_t unit) {
    if (MarkChargeTargets(unit) == 0) return AttackStep::NotOpen;
    int32_t chosen = ChooseChargeTargetAI(unit);
    if (Units[unit].isLeader != 0 && !IsLateBattleAI()) chosen = 0;
    if (chosen == 0) return AttackStep::HeldBack;
    const int32_t target = FaceSignedTarget(unit, chosen);
    SelectUnit(unit, 1);
    ResolveChargeAttack(unit, target);
    return AttackStep::Attacked;
}

AttackStep AttackNeighbour(int32_t unit) {
    if (ListAdjacentEnemyHexes(unit) <= 0) return AttackStep::NotOpen;
    const int32_t hex = ChooseCloseCombatTargetHex(unit);
    if (hex == 0) return AttackStep::HeldBack;
    SelectUnit(unit, 1);
    AttackAdjacentHex(unit, hex);
    return AttackStep::Attacked;
}

// The hex of the range, in hex order, to attack from: reached with a point to spare and empty, next to
// the enemy of the best attack value or, for the cavalry, the last one next to an empty camp.
AttackPosition FindAttackPosition(int32_t unit) {
    const UnitRecord& u = Units[unit];
    int32_t best = 0;
    AttackPosition position;
    // Only hexes of the range are looked at.
    ForEachMarkedHex([&](int32_t hex) {
        const HexRecord& h = Hexes[hex];
        if (h.moveMark == 0 || h.unit != 0 || h.pathCost >= u.movePointsLeft) return;
        const int32_t enemy = FindAdjacentEnemyOfSide(hex, u.side);
        if (enemy != 0) {
            const int32_t value = AttackValueAI(unit, hex);
            if (value > best) {
                best = value;
                position = {hex, enemy, NoHex};
            }
            return;
        }
        if (u.side != kSideCavalry) return;
        const int32_t featureHex = FindAdjacentFeatureHex(hex);
        if (!IsMapHex(featureHex) || Hexes[featureHex].unit != 0) return;
        const int32_t feature = Hexes[featureHex].feature;
        if (!IsFeatureNumber(feature)) return;
        if (Features[feature].kind == kFeatureHerd) {
            best = kHerdValue;
        } else if (Features[feature].kind == kFeatureCamp) {
            best = kCampValue;
            position = {hex, 0, featureHex};
        }
    });
    return position;
}

AttackStep MoveToAttack(int32_t unit) {
    const AttackPosition position = FindAttackPosition(unit);
    if (position.hex == NoHex) return AttackStep::NotOpen;
    SelectUnit(unit, 1);
    if (Units[unit].hex != position.hex) MoveUnitToHex(unit, position.hex);
    if (position.defender != 0) {
        ResolveCloseCombat(unit, position.defender, false, false);
    } else {
        AttackCamp(unit, position.campHex);
    }
    return AttackStep::Attacked;
}

// The first way of attacking open to the unit: charge, fight a neighbour, move up and fight.
bool AttackWithUnit(int32_t unit) {
    ComputeMoveRange(unit);
    const AttackStep charge = ChargeBestTarget(unit);
    if (charge != AttackStep::NotOpen) return charge == AttackStep::Attacked;
    const AttackStep adjacent = AttackNeighbour(unit);
    if (adjacent != AttackStep::NotOpen) return adjacent == AttackStep::Attacked;
    return MoveToAttack(unit) == AttackStep::Attacked;
}

int32_t CommandLeader(int32_t unit) {
    return SideToMove == kSideWarriors ? -1 : unit;
}

}  // namespace

void BattalionAttack(int32_t unit) {
    UnitList list;
    const int32_t count = ListCommandedUnits(CommandLeader(unit), list, false);
    if (count == 0) return;
    int32_t attacked = 0;
    {
        ScopedFlag running(BattalionOrderRunning, true);
        for (int32_t i = 1; i <= count; ++i) {
            const int32_t member = list[i];
            if (CombatStrength(member) == 0 || Units[member].attacked != 0) continue;
            if (AttackWithUnit(member)) ++attacked;
        }
    }
    if (attacked == 0) ReportNoTargetsForPerson();
}

void BattalionCharge(int32_t unit) {
    int32_t charged = 0;
    {
        ScopedFlag running(BattalionOrderRunning, true);
        UnitList list;
        const int32_t count = ListCommandedUnits(CommandLeader(unit), list, false);
        for (int32_t i = 1; i <= count; ++i) {
            const int32_t member = list[i];
            if (Units[member].attacked != 0) continue;
            // The charge path is read from the range marks, which must be the charger's.
            ComputeMoveRange(member);
            if (ChargeBestTarget(member) == AttackStep::Attacked) ++charged;
        }
    }
    if (charged == 0) ReportNoTargetsForPerson();
}
