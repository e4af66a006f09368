/*
 * Works out which hexes a map view of a given pixel size shows, and moves the global top-left hex
 * to suit. Symbol sizes give the pitches, pitches give the counts of visible columns and rows, and
 * fitting, centring and zooming work from those counts. A hex index is row * MapWidth + column.
 * FitView and ZoomView write the shared view state, while CenteredTopLeft only returns an index
 * for the caller to use.
 */
#include "tools/autoplay/view_geometry.h"

#include <algorithm>

#include "files/symbol_sets.h"
#include "model/battle_state.h"
#include "model/hexes.h"

namespace {

// Keeps a level inside the three entries of symbolSize: -1 becomes 0 and 5 becomes 2.
int32_t Zoom(int32_t level) {
    return std::clamp(level, 0, 2);
}
int32_t Even(int32_t v) {
    return v - (v & 1);
}
int32_t RaisedEven(int32_t v) {
    return v + (v & 1);
}

// The pull-back comes before the clamp to 0, so a map smaller than the view starts at 0. With 61
// columns and 44 visible, column 30 is pulled back to 17 and lowered to 16.
void FitTopLeft(const ViewGeometry& view, int32_t row, int32_t col) {
    if (col + view.VisibleCols(ZoomLevel) > MapWidth) col = MapWidth - view.VisibleCols(ZoomLevel);
    if (row + view.VisibleRows(ZoomLevel) > MapHeight) row = MapHeight - view.VisibleRows(ZoomLevel);
    ViewTopLeftHex = Even(std::max(0, row)) * MapWidth + Even(std::max(0, col));
}

}  // namespace

int32_t ViewGeometry::PitchX(int32_t zoom) const {
    // The lower bound of 1 keeps the divisions in VisibleCols and VisibleRows from dividing by
    // zero.
    return std::max(1, symbolSize[Zoom(zoom)] - 2);
}
int32_t ViewGeometry::PitchY(int32_t zoom) const {
    // Multiplies before dividing, in whole numbers: size 36 gives 144 / 5 = 28, less 1 is 27.
    return std::max(1, symbolSize[Zoom(zoom)] * 4 / 5 - 1);
}
int32_t ViewGeometry::VisibleCols(int32_t zoom) const {
    // A partly shown column is not counted: 800 / 18 gives 44.
    return viewWidth / PitchX(zoom);
}
int32_t ViewGeometry::VisibleRows(int32_t zoom) const {
    return viewHeight / PitchY(zoom);
}

ViewGeometry ViewOfLoadedSymbols() {
    ViewGeometry view;
    for (size_t z = 0; z < view.symbolSize.size(); ++z) {
        // A size of 2 or less would leave no column pitch, so the default stays.
        if (SymbolSize[z] > 2) view.symbolSize[z] = SymbolSize[z];
    }
    return view;
}

void FitView(const ViewGeometry& view) {
    if (MapWidth <= 0) return;
    FitTopLeft(view, ViewTopLeftHex / MapWidth, ViewTopLeftHex % MapWidth);
}

bool IsHexOnScreen(const ViewGeometry& view, int32_t hex) {
    if (MapWidth <= 0 || !IsMapHex(hex)) return false;
    const int32_t row0 = ViewTopLeftHex / MapWidth;
    const int32_t col0 = ViewTopLeftHex % MapWidth;
    const int32_t row = hex / MapWidth;
    const int32_t col = hex % MapWidth;
    return row0 < row && row < row0 + view.VisibleRows(ZoomLevel) && col0 < col &&
           col < col0 + view.VisibleCols(ZoomLevel);
}

int32_t CenteredTopLeft(const ViewGeometry& view, int32_t hex) {
    if (MapWidth <= 0) return ViewTopLeftHex;
    const int32_t cols = view.VisibleCols(ZoomLevel);
    const int32_t rows = view.VisibleRows(ZoomLevel);
    int32_t col = RaisedEven(std::max(0, hex % MapWidth - cols / 2));
    int32_t row = RaisedEven(std::max(0, hex / MapWidth - rows / 2));
    // The pull-back may leave the view a column or row past the edge after the upward rounding.
    if (col + cols > MapWidth) col = RaisedEven(std::max(0, MapWidth - cols));
    if (row + rows > MapHeight) row = RaisedEven(std::max(0, MapHeight - rows));
    return row * MapWidth + col;
}

void ZoomView(const ViewGeometry& view, int32_t level) {
    if (MapWidth <= 0) return;
    // The centre must be taken before ZoomLevel changes, as the counts depend on it. From column
    // 10 with 44 visible the centre is 32; with 23 visible at the new level the view starts at 32
    // - 11 = 21, lowered to 20.
    const int32_t centreCol = ViewTopLeftHex % MapWidth + view.VisibleCols(ZoomLevel) / 2;
    const int32_t centreRow = ViewTopLeftHex / MapWidth + view.VisibleRows(ZoomLevel) / 2;
    ZoomLevel = Zoom(level);
    FitTopLeft(view, centreRow - view.VisibleRows(ZoomLevel) / 2,
               centreCol - view.VisibleCols(ZoomLevel) / 2);
}
