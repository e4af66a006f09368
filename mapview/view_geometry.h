#pragma once
// Where hexes lie in a map view: what fits the image at the current zoom, the fitting of the
// top-left hex to the map, zooming about the view's centre, the buffer margins, hex to pixel and
// pixel to hex, centring on a hex and what counts as on screen. Plain arithmetic over the view's
// state, the map size and the battle's ZoomLevel and ViewTopLeftHex, shared by the windows and the
// headless interface so that both see the same view.

#include <cstdint>

#include "mapview/view_state.h"

struct PixelPoint {
    int32_t x;
    int32_t y;

    bool operator==(const PixelPoint&) const = default;
};

// ZoomLevel as an index of the metrics (a value outside 0 .. 2 is taken as the nearest level).
int32_t ZoomIndex();
int32_t PitchX(const ViewState& view);
int32_t PitchY(const ViewState& view);
int32_t CurrentSymbolSize(const ViewState& view);

// The buffer extent and the visible columns and rows at the current zoom; changes no hex.
void RecalcViewMetrics(ViewState& view);

// RecalcViewMetrics, then, while MapActive is set, the top-left hex fitted to the map: pulled back at
// the right and bottom edges so the visible columns and rows end there, negatives to 0, odd values
// lowered to even.
void RecalcViewGeometry(ViewState& view);

// The top-left hex for column c and row r fitted as RecalcViewGeometry fits it.
int32_t FitTopLeftHex(const ViewState& view, int32_t col, int32_t row);

// The geometry half of a zoom change: the hex at the view's centre stays there as nearly as the
// fitting allows; sets ZoomLevel (taken into 0 .. 2), ViewTopLeftHex and the view's metrics.
void ZoomViewTo(ViewState& view, int32_t level);

// Sets the blit offsets for the top-left hex: a full redraw starts a row above it when it is not in
// row 0 (flag 1) and a column to its left when it is not in column 0 (flag 2). Returns the flags.
int32_t ComputeBufferMargins(ViewState& view);
inline constexpr int32_t kRowMargin = 1;
inline constexpr int32_t kColumnMargin = 2;

// The top-left corner of a hex's symbol in the map image, measured from `origin` (a hex at or before
// `hex` in both row and column; the view's top-left hex by default). Odd rows lie half a column
// pitch to the right.
PixelPoint HexPixelFrom(const ViewState& view, int32_t origin, int32_t hex);
PixelPoint HexToViewPixel(const ViewState& view, int32_t hex);

// The same corner in the buffer, whose full redraw starts at the margins; sets the blit offsets.
PixelPoint HexToBufferPixel(ViewState& view, int32_t hex);

// The hex under pixel (x, y) of the map image, or NoHex. Each hex owns a rectangle of one pitch by
// one pitch, two pixels right of and below its corner; the raise of elevation is not counted.
int32_t PixelToHex(const ViewState& view, int32_t x, int32_t y);

// The top-left hex of a view that has `hex` near its centre: column and row raised to even, pulled
// back at the right and bottom edges (and then raised to even again, which may leave the view one
// column or row past the edge). A hex that is not on the map gives the top-left hex as it is.
int32_t CenterViewOnHex(const ViewState& view, int32_t hex);

// True when the hex lies strictly inside the top-left hex's row and column and within the visible
// rows and columns: the top-left row and column count as off screen, the last whole ones as on.
bool IsHexOnScreen(const ViewState& view, int32_t hex);
bool IsUnitOnScreen(const ViewState& view, int32_t unit);

// scrollCol and scrollRow from the top-left hex.
void SplitViewOrigin(ViewState& view);
