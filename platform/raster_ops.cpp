#include "platform/raster_ops.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint16_t kAllBits = 0xFFFF;

// A source rectangle and its destination, clipped to both pictures.
struct Span {
    int sourceX;
    int sourceY;
    int targetX;
    int targetY;
    int width;
    int height;
};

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
    w = std::min({w, source.width() - sx, target.width() - tx});
    h = std::min({h, source.height() - sy, target.height() - ty});
    if (w <= 0 || h <= 0) return false;
    out = {sx, sy, tx, ty, w, h};
    return true;
}

bool IsSixteen(const QImage& image) { return image.format() == QImage::Format_RGB16; }

uint16_t* Row(QImage& image, int y) { return reinterpret_cast<uint16_t*>(image.scanLine(y)); }

const uint16_t* Row(const QImage& image, int y) { return reinterpret_cast<const uint16_t*>(image.constScanLine(y)); }

// Applies op(target, source) along each row of the clipped span.
template <typename Op>
void Combine(QImage& target, QPoint to, const QImage& source, const QRect& from, Op op) {
    Span s{};
    if (!IsSixteen(target) || !IsSixteen(source) || !Clip(target.size(), to, source.size(), from, s)) return;
    for (int y = 0; y < s.height; ++y) {
        uint16_t* __restrict d = Row(target, s.targetY + y) + s.targetX;
        const uint16_t* __restrict p = Row(source, s.sourceY + y) + s.sourceX;
        for (int x = 0; x < s.width; ++x) d[x] = op(d[x], p[x]);
    }
}

}  // namespace

uint16_t Rgb16(int red, int green, int blue) {
    return static_cast<uint16_t>(((red & 0xF8) << 8) | ((green & 0xFC) << 3) | ((blue & 0xF8) >> 3));
}

void FillPixels(QImage& target, const QRect& rect, uint16_t pixel) {
    if (!IsSixteen(target)) return;
    const QRect r = rect.intersected(target.rect());
    if (r.isEmpty()) return;
    for (int y = r.top(); y <= r.bottom(); ++y) std::fill_n(Row(target, y) + r.left(), r.width(), pixel);
}

void MovePixels(QImage& image, const QRect& from, QPoint to) {
    Span s{};
    if (!IsSixteen(image) || !Clip(image.size(), to, image.size(), from, s)) return;
    const size_t bytes = static_cast<size_t>(s.width) * sizeof(uint16_t);
    // Rows in the order that reads each one before it is overwritten.
    const bool downwards = s.targetY > s.sourceY;
    for (int i = 0; i < s.height; ++i) {
        const int y = downwards ? s.height - 1 - i : i;
        uint16_t* row = Row(image, s.targetY + y) + s.targetX;
        std::memmove(row, Row(static_cast<const QImage&>(image), s.sourceY + y) + s.sourceX, bytes);
    }
}

void CopyPixels(QImage& target, QPoint to, const QImage& source, const QRect& from) {
    Combine(target, to, source, from, [](uint16_t, uint16_t s) { return s; });
}

void OrPixels(QImage& target, QPoint to, const QImage& source, const QRect& from) {
    Combine(target, to, source, from, [](uint16_t d, uint16_t s) { return static_cast<uint16_t>(d | s); });
}

void AndPixels(QImage& target, QPoint to, const QImage& mask, const QRect& from) {
    Combine(target, to, mask, from, [](uint16_t d, uint16_t m) { return static_cast<uint16_t>(d & m); });
}

void MaskedPixels(QImage& target, QPoint to, const QImage& mask, const QImage& source, const QRect& from) {
    Span s{};
    if (!IsSixteen(target) || !IsSixteen(mask) || !IsSixteen(source) || mask.size() != source.size() ||
        !Clip(target.size(), to, source.size(), from, s)) {
        return;
    }
    for (int y = 0; y < s.height; ++y) {
        uint16_t* __restrict d = Row(target, s.targetY + y) + s.targetX;
        const uint16_t* __restrict m = Row(mask, s.sourceY + y) + s.sourceX;
        const uint16_t* __restrict p = Row(source, s.sourceY + y) + s.sourceX;
        for (int x = 0; x < s.width; ++x) d[x] = static_cast<uint16_t>((d[x] & m[x]) | p[x]);
    }
}

void PaintMask(QImage& target, QPoint to, const QImage& mask, uint16_t pixel) {
    Span s{};
    if (!IsSixteen(target) || !Clip(target.size(), to, mask.size(), mask.rect(), s)) return;
    const QImage grey = mask.format() == QImage::Format_Grayscale8 ? mask : mask.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < s.height; ++y) {
        uint16_t* d = Row(target, s.targetY + y) + s.targetX;
        const uchar* m = grey.constScanLine(s.sourceY + y) + s.sourceX;
        for (int x = 0; x < s.width; ++x) {
            if (m[x] > 127) d[x] = pixel;
        }
    }
}

void DrawPatternLine(QImage& target, QPoint from, QPoint to, uint16_t pixel, int on, int off) {
    if (!IsSixteen(target) || on <= 0) return;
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
        if (x == to.x() && y == to.y()) break;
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

QImage AndMaskOf(const QImage& mask) {
    QImage out(mask.size(), QImage::Format_RGB16);
    if (out.isNull()) return out;
    for (int y = 0; y < mask.height(); ++y) {
        uint16_t* row = Row(out, y);
        for (int x = 0; x < mask.width(); ++x) row[x] = qGray(mask.pixel(x, y)) > 127 ? kAllBits : 0;
    }
    return out;
}
