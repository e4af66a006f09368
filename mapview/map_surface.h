#pragma once
// What the map display draws on: the off-screen map buffer (fills, copies within it, symbols cut
// from the sheets through their masks, text, lines), the map image it is copied to and the two
// scroll bars. The windows implement it on the platform's images; tests record the calls.
// Everything drawn is clipped to the buffer.

#include <cstdint>
#include <string>

#include "files/symbol_bitmaps.h"
#include "mapview/view_scroll.h"
#include "mapview/view_state.h"

struct Rgb {
    uint8_t red;
    uint8_t green;
    uint8_t blue;

    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// A rectangle of a sheet put into the buffer with its top-left corner at (x, y): through the mask
// (AND) and then the sheet (OR) when masked, the sheet alone (OR) otherwise.
struct SymbolBlit {
    SymbolSheetKind kind;
    int32_t zoom;    // the sheet of this zoom level
    int32_t symbol;  // the symbol the rectangle belongs to (for the record)
    int32_t sheetX;
    int32_t sheetY;
    int32_t width;
    int32_t height;
    int32_t x;
    int32_t y;
    bool masked;
};

struct MapFont {
    std::string name;  // as the game names it ("Small Fonts", a label's font)
    int32_t points;    // at 96 dots per inch
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const MapFont&) const = default;
};

struct TextExtent {
    int32_t width;
    int32_t height;
};

enum class LineStyle : int32_t { Dotted = 2, Dashed = 4 };

class MapSurface {
  public:
    virtual ~MapSurface() = default;

    // Limits everything drawn into the buffer to the rectangle, until ClearClip.
    virtual void SetClip(const PixelRect& rect) = 0;
    virtual void ClearClip() = 0;

    virtual void FillRect(const PixelRect& rect, Rgb colour) = 0;
    // A copy within the buffer; the rectangles may overlap. Without a clip (the shifting scroll's
    // copy) the pixels outside the destination may change too: the Qt buffer moves its whole picture
    // round, and what comes round lies in the margins, which the scroll draws over or never shows.
    // Under a clip it is a plain copy.
    virtual void CopyRect(const PixelRect& from, int32_t toX, int32_t toY) = 0;
    virtual void DrawSymbol(const SymbolBlit& blit) = 0;
    virtual TextExtent MeasureText(const MapFont& font, const std::string& text) = 0;
    // Text with its top-left corner at (x, y) over a transparent background, without smoothing.
    virtual void DrawText(const MapFont& font, Rgb colour, const std::string& text, int32_t x, int32_t y) = 0;
    // A line of width 1 in copy mode.
    virtual void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, LineStyle style, Rgb colour) = 0;

    // Copies width x height pixels from (fromX, fromY) of the buffer to (0, 0) of the map image and
    // repaints the image.
    virtual void ShowView(int32_t fromX, int32_t fromY, int32_t width, int32_t height) = 0;
    // Sets the two scroll bars of the map to these states.
    virtual void ShowScrollBars(const ScrollBarState& horz, const ScrollBarState& vert) = 0;

    // The colour of the palette bitmap's pixel (n % 16, n / 16); black where it has none.
    virtual Rgb PaletteColor(int32_t n) = 0;
};
