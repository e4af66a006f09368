/*
 * Turns hex, feature and unit records into symbol draws on a map surface. DrawHexRange cuts its
 * range to the map, notes a pixel for each hex, and then makes separate passes for terrain, labels
 * and units. DrawSingleHex uses the same helpers for one hex. BeginDraw has to run before the
 * helpers, since they read the zoom level, symbol size and hex pixels from members instead of
 * taking them as arguments.
 */
#include "mapview/map_painter.h"

#include <algorithm>

#include "files/scenario_file.h"
#include "files/symbol_sets.h"
#include "model/battle_state.h"
#include "model/features.h"
#include "model/hexes.h"
#include "model/map_objects.h"
#include "model/terrain_queries.h"
#include "model/units.h"

namespace {

// The terrain pass of a range visits just these elevations, so a hex needs one from 1 to 4 to get
// its ground there.
constexpr int32_t kLowestDrawnElevation = 1;
constexpr int32_t kHighestDrawnElevation = 4;
constexpr int32_t kRaisePerLevel = 5;
constexpr int32_t kAttackMoveMark = 999;  // a move mark above it: an attack is possible from the hex

int32_t ScenarioSymbol(int32_t slot) {
    return ScenarioSymbols[slot];
}

// The number is tested first, so an invalid one never indexes the unit table.
bool UnitIsShown(int32_t unit) {
    return IsUnitNumber(unit) && Units[unit].shown != 0;
}

// Nothing runs on its own: only then are the selected unit's movement marks drawn.
bool MoveMarksShown() {
    return MoveMarksOn && ComputerMoving != 1 && !ReactionFireRunning && !BattalionOrderRunning &&
           !MoveRunning && !SegmentStepsRunning;
}

// The charge and fire marks count in their own targeting mode alone; a defender mark counts in any
// mode.
bool IsTargetOfCurrentMode(const UnitRecord& u) {
    return (TargetingMode == kTargetingCharge && u.chargeMark != 0) ||
           (TargetingMode == kTargetingFire && u.fireMark != 0) || u.defenderMark != 0;
}

}  // namespace

int32_t ElevationPixelOffset(int32_t hex) {
    const int32_t e = HexElevation(hex);
    if (e < 2) return 0;
    // Elevation 3 gives 2 * 5 = 10 pixels; elevation 4 gives 15, and so does anything higher.
    return std::min(e - 1, kHighestDrawnElevation - 1) * kRaisePerLevel;
}

bool IsTerrainSymbol(int32_t symbol) {
    return symbol >= 0 && static_cast<size_t>(symbol) < TerrainSymbols.size();
}

bool IsUnitSymbol(int32_t symbol) {
    return symbol >= 0 && static_cast<size_t>(symbol) < UnitSymbols.size();
}

// Both ends are inclusive. On a map 50 hexes wide, start 148 with cols 5 gives columns 48 to 49,
// as 53 is cut to the last column. A bad start or a negative count gives a range whose end lies
// before its beginning, so the list stays empty and DrawSingleHex rejects its hex.
MapPainter::Range MapPainter::CutRange(int32_t start, int32_t rows, int32_t cols) {
    if (!IsMapHex(start) || rows < 0 || cols < 0) return {0, -1, 0, -1};
    const int32_t row = start / MapWidth;
    const int32_t col = start % MapWidth;
    return {row, std::min(row + rows, MapHeight - 1), col, std::min(col + cols, MapWidth - 1)};
}

void MapPainter::BeginDraw(const ViewState& view) {
    zoom_ = ZoomIndex();
    symbolSize_ = CurrentSymbolSize(view);
    pitchX_ = PitchX(view);
    // The table grows but never shrinks, and entries of earlier draws stay in it. A hex's pixel
    // must therefore be set anew before the hex is drawn. The max keeps a negative count from
    // becoming a huge unsigned size.
    if (hexPixels_.size() < static_cast<size_t>(std::max(HexCount, 0))) hexPixels_.resize(HexCount);
}

