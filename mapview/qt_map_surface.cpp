#include "mapview/qt_map_surface.h"

#include <QFontMetrics>
#include <QImageReader>
#include <algorithm>
#include <cstdlib>

#include "platform/qt_fonts.h"
#include "platform/raster_ops.h"

namespace {

constexpr int kPaletteSide = 16;
// The buffer's tiles for what has been drawn: a row of a tile is a short run of memory, and a
// scroll step's strip, labels and units mark a few hundred of them.
constexpr int kTileWidth = 64;
constexpr int kTileHeight = 16;
// Below this many pixels drawn or copied, handing the work to other threads costs more than it saves.
constexpr qint64 kSharedPixels = 256 * 256;
// The bands per thread: small enough for a band to stay in its core's cache while it is drawn.
constexpr int kBandsPerThread = 2;

uint16_t PixelOf(Rgb colour) {
    return Rgb16(colour.red, colour.green, colour.blue);
}

QRect RectOf(const PixelRect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

QImage ReadBmp(const QString& path) {
    QImageReader reader(path, "bmp");
    reader.setDecideFormatFromContent(false);
    QImage picture;
    if (!reader.read(&picture)) return QImage();
    return picture;
}

}  // namespace

QtMapSurface::QtMapSurface(const QtSymbolBitmaps& sheets, QSize size, int helpers)
    : helpers_(helpers),
      sheets_(sheets),
      buffer_(size),
      view_(size),
      tileColumns_((size.width() + kTileWidth - 1) / kTileWidth) {
    // The image is black until the title picture or a map is shown in it.
    touched_.assign(static_cast<size_t>(tileColumns_) * ((size.height() + kTileHeight - 1) / kTileHeight), 0);
}

QtMapSurface::~QtMapSurface() = default;

QImage QtMapSurface::Buffer() {
    Flush();
    return buffer_.Image();
}

void QtMapSurface::PaintView(QPainter& painter, const QRect& area) const {
    view_.Read(area, [&](const QImage& part, QPoint corner) {
        const QRect piece = area.intersected(QRect(corner, part.size()));
        painter.drawImage(piece.topLeft(), part, piece.translated(-corner));
    });
}

void QtMapSurface::Touch(const QRect& bounds) {
    if (allTouched_) return;
    const QRect r = bounds.intersected(buffer_.Clip());
    if (r.isEmpty()) return;
    const int left = r.left() / kTileWidth;
    const int count = r.right() / kTileWidth - left + 1;
    for (int row = r.top() / kTileHeight; row <= r.bottom() / kTileHeight; ++row)
        std::fill_n(touched_.begin() + row * tileColumns_ + left, count, uint8_t{1});
}

void QtMapSurface::CopyToView(const QRect& from, QPoint to) {
    const QRect area = QRect(to, from.size()).intersected(view_.Rect());
    if (area.isEmpty()) return;
    RunBands(area, qint64{area.width()} * area.height() >= kSharedPixels, [&](const QRect& band) {
        WrappedPicture::Parts parts = view_.PartsWithin(band);
        parts.Draw(band, [&](QImage& part, QPoint corner) { buffer_.CopyTo(part, to - corner, from); });
    });
}

void QtMapSurface::RunBands(const QRect& area, bool share, const std::function<void(const QRect&)>& job) {
    if (share && !workers_ && helpers_ > 0) workers_ = std::make_unique<BandWorkers>(helpers_);
    if (!share || !workers_) {
        job(area);
        return;
    }
    const int bands = workers_->Threads() * kBandsPerThread;
    const int height = (area.height() + bands - 1) / bands;
    workers_->Run(bands, [&](int band) {
        const QRect rows = QRect(area.left(), area.top() + band * height, area.width(), height).intersected(area);
        if (!rows.isEmpty()) job(rows);
    });
}

const QImage* QtMapSurface::Held(const QImage& image) {
    // A redraw reads a handful of sheets and masks, each many times over.
    for (auto kept = held_.rbegin(); kept != held_.rend(); ++kept) {
        if (kept->cacheKey() == image.cacheKey()) return &*kept;
    }
    held_.push_back(image);
    return &held_.back();
}

void QtMapSurface::Defer(PendingDraw draw) {
    draw.clip = buffer_.Clip();
    const QRect reach = draw.bounds.intersected(draw.clip);
    if (reach.isEmpty()) return;
    Touch(reach);
    const bool wasShared = pendingPixels_ >= kSharedPixels;
    pendingPixels_ += qint64{reach.width()} * reach.height();
    // The helper threads wake while the rest of the drawings are gathered.
    if (!wasShared && pendingPixels_ >= kSharedPixels && workers_) workers_->Prepare();
    pending_.push_back(draw);
}

void QtMapSurface::Flush() {
    if (pending_.empty()) return;
    const QRect whole = buffer_.Rect();
    RunBands(whole, pendingPixels_ >= kSharedPixels, [&](const QRect& rows) {
        WrappedPicture::Parts all = buffer_.PartsWithin(rows);
        WrappedPicture::Parts clipped;
        QRect clippedTo;
        for (const PendingDraw& d : pending_) {
            if (!d.bounds.intersects(rows)) continue;
            WrappedPicture::Parts* parts = &all;
            if (d.clip != whole) {
                if (d.clip != clippedTo) {
                    clipped = buffer_.PartsWithin(d.clip.intersected(rows));
                    clippedTo = d.clip;
                }
                parts = &clipped;
            }
            parts->Draw(d.bounds, [&](QImage& part, QPoint corner) {
                switch (d.kind) {
                    case PendingDraw::Fill:
                        FillPixels(part, d.from.translated(-corner), d.pixel);
                        break;
                    case PendingDraw::Masked:
                        MaskedPixels(part, d.to - corner, *d.runs, *d.mask, *d.sheet, d.from);
                        break;
                    case PendingDraw::Or:
                        OrPixels(part, d.to - corner, *d.sheet, d.from);
                        break;
                    case PendingDraw::Text:
                        PaintMask(part, d.to - corner, *d.sheet, d.from, d.pixel);
                        break;
                    case PendingDraw::Line:
                        // Each piece walks the whole line, so its dots and dashes keep their places.
                        DrawPatternLine(part, d.to - corner, d.end - corner, d.pixel, d.on, d.off);
                        break;
                }
            });
        }
    });
    pending_.clear();
    pendingPixels_ = 0;
    held_.clear();
    retired_.clear();
}

bool QtMapSurface::LoadPalette(const QString& path) {
    palette_ = ReadBmp(path);
    return !palette_.isNull();
}

bool QtMapSurface::DrawTitleScreen(const QString& path, QSize viewSize) {
    const QRect area(QPoint(0, 0), viewSize);
    view_.Draw(area, [&](QImage& part, QPoint corner) { FillPixels(part, area.translated(-corner), 0); });
    QImage title = ReadBmp(path).convertToFormat(QImage::Format_RGB16);
    if (!title.isNull()) {
        // Halves truncated toward zero, as the picture may be larger than the image.
        const QPoint at((viewSize.width() - title.width()) / 2, (viewSize.height() - title.height()) / 2);
        view_.Draw(QRect(at, title.size()),
                   [&](QImage& part, QPoint corner) { CopyPixels(part, at - corner, title, title.rect()); });
    }
    // The image no longer shows the buffer.
    allTouched_ = true;
    if (viewChanged) viewChanged();
    return !title.isNull();
}

const QFont& QtMapSurface::FontOf(const MapFont& f) {
    const FontKey key{f.name, f.points, f.bold, f.italic, f.underline};
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        found = fonts_.emplace(key, GameFont(f.name, f.points, f.bold, f.italic, f.underline)).first;
    }
    return found->second;
}

