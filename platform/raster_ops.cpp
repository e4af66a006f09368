/*
 * Draws on 16-bit RGB565 images: fills, copies, bitwise combinations, masked symbols, masks
 * painted in one colour and dashed lines. Operations with a source first clip its rectangle to
 * both pictures, so their loops need no bounds checks; a target in another format is left
 * unchanged. BuildSymbolRuns sorts a symbol's pixels once into stretches to copy, combine or skip,
 * and the MaskedPixels that takes runs draws from them. It gives the plain one's result only with
 * the mask, sheet and rectangle the runs were built from.
 */
#include "platform/raster_ops.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint16_t kAllBits = 0xFFFF;
constexpr size_t kPrefetchRuns = 8;

// A source rectangle and its destination, clipped to both pictures.
struct Span {
    int sourceX;
    int sourceY;
    int targetX;
    int targetY;
    int width;
    int height;
};

// Cuts the rectangle to both pictures, moving the two origins together so that the pixels left
// land where they would have. A source x of -3 with width 10 and target x 1 becomes source 0,
// target 4, width 7. Returns false, with `out` untouched, when nothing is left.
bool Clip(const QSize& target, QPoint to, const QSize& source, const QRect& from, Span& out) {
    int sx = from.x();
    int sy = from.y();
    int tx = to.x();
    int ty = to.y();
    int w = from.width();
    int h = from.height();
    if (sx < 0) {
        tx -= sx;
        w += sx;
        sx = 0;
    }
    if (sy < 0) {
        ty -= sy;
        h += sy;
        sy = 0;
    }
    // A start left of the target skips source columns: sx 2, tx -4 and w 10 become sx 6, tx 0 and
    // w 6.
    if (tx < 0) {
        sx -= tx;
        w += tx;
        tx = 0;
    }
    if (ty < 0) {
        sy -= ty;
        h += ty;
        ty = 0;
    }
    // Both origins are 0 or more by now, so the far edges only shorten the size; a start beyond
    // either picture makes it zero or negative.
    w = std::min({w, source.width() - sx, target.width() - tx});
    h = std::min({h, source.height() - sy, target.height() - ty});
    if (w <= 0 || h <= 0) return false;
    out = {sx, sy, tx, ty, w, h};
    return true;
}

bool IsSixteen(const QImage& image) {
    return image.format() == QImage::Format_RGB16;
}

uint16_t* Row(QImage& image, int y) {
    return reinterpret_cast<uint16_t*>(image.scanLine(y));
}

const uint16_t* Row(const QImage& image, int y) {
    return reinterpret_cast<const uint16_t*>(image.constScanLine(y));
}

// The rows of a picture from one look-up of its pixels, for loops over many rows.
template <typename Pixel, typename Image>
class Rows {
  public:
    // For a target, bits() detaches pixels shared with another QImage, once for the whole loop; a
    // const picture takes the overload that does not detach. The stride is in pixels, not bytes,
    // and may exceed the width: Qt aligns its own rows to 4 bytes, so 5 pixels take 12 bytes, a
    // stride of 6.
    explicit Rows(Image& image)
        : base_(reinterpret_cast<Pixel*>(image.bits())), stride_(image.bytesPerLine() / sizeof(uint16_t)) {}
    Pixel* operator[](int y) const { return base_ + y * stride_; }
    qsizetype Stride() const { return stride_; }

  private:
    Pixel* base_;
    qsizetype stride_;
};
using TargetRows = Rows<uint16_t, QImage>;
using SourceRows = Rows<const uint16_t, const QImage>;

// Applies op(target, source) along each row of the clipped span.
template <typename Op>
void Combine(QImage& target, QPoint to, const QImage& source, const QRect& from, Op op) {
    Span s{};
    if (!IsSixteen(target) || !IsSixteen(source) || !Clip(target.size(), to, source.size(), from, s)) return;
    const TargetRows t(target);
    const SourceRows p(source);
    for (int y = 0; y < s.height; ++y) {
        // __restrict promises that the rows do not overlap, which lets the compiler handle several
        // pixels at a time; target and source must not share memory.
        uint16_t* __restrict d = t[s.targetY + y] + s.targetX;
        const uint16_t* __restrict q = p[s.sourceY + y] + s.sourceX;
        for (int x = 0; x < s.width; ++x) d[x] = op(d[x], q[x]);
    }
}

}  // namespace

uint16_t Rgb16(int red, int green, int blue) {
    // Keeps the top 5, 6 and 5 bits: (255, 128, 0) gives 0xF800 | 0x0400 = 0xFC00. Values above
    // 255 are not clamped but lose their higher bits.
    return static_cast<uint16_t>(((red & 0xF8) << 8) | ((green & 0xFC) << 3) | ((blue & 0xF8) >> 3));
}

