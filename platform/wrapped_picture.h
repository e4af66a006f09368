#pragma once
// A 16-bit picture whose rows and columns wrap around in memory from a movable origin, so that moving
// the whole picture (Roll) changes the origin instead of copying every pixel: a scroll step of the
// map then costs the strip it draws and the copy to the image, not a pass over the whole buffer.
// Drawings reach it through the clipped raster operations, given the picture's pieces that lie in
// one run of memory as pictures of their own; a drawing across a seam is cut there and carried on
// in the next piece, so every pixel ends as in a plain picture.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>

class WrappedPicture {
  public:
    // Pieces of the picture that each lie in one run of memory, as pictures over that memory.
    struct Parts {
        struct Part {
            QRect rect;  // in the picture
            QImage image;
        };
        std::array<Part, 4> part;
        int count = 0;

        // Calls draw(part, corner) for every piece that `bounds` meets: `part` is that piece as a
        // picture over the same memory and `corner` the picture's pixel at the part's (0, 0), so a
        // raster operation into `part` at `to - corner` draws at `to`, cut at the piece's edges.
        template <typename DrawFn>
        void Draw(const QRect& bounds, DrawFn&& draw) {
            for (int i = 0; i < count; ++i) {
                if (part[i].rect.intersects(bounds)) draw(part[i].image, part[i].rect.topLeft());
            }
        }
    };

    // Filled black.
    explicit WrappedPicture(QSize size);
    WrappedPicture(const WrappedPicture&) = delete;
    WrappedPicture& operator=(const WrappedPicture&) = delete;

    QSize Size() const { return memory_.size(); }
    QRect Rect() const { return QRect(QPoint(0, 0), memory_.size()); }
    // The pixels in their places, as a picture of their own.
    QImage Image() const;

    // Limits what Draw reaches to the rectangle, until ClearClip.
    void SetClip(const QRect& rect);
    void ClearClip();
    // The clip, or the whole picture.
    const QRect& Clip() const { return clip_; }

    // Calls draw(part, corner) for every piece of the picture within the clip that `bounds` meets, as
    // Parts::Draw does.
    template <typename DrawFn>
    void Draw(const QRect& bounds, DrawFn&& draw) {
        parts_.Draw(bounds, draw);
    }

    // Calls read(part, corner) likewise, for reading.
    template <typename ReadFn>
    void Read(const QRect& bounds, ReadFn&& read) const {
        for (int i = 0; i < parts_.count; ++i) {
            const Parts::Part& p = parts_.part[static_cast<size_t>(i)];
            if (p.rect.intersects(bounds)) read(p.image, p.rect.topLeft());
        }
    }

    // The pieces of the picture within `area` (and not the clip), each a picture of its own over the
    // same memory. Several threads may ask for pieces and draw into them at once, each within its
    // own area, as long as nothing else changes the picture meanwhile.
    Parts PartsWithin(const QRect& area) const;

    // Every pixel moves by (dx, dy); those moved past an edge come back in at the other.
    void Roll(int dx, int dy);

    // The picture's `from` (cut to the picture) to `to` of the target, cut to the target.
    void CopyTo(QImage& target, QPoint to, const QRect& from) const;

  private:
    // The pieces of `within` that lie in one run of memory: their rectangles in the picture and where
    // their top-left corners are in memory. Up to four.
    int Pieces(const QRect& within, std::array<QRect, 4>& rects, std::array<QPoint, 4>& corners) const;
    void BuildParts();

    QImage memory_;
    uchar* bits_;  // memory_'s pixels, looked up once: the pieces are made without touching memory_
    QPoint origin_;  // where the picture's (0, 0) lies in memory
    QRect clip_;
    Parts parts_;
};
