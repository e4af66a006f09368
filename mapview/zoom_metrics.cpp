/*
 * Derives the pitches from symbol widths and rejects widths that would give a pitch below one
 * pixel, since the view geometry divides by them.
 */
#include "mapview/zoom_metrics.h"

#include <algorithm>

int32_t PitchXOfSymbol(int32_t symbolSize) {
    return symbolSize - 2;
}

// Integer division drops the fraction: 36 gives 144 / 5 = 28, less 1 is 27.
int32_t PitchYOfSymbol(int32_t symbolSize) {
    return symbolSize * 4 / 5 - 1;
}

// The narrowest width that passes is 3, with both pitches 1.
bool SymbolSizeGivesPitches(int32_t symbolSize) {
    return PitchXOfSymbol(symbolSize) >= 1 && PitchYOfSymbol(symbolSize) >= 1;
}

bool TerrainSetGivesHexPitches(const std::vector<SymbolRecord>& terrain) {
    if (terrain.empty()) return false;
    const SymbolRecord& first = terrain.front();
    for (int32_t z = 0; z < kSymbolZoomLevels; ++z) {
        if (!SymbolSizeGivesPitches(first.right[z] - first.left[z] + 1)) return false;
    }
    return true;
}

void InitZoomMetrics(ViewState& view) {
    // One unusable level sends all three to the standard sizes, so the two sources never mix.
    const bool loaded = std::all_of(SymbolSize.begin(), SymbolSize.end(), SymbolSizeGivesPitches);
    for (int32_t z = 0; z < kViewZoomLevels; ++z) {
        const int32_t size = loaded ? SymbolSize[z] : kStandardSymbolSize[z];
        view.symbolSize[z] = size;
        view.hexPitchX[z] = PitchXOfSymbol(size);
        view.hexPitchY[z] = PitchYOfSymbol(size);
    }
}