void FillPixels(QImage& target, const QRect& rect, uint16_t pixel) {
    if (!IsSixteen(target)) return;
    const QRect r = rect.intersected(target.rect());
    if (r.isEmpty()) return;
    const TargetRows t(target);
    // memset repeats a single byte, so only pixels with two equal bytes can use it: 0x2121 can,
    // 0xF800 cannot.
    const bool bytewise = (pixel & 0xFF) == (pixel >> 8);  // black and white fill as bytes
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uint16_t* row = t[y] + r.left();
        if (bytewise) {
            std::memset(row, pixel & 0xFF, static_cast<size_t>(r.width()) * sizeof(uint16_t));
        } else {
            std::fill_n(row, r.width(), pixel);
        }
    }
}

void MovePixels(QImage& image, const QRect& from, QPoint to) {
    Span s{};
    if (!IsSixteen(image) || !Clip(image.size(), to, image.size(), from, s)) return;
    const size_t bytes = static_cast<size_t>(s.width) * sizeof(uint16_t);
    // Rows in the order that reads each one before it is overwritten.
    const bool downwards = s.targetY > s.sourceY;
    // Moving rows 0 to 9 down by 3 starts with row 9; from the top, row 3 would be overwritten
    // before it was read.
    for (int i = 0; i < s.height; ++i) {
        const int y = downwards ? s.height - 1 - i : i;
        uint16_t* row = Row(image, s.targetY + y) + s.targetX;
        // memmove, because a sideways move within one row overlaps itself.
        std::memmove(row, Row(static_cast<const QImage&>(image), s.sourceY + y) + s.sourceX, bytes);
    }
}

// Uses memcpy, so the two pictures must not share the pixels; MovePixels is for copies within one.
void CopyPixels(QImage& target, QPoint to, const QImage& source, const QRect& from) {
    Span s{};
    if (!IsSixteen(target) || !IsSixteen(source) || !Clip(target.size(), to, source.size(), from, s)) return;
    const TargetRows t(target);
    const SourceRows p(source);
    const size_t bytes = static_cast<size_t>(s.width) * sizeof(uint16_t);
    for (int y = 0; y < s.height; ++y)
        std::memcpy(t[s.targetY + y] + s.targetX, p[s.sourceY + y] + s.sourceX, bytes);
}

void OrPixels(QImage& target, QPoint to, const QImage& source, const QRect& from) {
    Combine(target, to, source, from, [](uint16_t d, uint16_t s) { return static_cast<uint16_t>(d | s); });
}

void AndPixels(QImage& target, QPoint to, const QImage& mask, const QRect& from) {
    Combine(target, to, mask, from, [](uint16_t d, uint16_t m) { return static_cast<uint16_t>(d & m); });
}

// A mask of 0xFFFF with a source of 0 keeps the target, and a mask of 0 takes the source. One
// position reads both mask and source, hence the equal sizes.
void MaskedPixels(QImage& target, QPoint to, const QImage& mask, const QImage& source, const QRect& from) {
    Span s{};
    if (!IsSixteen(target) || !IsSixteen(mask) || !IsSixteen(source) || mask.size() != source.size() ||
        !Clip(target.size(), to, source.size(), from, s)) {
        return;
    }
    const TargetRows t(target);
    const SourceRows ms(mask);
    const SourceRows ps(source);
    for (int y = 0; y < s.height; ++y) {
        uint16_t* __restrict d = t[s.targetY + y] + s.targetX;
        const uint16_t* __restrict m = ms[s.sourceY + y] + s.sourceX;
        const uint16_t* __restrict p = ps[s.sourceY + y] + s.sourceX;
        for (int x = 0; x < s.width; ++x) d[x] = static_cast<uint16_t>((d[x] & m[x]) | p[x]);
    }
}

