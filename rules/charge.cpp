/*
 * Finds the enemies a unit may charge and carries the charge out. CheckChargePath is the common
 * gate: it tests both units, traces the line between them and records the hexes in the shared
 * ChargePath. MarkChargeTargets runs it against each enemy on the map, and ResolveChargeAttack
 * runs it once more for the chosen target before riding that path. A charger that passes its
 * morale check and is still Ready after reaction fire then goes into ResolveCloseCombat. The
 * movement range must still be marked when the path is checked.
 */
#include "rules/charge.h"

#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/sounds.h"
#include "model/status_messages.h"
#include "model/terrain_queries.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "model/visibility.h"
#include "rules/close_combat.h"
#include "rules/morale.h"
#include "rules/movement.h"
#include "rules/movement_range.h"
#include "rules/reaction_fire.h"
#include "rules/replay_log.h"
#include "rules/selection.h"
#include "rules/zones_of_control.h"

namespace {

constexpr int32_t kChargingPosture = 1;
constexpr int32_t kTiredFatigue = 2;
constexpr int32_t kInfantryChargeRange = 3;
constexpr int32_t kRoughestChargeCost = 2;

// Only ground the horses can cross at speed, free of units, markers and enemy zones short of the target.
int32_t TestPathHex(int32_t charger, int32_t target, int32_t hex, int32_t index) {
    const HexRecord& h = Hexes[hex];
    if (h.moveMark == 0) return kChargeNotAheadInValley;
    if (HexDefense(hex) != 0) return kChargeRoughGround;
    if (h.marker != 0) return kChargeMarkerInPath;
    if (HexMoveCost(hex) > kRoughestChargeCost) return kChargeRoughGround;
    if (h.unit != 0) return kChargeUnitInPath;
    // This comes before the zone test, so an enemy zone on the hex next to the target does not
    // stop the charge.
    if (NeighbourDirection(hex, Units[target].hex) != 0) return kChargeAllowed;
    if (h.zoc[EnemySideOf(charger)] != 0) return kChargeEnemyZone;
    // With room for 4 hexes, the one at index 3 must touch the target: a target 5 hexes off can be
    // reached, one 6 off cannot.
    if (index == kChargePathRoom - 1) return kChargeTooFar;
    return 0;
}

// The target's own column counts as behind. A charger facing east in column 12 may not charge
// column 12 or 11, but may charge 13.
bool IsBehind(int32_t charger, int32_t chargerCol, int32_t targetCol) {
    if (targetCol == chargerCol) return true;
    return GetFacing(charger) == kFacingEast ? targetCol < chargerCol : targetCol > chargerCol;
}

void RideChargePath(int32_t charger) {
    HighlightHex = NoHex;
    for (int32_t i = 0; i < ChargePath.count; ++i) {
        PlaceUnitOnHex(charger, ChargePath.hexes[i]);
        if (i == ChargePath.count - 1) HighlightHex = ChargePath.hexes[i];
    }
}

}  // namespace

void ClearChargeMarks() {
    for (int32_t u = 1; u <= UnitCount; ++u) Units[u].chargeMark = 0;
}

// The old marks go even when the unit turns out not to qualify. ChargePath is left holding the
// path to the last enemy tested, not to a marked one.
int32_t MarkChargeTargets(int32_t unit) {
    ClearChargeMarks();
    if (!IsUnitOnMap(unit)) return 0;
    const UnitRecord& u = Units[unit];
    if (u.side == kSideWarriors || u.movePointsLeft != u.movePoints || u.status != kStatusReady) return 0;
    if (u.posture != kChargingPosture || u.fatigue >= kTiredFatigue) return 0;
    if (u.unitType == kTypeSupply || IsGatling(unit)) return 0;
    int32_t count = 0;
    for (int32_t enemy = 1; enemy <= UnitCount; ++enemy) {
        if (Units[enemy].side == u.side || !IsUnitOnMap(enemy)) continue;
        if (CheckChargePath(unit, enemy) != kChargeAllowed) continue;
        Units[enemy].chargeMark = 1;
        ++count;
    }
    return count;
}