const TextMask& QtMapSurface::TextMaskOf(const MapFont& f, const std::string& text) {
    auto key = std::make_pair(FontKey{f.name, f.points, f.bold, f.italic, f.underline}, text);
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        found = texts_.emplace(std::move(key), RenderTextMask(FontOf(f), QString::fromLatin1(text.c_str())))
                    .first;
    }
    return found->second;
}

QtMapSurface::CachedMask& QtMapSurface::MaskOf(SymbolSheetKind kind, int32_t zoom) {
    CachedMask& cached = masks_[kind == SymbolSheetKind::Terrain ? 0 : 1][static_cast<size_t>(zoom)];
    const QImage& mask = sheets_.Mask(kind, zoom);
    if (cached.key != mask.cacheKey() || cached.andMask.size() != mask.size()) {
        cached.andMask = mask.isNull() ? QImage() : ::AndMaskOf(mask);
        cached.key = mask.cacheKey();
        for (auto& entry : cached.runs) {
            if (entry.second) retired_.push_back(std::move(entry.second));
        }
        cached.runs.clear();
    }
    return cached;
}

void QtMapSurface::SetClip(const PixelRect& rect) {
    buffer_.SetClip(RectOf(rect));
    clipped_ = true;
}

void QtMapSurface::ClearClip() {
    buffer_.ClearClip();
    clipped_ = false;
}