SymbolRuns BuildSymbolRuns(const QImage& mask, const QImage& source, const QRect& from) {
    SymbolRuns runs;
    if (!IsSixteen(mask) || !IsSixteen(source) || mask.size() != source.size()) return runs;
    const QRect r = from.intersected(source.rect());
    // Runs count from the clipped corner, and the offset says how far that lies from the one asked
    // for: a rectangle starting at x -2 gets offset 2.
    runs.offset = r.topLeft() - from.topLeft();
    runs.size = r.size();
    runs.rowStart.reserve(static_cast<size_t>(r.height()) + 1);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // Runs of row y lie from rowStart[y] up to rowStart[y + 1]. A row with nothing to draw
        // gives two equal entries, and the one pushed after the loop closes the last row.
        runs.rowStart.push_back(runs.runs.size());
        const uint16_t* m = Row(mask, y);
        const uint16_t* p = Row(source, y);
        const auto kindAt = [&](int x) {
            // With a mask of 0 the old pixel drops out of (d & m) | p, so copying p is enough.
            if (m[x] == 0) return SymbolRuns::Copy;
            return m[x] == kAllBits && p[x] == 0 ? SymbolRuns::Keep : SymbolRuns::Combine;
        };
        for (int x = r.left(); x <= r.right();) {
            const SymbolRuns::Kind kind = kindAt(x);
            int end = x + 1;
            while (end <= r.right() && kindAt(end) == kind) ++end;
            // Stretches that leave the target alone are not stored. Two kept pixels, three copied
            // and one kept give a single run with begin 2 and end 5, the end being exclusive.
            if (kind != SymbolRuns::Keep)
                runs.runs.push_back({y - r.top(), x - r.left(), end - r.left(), kind});
            x = end;
        }
    }
    runs.rowStart.push_back(runs.runs.size());
    return runs;
}

// The hot loop of a redraw: where the processor has them, the runs go through wider registers.
__attribute__((target_clones("avx2", "default"))) void MaskedPixels(QImage& target, QPoint to,
                                                                    const SymbolRuns& runs,
                                                                    const QImage& mask, const QImage& source,
                                                                    const QRect& from) {
    Span s{};
    // Finds again the rectangle the runs were built for; another `from` would pair them with the
    // wrong pixels.
    const QRect inSheet(from.topLeft() + runs.offset, runs.size);
    // The runs were cut to the sheet when built, so their own far corner serves as the source size
    // and only the target can shorten the span.
    if (!IsSixteen(target) || !IsSixteen(mask) || !IsSixteen(source) || inSheet.isEmpty() ||
        !Clip(target.size(), to + runs.offset, QSize(inSheet.right() + 1, inSheet.bottom() + 1), inSheet,
              s)) {
        return;
    }
    const TargetRows t(target);
    const SourceRows ms(mask);
    const SourceRows ps(source);
    if (s.width == inSheet.width()) {
        // No column is cut, as for nearly every symbol of a redraw: straight through the runs of the
        // rows that land in the target, without clipping each run.
        const int firstRow = s.sourceY - inSheet.top();
        // These point at the first row that is drawn, while run.row counts from the top of the
        // runs; firstRow makes up the difference. With two rows cut off above, run.row 2 goes to
        // row 0.
        uint16_t* const d = t[s.targetY] + s.targetX;
        const uint16_t* const m = ms[s.sourceY] + s.sourceX;
        const uint16_t* const p = ps[s.sourceY] + s.sourceX;
        const qsizetype targetStride = t.Stride();
        const qsizetype maskStride = ms.Stride();
        const qsizetype sheetStride = ps.Stride();
        const size_t first = runs.rowStart[static_cast<size_t>(firstRow)];
        // firstRow + s.height is at most the number of rows, where rowStart still has its closing
        // entry.
        const size_t end = runs.rowStart[static_cast<size_t>(firstRow + s.height)];
        for (size_t i = first; i < end; ++i) {
            // The buffer is larger than the caches and its rows are pages apart: the rows ahead are
            // asked for while this one is copied.
            if (i + kPrefetchRuns < end) {
                const SymbolRuns::Run& ahead = runs.runs[i + kPrefetchRuns];
                // The 1 asks for memory about to be written. A prefetch is only a hint and changes
                // no pixel.
                __builtin_prefetch(d + (ahead.row - firstRow) * targetStride + ahead.begin, 1);
            }
            const SymbolRuns::Run& run = runs.runs[i];
            const int row = run.row - firstRow;
            uint16_t* __restrict to = d + row * targetStride + run.begin;
            const uint16_t* __restrict from = p + row * sheetStride + run.begin;
            const int n = run.end - run.begin;
            if (run.kind == SymbolRuns::Copy) {
                for (int x = 0; x < n; ++x) to[x] = from[x];
            } else {
                const uint16_t* __restrict with = m + row * maskStride + run.begin;
                for (int x = 0; x < n; ++x) to[x] = static_cast<uint16_t>((to[x] & with[x]) | from[x]);
            }
        }
        return;
    }
    // Columns and rows of the clipped span, counted within the runs' rectangle.
    const int left = s.sourceX - inSheet.left();
    const int right = left + s.width;
    for (int y = 0; y < s.height; ++y) {
        const int row = s.sourceY - inSheet.top() + y;
        // Moved back by `left`, so that one column number serves target, mask and sheet: with left
        // 6, column 6 falls on s.targetX. Columns before `left` are not touched through it.
        uint16_t* d = t[s.targetY + y] + s.targetX - left;
        const uint16_t* m = ms[s.sourceY + y] + inSheet.left();
        const uint16_t* p = ps[s.sourceY + y] + inSheet.left();
        for (size_t i = runs.rowStart[static_cast<size_t>(row)];
             i < runs.rowStart[static_cast<size_t>(row) + 1]; ++i) {
            const SymbolRuns::Run& run = runs.runs[i];
            // With left 6, a run from 4 to 9 is cut to 6 to 9, and one that ends at 6 or before is
            // skipped.
            const int x0 = std::max(run.begin, left);
            const int x1 = std::min(run.end, right);
            if (x0 >= x1) continue;
            if (run.kind == SymbolRuns::Copy) {
                // Runs are a symbol's width at most: a loop of our own beats a call per run.
                uint16_t* __restrict to = d + x0;
                const uint16_t* __restrict from = p + x0;
                for (int x = 0; x < x1 - x0; ++x) to[x] = from[x];
            } else {
                for (int x = x0; x < x1; ++x) d[x] = static_cast<uint16_t>((d[x] & m[x]) | p[x]);
            }
        }
    }
}

