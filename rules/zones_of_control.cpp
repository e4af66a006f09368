#include "rules/zones_of_control.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <vector>

#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/unit_queries.h"
#include "model/units.h"

namespace {

constexpr std::array<int32_t, 3> kEastFront = {2, 3, 4};
constexpr std::array<int32_t, 3> kWestFront = {1, 5, 6};

// Ready or Disrupted (so living), out of its camp and on the map (IsUnitOnMap).
bool HasZone(const UnitRecord& u) {
    return u.status >= kStatusReady && u.status < kStatusRouted && IsMapHex(u.hex) &&
           u.readiness >= kReadinessActive;
}

// The zone a unit casts: its side (0 for none), the hex and facing it was worked out from, and its
// front hexes (-1 off the map).
struct Zone {
    int32_t side = 0;
    int32_t hex = 0;
    int32_t facing = 0;
    std::array<int32_t, 3> front{-1, -1, -1};
};

// The zones as last written into the hex array, by unit number. Every hex whose zoc is not 0 lies in
// a front listed here, as long as the hex array is the one they were written into (same generation
// and map size) and nothing else writes zoc.
struct ZoneBook {
    bool valid = false;
    uint32_t generation = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t count = 0;
    int32_t unitCount = 0;
    std::array<Zone, kUnitCapacity + 1> zones{};
};

ZoneBook Book;
// The hexes whose zones are being rebuilt, listed once each (AffectedPass holds the pass number).
std::vector<uint32_t> AffectedPass;
std::vector<int32_t> Affected;
uint32_t Pass = 0;

int32_t FacingOf(const UnitRecord& u) {
    return (u.symbol & 1) == 0 ? kFacingEast : kFacingWest;
}  // GetFacing

// The side, hex and facing of the unit's zone, without its front hexes.
Zone ZoneCast(int32_t unit) {
    Zone z;
    const UnitRecord& u = Units[static_cast<size_t>(unit)];
    if (!IsUnitNumber(unit) || !HasZone(u) || u.side < 1 || u.side > 2) return z;
    z.side = u.side;
    z.hex = u.hex;
    z.facing = FacingOf(u);
    return z;
}

void FillFront(Zone& z) {
    if (z.side == 0) return;
    const auto& front = z.facing == kFacingEast ? kEastFront : kWestFront;
    for (size_t i = 0; i < front.size(); ++i) z.front[i] = NeighbourHex(front[i], z.hex);
}

Zone CastZone(int32_t unit) {
    Zone z = ZoneCast(unit);
    FillFront(z);
    return z;
}

// Clears every hex and writes every zone in unit number order, so the highest number holds a shared hex.
void RebuildAllZones() {
    for (HexRecord& h : Hexes) h.zoc[1] = h.zoc[2] = 0;
    Book.valid = true;
    Book.generation = HexArrayGeneration;
    Book.width = MapWidth;
    Book.height = MapHeight;
    Book.count = HexCount;
    Book.unitCount = UnitCount;
    Book.zones.fill(Zone{});
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const Zone z = CastZone(u);
        Book.zones[static_cast<size_t>(u)] = z;
        if (z.side == 0) continue;
        for (const int32_t n : z.front) {
            if (n >= 0) Hexes[n].zoc[z.side] = u;
        }
    }
}

void MarkAffected(const Zone& z) {
    if (z.side == 0) return;
    for (const int32_t n : z.front) {
        if (n < 0 || AffectedPass[static_cast<size_t>(n)] == Pass) continue;
        AffectedPass[static_cast<size_t>(n)] = Pass;
        Affected.push_back(n);
    }
}

#ifndef NDEBUG
// The zones as a rebuild from nothing leaves them, to hold the kept ones against.
bool ZonesAreAsRebuilt() {
    std::vector<std::array<int32_t, 2>> fresh(Hexes.size(), {0, 0});
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const Zone z = CastZone(u);
        if (z.side == 0) continue;
        for (const int32_t n : z.front) {
            if (n >= 0) fresh[static_cast<size_t>(n)][z.side - 1] = u;
        }
    }
    for (size_t hex = 0; hex < Hexes.size(); ++hex) {
        if (Hexes[hex].zoc[1] != fresh[hex][0] || Hexes[hex].zoc[2] != fresh[hex][1]) return false;
    }
    return true;
}
#endif

}  // namespace

// Only the zones that changed are rebuilt: a unit's zone changes with its side, hex, facing and
// whether it has one. The hexes of the old and new fronts of every changed unit are cleared and
// written again from every unit that covers them, in unit number order; every other hex is covered
// by the same units as before and keeps its entries. A new hex array or map size, or a first call,
// rebuilds everything.
void ComputeZonesOfControl() {
    if (!Book.valid || Book.generation != HexArrayGeneration || Book.width != MapWidth ||
        Book.height != MapHeight || Book.count != HexCount || Hexes.size() != static_cast<size_t>(HexCount)) {
        RebuildAllZones();
        assert(ZonesAreAsRebuilt());
        return;
    }
    if (AffectedPass.size() != Hexes.size()) AffectedPass.assign(Hexes.size(), 0);
    if (++Pass == 0) {
        std::fill(AffectedPass.begin(), AffectedPass.end(), 0);
        Pass = 1;
    }
    Affected.clear();
    const int32_t last = std::max(UnitCount, Book.unitCount);
    for (int32_t u = 1; u <= last; ++u) {
        // Most calls find no unit changed: test the kept zone against the record before building one.
        const UnitRecord& r = Units[static_cast<size_t>(u)];
        Zone& kept = Book.zones[static_cast<size_t>(u)];
        const bool has = u <= UnitCount && HasZone(r) && r.side >= 1 && r.side <= 2;
        if (has ? kept.side == r.side && kept.hex == r.hex && kept.facing == FacingOf(r) : kept.side == 0)
            continue;
        Zone z = ZoneCast(u);
        FillFront(z);
        MarkAffected(kept);
        MarkAffected(z);
        kept = z;
    }
    Book.unitCount = UnitCount;
    if (!Affected.empty()) {
        for (const int32_t n : Affected) Hexes[n].zoc[1] = Hexes[n].zoc[2] = 0;
        for (int32_t u = 1; u <= UnitCount; ++u) {
            const Zone& z = Book.zones[static_cast<size_t>(u)];
            if (z.side == 0) continue;
            for (const int32_t n : z.front) {
                if (n >= 0 && AffectedPass[static_cast<size_t>(n)] == Pass) Hexes[n].zoc[z.side] = u;
            }
        }
    }
    assert(ZonesAreAsRebuilt());
}

bool IsInEnemyZone(int32_t hex, int32_t side) {
    if (!IsMapHex(hex)) return false;
    const int32_t enemySide = side == kSideWarriors ? kSideCavalry : kSideWarriors;
    return Hexes[hex].zoc[enemySide] != 0;
}
