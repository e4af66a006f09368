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
    // Filled black.
    explicit WrappedPicture(QSize size);

    QSize Size() const { return memory_.size(); }
    QRect Rect() const { return QRect(QPoint(0, 0), memory_.size()); }
    // The pixels in their places, as a picture of their own.
    QImage Image() const;

    // Limits what Draw reaches to the rectangle, until ClearClip.
    void SetClip(const QRect& rect);
    void ClearClip();
    // The clip, or the whole picture.
    const QRect& Clip() const { return clip_; }

    // Calls draw(part, corner) for every piece of the picture within the clip that `bounds` meets:
    // `part` is that piece as a picture over the same memory and `corner` the picture's pixel at the
    // part's (0, 0), so a raster operation into `part` at `to - corner` draws at `to`, cut at the
    // piece's edges.
    template <typename DrawFn>
    void Draw(const QRect& bounds, DrawFn&& draw) {
        for (int i = 0; i < partCount_; ++i) {
            if (parts_[i].rect.intersects(bounds)) draw(parts_[i].image, parts_[i].rect.topLeft());
        }
    }

    // Calls read(part, corner) likewise, for reading.
    template <typename ReadFn>
    void Read(const QRect& bounds, ReadFn&& read) const {
        for (int i = 0; i < partCount_; ++i) {
            if (parts_[i].rect.intersects(bounds)) read(parts_[i].image, parts_[i].rect.topLeft());
        }
    }

    // Every pixel moves by (dx, dy); those moved past an edge come back in at the other.
    void Roll(int dx, int dy);

    // The picture's `from` (cut to the picture) to `to` of the target, cut to the target.
    void CopyTo(QImage& target, QPoint to, const QRect& from) const;

  private:
    struct Part {
        QRect rect;  // in the picture
        QImage image;
    };

    // The pieces of `within` that lie in one run of memory: their rectangles in the picture and where
    // their top-left corners are in memory. Up to four.
    int Pieces(const QRect& within, std::array<QRect, 4>& rects, std::array<QPoint, 4>& corners) const;
    void BuildParts();

    QImage memory_;
    QPoint origin_;  // where the picture's (0, 0) lies in memory
    QRect clip_;
    std::array<Part, 4> parts_;
    int partCount_ = 0;
};
