#include "mapview/qt_map_surface.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QPen>

#include "platform/qt_fonts.h"
#include "platform/raster_ops.h"

namespace {

constexpr int kPaletteSide = 16;

uint16_t PixelOf(Rgb colour) { return Rgb16(colour.red, colour.green, colour.blue); }

QRect RectOf(const PixelRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

QImage ReadBmp(const QString& path) {
    QImageReader reader(path, "bmp");
    reader.setDecideFormatFromContent(false);
    QImage picture;
    if (!reader.read(&picture)) return QImage();
    return picture;
}

}  // namespace

QtMapSurface::QtMapSurface(const QtSymbolBitmaps& sheets, QSize size)
    : sheets_(sheets), buffer_(size, QImage::Format_RGB16), view_(size, QImage::Format_RGB16) {
    // The image is black until the title picture or a map is shown in it.
    buffer_.fill(0);
    view_.fill(0);
}

QtMapSurface::~QtMapSurface() { EndPainting(); }

const QImage& QtMapSurface::Buffer() {
    EndPainting();
    return buffer_;
}

bool QtMapSurface::LoadPalette(const QString& path) {
    palette_ = ReadBmp(path);
    return !palette_.isNull();
}

bool QtMapSurface::DrawTitleScreen(const QString& path, QSize viewSize) {
    FillPixels(view_, QRect(QPoint(0, 0), viewSize), 0);
    QImage title = ReadBmp(path).convertToFormat(QImage::Format_RGB16);
    if (!title.isNull()) {
        // Halves truncated toward zero, as the picture may be larger than the image.
        const QPoint at((viewSize.width() - title.width()) / 2, (viewSize.height() - title.height()) / 2);
        CopyPixels(view_, at, title, title.rect());
    }
    if (viewChanged) viewChanged();
    return !title.isNull();
}

QPainter& QtMapSurface::Painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&buffer_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
        painter_->setBrush(Qt::NoBrush);
    }
    return *painter_;
}

void QtMapSurface::EndPainting() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

const QFont& QtMapSurface::FontOf(const MapFont& f) {
    const auto key = std::make_tuple(f.name, f.points, f.bold, f.italic, f.underline);
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        found = fonts_.emplace(key, GameFont(f.name, f.points, f.bold, f.italic, f.underline)).first;
    }
    return found->second;
}

const QImage& QtMapSurface::AndMaskOf(SymbolSheetKind kind, int32_t zoom) {
    CachedMask& cached = masks_[kind == SymbolSheetKind::Terrain ? 0 : 1][static_cast<size_t>(zoom)];
    const QImage& mask = sheets_.Mask(kind, zoom);
    if (cached.key != mask.cacheKey() || cached.andMask.size() != mask.size()) {
        cached.andMask = mask.isNull() ? QImage() : ::AndMaskOf(mask);
        cached.key = mask.cacheKey();
    }
    return cached.andMask;
}

void QtMapSurface::FillRect(const PixelRect& rect, Rgb colour) {
    EndPainting();
    FillPixels(buffer_, RectOf(rect), PixelOf(colour));
}

void QtMapSurface::CopyRect(const PixelRect& from, int32_t toX, int32_t toY) {
    EndPainting();
    MovePixels(buffer_, RectOf(from), QPoint(toX, toY));
}

void QtMapSurface::DrawSymbol(const SymbolBlit& b) {
    if (b.zoom < 0 || b.zoom > 2) return;
    EndPainting();
    const QImage& sheet = sheets_.Sheet(b.kind, b.zoom);
    if (sheet.isNull()) return;
    // A rectangle running past the sheet's edge is cut there by the blits.
    const QRect from(b.sheetX, b.sheetY, b.width, b.height);
    if (b.masked) {
        MaskedPixels(buffer_, QPoint(b.x, b.y), AndMaskOf(b.kind, b.zoom), sheet, from);
    } else {
        OrPixels(buffer_, QPoint(b.x, b.y), sheet, from);
    }
}

TextExtent QtMapSurface::MeasureText(const MapFont& font, const std::string& text) {
    const QFontMetrics metrics(FontOf(font));
    return {metrics.horizontalAdvance(QString::fromLatin1(text.c_str())), metrics.height()};
}

void QtMapSurface::DrawText(const MapFont& font, Rgb colour, const std::string& text, int32_t x, int32_t y) {
    QPainter& p = Painter();
    const QFont& f = FontOf(font);
    p.setFont(f);
    p.setPen(QColor(colour.red, colour.green, colour.blue));
    p.drawText(QPoint(x, y + QFontMetrics(f).ascent()), QString::fromLatin1(text.c_str()));
}

void QtMapSurface::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, LineStyle style, Rgb colour) {
    QPainter& p = Painter();
    QPen pen(QColor(colour.red, colour.green, colour.blue));
    pen.setWidth(1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    // The dots and dashes of a one-pixel pen, in pixels on and off.
    pen.setDashPattern(style == LineStyle::Dotted ? QList<qreal>{3, 3} : QList<qreal>{18, 6});
    p.setPen(pen);
    p.drawLine(x1, y1, x2, y2);
}

void QtMapSurface::ShowView(int32_t fromX, int32_t fromY, int32_t width, int32_t height) {
    EndPainting();
    CopyPixels(view_, QPoint(0, 0), buffer_, QRect(fromX, fromY, width, height));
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
