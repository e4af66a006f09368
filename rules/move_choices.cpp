/*
 * Picks a destination by scoring each free hex of the movement range already marked on the map and
 * keeping the best. Distance to the goal costs points, while friends, enemies and the valley's
 * edge add or subtract more. When the edge lies between unit and goal, the nearest ford can stand
 * in as the goal. The functions only return a hex; they move nothing.
 */
#include "rules/move_choices.h"

#include "model/fixed_numbers.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/terrain_queries.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/move_range_search.h"

namespace {

constexpr int32_t kBaseScore = 5000;
constexpr int32_t kBaseScoreNearEnemy = 4500;
constexpr int32_t kPerHex = 20;
constexpr int32_t kNoPursuitWithin = 3;
constexpr int32_t kReadyFriendBonus = 10;
constexpr int32_t kValleyTerm = 500;
constexpr int32_t kPursuitFarPerHex = 10;
constexpr int32_t kGoalBonus = 1000;
constexpr int32_t kNextToGoalBonus = 500;
constexpr int32_t kNearEnemyScore = -10;
constexpr int32_t kCrossingTerm = 1500;

// A range may run through hexes held by friends, at an extra point, so a marked hex can still be
// occupied and no place to stop.
bool IsCandidate(int32_t hex) {
    return Hexes[hex].moveMark > 0 && Hexes[hex].unit == 0;
}

bool AnyCandidateWithValley(bool valley) {
    bool any = false;
    ForEachMarkedHex([&](int32_t c) { any = any || (IsCandidate(c) && IsValleyHex(c) == valley); });
    return any;
}

}  // namespace

int32_t ChoosePursuitHexAI(int32_t unit, int32_t enemy) {
    if (!IsUnitOnMap(unit) || !IsUnitOnMap(enemy)) return NoHex;
    const UnitRecord& u = Units[unit];
    const bool uV = IsValleyHex(u.hex);
    const bool eV = IsValleyHex(Units[enemy].hex);
    const bool uF = IsFordHex(u.hex);
    int32_t goal;
    if (uV != eV) {
        goal = FindNearestFord(unit);
    } else {
        goal = Units[enemy].hex;
        // Tested only on the same side of the edge; across it even a close enemy is pursued by the
        // ford.
        if (UnitRange(unit, enemy) < kNoPursuitWithin) return NoHex;
    }
    if (!IsMapHex(goal)) return NoHex;

    int32_t best = 0;
    int32_t result = NoHex;
    // Only hexes of the range are candidates.
    ForEachMarkedHex([&](int32_t c) {
        if (!IsCandidate(c)) return;
        const bool nearEnemy = FindAdjacentEnemyOfSide(c, u.side) != 0;
        // Standing next to an enemy costs 500, as much as 25 hexes of distance. Example: a free
        // hex with HexRange 4 to the goal starts at 5000 - 80 = 4920.
        int32_t score = (nearEnemy ? kBaseScoreNearEnemy : kBaseScore) - kPerHex * HexRange(c, goal);
        if (HasAdjacentReadyFriend(c, u.side)) score += kReadyFriendBonus;
        const bool cV = IsValleyHex(c);
        // A unit on a ford is kept from going into the valley when the enemy is outside it.
        // Otherwise a hex on the enemy's side gains 500 if the unit is not there yet, which just
        // offsets an adjacent enemy.
        if (uF && !eV && cV) {
            score -= kValleyTerm;
        } else if ((cV && eV && !uV) || (!cV && !eV && uV)) {
            score += kValleyTerm;
        }
        score += kPursuitFarPerHex * HexesBetween(u.hex, c);
        if (score > best) {
            best = score;
            result = c;
        }
    });
    return result;
}

int32_t ChooseApproachHexAI(int32_t unit, int32_t goalHex, int32_t preferFar) {
    if (!IsUnitOnMap(unit) || !IsMapHex(goalHex)) return NoHex;
    const UnitRecord& u = Units[unit];
    const bool uV = IsValleyHex(u.hex);
    // The goal's own side of the valley's edge counts even when a ford takes its place.
    const bool gV = IsValleyHex(goalHex);
    int32_t goal = goalHex;
    if (uV != gV && !AnyCandidateWithValley(gV)) goal = FindNearestFord(unit);
    if (!IsMapHex(goal)) return NoHex;

    // The score of staying put, without the goal bonuses. With HexesBetween at 3 it is 4940, and a
    // candidate has to reach that.
    int32_t best = kBaseScore - kPerHex * HexesBetween(u.hex, goal);
    int32_t result = NoHex;
    // Only hexes of the range are candidates.
    ForEachMarkedHex([&](int32_t c) {
        if (!IsCandidate(c)) return;
        int32_t score = kBaseScore - kPerHex * HexesBetween(c, goal);
        if (c == goal) score += kGoalBonus;
        if (NeighbourDirection(c, goal) != 0) score += kNextToGoalBonus;
        // Replaces the score instead of lowering it, so it must follow the distance and goal terms
        // it wipes out; the terms below still add to it. Example: with a ready friend and the
        // crossing it comes to -10 + 10 + 1500 = 1500.
        if (FindAdjacentEnemyOfSide(c, u.side) != 0) score = kNearEnemyScore;
        if (HasAdjacentReadyFriend(c, u.side)) score += kReadyFriendBonus;
        const bool cV = IsValleyHex(c);
        if (uV && !gV && !cV) score += kCrossingTerm;
        if (!uV && !gV && cV) score -= kCrossingTerm;
        // Same weight as the distance to the goal: a hex one farther from both unit and goal gains
        // nothing, one farther out and one nearer the goal gains 40.
        if (preferFar == 1) score += kPerHex * HexesBetween(u.hex, c);
        if (score >= best) {
            best = score;
            result = c;
        }
    });
    return result;
}

// The answer is not checked against the map; ChooseApproachHexAI refuses a goal that is off it.
int32_t HighGroundHex(int32_t unit) {
    const int32_t hex = IsUnitNumber(unit) ? Units[unit].hex : 0;
    return HexToRowCol(hex).col < kNorthHighGroundColumns ? kNorthHighGroundHex : kSouthHighGroundHex;
}
