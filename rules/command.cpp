#include "rules/command.h"

#include "model/groups.h"
#include "model/hex_geometry.h"
#include "model/random.h"
#include "model/unit_queries.h"
#include "model/units.h"

namespace {

// Every active leader of the unit's side is a candidate; the list of the nearest-leader search is
// walked in unit order without a fixed room, so a side may have any number of leaders.
int32_t FindNearestLeaderOf(int32_t unit, bool withinRange) {
    if (!IsUnitOnMap(unit)) return 0;
    int32_t best = 0;
    int32_t bestDistance = NoHex;
    for (int32_t c = 1; c <= UnitCount; ++c) {
        const UnitRecord& r = Units[c];
        const bool candidate = IsUnitOnMap(c) && r.isLeader != 0 && r.side == Units[unit].side &&
                               r.readiness >= kReadinessActive;
        if (!candidate) continue;
        const int32_t d = UnitRange(c, unit);
        if (withinRange && r.commandRange < d) continue;
        if (d < bestDistance || (d == bestDistance && Units[best].leaderRating < r.leaderRating)) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

int32_t PromotedRating(int32_t roll) {
    if (roll >= 8) return 1;
    if (roll >= 6) return 0;
    return -1;
}

}  // namespace

// The queries' FindBattalionLeaderB answers by the same rule.
int32_t FindBattalionLeader(int32_t unit) { return FindBattalionLeaderB(unit); }

int32_t FindNearestLeaderInRange(int32_t unit) { return FindNearestLeaderOf(unit, true); }

int32_t FindNearestLeader(int32_t unit) { return FindNearestLeaderOf(unit, false); }

int32_t FindCommandingLeader(int32_t unit) {
    if (!IsUnitNumber(unit)) return 0;
    const UnitRecord& u = Units[unit];
    if (u.isLeader != 0) return unit;
    if (u.side == kSideWarriors) {
        // A war band is never out of command.
        const int32_t leader = FindNearestLeaderInRange(unit);
        return leader != 0 ? leader : unit;
    }
    const int32_t battalionLeader = FindBattalionLeader(unit);
    if (battalionLeader == 0) return FindNearestLeaderInRange(unit);
    // A battalion leader out of range is not replaced by another leader in range.
    return UnitRange(unit, battalionLeader) <= Units[battalionLeader].commandRange ? battalionLeader : 0;
}

int32_t PromoteBattalionLeader(int32_t group, int32_t side, bool clearFlag) {
    if (side == kSideWarriors) return 0;
    int32_t chosen = 0;
    int32_t bestScore = 0;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        UnitRecord& r = Units[u];
        if (r.side != side || r.group != group || !IsLiving(r)) continue;
        r.isLeader = 0;
        const int32_t score = r.unitClass * 10 + MenPresent(r);
        if (score > bestScore) {
            chosen = u;
            bestScore = score;
        }
    }
    if (clearFlag && group >= 0 && group < kGroupCapacity && side >= 1 && side <= 2) {
        Groups[group].spareFlag[side - 1] = 0;
    }
    if (chosen == 0) return 0;
    UnitRecord& leader = Units[chosen];
    leader.isLeader = 1;
    leader.leaderRating = PromotedRating(RandomBelow(10));
    leader.commandRange = kPromotedCommandRange;
    return chosen;
}
