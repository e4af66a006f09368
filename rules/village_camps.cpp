/*
 * Keeps the hex table, the feature table and the alert line in step when a band's readiness
 * changes, cavalry nears the village or a camp falls. Hexes and features name each other, so a
 * change to one side of the link needs the other.
 */
#include "rules/village_camps.h"

#include "model/battle_state.h"
#include "model/features.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/units.h"

namespace {

constexpr int32_t kCampSymbolActive = 124;
constexpr int32_t kCampSymbol75 = 33;
constexpr int32_t kCampSymbol50 = 24;
constexpr int32_t kCampSymbol25 = 68;
constexpr int32_t kCampSymbolAsleep = 8;

}  // namespace

int32_t CampSymbolForReadiness(int32_t readiness) {
    if (readiness >= kReadinessActive) return kCampSymbolActive;
    switch (readiness) {
        case 75:
            return kCampSymbol75;
        case 50:
            return kCampSymbol50;
        case 25:
            return kCampSymbol25;
        default:
            return kCampSymbolAsleep;
    }
}

void UpdateCampSymbol(int32_t unit) {
    if (!IsUnitNumber(unit) || !IsMapHex(Units[unit].hex)) return;
    const int32_t feature = Hexes[Units[unit].hex].feature;
    if (!IsFeatureNumber(feature)) return;
    Features[feature].symbol = CampSymbolForReadiness(Units[unit].readiness);
}

void PullAlertLine(int32_t hex) {
    if (!IsMapHex(hex)) return;
    const int32_t col = HexToRowCol(hex).col;
    if (col < AlertLine) AlertLine = col;
}

void DestroyFeature(int32_t hex) {
    if (!IsMapHex(hex)) return;
    HexRecord& h = Hexes[hex];
    // The unit must have been taken off the hex before the call, or nothing happens.
    if (h.unit != 0 || !IsFeatureNumber(h.feature)) return;
    FeatureRecord& f = Features[h.feature];
    h.feature = 0;
    f.hex = NoHex;
    // ComputeVictoryPoints counts a feature only with this state and NoHex together.
    f.state = kFeatureDestroyed;
    if (f.kind == kFeatureCamp) h.marker = kMarkerCampDestroyed;
}
