#include "model/visibility.h"

#include <algorithm>
#include <array>

#include "model/battle_state.h"
#include "model/features.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/terrain_queries.h"
#include "model/unit_queries.h"
#include "model/units.h"

namespace {

// The side whose units the person at the computer sees whole: the side to move, unless the
// computer plays it.
bool IsHumanAndMoving(int32_t side) { return side == SideToMove && !ComputerPlays(side); }

// Woods, buildings or a camp stand on the hex.
bool IsCovered(int32_t hex) { return HexHeight(hex) > HexElevation(hex); }

int32_t Column(int32_t hex) { return HexToRowCol(hex).col; }

}  // namespace

bool CanSeeUnit(int32_t observer, int32_t target) {
    if (!IsUnitOnMap(observer) || !IsUnitOnMap(target)) return false;
    const int32_t ho = Units[observer].hex;
    const int32_t ht = Units[target].hex;

    const int32_t facing = GetFacing(observer);
    if (facing == kFacingEast && Column(ho) > Column(ht)) return false;
    if (facing == kFacingWest && Column(ho) < Column(ht)) return false;

    const int32_t d = HexRange(ho, ht);
    if (d > VisibilityRange()) return false;
    if (d <= 1) return true;

    HexLine line;
    TraceHexLine(ho, ht, line);
    if (line.count == 0) return true;
    const int32_t eo = HexElevation(ho);
    const int32_t et = HexElevation(ht);
    // Each hex's height is looked up once; the tests below read it up to three times.
    std::array<int32_t, kHexCapacity> heights;
    for (int32_t i = 0; i < line.count; ++i) heights[i] = HexHeight(line.hexes[i]);

    for (int32_t i = 0; i + 1 < line.count; ++i) {
        const int32_t h = heights[i];
        if (h > eo && h > et) return false;
    }
    if (eo < et) {
        // The rise must begin no nearer the observer than the target; the target's own hex rises at
        // the latest.
        int32_t rise = ht;
        for (int32_t i = 0; i < line.count; ++i) {
            if (heights[i] > eo) {
                rise = line.hexes[i];
                break;
            }
        }
        if (HexesBetween(ho, rise) < HexesBetween(ht, rise)) return false;
    } else if (eo > et) {
        // The drop must begin no nearer the target than the observer.
        int32_t drop = ht;
        for (int32_t i = 0; i < line.count; ++i) {
            if (heights[i] < eo) {
                drop = line.hexes[i];
                break;
            }
        }
        if (HexesBetween(ht, drop) < HexesBetween(ho, drop)) return false;
    }
    if (IsCovered(ho) && heights[0] > HexElevation(line.hexes[0])) return false;
    if (IsCovered(ht) && line.count >= 2 && heights[line.count - 2] > HexElevation(line.hexes[line.count - 2]))
        return false;
    return true;
}

void MarkHexDetected(int32_t hex) {
    if (!IsMapHex(hex)) return;
    const HexRecord& h = Hexes[hex];
    if (!IsUnitNumber(h.unit)) return;
    Units[h.unit].detected = 1;
    Units[h.unit].shown = 1;
    if (IsFeatureNumber(h.feature)) {
        Features[h.feature].detected = 1;
        Features[h.feature].shown = 1;
    }
}

void DetectFromUnit(int32_t unit) {
    if (!IsUnitOnMap(unit)) return;
    for (int32_t enemy = 1; enemy <= UnitCount; ++enemy) {
        if (Units[enemy].side == Units[unit].side || !CanSeeUnit(unit, enemy)) continue;
        MarkHexDetected(Units[unit].hex);
        MarkHexDetected(Units[enemy].hex);
    }
}

int32_t FeatureDistanceToSide2(int32_t feature) {
    if (!IsFeatureNumber(feature) || !IsMapHex(Features[feature].hex)) return NoHex;
    int32_t best = kNoEnemyDistance;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        if (Units[u].side == kSideWarriors || !IsUnitOnMap(u)) continue;
        best = std::min(best, HexesBetween(Features[feature].hex, Units[u].hex));
    }
    return best;
}

void UpdateVisibility() {
    const int32_t always = VisibilityAlways != 0 ? 1 : 0;
    const bool showAll = ComputerSide == kComputerBoth;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        UnitRecord& r = Units[u];
        r.detected = r.shown = always;
        if (showAll || IsHumanAndMoving(r.side)) r.shown = 1;
    }
    // Camps and herds count as side 1's.
    for (int32_t f = 1; f <= FeatureCount; ++f) {
        FeatureRecord& r = Features[f];
        r.detected = r.shown = always;
        if (showAll || IsHumanAndMoving(kSideWarriors)) r.shown = 1;
    }
    if (always != 0) return;
    for (int32_t u = 1; u <= UnitCount; ++u) DetectFromUnit(u);
    for (int32_t f = 1; f <= FeatureCount; ++f) {
        if (Features[f].detected != 0) continue;
        if (FeatureDistanceToSide2(f) <= VisibilityRange()) Features[f].detected = Features[f].shown = 1;
    }
}
