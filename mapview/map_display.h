#pragma once
// The map display of one view: redrawing the buffer (all of it, a hex, or the strip a scroll
// uncovers), copying its visible part to the map image, the scroll bars, the eight scroll buttons'
// steps and the fire line. Plain logic over a map surface; the windows give it theirs.

#include <cstdint>

#include "mapview/map_painter.h"
#include "mapview/map_surface.h"
#include "mapview/view_scroll.h"
#include "mapview/view_state.h"

class MapDisplay {
  public:
    MapDisplay(ViewState& view, MapSurface& surface) : view_(view), surface_(surface), painter_(surface) {}

    ViewState& View() { return view_; }

    // A battle is shown: the zoom metrics, the background colour, the view fitted to the map, a full
    // redraw and the scroll bars.
    void ActivateDisplay();

    // The background colour: the palette's colour of BackColorIndex.
    void SetMapBackColor();
    Rgb BackColor() const { return backColor_; }

    // Redraws the buffer as the layer mask asks (false, drawing nothing, while MapActive is clear).
    bool RedrawMapBuffer();
    // Everything redrawn and shown.
    void RefreshMap();
    // One hex redrawn over the picture (not shown; the callers show it after their hexes).
    bool RedrawHex(int32_t hex);
    // The visible part of the buffer to the map image (nothing while MapActive is clear, so that the
    // title picture stays).
    void BlitMapView();
    // A black line between two buffer pixels.
    void DrawStyledLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, LineStyle style);

    // The bars from the top-left hex (their change handlers ignore what is set here).
    void UpdateScrollBars();
    // The bars' change handlers: a position the player dragged to.
    void ScrollHorzChange(int32_t position);
    void ScrollVertChange(int32_t position);

    // Moves the top-left hex n columns or rows (an odd n raised by 1, no clamping): a move of two
    // without elevation display shifts the buffer and draws the uncovered strip, any other redraws
    // the whole buffer. Nothing is shown.
    void ScrollMap(ScrollMove move, int32_t n);
    // One step of the scroll buttons (direction 1 .. 8); the number of axes that moved, 0 when there
    // is no room or no active map.
    int32_t ScrollMapStep(int32_t direction);

    uint8_t redrawLayers = kRedrawEverything;

  private:
    struct DrawRange {
        int32_t start;
        int32_t rows;
        int32_t cols;
    };
    // The range a full redraw of the buffer covers; sets the blit offsets.
    DrawRange FullRange();
    void ShowScrolledBars();

    ViewState& view_;
    MapSurface& surface_;
    MapPainter painter_;
    Rgb backColor_ = kBlack;
    bool scrollBarGuard_ = false;  // the program itself moves the bars
};
