/*
 * Works out what a failed morale result does to a unit and carries out the retreat.
 * ApplyRetreatResult and ApplyMoraleFailure change status, readiness, morale or men and report a
 * hex from FindRetreatHex, but leave the unit where it stands. RetreatUnit then makes the move,
 * and checks again that the hex is empty. The random draws are part of the battle's roll sequence,
 * so their number and order matter.
 */
#include "rules/retreat.h"

#include <algorithm>
#include <array>

#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/hex_geometry.h"
#include "model/random.h"
#include "model/sounds.h"
#include "model/terrain_queries.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/facing.h"
#include "rules/losses.h"
#include "rules/replay_log.h"
#include "rules/village_camps.h"
#include "rules/zones_of_control.h"

namespace {

constexpr int32_t kReadinessStep = 25;
constexpr int32_t kMoraleLostStayingPut = 5;

bool IsEncamped(const UnitRecord& u) { return u.readiness < kReadinessActive; }

// Readiness stops at 0, so 10 becomes 0 and not -15; the camp symbol is updated after each change.
void LowerReadiness(int32_t unit) {
    Units[unit].readiness = std::max(0, Units[unit].readiness - kReadinessStep);
    UpdateCampSymbol(unit);
}

}  // namespace

// The order of the tests decides the answer when several apply: an occupied hex in an enemy zone
// counts as enemy zone, not as occupied. An invalid unit number skips only the zone test.
int32_t ClassifyRetreatHex(int32_t unit, int32_t, int32_t hex) {
    if (!IsMapHex(hex)) return kRetreatHexImpassable;
    if (Hexes[hex].feature != 0) return kRetreatHexFeature;
    if (HexMoveCost(hex) == 0) return kRetreatHexImpassable;
    if (IsUnitNumber(unit) && IsInEnemyZone(hex, Units[unit].side)) return kRetreatHexEnemyZone;
    if (Hexes[hex].unit != 0) return kRetreatHexOccupied;
    return kRetreatHexFree;
}

int32_t FindRetreatHex(int32_t unit) {
    if (!IsUnitOnMap(unit)) return NoHex;
    const UnitRecord& u = Units[unit];
    if (Hexes[u.hex].feature != 0 || IsGatling(unit) || u.unitType > kTypeCavalry || HexDefense(u.hex) < 0) {
        return NoHex;
    }
    // A retreat must gain distance: with the nearest enemy 2 hexes away, a neighbour at distance 2
    // is rejected and one at 3 is kept.
    const int32_t nearest = DistanceToNearestEnemy(unit, u.hex);
    std::array<int32_t, 6> candidates{};
    int32_t count = 0;
    for (const int32_t n : ListNeighbours(u.hex)) {
        if (!IsMapHex(n) || ClassifyRetreatHex(unit, u.hex, n) != kRetreatHexFree) continue;
        if (FindAdjacentEnemyOfSide(n, u.side) != 0) continue;
        if (DistanceToNearestEnemy(unit, n) <= nearest) continue;
        candidates[count++] = n;
    }
    if (count == 0) return NoHex;
    // A single candidate is returned without a draw, so the generator advances here only when
    // there is a real choice.
    if (count == 1) return candidates[0];
    return candidates[RandomBelow(count)];
}

int32_t ApplyRetreatResult(int32_t unit) {
    if (!IsUnitNumber(unit) || !IsLiving(Units[unit])) return NoHex;
    UnitRecord& u = Units[unit];
    // An encamped unit pays with readiness alone: its status, movement points and morale stay as
    // they were, and no retreat hex is drawn.
    if (IsEncamped(u)) {
        LowerReadiness(unit);
        return NoHex;
    }
    u.movePointsLeft = 0;
    // The way back is chosen (and drawn) even for a Ready unit that then stays, so that the rolls of a
    // battle come out the same whichever unit is hit.
    const int32_t retreatHex = FindRetreatHex(unit);
    if (u.status == kStatusReady) {
        u.status = kStatusDisrupted;
        return NoHex;
    }
    // A unit that was already Routed keeps its status but still retreats; one with no way back
    // loses morale instead.
    if (u.status == kStatusDisrupted) u.status = kStatusRouted;
    if (retreatHex != NoHex) return retreatHex;
    u.morale = std::max(0, u.morale - kMoraleLostStayingPut);
    return NoHex;
}

