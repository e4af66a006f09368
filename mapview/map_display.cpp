/*
 * Keeps an off-screen map buffer in step with the top-left hex and copies its visible part to the
 * image. A full redraw works out its hex range from the view; a short scroll shifts the picture
 * and paints the uncovered strip. Bars and buttons both scroll through ScrollMap, which changes
 * the buffer, and then ShowScrolledBars, which moves the bars and shows the result. MapActive
 * gates redraws and blits, and scrollBarGuard_ keeps the bars' own change signals from starting
 * another scroll.
 */
#include "mapview/map_display.h"

#include "mapview/view_geometry.h"
#include "mapview/zoom_metrics.h"
#include "model/battle_state.h"
#include "model/hexes.h"

namespace {

constexpr int32_t kShiftedSteps = 2;

}  // namespace

// The colour has to be set before RefreshMap, whose clear fills the buffer with it.
void MapDisplay::ActivateDisplay() {
    InitZoomMetrics(view_);
    SetMapBackColor();
    RecalcViewGeometry(view_);
    RefreshMap();
    UpdateScrollBars();
}

void MapDisplay::SetMapBackColor() {
    backColor_ = surface_.PaletteColor(BackColorIndex);
}

// With a MapWidth of 50, a top-left hex of 205 and both margins present, the start becomes 205 -
// 50 - 1 = 154 and both counts grow by one. A pitch of 0 gives a count of 0 instead of a division
// by zero.
MapDisplay::DrawRange MapDisplay::FullRange() {
    const int32_t px = PitchX(view_);
    const int32_t py = PitchY(view_);
    DrawRange range{ViewTopLeftHex, py > 0 ? view_.bufferHeight / py : 0,
                    px > 0 ? view_.bufferWidth / px : 0};
    const int32_t margins = ComputeBufferMargins(view_);
    if ((margins & kRowMargin) != 0) {
        range.start -= MapWidth;
        range.rows += 1;
    }
    if ((margins & kColumnMargin) != 0) {
        range.start -= 1;
        range.cols += 1;
    }
    return range;
}

// Reads redrawLayers without resetting it, so the last mask set stays in force until a caller sets
// another.
bool MapDisplay::RedrawMapBuffer() {
    if (!MapActive) return false;
    if ((redrawLayers & kLayerClear) != 0) {
        surface_.FillRect({0, 0, view_.bufferWidth, view_.bufferHeight}, backColor_);
    }
    const DrawRange range = FullRange();
    painter_.DrawHexRange(view_, range.start, range.start, range.rows, range.cols, redrawLayers);
    return true;
}

void MapDisplay::RefreshMap() {
    redrawLayers = kRedrawEverything;
    if (RedrawMapBuffer()) BlitMapView();
}

bool MapDisplay::RedrawHex(int32_t hex) {
    if (!MapActive) return false;
    const DrawRange range = FullRange();
    painter_.DrawSingleHex(view_, range.start, range.start, range.rows, range.cols, hex);
    return true;
}

void MapDisplay::BlitMapView() {
    if (!MapActive) return;
    surface_.ShowView(view_.blitOffsetX, view_.blitOffsetY, view_.viewWidth, view_.viewHeight);
}

void MapDisplay::DrawStyledLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, LineStyle style) {
    surface_.DrawLine(x1, y1, x2, y2, style, kBlack);
}

void MapDisplay::UpdateScrollBars() {
    UpdateScrollBarState(view_);
    // Qt's bars signal a changed value at once, which comes back into the change handlers; the
    // guard makes them return.
    scrollBarGuard_ = true;
    surface_.ShowScrollBars(view_.horz, view_.vert);
    scrollBarGuard_ = false;
}

// Leaves the guard clear on return, so a caller that set it must have nothing left that needs it.
void MapDisplay::ShowScrolledBars() {
    SplitViewOrigin(view_);
    scrollBarGuard_ = true;
    SetBarPosition(view_.horz, view_.scrollCol);
    SetBarPosition(view_.vert, view_.scrollRow);
    surface_.ShowScrollBars(view_.horz, view_.vert);
    BlitMapView();
    scrollBarGuard_ = false;
}

void MapDisplay::ScrollHorzChange(int32_t position) {
    if (!MapActive || view_.visibleCols >= MapWidth || scrollBarGuard_) return;
    scrollBarGuard_ = true;
    SetBarPosition(view_.horz, position);
    // With scrollCol at 10 and the bar at 13, d is 3: the map moves right, and ScrollMap raises
    // the 3 to 4.
    const int32_t d = view_.horz.position - view_.scrollCol;
    if (d != 0) {
        ScrollMap(d > 0 ? ScrollMove::Right : ScrollMove::Left, d > 0 ? d : -d);
        ShowScrolledBars();
    }
    scrollBarGuard_ = false;
}

void MapDisplay::ScrollVertChange(int32_t position) {
    if (!MapActive || view_.visibleRows >= MapHeight || scrollBarGuard_) return;
    scrollBarGuard_ = true;
    SetBarPosition(view_.vert, position);
    const int32_t d = view_.vert.position - view_.scrollRow;
    if (d != 0) {
        ScrollMap(d > 0 ? ScrollMove::Down : ScrollMove::Up, d > 0 ? d : -d);
        ShowScrolledBars();
    }
    scrollBarGuard_ = false;
}

void MapDisplay::ScrollMap(ScrollMove move, int32_t n) {
    if (n % 2 != 0) ++n;
    const int32_t target = ScrolledTopLeft(ViewTopLeftHex, move, n);
    // A button's single step arrives here as 2 and may take the short way; a drag of 3 has become
    // 4 and redraws the whole buffer.
    if (n > kShiftedSteps || ElevationDisplayOn) {
        ViewTopLeftHex = target;
        redrawLayers = kRedrawEverything;
        RedrawMapBuffer();
        return;
    }
    const ShiftPlan plan = PlanShiftScroll(view_, move, target);
    // The copy comes before the fill, because the strip to be cleared can still hold pixels that
    // the copy needs.
    surface_.CopyRect(plan.copyFrom, plan.copyToX, plan.copyToY);
    surface_.FillRect(plan.fill, backColor_);
    // The strip is drawn only into the band just cleared: its hexes that reach into the kept picture
    // would otherwise lie over neighbours that a full redraw draws over them (higher ground later).
    surface_.SetClip(plan.fill);
    painter_.DrawHexRange(view_, plan.drawOrigin, plan.stripStart, plan.stripRows, plan.stripCols,
                          kRedrawAllButClear);
    surface_.ClearClip();
    // The new top-left hex must be in place before the redraw, as FullRange starts from it. This
    // mask has neither the clear nor the terrain bit, so the shifted ground stays while labels and
    // counters cut at the strip's edge are completed.
    ViewTopLeftHex = target;
    redrawLayers = kRedrawTextAndUnits;
    RedrawMapBuffer();
}

// The room is taken once, before any move. A diagonal runs two moves, the second from the hex the
// first left, and a single blit shows both.
int32_t MapDisplay::ScrollMapStep(int32_t direction) {
    if (!MapActive) return 0;
    const StepRoom room = ScrollStepRoom(view_, direction);
    if (room.left) ScrollMap(ScrollMove::Left, 1);
    if (room.right) ScrollMap(ScrollMove::Right, 1);
    if (room.up) ScrollMap(ScrollMove::Up, 1);
    if (room.down) ScrollMap(ScrollMove::Down, 1);
    const int32_t moved = room.Axes();
    if (moved > 0) ShowScrolledBars();
    return moved;
}
