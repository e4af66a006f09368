#pragma once
// Painting hexes of the battle map onto a map surface: a range of hexes in layers (terrain by
// elevation with the camps, herds and marks, then the map text, then the units with their letters),
// or one hex over the picture already there. Every symbol number read from the tables is checked
// against its set first; an unknown one is not drawn.

#include <cstdint>
#include <vector>

#include "mapview/map_surface.h"
#include "mapview/view_geometry.h"
#include "mapview/view_state.h"

// Bits of the layer mask of a redraw.
inline constexpr uint8_t kLayerClear = 0x01;    // the buffer cleared to the background colour
inline constexpr uint8_t kLayerTerrain = 0x02;  // the terrain pass
inline constexpr uint8_t kLayerText = 0x20;     // map text; units are always drawn
inline constexpr uint8_t kRedrawEverything = 0x3F;
inline constexpr uint8_t kRedrawAllButClear = 0x3E;
inline constexpr uint8_t kRedrawTextAndUnits = 0x20;

// Fixed terrain symbols.
inline constexpr int32_t kSymbolHighlight = 17;
inline constexpr int32_t kSymbolLeaderBattalion = 21;
inline constexpr int32_t kSymbolAttackMove = 30;
inline constexpr int32_t kSymbolBattalion = 114;

// The scenario's symbol slots the map draws.
inline constexpr int32_t kSlotTargetMarker = 2;
inline constexpr int32_t kSlotMoveMark = 3;
inline constexpr int32_t kSlotObjective = 7;
inline constexpr int32_t kSlotMapOverlay = 8;

// The unit letters' font and the status letters' sizes at zoom levels 1 and 2.
inline constexpr char kLetterFontName[] = "Small Fonts";
inline constexpr int32_t kLetterPoints = 6;
inline constexpr int32_t kStatusPointsLarge = 7;

// The pixels a symbol is raised by on a hex of this elevation while ElevationDisplayOn is set:
// 0 below 2, then 5 for each level up to 15.
int32_t ElevationPixelOffset(int32_t hex);

// True for numbers of the loaded sets.
bool IsTerrainSymbol(int32_t symbol);
bool IsUnitSymbol(int32_t symbol);

class MapPainter {
  public:
    explicit MapPainter(MapSurface& surface) : surface_(surface) {}

    // Draws rows + 1 by cols + 1 hexes from `start`, cut at the map's last row and column, with
    // pixels measured from `origin` (the hex a full redraw starts at). Terrain (by elevation 1 to 4)
    // when `layers` has kLayerTerrain, labels when it has kLayerText and MapTextOn is set, units always.
    void DrawHexRange(const ViewState& view, int32_t origin, int32_t start, int32_t rows, int32_t cols,
                      uint8_t layers);

    // Draws one hex of that range over what is there, without elevation order or map text, the
    // highlight last (over the unit). A hex outside the range is not drawn.
    void DrawSingleHex(const ViewState& view, int32_t origin, int32_t start, int32_t rows, int32_t cols,
                       int32_t hex);

  private:
    struct Range {
        int32_t firstRow;
        int32_t lastRow;
        int32_t firstCol;
        int32_t lastCol;
    };
    static Range CutRange(int32_t start, int32_t rows, int32_t cols);

    void BeginDraw(const ViewState& view);
    void BuildVisibleHexList(const ViewState& view, int32_t origin, const Range& range);
    void DrawTerrainAndMarks(int32_t hex);
    void DrawHexTerrain(int32_t hex);
    void DrawFeatureAndMarks(int32_t hex);
    void BlitTerrainSymbol(int32_t hex, int32_t symbol, bool alwaysMasked = false);
    void DrawHighlightMarker(int32_t hex);
    void DrawUnitOnHex(int32_t hex);
    void DrawMapLabel(int32_t hex, int32_t label);
    void DrawUnitLetters(int32_t unit, int32_t x, int32_t y);
    void DrawUnitStatusLetter(int32_t unit, int32_t x, int32_t y);

    MapSurface& surface_;
    int32_t zoom_ = 0;
    int32_t symbolSize_ = 0;
    int32_t pitchX_ = 0;
    std::vector<int32_t> visibleHexes_;
    std::vector<PixelPoint> hexPixels_;  // by hex number, for the hexes listed
};
