#include "mapview/view_scroll.h"

#include <algorithm>

#include "mapview/view_geometry.h"
#include "model/hexes.h"

namespace {

constexpr int32_t kShiftSteps = 2;  // a shift moves two columns or rows, keeping the top-left hex even
// The buffer reaches two pitches past the image each way, as far as a full redraw draws. A strip as
// wide as the image and no more leaves the band it clears bare there (the last rows' or columns'
// symbols and those of the ones after them, which overlap it), and the next shift at right angles
// brings that into view: the strip runs on over the margin as a full redraw does.
constexpr int32_t kMarginSteps = 2;

}  // namespace

void SetBarPosition(ScrollBarState& bar, int32_t position) {
    bar.position = std::clamp(position, 0, bar.maximum);
}

void UpdateScrollBarState(ViewState& view) {
    SplitViewOrigin(view);
    if (view.visibleCols < MapWidth) {
        view.horz.enabled = true;
        const int32_t extra = view.visibleCols % 2 == 0 ? 1 : 0;
        view.horz.maximum = std::max(MapWidth - view.visibleCols + extra, 0);
        SetBarPosition(view.horz, view.scrollCol);
    } else {
        SetBarPosition(view.horz, 0);
    }
    if (view.visibleRows < MapHeight) {
        view.vert.enabled = true;
        view.vert.maximum = std::max(MapHeight - view.visibleRows, 0);
        SetBarPosition(view.vert, view.scrollRow);
    } else {
        SetBarPosition(view.vert, 0);
    }
}

StepRoom ScrollStepRoom(const ViewState& view, int32_t direction) {
    const bool wantLeft = direction == 1 || direction == 5 || direction == 7;
    const bool wantRight = direction == 2 || direction == 6 || direction == 8;
    const bool wantUp = direction == 3 || direction == 5 || direction == 6;
    const bool wantDown = direction == 4 || direction == 7 || direction == 8;
    // The bars' own tests, and beside them the map's: a step never takes the top-left hex off the map,
    // whatever the bars hold.
    const bool roomLeft = view.horz.position > 0 && view.scrollCol >= kShiftSteps;
    const bool roomUp = view.vert.position > 0 && view.scrollRow >= kShiftSteps;
    const bool roomRight = view.visibleCols < MapWidth && view.scrollCol != view.horz.maximum &&
                           view.horz.position + 1 - view.scrollCol > 0 &&
                           view.scrollCol < view.horz.maximum && view.scrollCol + kShiftSteps < MapWidth;
    const bool roomDown = view.visibleRows < MapHeight && view.scrollRow != view.vert.maximum &&
                          view.vert.position + 1 - view.scrollRow > 0 && view.scrollRow < view.vert.maximum &&
                          view.scrollRow + kShiftSteps < MapHeight;
    return {wantLeft && roomLeft, wantRight && roomRight, wantUp && roomUp, wantDown && roomDown};
}

int32_t ScrolledTopLeft(int32_t topLeft, ScrollMove move, int32_t n) {
    if (n % 2 != 0) ++n;
    switch (move) {
        case ScrollMove::Left:
            return topLeft - n;
        case ScrollMove::Right:
            return topLeft + n;
        case ScrollMove::Up:
            return topLeft - n * MapWidth;
        case ScrollMove::Down:
            return topLeft + n * MapWidth;
    }
    return topLeft;
}

ShiftPlan PlanShiftScroll(const ViewState& view, ScrollMove move, int32_t newTopLeft) {
    const int32_t px = PitchX(view);
    const int32_t py = PitchY(view);
    const int32_t bw = view.bufferWidth;
    const int32_t bh = view.bufferHeight;
    const int32_t ox = view.blitOffsetX;
    const int32_t oy = view.blitOffsetY;
    const bool inRow0 = MapWidth <= 0 || newTopLeft / MapWidth == 0;
    const bool inCol0 = MapWidth <= 0 || newTopLeft % MapWidth == 0;
    const int32_t mx = inCol0 ? 0 : px;
    const int32_t my = inRow0 ? 0 : py;
    const int32_t wide = kShiftSteps * px;
    const int32_t high = kShiftSteps * py;
    ShiftPlan plan{};
    switch (move) {
        case ScrollMove::Right:
            plan.copyFrom = {ox + wide, oy, ox + wide + bw, oy + bh};
            plan.copyToX = mx;
            plan.copyToY = oy;
            plan.fill = {bw - wide, oy, bw, bh};
            plan.stripStart = newTopLeft + view.visibleCols - kShiftSteps;
            plan.stripRows = view.visibleRows + kMarginSteps;
            plan.stripCols = kShiftSteps + kMarginSteps;
            break;
        case ScrollMove::Left:
            plan.copyFrom = {ox, 0, ox + bw, bh};
            plan.copyToX = mx + wide;
            plan.copyToY = 0;
            plan.fill = {mx, oy, mx + wide, bh};
            plan.stripStart = newTopLeft;
            plan.stripRows = view.visibleRows + kMarginSteps;
            plan.stripCols = kShiftSteps;
            break;
        case ScrollMove::Up:
            plan.copyFrom = {0, oy, bw, oy + bh};
            plan.copyToX = 0;
            plan.copyToY = my + high;
            // The whole band the copy uncovers is cleared, as the other directions clear theirs, so
            // that the strip drawn over it leaves what a full redraw would.
            plan.fill = {0, 0, bw, my + high};
            plan.stripStart = newTopLeft;
            plan.stripRows = 1;
            plan.stripCols = view.visibleCols + kMarginSteps;
            break;
        case ScrollMove::Down:
            plan.copyFrom = {ox, oy + high, ox + bw, oy + high + bh};
            plan.copyToX = ox;
            plan.copyToY = my;
            plan.fill = {0, bh - high, bw, bh};
            plan.stripStart = newTopLeft + (view.visibleRows - 1) * MapWidth;
            plan.stripRows = 1 + kMarginSteps;
            plan.stripCols = view.visibleCols + kMarginSteps;
            break;
    }
    plan.drawOrigin = newTopLeft;
    if (!inRow0) {
        plan.stripStart -= MapWidth;
        plan.stripRows += 1;
        plan.drawOrigin -= MapWidth;
    }
    if (!inCol0) {
        plan.stripStart -= 1;
        plan.stripCols += 1;
        plan.drawOrigin -= 1;
    }
    return plan;
}
