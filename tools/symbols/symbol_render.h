#pragma once
// Rendering symbol art: the pixel sizes of each kind at each zoom level, the hex cell terrain symbols
// fill, and the turning of SVG into sheet pixels in which pure black means transparent and nothing
// else is black, not even once the game has brought the sheet down to 16 bits per pixel.

#include <QByteArray>
#include <QImage>
#include <QPolygonF>
#include <QSize>
#include <QString>

#include "symbol_art.h"

// Terrain symbol 0, and so every terrain symbol, is this wide and high at zoom levels 0, 1, 2; the map
// view derives its hex pitches from it.
inline constexpr int kTerrainPixels[3] = {20, 36, 50};

// The picture of a kind at a zoom level, in pixels. Counters leave the hex's edge in view around them;
// pictures are 50 x 50 at zoom level 2, as the unit card and the message box show them.
QSize ArtPixelSize(ArtKind kind, int zoom);

// The hex cell within a terrain symbol `size` pixels square: pointy-topped, as wide as the column pitch
// and so high that rows at the row pitch meet it edge to edge (odd rows being shifted half a hex).
QPolygonF HexCell(int size);

// The values every source may use besides the table's: zoom (0 .. 2), px (design units per pixel),
// hex (the cell as SVG points, in the 50-unit design square of terrain art) and flip (1 facing east,
// -1 facing west, for mirroring a counter's picture).
ArtParams BuiltInValues(ArtKind kind, int zoom, bool west);

// Renders filled SVG at the kind's size for the zoom level. Masked kinds: a pixel less than half
// covered becomes pure black (transparent), every other pixel opaque; terrain art is held to its
// hex cell. Pictures are drawn over an opaque ground. No kept pixel is black in 16 bits.
bool RenderSymbol(const QByteArray& svg, ArtKind kind, int zoom, QImage& out, QString& error);

// A transparent symbol of the size: all pure black.
QImage BlankSymbol(QSize size);

// Whether an RGB colour is 0 once brought to 16 bits per pixel (5-6-5 bits, the low bits dropped).
inline bool IsBlackInSixteenBits(QRgb rgb) {
    return qRed(rgb) < 8 && qGreen(rgb) < 4 && qBlue(rgb) < 8;
}
