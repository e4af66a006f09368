/*
 * Answers questions about the battle by walking the shared unit table and, for neighbour
 * questions, the hex table, changing neither. Where no unit qualifies the result is 0, and where
 * no distance can be measured it is kNoEnemyDistance, so callers need no separate flag. Scans
 * upwards from unit 1 settle ties in favour of the lowest number; the two backward selection scans
 * favour the highest. The selection queries also read SelectedUnit and SideToMove, so their
 * answers change as soon as either does.
 */
#include "model/unit_queries.h"

#include <algorithm>

#include "model/battle_state.h"
#include "model/fixed_numbers.h"
#include "model/hex_geometry.h"
#include "model/weapons.h"

namespace {

// Readiness below kReadinessActive means encamped, so a living war band still in camp is passed
// over by selection.
bool IsSelectable(const UnitRecord& u) {
    return IsLiving(u) && u.readiness >= kReadinessActive && u.side == SideToMove;
}

bool IsEnemy(const UnitRecord& a, const UnitRecord& b) { return a.side != b.side; }

// The unit standing on a hex, 0 when none (or the hex is off the map).
int32_t UnitOnHex(int32_t hex) {
    // The map test must come before Hexes is indexed. The test after it turns a stored value
    // outside 1 .. UnitCount into 0, so callers may index Units with any non-zero result.
    if (!IsMapHex(hex)) return 0;
    const int32_t unit = Hexes[hex].unit;
    return IsUnitNumber(unit) ? unit : 0;
}

struct LeaderPortrait {
    int32_t unit;
    int32_t portrait;
};

constexpr LeaderPortrait kLeaderPortraits[] = {
    {1, 115}, {2, 114}, {7, 109}, {8, 107}, {44, 117}, {61, 108}, {82, 116},
    {83, 111}, {84, 102}, {85, 113}, {89, 101}, {92, 110}, {99, 112}, {103, 105},
};

}  // namespace

int32_t GetFacing(int32_t unit) {
    if (!IsUnitNumber(unit)) return kFacingEast;
    // Only the lowest bit of the symbol counts: 114 faces east, 115 faces west.
    return (Units[unit].symbol & 1) == 0 ? kFacingEast : kFacingWest;
}

int32_t EnemySideOf(int32_t unit) {
    // A number outside the table falls into the second branch and gives kSideWarriors, just as a
    // cavalry unit does.
    return IsUnitNumber(unit) && Units[unit].side == kSideWarriors ? kSideCavalry : kSideWarriors;
}

bool IsGatling(int32_t unit) { return IsUnitNumber(unit) && Units[unit].missileWeapon == kMissileGatling; }

bool HasMisfireProneWeapon(int32_t unit) {
    // kMissileNone is 0, which MissileWeaponOf accepts as a table index, so an unarmed unit must
    // be turned away before the lookup.
    if (!IsUnitNumber(unit) || Units[unit].missileWeapon == kMissileNone) return false;
    const MissileWeapon* weapon = MissileWeaponOf(Units[unit].missileWeapon);
    return weapon != nullptr && weapon->weaponClass == kWeaponMayMisfire;
}

int32_t FindNextUnit(bool leadersOnly) {
    // A negative SelectedUnit is raised to 0, so the scan starts at unit 1. With unit 12 selected
    // it starts at 13.
    for (int32_t u = std::max(SelectedUnit, 0) + 1; u <= UnitCount; ++u) {
        if (IsSelectable(Units[u]) && (!leadersOnly || Units[u].isLeader != 0)) return u;
    }
    return 0;
}

int32_t FindFirstUnit() {
    for (int32_t u = 1; u <= UnitCount; ++u) {
        if (IsSelectable(Units[u])) return u;
    }
    return 0;
}

int32_t FindPrevUnit() {
    // Capping at UnitCount + 1 keeps the scan inside the used records: with 80 units and
    // SelectedUnit at 200, it starts at 80.
    for (int32_t u = std::min(SelectedUnit, UnitCount + 1) - 1; u >= 1; --u) {
        if (IsSelectable(Units[u])) return u;
    }
    return 0;
}

int32_t FindLastUnit() {
    for (int32_t u = UnitCount; u >= 1; --u) {
        if (IsSelectable(Units[u])) return u;
    }
    return 0;
}