void QtMapSurface::FillRect(const PixelRect& rect, Rgb colour) {
    const QRect r = RectOf(rect);
    const uint16_t pixel = PixelOf(colour);
    // A full redraw's clear: the image is copied whole after it, and nothing drawn until then need be
    // kept track of.
    if (r.intersected(buffer_.Clip()).contains(shown_)) allTouched_ = true;
    PendingDraw fill(PendingDraw::Fill);
    fill.pixel = pixel;
    fill.bounds = r;
    fill.from = r;
    Defer(fill);
}

void QtMapSurface::CopyRect(const PixelRect& rect, int32_t toX, int32_t toY) {
    const QRect from = RectOf(rect);
    const QPoint to(toX, toY);
    Flush();
    if (!clipped_) {
        // The shifting scroll's copy of the picture: moving the origin leaves in the destination what
        // the copy would, and rolls the rest round into the margins, which the scroll draws over or
        // never shows.
        buffer_.Roll(to.x() - from.x(), to.y() - from.y());
        rolled_ += to - from.topLeft();
        // What was drawn since the last copy to the image moved with it: copied whole next time.
        if (std::find(touched_.begin(), touched_.end(), 1) != touched_.end()) allTouched_ = true;
        return;
    }
    // A plain copy through a picture of its own, of the source's pixels within the buffer and the
    // clip, as they were before any is overwritten.
    const QRect source = from.intersected(buffer_.Clip());
    if (source.isEmpty()) return;
    QImage kept(source.size(), QImage::Format_RGB16);
    buffer_.CopyTo(kept, QPoint(0, 0), source);
    const QPoint at = to + source.topLeft() - from.topLeft();
    Touch(QRect(at, source.size()));
    buffer_.Draw(QRect(at, source.size()),
                 [&](QImage& part, QPoint corner) { CopyPixels(part, at - corner, kept, kept.rect()); });
}

void QtMapSurface::DrawSymbol(const SymbolBlit& b) {
    if (b.zoom < 0 || b.zoom > 2) return;
    const QImage& sheet = sheets_.Sheet(b.kind, b.zoom);
    if (sheet.isNull()) return;
    // A rectangle running past the sheet's edge is cut there by the blits.
    const QRect from(b.sheetX, b.sheetY, b.width, b.height);
    if (b.masked) {
        CachedMask& mask = MaskOf(b.kind, b.zoom);
        if (b.symbol < 0) return;
        const auto slot = static_cast<size_t>(b.symbol);
        if (slot >= mask.runs.size()) mask.runs.resize(slot + 1);
        auto& [rect, runs] = mask.runs[slot];
        if (rect != from || !runs || runs->rowStart.empty()) {
            rect = from;
            // Drawings kept may still read the runs replaced.
            if (runs) retired_.push_back(std::move(runs));
            runs = std::make_shared<const SymbolRuns>(BuildSymbolRuns(mask.andMask, sheet, from));
        }
        PendingDraw draw(PendingDraw::Masked);
        draw.to = QPoint(b.x, b.y);
        draw.bounds = QRect(draw.to + runs->offset, runs->size);
        draw.from = from;
        draw.sheet = Held(sheet);
        draw.mask = Held(mask.andMask);
        draw.runs = runs.get();
        Defer(draw);
    } else {
        PendingDraw draw(PendingDraw::Or);
        draw.to = QPoint(b.x, b.y);
        draw.bounds = QRect(draw.to, from.size());
        draw.from = from;
        draw.sheet = Held(sheet);
        Defer(draw);
    }
}

