/*
 * Turns hex numbers into pixels and back for one map view, and keeps the view's top-left hex on
 * the map. A hex number is row * MapWidth + column: the functions split it, work on row and column
 * with the pitches of the current zoom, and join the two again. They share the globals ZoomLevel
 * and ViewTopLeftHex, while the extents live in ViewState. RecalcViewMetrics has to run after a
 * change of zoom, pitches or image size, before anything reads visibleCols or visibleRows.
 */
#include "mapview/view_geometry.h"

#include <algorithm>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/units.h"

namespace {

struct RowCol {
    int32_t row;
    int32_t col;
};

// Every function below is a no-op or answers "nothing" without a map: nothing divides by its width.
bool HaveMap() {
    return MapWidth > 0 && MapHeight > 0;
}

// Needs MapWidth above 0, so callers test HaveMap first. On a map 60 wide, hex 125 is row 2,
// column 5.
RowCol Split(int32_t hex) {
    return {hex / MapWidth, hex % MapWidth};
}

int32_t Lowered(int32_t value) {
    value = std::max(value, 0);
    return value % 2 != 0 ? value - 1 : value;
}

// Negatives become 0 before the parity test; 7 gives 8 here and 6 in Lowered.
int32_t Raised(int32_t value) {
    value = std::max(value, 0);
    return value % 2 != 0 ? value + 1 : value;
}

}  // namespace

int32_t ZoomIndex() {
    return std::clamp(ZoomLevel, 0, kViewZoomLevels - 1);
}

int32_t PitchX(const ViewState& view) {
    return view.hexPitchX[ZoomIndex()];
}

int32_t PitchY(const ViewState& view) {
    return view.hexPitchY[ZoomIndex()];
}

int32_t CurrentSymbolSize(const ViewState& view) {
    return view.symbolSize[ZoomIndex()];
}

void RecalcViewMetrics(ViewState& view) {
    const int32_t px = PitchX(view);
    const int32_t py = PitchY(view);
    view.bufferWidth = view.viewWidth + 2 * px;
    view.bufferHeight = view.viewHeight + 2 * py;
    // Only whole pitches count: an 861 pixel image at pitch 48 has 17 visible columns and 45
    // pixels over.
    view.visibleCols = px > 0 ? view.viewWidth / px : 0;
    view.visibleRows = py > 0 ? view.viewHeight / py : 0;
}

int32_t FitTopLeftHex(const ViewState& view, int32_t col, int32_t row) {
    // On a map narrower than the view this goes negative, and Lowered then makes it 0. With 60
    // columns and 17 visible, column 50 becomes 43, then 42.
    if (col + view.visibleCols > MapWidth) col = MapWidth - view.visibleCols;
    if (row + view.visibleRows > MapHeight) row = MapHeight - view.visibleRows;
    return Lowered(row) * MapWidth + Lowered(col);
}

void RecalcViewGeometry(ViewState& view) {
    RecalcViewMetrics(view);
    if (!MapActive || !HaveMap()) return;
    const RowCol at = Split(ViewTopLeftHex);
    ViewTopLeftHex = FitTopLeftHex(view, at.col, at.row);
}

void ZoomViewTo(ViewState& view, int32_t level) {
    level = std::clamp(level, 0, kViewZoomLevels - 1);
    if (!HaveMap()) {
        ZoomLevel = level;
        RecalcViewGeometry(view);
        return;
    }
    // The centre is measured at the old pitches, so before ZoomLevel changes. From pitch 48 to 18
    // in an 861 pixel image, top-left column 20 has its centre at 20 + 8 = 28; the new column is
    // 28 - 23 = 5, lowered to 4.
    const RowCol at = Split(ViewTopLeftHex);
    const int32_t centreCol = at.col + (view.viewWidth / PitchX(view)) / 2;
    const int32_t centreRow = at.row + (view.viewHeight / PitchY(view)) / 2;
    ZoomLevel = level;
    // FitTopLeftHex reads the visible counts, which must already be those of the new zoom.
    RecalcViewMetrics(view);
    const int32_t col = centreCol - (view.viewWidth / PitchX(view)) / 2;
    const int32_t row = centreRow - (view.viewHeight / PitchY(view)) / 2;
    ViewTopLeftHex = FitTopLeftHex(view, col, row);
    RecalcViewGeometry(view);
}