// Only the first hex of a row is measured from the origin; the others follow at one pitch each.
// The list runs row by row from left to right, which also decides which symbol overlaps which at
// equal elevation.
void MapPainter::BuildVisibleHexList(const ViewState& view, int32_t origin, const Range& range) {
    visibleHexes_.clear();
    for (int32_t row = range.firstRow; row <= range.lastRow; ++row) {
        const int32_t first = row * MapWidth + range.firstCol;
        PixelPoint at = HexPixelFrom(view, origin, first);
        for (int32_t hex = first; hex <= row * MapWidth + range.lastCol; ++hex) {
            visibleHexes_.push_back(hex);
            hexPixels_[hex] = at;
            at.x += pitchX_;
        }
    }
}

void MapPainter::DrawHexRange(const ViewState& view, int32_t origin, int32_t start, int32_t rows,
                              int32_t cols, uint8_t layers) {
    BeginDraw(view);
    BuildVisibleHexList(view, origin, CutRange(start, rows, cols));
    if ((layers & kLayerTerrain) != 0) {
        // Higher ground is drawn later, so that its raised symbols lie over the lower ones.
        for (int32_t e = kLowestDrawnElevation; e <= kHighestDrawnElevation; ++e) {
            for (const int32_t hex : visibleHexes_) {
                if (HexElevation(hex) == e) DrawTerrainAndMarks(hex);
            }
        }
    }
    // Labels and units wait until all terrain is down, so that no neighbour's ground covers them.
    if (MapTextOn && (layers & kLayerText) != 0) {
        for (const int32_t hex : visibleHexes_) {
            if (Hexes[hex].label != 0) DrawMapLabel(hex, Hexes[hex].label);
        }
    }
    for (const int32_t hex : visibleHexes_) {
        if (Hexes[hex].unit != 0) DrawUnitOnHex(hex);
    }
}

void MapPainter::DrawSingleHex(const ViewState& view, int32_t origin, int32_t start, int32_t rows,
                               int32_t cols, int32_t hex) {
    // The range only decides whether the hex is drawn. Its pixel is measured from the origin,
    // which keeps it in line with a full redraw from the same hex.
    const Range range = CutRange(start, rows, cols);
    if (!IsMapHex(hex)) return;
    const int32_t row = hex / MapWidth;
    const int32_t col = hex % MapWidth;
    if (row < range.firstRow || row > range.lastRow || col < range.firstCol || col > range.lastCol) return;
    BeginDraw(view);
    hexPixels_[hex] = HexPixelFrom(view, origin, hex);
    DrawHexTerrain(hex);
    DrawFeatureAndMarks(hex);
    if (Hexes[hex].unit != 0) DrawUnitOnHex(hex);
    // Here the highlight lies over the unit; in a range the unit covers it.
    DrawHighlightMarker(hex);
}

void MapPainter::DrawTerrainAndMarks(int32_t hex) {
    DrawHexTerrain(hex);
    DrawFeatureAndMarks(hex);
    DrawHighlightMarker(hex);
}

void MapPainter::DrawHexTerrain(int32_t hex) {
    if (!IsMapHex(hex)) return;
    const HexRecord& h = Hexes[hex];
    // A ground that is no symbol of the set draws nothing: the background stays.
    BlitTerrainSymbol(hex, h.layers[0], true);
    // The calls run from bottom to top, so the later marks lie over the layers. Layer 0 is drawn
    // apart because it alone is forced to be masked.
    for (int32_t layer = 1; layer < kLayerCount; ++layer) BlitTerrainSymbol(hex, h.layers[layer]);
    if (h.marker != 0) BlitTerrainSymbol(hex, h.marker);
    if (MapOverlayOn && ScenarioSymbol(kSlotMapOverlay) != 0)
        BlitTerrainSymbol(hex, ScenarioSymbol(kSlotMapOverlay));
    // A mark of 999 still takes the scenario's symbol; 1000 takes the attack symbol.
    if (h.moveMark != 0 && MoveMarksShown()) {
        BlitTerrainSymbol(hex,
                          h.moveMark > kAttackMoveMark ? kSymbolAttackMove : ScenarioSymbol(kSlotMoveMark));
    }
}