int32_t CheckChargePath(int32_t charger, int32_t target) {
    ChargePath = {};
    if (!IsUnitOnMap(charger) || !IsUnitOnMap(target)) return kChargeNotQualified;
    const UnitRecord& c = Units[charger];
    const UnitRecord& t = Units[target];
    if (c.side == kSideWarriors) return kChargeNotQualified;
    if (!IsValleyHex(c.hex)) return kChargeNotAheadInValley;
    if (FindAdjacentEnemyOfSide(c.hex, SideToMove) != 0) return kChargeNotQualified;
    if (c.dismounted != 0 || IsGatling(charger) || c.unitType > kTypeCavalry) return kChargeNotQualified;
    if (!IsValleyHex(t.hex)) return kChargeNotAheadInValley;
    if (c.unitType == kTypeInfantry && UnitRange(charger, target) > kInfantryChargeRange)
        return kChargeNotQualified;
    if (IsBehind(charger, HexToRowCol(c.hex).col, HexToRowCol(t.hex).col)) return kChargeNotAheadInValley;
    if (t.detected == 0) return kChargeNotQualified;

    HexLine line;
    TraceHexLine(c.hex, t.hex, line);
    for (int32_t i = 0; i < line.count && i < kChargePathRoom; ++i) {
        const int32_t hex = line.hexes[i];
        ChargePath.hexes[ChargePath.count++] = hex;
        // Here 0 means that the line goes on, although kChargeNotQualified has the same value;
        // TestPathHex does not use it as a refusal.
        const int32_t code = TestPathHex(charger, target, hex, i);
        if (code != 0) return code;
    }
    return kChargeNotQualified;
}

int32_t ResolveChargeAttack(int32_t charger, int32_t target) {
    MoveRunning = true;
    // Refills ChargePath for this target and has to come before ClearMoveRange, since TestPathHex
    // refuses hexes without a moveMark.
    const int32_t code = CheckChargePath(charger, target);
    if (code < kChargeAllowed) {
        MoveRunning = false;
        return code;
    }
    UnitRecord& c = Units[charger];
    ReplayLogEntry* entry = AppendReplayEvent(charger, kReplayCharge, NoHex, target);
    TargetingMode = kTargetingCharge;
    ClearMoveRange();
    Ui().RefreshMap();
    Ui().ShowStatusMessage(kMsgReadyingForCharge, 0, false, kSoundReadyingCharge);

    // A charger that panics stays where it is and keeps its posture, yet the answer is still
    // kChargeAllowed, because the order was accepted.
    if (MoraleCheck(charger) == 0) {
        Ui().ShowStatusMessage(kMsgPanic, 0, false, kSoundWarning);
        c.status = kStatusDisrupted;
        c.movePointsLeft = 0;
        if (entry != nullptr) entry->result = 2;
    } else {
        ClearChargeMarks();
        Units[target].chargeMark = 1;
        Ui().PlayMoveSound(charger);
        RideChargePath(charger);
        // Like any move, the charge shows the charger what it can now see, and it is seen.
        DetectFromUnit(charger);
        if (entry != nullptr) {
            entry->p1 = ChargePath.hexes[ChargePath.count - 1];
            entry->result = 1;
        }
        // Fire is taken once, after the whole ride, with the charger already on the last hex of
        // the path.
        ResolveReactionFire(charger);
        if (c.status != kStatusReady) {
            // Disrupted or destroyed on the way: the charge breaks on the last hex ridden.
            c.attacked = 1;
            c.movePointsLeft = 0;
            MoveRunning = false;
            return kChargeAllowed;
        }
        // The ride has changed the charger's hex, so the zones are worked out again before the
        // combat.
        ComputeZonesOfControl();
        ResolveCloseCombat(charger, target, false, true);
    }
    MoveRunning = false;
    SelectUnit(charger, 1);
    return kChargeAllowed;
}
