#include "rules/fire_line.h"

#include "model/battle_state.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/terrain_queries.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "model/weapons.h"
#include "rules/zones_of_control.h"

namespace {

// The firer's hex may be a little rough but not worse than this defence value.
constexpr int32_t kLowestFiringDefense = -2;

bool FirerMayFire(int32_t firer) {
    const UnitRecord& f = Units[firer];
    if (f.readiness == 0 || f.attacked != 0 || f.ammo <= 0 || f.movePointsLeft <= 0) return false;
    if (IsGatling(firer) && f.movePointsLeft != f.movePoints) return false;
    return f.shotsFired == 0;
}

bool TargetIsAhead(int32_t firer, int32_t firerHex, int32_t targetHex) {
    const int32_t fromCol = HexToRowCol(firerHex).col;
    const int32_t toCol = HexToRowCol(targetHex).col;
    if (toCol == fromCol) return false;
    return GetFacing(firer) == kFacingEast ? toCol > fromCol : toCol < fromCol;
}

bool IsRaised(int32_t hex) {
    return HexHeight(hex) > HexElevation(hex);
}

}  // namespace

int32_t CheckFireLine(int32_t firer, int32_t target) {
    if (!IsUnitOnMap(firer) || !IsUnitOnMap(target)) return kFireLineRefused;
    const UnitRecord& f = Units[firer];
    UnitRecord& t = Units[target];
    if (!FirerMayFire(firer)) return kFireLineRefused;
    if (f.hex != f.turnStartHex && IsInEnemyZone(f.hex, f.side)) return kFireLineRefused;
    if (HexDefense(f.hex) < kLowestFiringDefense) return kFireLineRefused;
    t.fireMark = 0;
    if (!TargetIsAhead(firer, f.hex, t.hex)) return kFireLineRefused;

    // Most targets are out of range: measure before walking the line.
    const int32_t d = HexLineSteps(f.hex, t.hex);
    const MissileWeapon* weapon = MissileWeaponOf(f.missileWeapon);
    const int32_t range = weapon != nullptr ? weapon->range : 0;
    if (d > range || d > VisibilityRange()) return kFireLineRefused;
    if (d == 0) return kFireLineClear;
    HexLine line;
    TraceHexLine(f.hex, t.hex, line);

    const int32_t ef = HexElevation(f.hex);
    const int32_t et = HexElevation(t.hex);
    const int32_t hf = HexHeight(f.hex);
    const int32_t ht = HexHeight(t.hex);
    const bool shootsOverUnits = weapon != nullptr && weapon->partialBlock != 0 && !IsGatling(firer);
    int32_t result = kFireLineClear;
    for (int32_t i = 0; i < line.count; ++i) {
        const int32_t x = line.hexes[i];
        if (x == t.hex) continue;
        const int32_t h = HexHeight(x);
        if (h > ef && h > et) return kFireLineRefused;
        if (Hexes[x].unit == 0) continue;
        // A unit on the line stands a level above its hex. Weapons that shoot over units (dropping
        // arrows) are only hampered by it; the others are stopped.
        const int32_t top = h + 1;
        const bool screens = (hf >= ht && top > hf) || (hf <= ht && top > ht);
        if (shootsOverUnits) {
            if (screens) result = kFireLinePartlyBlocked;
            continue;
        }
        if ((top > ef && top > et) || screens) return kFireLineRefused;
    }

    // Looking up, the first rise above the firer's ground must lie nearer the target than the firer;
    // looking down, the first fall below it nearer the firer than the target.
    if (ef != et) {
        int32_t x = t.hex;
        for (int32_t i = 0; i < line.count; ++i) {
            const int32_t h = HexHeight(line.hexes[i]);
            if ((ef < et && h > ef) || (ef > et && h < ef)) {
                x = line.hexes[i];
                break;
            }
        }
        const int32_t fromFirer = HexesBetween(f.hex, x);
        const int32_t fromTarget = HexesBetween(t.hex, x);
        if (ef < et && fromFirer < fromTarget) return kFireLineRefused;
        if (ef > et && fromTarget < fromFirer) return kFireLineRefused;
    }

    // Cover hides only from fire that passes over raised ground right next to it.
    if (hf > ef && IsRaised(line.hexes[0])) return kFireLineRefused;
    if (ht > et && line.count >= 2 && IsRaised(line.hexes[line.count - 2])) return kFireLineRefused;

    t.fireMark = result;
    return result;
}
