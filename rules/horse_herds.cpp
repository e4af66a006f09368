#include "rules/horse_herds.h"

#include <algorithm>

#include "model/features.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"

namespace {

constexpr int32_t kHerdStaysWithin = 6;

bool IsOnMap(const FeatureRecord& f, int32_t kind) {
    return f.kind == kind && IsMapHex(f.hex);
}

}  // namespace

int32_t DistanceToNearestHerd(int32_t hex) {
    int32_t best = kNoFeatureDistance;
    for (int32_t f = 1; f <= FeatureCount; ++f) {
        if (IsOnMap(Features[f], kFeatureHerd)) best = std::min(best, HexesBetween(hex, Features[f].hex));
    }
    return best;
}

int32_t HerdDistanceToOccupiedCamp(int32_t feature) {
    if (!IsFeatureNumber(feature)) return kNoFeatureDistance;
    const int32_t from = Features[feature].hex;
    int32_t best = kNoFeatureDistance;
    for (int32_t f = 1; f <= FeatureCount; ++f) {
        const FeatureRecord& camp = Features[f];
        if (!IsOnMap(camp, kFeatureCamp) || Hexes[camp.hex].unit == 0) continue;
        best = std::min(best, HexesBetween(from, camp.hex));
    }
    return best;
}

void RemoveIsolatedHerds() {
    for (int32_t f = 1; f <= FeatureCount; ++f) {
        FeatureRecord& herd = Features[f];
        if (!IsOnMap(herd, kFeatureHerd) || HerdDistanceToOccupiedCamp(f) <= kHerdStaysWithin) continue;
        if (Hexes[herd.hex].feature == f) Hexes[herd.hex].feature = 0;
        herd.hex = NoHex;
    }
}
