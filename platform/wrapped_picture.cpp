/*
 * Keeps a picture in a fixed buffer and maps its coordinates to memory through a movable origin.
 * Pieces cuts a rectangle at the two seams; CopyTo copies the resulting pieces out, while
 * PartsWithin wraps them as images over the buffer. The parts for the current clip are cached, so
 * every change of clip or origin must end in BuildParts.
 */
#include "platform/wrapped_picture.h"

#include "platform/raster_ops.h"

namespace {

int Wrapped(int value, int size) {
    // The remainder takes the sign of `value`: -3 with size 10 gives -3, then 7. `size` must not
    // be 0.
    const int r = value % size;
    return r < 0 ? r + size : r;
}

}  // namespace

WrappedPicture::WrappedPicture(QSize size) : memory_(size, QImage::Format_RGB16), clip_(Rect()) {
    memory_.fill(0);
    bits_ = memory_.bits();
    BuildParts();
}

QImage WrappedPicture::Image() const {
    QImage out(memory_.size(), QImage::Format_RGB16);
    CopyTo(out, QPoint(0, 0), Rect());
    return out;
}

void WrappedPicture::SetClip(const QRect& rect) {
    clip_ = rect.intersected(Rect());
    BuildParts();
}

void WrappedPicture::ClearClip() {
    clip_ = Rect();
    BuildParts();
}

void WrappedPicture::Roll(int dx, int dy) {
    // A null picture has width and height 0, which Wrapped would divide by.
    if (memory_.isNull()) return;
    // What lay at p now lies at p + (dx, dy): the picture's corner moves back in memory.
    origin_ = QPoint(Wrapped(origin_.x() - dx, memory_.width()), Wrapped(origin_.y() - dy, memory_.height()));
    // The cached parts point at addresses worked out from the old origin.
    BuildParts();
}

void WrappedPicture::CopyTo(QImage& target, QPoint to, const QRect& from) const {
    std::array<QRect, 4> rects;
    std::array<QPoint, 4> corners;
    const int n = Pieces(from, rects, corners);
    for (int i = 0; i < n; ++i) {
        // The offset is taken from the uncut `from`: if it starts at x = -2, the piece at 0 lands
        // at to.x() + 2.
        CopyPixels(target, to + rects[i].topLeft() - from.topLeft(), memory_,
                   QRect(corners[i], rects[i].size()));
    }
}

int WrappedPicture::Pieces(const QRect& within, std::array<QRect, 4>& rects,
                           std::array<QPoint, 4>& corners) const {
    const int w = memory_.width();
    const int h = memory_.height();
    // Columns from the origin to memory's right edge, then those wrapped to its left; rows alike.
    const int columnsBefore = w - origin_.x();
    const int rowsBefore = h - origin_.y();
    // With width 10 and origin x 3, columns 0 to 6 lie at 3 to 9 in memory (shift 3) and columns 7
    // to 9 at 0 to 2 (shift -7). With origin 0 the second band is empty and gets skipped below.
    const QRect columns[2] = {QRect(0, 0, columnsBefore, h), QRect(columnsBefore, 0, origin_.x(), h)};
    const QRect rows[2] = {QRect(0, 0, w, rowsBefore), QRect(0, rowsBefore, w, origin_.y())};
    const int shiftX[2] = {origin_.x(), origin_.x() - w};
    const int shiftY[2] = {origin_.y(), origin_.y() - h};
    int n = 0;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            const QRect piece = within.intersected(columns[c]).intersected(rows[r]);
            if (piece.isEmpty()) continue;
            rects[static_cast<size_t>(n)] = piece;
            corners[static_cast<size_t>(n)] = piece.topLeft() + QPoint(shiftX[c], shiftY[r]);
            ++n;
        }
    }
    return n;
}

WrappedPicture::Parts WrappedPicture::PartsWithin(const QRect& area) const {
    std::array<QRect, 4> rects;
    std::array<QPoint, 4> corners;
    Parts parts;
    parts.count = Pieces(area.intersected(Rect()), rects, corners);
    const qsizetype stride = memory_.bytesPerLine();
    for (int i = 0; i < parts.count; ++i) {
        const QRect& r = rects[static_cast<size_t>(i)];
        const QPoint& c = corners[static_cast<size_t>(i)];
        // The image borrows the buffer, two bytes a pixel, and needs the whole picture's stride to
        // step from row to row. It must not outlive memory_.
        parts.part[static_cast<size_t>(i)] = {
            r, QImage(bits_ + c.y() * stride + c.x() * qsizetype{2}, r.width(), r.height(), stride,
                      QImage::Format_RGB16)};
    }
    return parts;
}

void WrappedPicture::BuildParts() {
    parts_ = PartsWithin(clip_);
}