void ApplyMoraleFailure(int32_t unit, CombatPartyResult& party) {
    party.status = 0;
    party.retreater = 0;
    party.retreatHex = NoHex;
    if (!IsUnitNumber(unit) || !IsLiving(Units[unit])) return;
    UnitRecord& u = Units[unit];
    const int32_t before = u.status;
    int32_t extraLoss = 0;
    if (before == kStatusReady) {
        u.status = kStatusDisrupted;
        party.status = kStatusDisrupted;
    } else {
        if (before == kStatusDisrupted) {
            u.status = kStatusRouted;
            party.status = kStatusRouted;
        } else {
            extraLoss = 3;
        }
        const int32_t retreatHex = FindRetreatHex(unit);
        if (retreatHex != NoHex) {
            party.retreater = unit;
            party.retreatHex = retreatHex;
        } else {
            // Replaces the loss set above. A Disrupted unit loses 0 men if it can retreat and 3 if
            // it can't; one already worse off loses 3 or 6.
            extraLoss = before == kStatusDisrupted ? 3 : 6;
        }
    }
    // Comes on top of the rest: an encamped Ready unit becomes Disrupted and loses 3 men, and a
    // Routed one with no way back loses 9.
    if (IsEncamped(u)) {
        extraLoss += 3;
        LowerReadiness(unit);
    }
    if (extraLoss == 0) return;
    // The loss can't exceed the men present: 6 against a unit of 4 becomes 4, which then removes
    // it from the map below.
    extraLoss = std::min(extraLoss, std::max(MenPresent(u), 0));
    // Taken before the loss so that a fall from Routed to Broken caused by the casualties can be
    // told apart and reported in party.status.
    const int32_t statusBeforeLoss = u.status;
    ApplyCasualties(unit, extraLoss, kLossDestroyed);
    UpdateMoraleAfterLoss(unit);
    party.losses += extraLoss;
    if (MenPresent(u) <= 0) {
        RemoveUnitFromMap(unit, kRemovedDestroyed);
        // A destroyed unit must not be left as the retreater, or the caller would be handed a move
        // for a unit no longer on the map.
        party.retreater = 0;
        party.retreatHex = NoHex;
    } else if (statusBeforeLoss == kStatusRouted && u.status == kStatusBroken) {
        party.status = kStatusBroken;
    }
}

void RetreatUnit(int32_t unit, int32_t hex) {
    if (hex == NoHex || !IsUnitOnMap(unit) || !IsMapHex(hex) || Hexes[hex].unit != 0) return;
    // The retreat list holds the one hex chosen; drawing from it keeps the generator in step.
    RandomBelow(1);
    UnitRecord& u = Units[unit];
    const int32_t from = u.hex;
    // Turned while the unit still stands on its old hex; Ready and Disrupted units keep their
    // facing as they fall back.
    if (u.status == kStatusRouted || u.status == kStatusBroken) AutoFaceForMove(unit, from, hex);
    Ui().PlaySoundEffect(u.unitType == kTypeInfantry ? kSoundFootMove : kSoundMountedMove, kSoundModeAsync);
    if (HighlightHex == from) {
        HighlightHex = NoHex;
        Ui().RedrawHex(from);
    }
    Hexes[from].unit = 0;
    u.hex = hex;
    Hexes[hex].unit = unit;
    Ui().RedrawHex(from);
    Ui().RedrawHex(hex);
    Ui().BlitMapView();
    if (SelectedUnit == unit) {
        HighlightHex = hex;
        Ui().RedrawHex(hex);
        Ui().BlitMapView();
    }
    AppendReplayEvent(unit, kReplayRetreatMove, hex);
    // Zones depend on where units stand, so they are rebuilt once the move is complete.
    ComputeZonesOfControl();
}
