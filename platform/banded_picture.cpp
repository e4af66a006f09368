/*
 * Collects drawings in a queue and carries them out later, one band of rows at a time, so that a
 * band's pixels stay in cache while all its drawings are made. Each drawing keeps the clip in
 * force when it was queued. One whole-picture move may wait ahead of the queue; a line, a clipped
 * move or a request for the image first empties both. CopyTo joins the pending work and the copy
 * to the target in one pass. Queued drawings hold pointers to their runs, masks, sheets and text,
 * which must stay alive and unchanged until then.
 */
#include "platform/banded_picture.h"

#include <algorithm>

namespace {

// Rows per band: a band of a buffer for the widest screens and its rows of the image take a fraction
// of a core's second-level cache, beside the symbol sheets; a symbol spans one or two bands.
constexpr int kBandRows = 64;
// A queue this long is carried out at once, whatever comes next.
constexpr size_t kMaxQueued = size_t{1} << 16;

}  // namespace

BandedPicture::BandedPicture(QSize size) : image_(size, QImage::Format_RGB16), clip_(image_.rect()) {
    image_.fill(0);
}

const QImage& BandedPicture::Image() {
    Flush();
    return image_;
}

void BandedPicture::SetClip(const QRect& rect) {
    // Cutting the clip to the image matters for memory, as Part turns clip rectangles into raw
    // pointers into the picture.
    clip_ = rect.intersected(image_.rect());
}

void BandedPicture::ClearClip() {
    clip_ = image_.rect();
}

void BandedPicture::Fill(const QRect& rect, uint16_t pixel) {
    Queue({Drawing::Kind::Fill, rect, clip_, QPoint(), rect, pixel, nullptr, nullptr, nullptr, nullptr});
}

void BandedPicture::Masked(QPoint to, const SymbolRuns& runs, const QImage& mask, const QImage& sheet,
                           const QRect& from) {
    // The bounds are shifted by the runs' offset, but the unshifted point is stored, because
    // MaskedPixels receives the runs as well.
    Queue({Drawing::Kind::Masked, QRect(to + runs.offset, runs.size), clip_, to, from, 0, &runs, &mask,
           &sheet, nullptr});
}

void BandedPicture::Ored(QPoint to, const QImage& sheet, const QRect& from) {
    Queue(
        {Drawing::Kind::Ored, QRect(to, from.size()), clip_, to, from, 0, nullptr, nullptr, &sheet, nullptr});
}

void BandedPicture::Text(QPoint to, const TextMask& text, uint16_t pixel) {
    // The mask pixel at text.corner lands on the requested point: for point (100, 50) and corner
    // (3, 5) the mask starts at (97, 45).
    const QPoint corner = to - text.corner;
    Queue({Drawing::Kind::Text, text.lit.translated(corner), clip_, corner, QRect(), pixel, nullptr, nullptr,
           nullptr, &text});
}

void BandedPicture::Queue(const Drawing& drawing) {
    Drawing d = drawing;
    // Outside its bounds and its clip a drawing changes nothing.
    d.bounds = d.bounds.intersected(d.clip);
    if (d.bounds.isEmpty()) return;
    queue_.push_back(d);
    // Kept in step with queue_, entry for entry: CarryBand uses one index for both.
    queuedRows_.emplace_back(d.bounds.top(), d.bounds.bottom());
    if (queue_.size() >= kMaxQueued) Flush();
}

void BandedPicture::Move(const QRect& from, QPoint to) {
    if (clip_ != image_.rect()) {
        // Under a clip the copy reads and writes the clip's pixels only; done at once.
        Flush();
        if (clip_.isEmpty()) return;
        // Forgets the cached part. If someone holds a copy of the image, bits() detaches it to new
        // memory, and an old part would still point at the former pixels.
        partRect_ = QRect();
        MovePixels(Part(clip_), from.translated(-clip_.topLeft()), to - clip_.topLeft());
        return;
    }
    // Only one move can wait, and it is carried out before the queue, so earlier drawings must
    // reach the image first to be moved along.
    if (moving_ || !queue_.empty()) Flush();
    moving_ = true;
    moveFrom_ = from;
    moveTo_ = to;
}

void BandedPicture::Line(QPoint from, QPoint to, uint16_t pixel, int on, int off) {
    Flush();
    if (clip_.isEmpty()) return;
    partRect_ = QRect();
    DrawPatternLine(Part(clip_), from - clip_.topLeft(), to - clip_.topLeft(), pixel, on, off);
}

void BandedPicture::CopyTo(QImage& target, const QRect& from) {
    Carry(&target, from);
}