int32_t ComputeBufferMargins(ViewState& view) {
    int32_t flags = 0;
    view.blitOffsetX = 0;
    view.blitOffsetY = 0;
    if (!HaveMap()) return flags;
    const RowCol at = Split(ViewTopLeftHex);
    if (at.row != 0) {
        flags |= kRowMargin;
        view.blitOffsetY = PitchY(view);
    }
    if (at.col != 0) {
        flags |= kColumnMargin;
        view.blitOffsetX = PitchX(view);
    }
    return flags;
}

PixelPoint HexPixelFrom(const ViewState& view, int32_t origin, int32_t hex) {
    if (!HaveMap()) return {0, 0};
    const RowCol from = Split(origin);
    const RowCol to = Split(hex);
    const int32_t px = PitchX(view);
    // The parity is that of the hex's own row, not of its distance from the origin, so an origin
    // moved up one row shifts nothing sideways.
    const int32_t shift = to.row % 2 != 0 ? px / 2 : 0;
    return {px * (to.col - from.col) + shift, PitchY(view) * (to.row - from.row)};
}

PixelPoint HexToViewPixel(const ViewState& view, int32_t hex) {
    return HexPixelFrom(view, ViewTopLeftHex, hex);
}

PixelPoint HexToBufferPixel(ViewState& view, int32_t hex) {
    const int32_t flags = ComputeBufferMargins(view);
    int32_t origin = ViewTopLeftHex;
    if ((flags & kRowMargin) != 0) origin -= MapWidth;
    // This stays in the same row, as the flag is set only when the column is not 0.
    if ((flags & kColumnMargin) != 0) origin -= 1;
    return HexPixelFrom(view, origin, hex);
}

int32_t PixelToHex(const ViewState& view, int32_t x, int32_t y) {
    const int32_t px = PitchX(view);
    const int32_t py = PitchY(view);
    if (!HaveMap() || px <= 0 || py <= 0) return NoHex;
    x = std::max(x - 2, 0);
    y = std::max(y - 2, 0);
    const RowCol origin = Split(ViewTopLeftHex);
    const int32_t row = y / py + origin.row;
    int32_t relative = 0;
    // At pitch 48 in an odd row, x = 18 gives -1 and x = 78 gives (78 - 24) / 48 = 1.
    if (row % 2 == 0) {
        relative = x / px;
    } else {
        // Up to half a pitch is the right half of the hex left of the view's first column.
        relative = x <= px / 2 ? -1 : (x - px / 2) / px;
    }
    const int32_t col = relative + origin.col;
    // Tested before joining: column -1 would otherwise name the last hex of the row above.
    if (col < 0 || row < 0 || col >= MapWidth || row >= MapHeight) return NoHex;
    return row * MapWidth + col;
}

// Returns the hex without storing it in ViewTopLeftHex. At 17 visible columns of 60, column 31
// gives 31 - 8 = 23, raised to 24; column 58 gives 50, pulled back to 43 and raised to 44.
int32_t CenterViewOnHex(const ViewState& view, int32_t hex) {
    if (!HaveMap() || !IsMapHex(hex) || PitchX(view) <= 0 || PitchY(view) <= 0) return ViewTopLeftHex;
    const RowCol at = Split(hex);
    int32_t col = Raised(at.col - (view.viewWidth / PitchX(view)) / 2);
    int32_t row = Raised(at.row - (view.viewHeight / PitchY(view)) / 2);
    if (col + view.visibleCols > MapWidth) col = Raised(MapWidth - view.visibleCols);
    if (row + view.visibleRows > MapHeight) row = Raised(MapHeight - view.visibleRows);
    return row * MapWidth + col;
}

bool IsHexOnScreen(const ViewState& view, int32_t hex) {
    if (!HaveMap() || !IsMapHex(hex)) return false;
    const RowCol origin = Split(ViewTopLeftHex);
    const RowCol at = Split(hex);
    return origin.row < at.row && at.row < origin.row + view.visibleRows && origin.col < at.col &&
           at.col < origin.col + view.visibleCols;
}

bool IsUnitOnScreen(const ViewState& view, int32_t unit) {
    // The number is tested first because it indexes Units.
    return IsUnitNumber(unit) && IsHexOnScreen(view, Units[unit].hex);
}

void SplitViewOrigin(ViewState& view) {
    if (!HaveMap()) return;
    const RowCol at = Split(ViewTopLeftHex);
    view.scrollCol = at.col;
    view.scrollRow = at.row;
}
