#pragma once
// A map surface for tests: records every call in order as one line of text, measures text as
// 6 pixels per character and 10 high, and gives palette colour n as (n, n, n).

#include <string>
#include <vector>

#include "mapview/map_surface.h"

class RecordingSurface : public MapSurface {
  public:
    std::vector<std::string> calls;

    // The calls whose line starts with `prefix`.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
    void Clear() { calls.clear(); }

    // "Clip l,t-r,b" and "Unclip"
    void SetClip(const PixelRect& rect) override;
    void ClearClip() override;
    // "Fill l,t-r,b #rrggbb"
    void FillRect(const PixelRect& rect, Rgb colour) override;
    // "Copy l,t-r,b to x,y"
    void CopyRect(const PixelRect& from, int32_t toX, int32_t toY) override;
    // "T17 x,y" for terrain and "U4 x,y" for units, with " 20x20" after a unit's size and " or" when
    // the symbol is not drawn through its mask.
    void DrawSymbol(const SymbolBlit& blit) override;
    TextExtent MeasureText(const MapFont& font, const std::string& text) override;
    // "Text 'R' Small Fonts 6 #ffffff x,y" (with " bold", " italic", " underline")
    void DrawText(const MapFont& font, Rgb colour, const std::string& text, int32_t x, int32_t y) override;
    // "Line x1,y1-x2,y2 dotted|dashed #rrggbb"
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, LineStyle style, Rgb colour) override;
    // "Show x,y wxh"
    void ShowView(int32_t fromX, int32_t fromY, int32_t width, int32_t height) override;
    // "Bars h pos/max on|off v pos/max on|off"
    void ShowScrollBars(const ScrollBarState& horz, const ScrollBarState& vert) override;
    Rgb PaletteColor(int32_t n) override;
};

std::string ColourText(Rgb colour);
