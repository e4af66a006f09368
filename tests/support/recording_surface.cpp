/*
 * Stands in for a drawing surface by turning drawing calls into text lines, so that a test can
 * compare what was drawn, and in what order, with plain strings. The small formatters at the top
 * fix the notation that the methods share, and changing one changes the expected lines of the
 * tests. MeasureText and PaletteColor answer with made-up values and leave no line in `calls`.
 */
#include "support/recording_surface.h"

#include <cstdio>

namespace {

std::string Num(int32_t v) {
    return std::to_string(v);
}

std::string Point(int32_t x, int32_t y) {
    return Num(x) + "," + Num(y);
}

std::string Rect(const PixelRect& r) {
    return Point(r.left, r.top) + "-" + Point(r.right, r.bottom);
}

std::string Bar(const ScrollBarState& b) {
    return Num(b.position) + "/" + Num(b.maximum) + (b.enabled ? " on" : " off");
}

}  // namespace

std::string ColourText(Rgb colour) {
    // Room for "#", six hex digits and the NUL: red 255, green 0, blue 16 gives "#ff0010".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

std::vector<std::string> RecordingSurface::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : calls) {
        // Matches at position 0 alone. Short prefixes can catch more than one kind of call: "T"
        // finds terrain symbols and "Text" lines, "U" finds unit symbols and "Unclip".
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
}

void RecordingSurface::SetClip(const PixelRect& rect) {
    // The clip is noted but not applied, so later lines show their full coordinates.
    calls.push_back("Clip " + Rect(rect));
}

void RecordingSurface::ClearClip() {
    calls.push_back("Unclip");
}

void RecordingSurface::FillRect(const PixelRect& rect, Rgb colour) {
    calls.push_back("Fill " + Rect(rect) + " " + ColourText(colour));
}

void RecordingSurface::CopyRect(const PixelRect& from, int32_t toX, int32_t toY) {
    calls.push_back("Copy " + Rect(from) + " to " + Point(toX, toY));
}

void RecordingSurface::DrawSymbol(const SymbolBlit& b) {
    std::string line =
        (b.kind == SymbolSheetKind::Terrain ? "T" : "U") + Num(b.symbol) + " " + Point(b.x, b.y);
    // The size is written for unit symbols alone, and a terrain symbol's line leaves it out.
    if (b.kind == SymbolSheetKind::Unit) line += " " + Num(b.width) + "x" + Num(b.height);
    if (!b.masked) line += " or";
    calls.push_back(line);
}

TextExtent RecordingSurface::MeasureText(const MapFont&, const std::string& text) {
    // Depends on neither font nor style: "Camp" measures 24 by 10 in any of them.
    return {6 * static_cast<int32_t>(text.size()), 10};
}

void RecordingSurface::DrawText(const MapFont& font, Rgb colour, const std::string& text, int32_t x,
                                int32_t y) {
    std::string line = "Text '" + text + "' " + font.name + " " + Num(font.points);
    if (font.bold) line += " bold";
    if (font.italic) line += " italic";
    if (font.underline) line += " underline";
    calls.push_back(line + " " + ColourText(colour) + " " + Point(x, y));
}

void RecordingSurface::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, LineStyle style, Rgb colour) {
    calls.push_back("Line " + Point(x1, y1) + "-" + Point(x2, y2) +
                    (style == LineStyle::Dotted ? " dotted " : " dashed ") + ColourText(colour));
}

void RecordingSurface::ShowView(int32_t fromX, int32_t fromY, int32_t width, int32_t height) {
    calls.push_back("Show " + Point(fromX, fromY) + " " + Num(width) + "x" + Num(height));
}

void RecordingSurface::ShowScrollBars(const ScrollBarState& horz, const ScrollBarState& vert) {
    calls.push_back("Bars h " + Bar(horz) + " v " + Bar(vert));
}

Rgb RecordingSurface::PaletteColor(int32_t n) {
    // The cast keeps the low 8 bits, so 257 gives the same grey as 1.
    const auto v = static_cast<uint8_t>(n);
    return {v, v, v};
}