void MapPainter::DrawFeatureAndMarks(int32_t hex) {
    const HexRecord& h = Hexes[hex];
    // A feature that is not shown gets no target marker here either.
    if (IsFeatureNumber(h.feature) && Features[h.feature].shown != 0) {
        const FeatureRecord& f = Features[h.feature];
        BlitTerrainSymbol(hex, f.symbol);
        if (f.attackMark != 0) BlitTerrainSymbol(hex, ScenarioSymbol(kSlotTargetMarker));
    }
    if (h.objective != 0) BlitTerrainSymbol(hex, ScenarioSymbol(kSlotObjective));
    if (h.overlaySymbol != 0) BlitTerrainSymbol(hex, h.overlaySymbol);
}

void MapPainter::DrawHighlightMarker(int32_t hex) {
    if (hex == HighlightHex && UnitIsShown(SelectedUnit)) BlitTerrainSymbol(hex, kSymbolHighlight);
}

void MapPainter::BlitTerrainSymbol(int32_t hex, int32_t symbol, bool alwaysMasked) {
    if (!IsTerrainSymbol(symbol)) return;
    const SymbolRecord& r = TerrainSymbols[symbol];
    // This is a copy, so raising it leaves hexPixels_ at ground level for the labels, which do not
    // rise.
    PixelPoint at = hexPixels_[hex];
    if (ElevationDisplayOn) at.y -= ElevationPixelOffset(hex);
    surface_.DrawSymbol({SymbolSheetKind::Terrain, zoom_, symbol, r.left[zoom_], r.top[zoom_], symbolSize_,
                         symbolSize_, at.x, at.y, alwaysMasked || r.masked != 0});
}

void MapPainter::DrawUnitOnHex(int32_t hex) {
    const int32_t unit = Hexes[hex].unit;
    if (!IsUnitNumber(unit)) return;
    const UnitRecord& u = Units[unit];
    const int32_t targetMarker = ScenarioSymbol(kSlotTargetMarker);
    // A war band in its camp is shown by the camp's symbol.
    if (u.shown == 0 || Hexes[hex].feature != 0) {
        // A hidden unit that is a target still gets its marker, though no counter.
        if (IsTargetOfCurrentMode(u)) BlitTerrainSymbol(hex, targetMarker);
        return;
    }
    if (u.status < kStatusReady) return;

    // An unknown symbol leaves r null, so each use of r depends on this flag. The hex's symbol
    // size stands in for the counter's, which still gives the letters a place.
    const bool known = IsUnitSymbol(u.symbol);
    const SymbolRecord* r = known ? &UnitSymbols[u.symbol] : nullptr;
    // The edges are inclusive: left 10 and right 41 make a width of 32.
    const int32_t w = known ? r->right[zoom_] - r->left[zoom_] + 1 : symbolSize_;
    const int32_t h = known ? r->bottom[zoom_] - r->top[zoom_] + 1 : symbolSize_;
    PixelPoint at = hexPixels_[hex];
    if (ElevationDisplayOn) at.y -= ElevationPixelOffset(hex);
    // A quarter of the room the counter leaves, and a little more at the smaller zoom levels.
    if (symbolSize_ > h) at.y += (symbolSize_ - h) / 4;
    if (symbolSize_ > w) at.x += (symbolSize_ - w) / 4;
    // With a symbol size of 48, a counter 32 wide moves (48 - 32) / 4 = 4 pixels, and 3 more at
    // level 1, so 7 in all.
    const int32_t nudge = zoom_ == 0 ? 2 : zoom_ == 1 ? 3 : 0;
    at.x += nudge;
    at.y += nudge;

    // Drawn before the counter, so the marker lies under it; the battalion mark and the letters
    // come after and lie over it.
    if (IsTargetOfCurrentMode(u)) BlitTerrainSymbol(hex, targetMarker);
    if (known) {
        surface_.DrawSymbol({SymbolSheetKind::Unit, zoom_, u.symbol, r->left[zoom_], r->top[zoom_], w, h,
                             at.x, at.y, r->masked != 0});
    }
    if (Hexes[hex].battalionMark != 0 && u.side == kSideCavalry) {
        BlitTerrainSymbol(hex, u.isLeader != 0 ? kSymbolLeaderBattalion : kSymbolBattalion);
    }
    // Level 0 shows no letters, level 1 both kinds, and higher levels the status letter alone.
    if (zoom_ == 1) DrawUnitLetters(unit, at.x, at.y);
    if (zoom_ >= 1) DrawUnitStatusLetter(unit, at.x, at.y);
}
