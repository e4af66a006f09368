#include "rules/village_camps.h"

#include "model/battle_state.h"
#include "model/features.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"

// TODO(village): the camp symbol follows the readiness of the band in it (124, 33, 24, 68, 8).
void UpdateCampSymbol(int32_t) {}

void PullAlertLine(int32_t hex) {
    if (!IsMapHex(hex)) return;
    const int32_t col = HexToRowCol(hex).col;
    if (col < AlertLine) AlertLine = col;
}

void DestroyFeature(int32_t hex) {
    if (!IsMapHex(hex)) return;
    HexRecord& h = Hexes[hex];
    if (h.unit != 0 || !IsFeatureNumber(h.feature)) return;
    FeatureRecord& f = Features[h.feature];
    h.feature = 0;
    f.hex = NoHex;
    f.state = kFeatureDestroyed;
    if (f.kind == kFeatureCamp) h.marker = kMarkerCampDestroyed;
}