int32_t CountLivingUnits(int32_t side) {
    int32_t count = 0;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        if (Units[u].side == side && IsLiving(Units[u])) ++count;
    }
    return count;
}

int32_t ArmyMorale(int32_t side) {
    int64_t sum = 0;
    int32_t count = 0;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const UnitRecord& r = Units[u];
        // Only absent bands are left out. Morale of 60, 45 and a destroyed unit's 0 gives 105 / 3
        // = 35, and the division drops any fraction.
        if (r.side != side || r.status == kStatusAbsent) continue;
        sum += r.morale;
        ++count;
    }
    return count == 0 ? 0 : static_cast<int32_t>(sum / count);
}

bool SideHasActiveUnit(int32_t side) {
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const UnitRecord& r = Units[u];
        if (r.side == side && IsLiving(r) && r.readiness >= kReadinessActive) return true;
    }
    return false;
}

bool IsOnEscapeHex(int32_t unit) {
    if (!IsUnitNumber(unit)) return false;
    // The stored hex alone decides; the unit's status is not looked at.
    return std::find(kEscapeHexes.begin(), kEscapeHexes.end(), Units[unit].hex) != kEscapeHexes.end();
}

// Fills the list from element 1 and writes the count last. Each unit is entered at most once, so n
// never exceeds UnitCount and the list cannot overflow. For leader 7 commanding units 3 and 12 the
// list reads 3, 7, 3, 12: the count, the leader, then the others by number.
int32_t ListCommandedUnits(int32_t leader, UnitList& list, bool missileOnly) {
    if (leader == 0) return 0;
    int32_t n = 0;
    const auto readyOrDisrupted = [](const UnitRecord& r) {
        return r.status == kStatusReady || r.status == kStatusDisrupted;
    };
    if (leader < 0) {
        for (int32_t u = 1; u <= UnitCount; ++u) {
            const UnitRecord& r = Units[u];
            if (r.side != kSideWarriors || !readyOrDisrupted(r) || r.readiness < kReadinessActive) continue;
            if (missileOnly && r.missileWeapon == kMissileNone) continue;
            list[++n] = u;
        }
        // Written even when nothing was found, so a list left over from an earlier call reads as
        // empty.
        list[0] = n;
        return n;
    }
    if (!IsUnitNumber(leader) || Units[leader].isLeader == 0) return 0;
    // The leader is entered without the status and missile tests that the other units must pass,
    // so this branch returns at least 1.
    list[++n] = leader;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const UnitRecord& r = Units[u];
        // Skipping the leader here prevents a second entry, should its own commandingLeader field
        // name itself.
        if (u == leader || !readyOrDisrupted(r) || r.commandingLeader != leader) continue;
        if (missileOnly && r.missileWeapon == kMissileNone) continue;
        list[++n] = u;
    }
    list[0] = n;
    return n;
}

int32_t ListEncampedUnits(UnitList& list) {
    int32_t n = 0;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const UnitRecord& r = Units[u];
        // The reverse of the readiness test for active war bands in ListCommandedUnits: with the
        // same status rule, a warrior unit falls into one list or the other. Routed and broken
        // units are in neither.
        if (r.side == kSideWarriors && (r.status == kStatusReady || r.status == kStatusDisrupted) &&
            r.readiness < kReadinessActive) {
            list[++n] = u;
        }
    }
    list[0] = n;
    return n;
}

int32_t FindBattalionLeaderB(int32_t unit) {
    if (!IsUnitNumber(unit)) return 0;
    const UnitRecord& self = Units[unit];
    // A leader answers for itself before the living test, which applies only to leaders found by
    // the scan below.
    if (self.isLeader != 0) return unit;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const UnitRecord& r = Units[u];
        // Side is compared as well as group, so a leader of the other side with the same group
        // number is not taken.
        if (IsLiving(r) && r.isLeader != 0 && r.side == self.side && r.group == self.group) return u;
    }
    return 0;
}