void BandedPicture::Flush() {
    if (!queue_.empty() || moving_) Carry(nullptr, QRect());
}

void BandedPicture::Carry(QImage* target, const QRect& from) {
    partRect_ = QRect();
    QRect rows;
    if (!queuedRows_.empty()) {
        int top = queuedRows_.front().first;
        int bottom = queuedRows_.front().second;
        for (const auto& [first, last] : queuedRows_) {
            top = std::min(top, first);
            bottom = std::max(bottom, last);
        }
        // Only rows matter here, so the rectangles for drawings and target are one pixel wide.
        rows = QRect(0, top, 1, bottom - top + 1);
    }
    if (moving_) rows |= QRect(moveTo_, moveFrom_.size()).intersected(image_.rect());
    if (target != nullptr) rows |= QRect(0, from.y(), 1, from.height());
    rows = rows.intersected(image_.rect());
    if (!rows.isEmpty()) {
        // Rows 70 to 200 give bands 1 to 3, which cover rows 64 to 255.
        const int first = rows.top() / kBandRows;
        const int last = rows.bottom() / kBandRows;
        // A copy downwards reads the rows above the ones it writes: the bands go from the bottom up.
        const bool upwards = moving_ && moveTo_.y() > moveFrom_.y();
        for (int i = 0; i <= last - first; ++i) {
            const int band = upwards ? last - i : first + i;
            CarryBand(QRect(0, band * kBandRows, image_.width(), kBandRows).intersected(image_.rect()),
                      target, from);
        }
    }
    queue_.clear();
    queuedRows_.clear();
    moving_ = false;
}

void BandedPicture::CarryBand(const QRect& band, QImage* target, const QRect& from) {
    // The move comes first because the queued drawings were made after it and belong on top. The
    // order of bands in Carry ensures that the source rows have not yet been drawn over.
    if (moving_) {
        const QRect written = QRect(moveTo_, moveFrom_.size()).intersected(band);
        if (!written.isEmpty()) {
            // Rows of the move that lie above this band: for a move from row 10 to row 50, the
            // band starting at 64 skips 14 and reads from row 24.
            const int skipped = written.top() - moveTo_.y();
            MovePixels(image_,
                       QRect(moveFrom_.x(), moveFrom_.y() + skipped, moveFrom_.width(), written.height()),
                       QPoint(moveTo_.x(), written.top()));
        }
    }
    const int top = band.top();
    const int bottom = band.bottom();
    for (size_t i = 0; i < queue_.size(); ++i) {
        // Queue order is kept within the band, so later drawings cover earlier ones. A drawing
        // across two bands is made in both, cut to each.
        if (queuedRows_[i].first <= bottom && queuedRows_[i].second >= top) Draw(queue_[i], band);
    }
    if (target != nullptr) {
        const QRect shown = QRect(0, from.y(), 1, from.height()).intersected(band);
        if (!shown.isEmpty()) {
            // Target rows count from from.y(): when that is 100, the band of rows 64 to 127 fills
            // target rows 0 to 27.
            CopyPixels(*target, QPoint(0, shown.top() - from.y()), image_,
                       QRect(from.x(), shown.top(), from.width(), shown.height()));
        }
    }
}

void BandedPicture::Draw(const Drawing& d, const QRect& band) {
    // Never empty here: queued bounds lie inside the clip and share rows with this band.
    const QRect within = d.clip.intersected(band);
    QImage& part = Part(within);
    const QPoint origin = within.topLeft();
    switch (d.kind) {
        case Drawing::Kind::Fill:
            FillPixels(part, d.from.translated(-origin), d.pixel);
            break;
        case Drawing::Kind::Masked:
            MaskedPixels(part, d.to - origin, *d.runs, *d.mask, *d.sheet, d.from);
            break;
        case Drawing::Kind::Ored:
            OrPixels(part, d.to - origin, *d.sheet, d.from);
            break;
        case Drawing::Kind::Text:
            PaintMask(part, d.to - origin, d.text->mask, d.text->lit, d.pixel);
            break;
    }
}

QImage& BandedPicture::Part(const QRect& rect) {
    if (rect == image_.rect()) return image_;
    if (rect != partRect_) {
        // RGB16 takes two bytes a pixel. The part owns no pixels and keeps the image's line
        // length, so drawing into it writes straight into the picture.
        uchar* corner = image_.bits() + rect.top() * image_.bytesPerLine() + rect.left() * qsizetype{2};
        part_ = QImage(corner, rect.width(), rect.height(), image_.bytesPerLine(), QImage::Format_RGB16);
        partRect_ = rect;
    }
    return part_;
}
