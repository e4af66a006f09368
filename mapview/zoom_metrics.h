#pragma once
// The hex metrics of the three zoom levels, derived from the width of terrain symbol 0: the column
// pitch is two pixels less than the symbol, the row pitch four fifths of it less one, so that
// neighbouring symbols overlap.

#include <array>
#include <cstdint>
#include <vector>

#include "files/symbol_sets.h"
#include "mapview/view_state.h"

// The widths of the game's own terrain set, which a view measures with before any set is loaded.
inline constexpr std::array<int32_t, kViewZoomLevels> kStandardSymbolSize = {20, 36, 50};

int32_t PitchXOfSymbol(int32_t symbolSize);
int32_t PitchYOfSymbol(int32_t symbolSize);

// True when a symbol this wide gives both pitches at least one pixel.
bool SymbolSizeGivesPitches(int32_t symbolSize);

// True when a terrain set can measure the map: it has a symbol 0 and that symbol gives both pitches
// at every zoom level. A set that fails this is refused when the sets load.
bool TerrainSetGivesHexPitches(const std::vector<SymbolRecord>& terrain);

// The view's symbol sizes and pitches from SymbolSize; when SymbolSize gives no pitch at some level
// (no set loaded yet) from kStandardSymbolSize.
void InitZoomMetrics(ViewState& view);
