#pragma once
// A battle of the program folder arranged for a person's play-through: the cavalry units a person may
// order, the hexes free of units and of war bands near them, and war bands set down in sight of the
// cavalry, one in the line of fire a cavalry unit will have after a move of one hex.

#include <cstdint>

#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/units.h"
#include "rules/combat_strength.h"
#include "rules/fire.h"
#include "rules/fire_line.h"
#include "rules/zones_of_control.h"

namespace play_arrangement {

// A cavalry unit the person may select, move and fire with.
inline bool IsCavalryMover(int32_t u) {
    const UnitRecord& r = Units[u];
    return r.side == kSideCavalry && IsUnitOnMap(u) && IsLiving(r) && r.readiness >= kReadinessActive &&
           r.status <= kStatusDisrupted && r.movePointsLeft > 0 && r.attacked == 0 &&
           Hexes[r.hex].feature == 0;
}

// No unit of the side next to the hex.
inline bool IsQuietHex(int32_t hex, int32_t side) {
    for (int32_t d = 1; d <= 6; ++d) {
        const int32_t n = NeighbourHex(d, hex);
        if (IsMapHex(n) && Hexes[n].unit != 0 && Units[Hexes[n].unit].side == side) return false;
    }
    return true;
}

inline bool IsFreeHex(int32_t hex) {
    return IsMapHex(hex) && Hexes[hex].unit == 0 && Hexes[hex].feature == 0 && Hexes[hex].overlaySymbol == 0;
}

inline bool HasFreeNeighbour(int32_t hex) {
    for (int32_t d = 1; d <= 6; ++d)
        if (IsFreeHex(NeighbourHex(d, hex))) return true;
    return false;
}

// Puts a war band on a hex in sight of the cavalry.
inline void PlaceUnit(int32_t unit, int32_t hex) {
    UnitRecord& u = Units[unit];
    if (IsMapHex(u.hex) && Hexes[u.hex].unit == unit) Hexes[u.hex].unit = 0;
    u.hex = hex;
    Hexes[hex].unit = unit;
    u.shown = 1;
    u.detected = 1;
    ComputeZonesOfControl();
}

struct FireSetUp {
    int32_t firer = 0;
    int32_t moveTo = NoHex;
};

// Finds a cavalry unit, a free hex next to it away from the war bands, and a hex two to four hexes from
// there that a band set down on is in the unit's line of fire; the band is left there.
inline FireSetUp ArrangeFire(int32_t band) {
    for (int32_t u = 1; u <= UnitCount; ++u) {
        if (!IsCavalryMover(u) || FirePower(u) == 0 || !IsQuietHex(Units[u].hex, kSideWarriors)) continue;
        const int32_t home = Units[u].hex;
        for (int32_t d = 1; d <= 6; ++d) {
            const int32_t m = NeighbourHex(d, home);
            if (!IsFreeHex(m) || !IsQuietHex(m, kSideWarriors)) continue;
            for (int32_t hex = 0; hex < HexCount; ++hex) {
                const int32_t range = HexRange(hex, m);
                if (range < 2 || range > 4 || !IsFreeHex(hex) || !IsQuietHex(hex, kSideCavalry)) continue;
                PlaceUnit(band, hex);
                // The unit looks from the hex it will move to.
                Hexes[home].unit = 0;
                Units[u].hex = m;
                const int32_t line = CheckFireLine(u, band);
                Units[u].hex = home;
                Hexes[home].unit = u;
                if (line != 0) return {u, m};
            }
        }
    }
    return {};
}

}  // namespace play_arrangement