TextExtent QtMapSurface::MeasureText(const MapFont& f, const std::string& text) {
    // Every redraw measures its labels again; laying the text out is the slow part.
    auto key = std::make_pair(FontKey{f.name, f.points, f.bold, f.italic, f.underline}, text);
    auto found = extents_.find(key);
    if (found == extents_.end()) {
        const QFontMetrics metrics(FontOf(f));
        const TextExtent extent{metrics.horizontalAdvance(QString::fromLatin1(text.c_str())),
                                metrics.height()};
        found = extents_.emplace(std::move(key), extent).first;
    }
    return found->second;
}

void QtMapSurface::DrawText(const MapFont& font, Rgb colour, const std::string& text, int32_t x, int32_t y) {
    const TextMask& t = TextMaskOf(font, text);
    const QPoint to = QPoint(x, y) - t.corner;
    PendingDraw draw(PendingDraw::Text);
    draw.pixel = PixelOf(colour);
    draw.to = to;
    draw.bounds = t.lit.translated(to);
    draw.from = t.lit;
    draw.sheet = &t.mask;  // the masks of texts are kept for as long as the surface
    Defer(draw);
}

void QtMapSurface::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, LineStyle style, Rgb colour) {
    PendingDraw draw(PendingDraw::Line);
    // The dots and dashes of a one-pixel pen, in pixels on and off.
    const bool dotted = style == LineStyle::Dotted;
    draw.on = dotted ? 3 : 18;
    draw.off = dotted ? 3 : 6;
    draw.pixel = PixelOf(colour);
    draw.to = QPoint(x1, y1);
    draw.end = QPoint(x2, y2);
    draw.bounds = QRect(draw.to, draw.end).normalized();
    Defer(draw);
}

void QtMapSurface::ShowView(int32_t fromX, int32_t fromY, int32_t width, int32_t height) {
    Flush();
    const QRect from(fromX, fromY, width, height);
    // Where the image's pixels of the last copy now belong.
    const QPoint moved = shown_.topLeft() + rolled_ - from.topLeft();
    if (allTouched_ || shown_.size() != from.size() || std::abs(moved.x()) >= width ||
        std::abs(moved.y()) >= height) {
        CopyToView(from, QPoint(0, 0));
    } else {
        view_.Roll(moved.x(), moved.y());
        // The columns and rows that came round from the image's other side.
        if (moved.x() != 0) {
            const int x = moved.x() > 0 ? 0 : width + moved.x();
            CopyToView(QRect(fromX + x, fromY, std::abs(moved.x()), height), QPoint(x, 0));
        }
        if (moved.y() != 0) {
            const int y = moved.y() > 0 ? 0 : height + moved.y();
            CopyToView(QRect(fromX, fromY + y, width, std::abs(moved.y())), QPoint(0, y));
        }
        // The tiles drawn into, a run of them along each row at a time.
        const QRect tiles = from.intersected(buffer_.Rect());
        for (int row = tiles.top() / kTileHeight; !tiles.isEmpty() && row <= tiles.bottom() / kTileHeight;
             ++row) {
            const auto first = static_cast<size_t>(row * tileColumns_);
            for (int column = tiles.left() / kTileWidth; column <= tiles.right() / kTileWidth; ++column) {
                if (touched_[first + static_cast<size_t>(column)] == 0) continue;
                int end = column + 1;
                while (end <= tiles.right() / kTileWidth && touched_[first + static_cast<size_t>(end)] != 0)
                    ++end;
                const QRect run =
                    QRect(column * kTileWidth, row * kTileHeight, (end - column) * kTileWidth, kTileHeight)
                        .intersected(from);
                CopyToView(run, run.topLeft() - from.topLeft());
                column = end;
            }
        }
    }
    std::fill(touched_.begin(), touched_.end(), 0);
    allTouched_ = false;
    rolled_ = QPoint();
    shown_ = from;
    if (viewChanged) viewChanged();
}

void QtMapSurface::ShowScrollBars(const ScrollBarState& horz, const ScrollBarState& vert) {
    if (scrollBarsChanged) scrollBarsChanged(horz, vert);
}

Rgb QtMapSurface::PaletteColor(int32_t n) {
    if (n < 0 || n >= kPaletteSide * kPaletteSide) return kBlack;
    const QPoint at(n % kPaletteSide, n / kPaletteSide);
    if (!palette_.valid(at)) return kBlack;
    const QRgb c = palette_.pixel(at);
    return {static_cast<uint8_t>(qRed(c)), static_cast<uint8_t>(qGreen(c)), static_cast<uint8_t>(qBlue(c))};
}
