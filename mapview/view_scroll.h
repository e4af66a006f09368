#pragma once
// Scrolling a map view: the two scroll bars' ranges and positions, the room one step of the eight
// scroll buttons finds, and the rectangles and strip of a two-column or two-row shift of the buffer.
// Plain arithmetic; the map display carries the moves out.

#include <cstdint>

#include "mapview/view_state.h"

// A rectangle of pixels, right and bottom exclusive.
struct PixelRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;

    bool operator==(const PixelRect&) const = default;
};

enum class ScrollMove { Left, Right, Up, Down };

// A bar's position, kept within 0 .. its maximum.
void SetBarPosition(ScrollBarState& bar, int32_t position);

// scrollCol and scrollRow from the top-left hex, then each bar: while the map is wider (higher) than
// the visible columns (rows) it is enabled with the maximum map width - visible columns, plus 1 when
// that count is even (map height - visible rows, no extra 1), and shows the top-left column (row);
// otherwise it shows 0 and keeps its maximum and enabled state.
void UpdateScrollBarState(ViewState& view);

// The scroll buttons by direction 1 .. 8: left, right, up, down, up-left, up-right, down-left,
// down-right.
struct StepRoom {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;

    int32_t Axes() const { return (left || right ? 1 : 0) + (up || down ? 1 : 0); }
};

// The axes one step in `direction` moves, judged from the bars as they stand before the step. Right
// (down) needs the top-left column (row) below the bar's maximum; every axis also needs the top-left
// hex to stay on the map, so that a held button stops at the edge by this test alone.
StepRoom ScrollStepRoom(const ViewState& view, int32_t direction);

// The top-left hex after a move of n columns or rows (an odd n raised by 1), without clamping.
int32_t ScrolledTopLeft(int32_t topLeft, ScrollMove move, int32_t n);

// The rectangles of one shift of two columns or rows towards the new top-left hex, from the blit
// offsets the buffer has now: the picture kept is copied within the buffer, the band it uncovers is
// filled with the background, and the strip of hexes of that band is drawn as a full redraw would
// draw it (drawOrigin is the hex a full redraw would start at).
struct ShiftPlan {
    PixelRect copyFrom;
    int32_t copyToX;
    int32_t copyToY;
    PixelRect fill;
    int32_t stripStart;
    int32_t stripRows;
    int32_t stripCols;
    int32_t drawOrigin;
};
ShiftPlan PlanShiftScroll(const ViewState& view, ScrollMove move, int32_t newTopLeft);
