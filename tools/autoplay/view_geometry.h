#pragma once
// The map view of a window of fixed size, for battles played without windows: which hexes are on
// screen at each zoom, and how centring and zooming move the top-left hex (ViewTopLeftHex), as the
// map view does. A view of the same size answers alike on every machine, so a battle replays.

#include <array>
#include <cstdint>

struct ViewGeometry {
    int32_t viewWidth = 800;  // pixels of the map image
    int32_t viewHeight = 520;
    std::array<int32_t, 3> symbolSize{20, 36, 50};  // per zoom level

    int32_t PitchX(int32_t zoom) const;
    int32_t PitchY(int32_t zoom) const;
    int32_t VisibleCols(int32_t zoom) const;
    int32_t VisibleRows(int32_t zoom) const;
};

// The sizes of the loaded symbol sets, where they give one, over the defaults.
ViewGeometry ViewOfLoadedSymbols();

// Fits ViewTopLeftHex into the map at ZoomLevel: pulled back at the right and bottom, an odd column or
// row lowered.
void FitView(const ViewGeometry& view);

// Whether the hex lies strictly inside the view: the top-left hex's own row and column are off it.
bool IsHexOnScreen(const ViewGeometry& view, int32_t hex);

// The top-left hex of a view with `hex` near its centre; an odd column or row is raised.
int32_t CenteredTopLeft(const ViewGeometry& view, int32_t hex);

// The zoom keeps the hex at the view's centre, then fits the view.
void ZoomView(const ViewGeometry& view, int32_t level);
