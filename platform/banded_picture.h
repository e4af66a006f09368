#pragma once
// A 16-bit picture (the map buffer) whose drawings are queued and carried out together when its
// pixels are needed, band by band of rows: each band gets every queued drawing in order, and then its
// rows of a copy out, while it is still in the cache. The buffer is larger than the caches and a
// redraw passes over it many times (the clear, the terrain by elevation, the units, the copy to the
// image); in bands the memory is passed once. Every pixel ends as it would with each drawing done at
// once, through the same clipped raster operations.
//
// The images, runs and text masks given to the queue are read when it is carried out: the caller
// keeps them alive and unchanged until then (Flush first, then change them).

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

#include "platform/raster_ops.h"
#include "platform/text_masks.h"

class BandedPicture {
  public:
    explicit BandedPicture(QSize size);

    QSize Size() const { return image_.size(); }
    // The pixels with everything queued done.
    const QImage& Image();

    // Limits what is drawn from here on to the rectangle, until ClearClip.
    void SetClip(const QRect& rect);
    void ClearClip();

    void Fill(const QRect& rect, uint16_t pixel);
    // MaskedPixels through the runs of `from`.
    void Masked(QPoint to, const SymbolRuns& runs, const QImage& mask, const QImage& sheet,
                const QRect& from);
    // OrPixels.
    void Ored(QPoint to, const QImage& sheet, const QRect& from);
    // The text with its top-left corner at `to`.
    void Text(QPoint to, const TextMask& text, uint16_t pixel);
    // A plain copy of `from` to `to`; the rectangles may overlap.
    void Move(const QRect& from, QPoint to);
    // DrawPatternLine.
    void Line(QPoint from, QPoint to, uint16_t pixel, int on, int off);

    // Everything queued done, then `from` copied to (0, 0) of the target.
    void CopyTo(QImage& target, const QRect& from);
    // Everything queued done.
    void Flush();

  private:
    struct Drawing {
        enum class Kind : uint8_t { Fill, Masked, Ored, Text };
        Kind kind;
        QRect bounds;  // the pixels it may change, within its clip
        QRect clip;    // the picture, or the clip in force when it was queued
        QPoint to;
        QRect from;  // the fill's rectangle, or the symbol's on its sheet
        uint16_t pixel;
        const SymbolRuns* runs;
        const QImage* mask;
        const QImage* sheet;
        const TextMask* text;
    };

    void Queue(const Drawing& drawing);
    void Carry(QImage* target, const QRect& from);
    void CarryBand(const QRect& band, QImage* target, const QRect& from);
    void Draw(const Drawing& d, const QRect& band);
    // The picture's pixels within `rect` as a picture of their own (over the same memory), so that
    // the raster operations stop at its edges.
    QImage& Part(const QRect& rect);

    QImage image_;
    QRect clip_;
    std::vector<Drawing> queue_;
    // The first and last row of each queued drawing: what every band looks through, kept small.
    std::vector<std::pair<int, int>> queuedRows_;
    // A copy within the picture is done before the queued drawings, and only with nothing queued
    // before it: a band's copy may read rows of other bands, which must still hold what they held.
    bool moving_ = false;
    QRect moveFrom_;
    QPoint moveTo_;
    QRect partRect_;
    QImage part_;
};
