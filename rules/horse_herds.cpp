/*
 * Keeps or removes herds by their stepping distance to war bands and occupied camps. A feature and
 * its hex refer to each other, and TakeOffMap ends both links, so removals should go through it.
 * Each search starts from kNoHerdDistance, which makes an empty search read as very far away.
 */
#include "rules/horse_herds.h"

#include "model/features.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/units.h"

namespace {

bool IsOnMap(const FeatureRecord& f) { return IsMapHex(f.hex); }

bool IsHerdOnMap(const FeatureRecord& f) { return f.kind == kFeatureHerd && IsOnMap(f); }

// Off the map: no hex names the feature any more.
void TakeOffMap(int32_t feature) {
    FeatureRecord& f = Features[feature];
    // Done while f.hex still names the old hex, and only if that hex still names this feature, so
    // another feature's link is left alone.
    if (IsMapHex(f.hex) && Hexes[f.hex].feature == feature) Hexes[f.hex].feature = 0;
    f.hex = NoHex;
}

// The smaller of the best so far and the walk from a to b; a walk with an end off the map never wins.
int32_t Nearer(int32_t best, int32_t a, int32_t b) {
    const int32_t d = HexesBetween(a, b);
    return d < best ? d : best;
}

}  // namespace

void SetUpHorseHerds() {
    for (int32_t k = 1; k <= FeatureCount; ++k) {
        FeatureRecord& f = Features[k];
        if (!IsHerdOnMap(f)) continue;
        // A war band at 6 keeps the herd, one at 7 does not.
        if (FeatureDistanceToSide1(k) < kHerdKeptWithin) {
            f.points = kHerdPoints;
            f.state = kFeatureOnMap;
            continue;
        }
        TakeOffMap(k);
        f.points = 0;
        f.state = kFeatureOnMap;
        f.symbol = NoHex;
    }
}

void RemoveIsolatedHerds() {
    for (int32_t k = 1; k <= FeatureCount; ++k) {
        // With no occupied camp the distance is 999, so every herd on the map leaves.
        if (IsHerdOnMap(Features[k]) && HerdDistanceToOccupiedCamp(k) > kHerdIsolatedBeyond) TakeOffMap(k);
    }
}

int32_t DistanceToNearestHerd(int32_t hex) {
    int32_t best = kNoHerdDistance;
    for (int32_t k = 1; k <= FeatureCount; ++k) {
        if (IsHerdOnMap(Features[k])) best = Nearer(best, hex, Features[k].hex);
    }
    return best;
}

int32_t FeatureDistanceToSide1(int32_t feature) {
    if (!IsFeatureNumber(feature)) return kNoHerdDistance;
    int32_t best = kNoHerdDistance;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const UnitRecord& r = Units[u];
        if (r.side == kSideWarriors && IsLiving(r)) best = Nearer(best, r.hex, Features[feature].hex);
    }
    return best;
}

int32_t HerdDistanceToOccupiedCamp(int32_t feature) {
    if (!IsFeatureNumber(feature)) return kNoHerdDistance;
    int32_t best = kNoHerdDistance;
    for (int32_t k = 1; k <= FeatureCount; ++k) {
        const FeatureRecord& camp = Features[k];
        // The map test must come before the hex is used as an index. A unit of either side makes
        // the camp occupied.
        if (camp.kind != kFeatureCamp || !IsOnMap(camp) || Hexes[camp.hex].unit == 0) continue;
        best = Nearer(best, Features[feature].hex, camp.hex);
    }
    return best;
}