int32_t FindNearestEnemy(int32_t unit) {
    if (!IsUnitOnMap(unit)) return 0;
    const int32_t from = Units[unit].hex;
    int32_t best = 0;
    int32_t bestRange = 0;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        if (!IsUnitOnMap(u) || !IsEnemy(Units[unit], Units[u])) continue;
        const int32_t range = HexRange(from, Units[u].hex);
        // The first enemy is taken whatever its range, as bestRange means nothing until then. The
        // strict comparison keeps the earlier unit on a tie: enemies 5 and 9 both at range 4 give
        // 5.
        if (best == 0 || range < bestRange) {
            best = u;
            bestRange = range;
        }
    }
    return best;
}

// When a hex is given, the unit supplies only its side, so the distance can be asked for a hex
// where it does not stand.
int32_t DistanceToNearestEnemy(int32_t unit, int32_t hex) {
    if (!IsUnitNumber(unit)) return kNoEnemyDistance;
    // A unit taken off the map keeps hex 0, which is a hex of the map: measure only from a unit on it.
    if (hex == NoHex && !IsUnitOnMap(unit)) return kNoEnemyDistance;
    const int32_t from = hex == NoHex ? Units[unit].hex : hex;
    if (!IsMapHex(from)) return kNoEnemyDistance;
    int32_t best = kNoEnemyDistance;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        if (!IsUnitOnMap(u) || !IsEnemy(Units[unit], Units[u])) continue;
        // Starting from kNoEnemyDistance lets the minimum run without a special case for the first
        // enemy.
        best = std::min(best, HexesBetween(from, Units[u].hex));
    }
    return best;
}

int32_t DistanceToSupplyUnit(int32_t unit) {
    if (!IsUnitOnMap(unit)) return kNoEnemyDistance;
    int32_t best = kNoEnemyDistance;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const UnitRecord& r = Units[u];
        if (!IsUnitOnMap(u) || r.side != Units[unit].side || r.unitType != kTypeSupply) continue;
        best = std::min(best, HexRange(Units[unit].hex, r.hex));
    }
    return best;
}

int32_t CountFriendsWithin(int32_t unit, int32_t range) {
    if (!IsUnitOnMap(unit)) return 0;
    int32_t count = 0;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        if (IsUnitOnMap(u) && Units[u].side == Units[unit].side &&
            HexRange(Units[unit].hex, Units[u].hex) <= range) {
            ++count;
        }
    }
    return count;
}

int32_t CountEnemiesWithin(int32_t unit, int32_t range) {
    if (!IsUnitOnMap(unit)) return 0;
    int32_t count = 0;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        if (IsUnitOnMap(u) && IsEnemy(Units[unit], Units[u]) && HexRange(Units[unit].hex, Units[u].hex) <= range) {
            ++count;
        }
    }
    return count;
}

int32_t FindAdjacentEnemy(int32_t unit) {
    if (!IsUnitOnMap(unit)) return 0;
    // The unit's own side is passed, since the callee looks for a unit whose side differs from it.
    return FindAdjacentEnemyOfSide(Units[unit].hex, Units[unit].side);
}

int32_t FindAdjacentEnemyOfSide(int32_t hex, int32_t side) {
    for (const int32_t n : ListNeighbours(hex)) {
        const int32_t other = UnitOnHex(n);
        if (other != 0 && Units[other].side != side) return other;
    }
    return 0;
}

int32_t FindAdjacentFeatureHex(int32_t hex) {
    for (const int32_t n : ListNeighbours(hex)) {
        // The map test guards the array access and has to stay first.
        if (IsMapHex(n) && Hexes[n].feature != 0) return n;
    }
    return 0;
}

bool HasAdjacentReadyFriend(int32_t hex, int32_t side) {
    for (const int32_t n : ListNeighbours(hex)) {
        const int32_t other = UnitOnHex(n);
        if (other != 0 && Units[other].side == side && Units[other].status == kStatusReady) return true;
    }
    return false;
}

int32_t GetLeaderPortrait(int32_t unit, bool wantSymbol) {
    for (const LeaderPortrait& entry : kLeaderPortraits) {
        // A table entry wins whatever wantSymbol says: unit 44 gives 117 either way.
        if (entry.unit == unit) return entry.portrait;
    }
    if (wantSymbol && IsUnitNumber(unit)) return Units[unit].symbol;
    return 0;
}