void PaintMask(QImage& target, QPoint to, const QImage& mask, uint16_t pixel) {
    PaintMask(target, to, mask, mask.rect(), pixel);
}

void PaintMask(QImage& target, QPoint to, const QImage& mask, const QRect& lit, uint16_t pixel) {
    Span s{};
    // `lit` limits the work to the part of the mask that matters; bright pixels outside it are not
    // painted.
    const QRect part = lit.intersected(mask.rect());
    // `to` places the mask's own corner, so the part keeps its offset: starting at (3, 2) with
    // `to` (10, 10), it lands at (13, 12).
    if (!IsSixteen(target) || !Clip(target.size(), to + part.topLeft(), mask.size(), part, s)) return;
    // Converted after the clip, so a mask wholly outside costs nothing; one already in Grayscale8
    // is used as it is.
    const QImage grey =
        mask.format() == QImage::Format_Grayscale8 ? mask : mask.convertToFormat(QImage::Format_Grayscale8);
    const TargetRows t(target);
    for (int y = 0; y < s.height; ++y) {
        uint16_t* d = t[s.targetY + y] + s.targetX;
        const uchar* m = grey.constScanLine(s.sourceY + y) + s.sourceX;
        for (int x = 0; x < s.width; ++x) {
            // A pixel is painted fully or not at all, without blending.
            if (m[x] > 127) d[x] = pixel;
        }
    }
}

// Walks a Bresenham line with both ends included. The pattern counts steps, not length, and steps
// outside the picture count too, so clipping does not shift the dashes. With on 3 and off 2, steps
// 0 to 2 and 5 to 7 are drawn.
void DrawPatternLine(QImage& target, QPoint from, QPoint to, uint16_t pixel, int on, int off) {
    if (!IsSixteen(target) || on <= 0) return;
    // A negative gap counts as none, a solid line; as `on` is above 0, the remainder below has a
    // valid divisor.
    const int period = on + std::max(off, 0);
    int x = from.x();
    int y = from.y();
    const int dx = std::abs(to.x() - x);
    const int dy = -std::abs(to.y() - y);
    const int stepX = x < to.x() ? 1 : -1;
    const int stepY = y < to.y() ? 1 : -1;
    int error = dx + dy;
    for (int n = 0;; ++n) {
        if (n % period < on && x >= 0 && y >= 0 && x < target.width() && y < target.height()) {
            Row(target, y)[x] = pixel;
        }
        // Tested after drawing, so a line whose ends coincide still gets its one pixel.
        if (x == to.x() && y == to.y()) break;
        // Taken once, so both tests see the same error and a step may move in x and y together.
        // From (0, 0) to (4, 2) the error starts at 4 - 2 = 2; twice that, 4, passes both tests
        // and leads to (1, 1). The next value, 8, moves x alone, to (2, 1).
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

// Widens a mask to 16 bits for ANDing: light pixels become 0xFFFF, which keeps the target, and
// dark ones 0, which clears it. pixel() looks colours up in the colour table, so an indexed mask
// is judged by its colours, not its index numbers.
QImage AndMaskOf(const QImage& mask) {
    QImage out(mask.size(), QImage::Format_RGB16);
    if (out.isNull()) return out;
    for (int y = 0; y < mask.height(); ++y) {
        uint16_t* row = Row(out, y);
        for (int x = 0; x < mask.width(); ++x) row[x] = qGray(mask.pixel(x, y)) > 127 ? kAllBits : 0;
    }
    return out;
}
