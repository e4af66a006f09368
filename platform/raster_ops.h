#pragma once
// Raster operations on 16-bit pictures (QImage::Format_RGB16), written over the scanlines: fills,
// copies within one picture or between two, and the two halves of a masked symbol, the AND of its
// mask and the OR of its sheet. Every rectangle is clipped to both pictures: what lies outside the
// source or would land outside the target is left out. Pictures of another format are left alone.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

// The 16-bit pixel of a colour (5 bits red, 6 green, 5 blue).
uint16_t Rgb16(int red, int green, int blue);

void FillPixels(QImage& target, const QRect& rect, uint16_t pixel);

// A plain copy of `from` within one picture to `to`; the two rectangles may overlap.
void MovePixels(QImage& image, const QRect& from, QPoint to);

// A plain copy of `from` of the source to `to` of the target.
void CopyPixels(QImage& target, QPoint to, const QImage& source, const QRect& from);

// target = target OR source.
void OrPixels(QImage& target, QPoint to, const QImage& source, const QRect& from);

// target = target AND mask, the mask being a 16-bit AND mask (see AndMaskOf).
void AndPixels(QImage& target, QPoint to, const QImage& mask, const QRect& from);

// Both halves in one pass: target = (target AND mask) OR source, for a sheet and its AND mask of the
// same size.
void MaskedPixels(QImage& target, QPoint to, const QImage& mask, const QImage& source, const QRect& from);

// The pixels of one symbol's rectangle sorted by what the masked blit does with them, row by row:
// copied from the sheet where the mask is black, left alone where it is white and the sheet black
// (the symbol's transparent pixels), combined pixel by pixel anywhere else. A masked blit through
// them gives what MaskedPixels gives, reading only the sheet's pixels it copies.
struct SymbolRuns {
    enum Kind : uint8_t { Copy, Keep, Combine };
    struct Run {
        int row;  // row and columns within the rectangle, end exclusive
        int begin;
        int end;
        Kind kind;
    };
    QPoint offset;  // the part of the rectangle on the sheet, within the rectangle
    QSize size;
    std::vector<Run> runs;         // no Keep runs
    std::vector<size_t> rowStart;  // the first run of each row, and the end
};
SymbolRuns BuildSymbolRuns(const QImage& mask, const QImage& source, const QRect& from);

// MaskedPixels through the runs of `from` (which they were built for).
void MaskedPixels(QImage& target, QPoint to, const SymbolRuns& runs, const QImage& mask, const QImage& source,
                  const QRect& from);

// Sets the target's pixels where the mask (any format; a pixel counts when it is lighter than mid
// grey) is set, with the mask's top-left corner at `to`.
void PaintMask(QImage& target, QPoint to, const QImage& mask, uint16_t pixel);
// The same over the part `lit` of the mask only, where a mask known to be dark elsewhere has its
// pixels.
void PaintMask(QImage& target, QPoint to, const QImage& mask, const QRect& lit, uint16_t pixel);

// A line of one pixel from `from` to `to`, both ends included, drawn `on` pixels and then left alone
// `off` pixels along its length (off 0: solid); pixels outside the target are skipped.
void DrawPatternLine(QImage& target, QPoint from, QPoint to, uint16_t pixel, int on, int off);

// The 16-bit AND mask of a symbol mask: all bits set where the mask is white (the symbol's
// transparent pixels keep what lies under them), none where it is black.
QImage AndMaskOf(const QImage& mask);
