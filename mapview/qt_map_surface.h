#pragma once
// The map surface on Qt: the off-screen map buffer and the map image as 16-bit pictures of one size,
// symbols put into the buffer with our own AND and OR blits from the sheets and masks of the loaded
// symbol sets, text from masks rendered once without smoothing, lines of our own, the palette bitmap
// and the title picture. Everything reaches the buffer through the clipped raster operations. The
// buffer wraps around in memory (see WrappedPicture): the shifting scroll's copy moves its origin.
// The image wraps too, and a copy to it moves its origin with the buffer's and copies only what was
// drawn since the last one and what came into view.
// Drawings into the buffer are kept until their pixels are needed (a copy to the image or within the
// buffer, a look at the buffer) and then carried out together, over bands of the buffer on several
// threads when they are many; each pixel still gets its drawings in the order they were made.
// The map image is shown by the map panel; the scroll bars are the panel's too, told through the
// callbacks.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "mapview/map_surface.h"
#include "platform/band_workers.h"
#include "platform/qt_symbol_bitmaps.h"
#include "platform/raster_ops.h"
#include "platform/text_masks.h"
#include "platform/wrapped_picture.h"

class QtMapSurface : public MapSurface {
  public:
    // The buffer and the image of `size` (the screen's size and 256 pixels more each way); large
    // drawings are shared with `helpers` threads.
    QtMapSurface(const QtSymbolBitmaps& sheets, QSize size, int helpers = MapDrawHelpers());
    ~QtMapSurface() override;

    // The buffer's pixels in their places, with every drawing made so far.
    QImage Buffer();
    // The image's pixels in their places.
    QImage ViewImage() const { return view_.Image(); }
    // Paints the image's pixels within `area` at the same place of the painter's device.
    void PaintView(QPainter& painter, const QRect& area) const;

    // The palette bitmap; false when it cannot be read (every colour is then black).
    bool LoadPalette(const QString& path);

    // Black over (0, 0) to `viewSize` of the image, then the title picture unscaled and centred on
    // it; false when the picture cannot be read (the image then stays black).
    bool DrawTitleScreen(const QString& path, QSize viewSize);

    // Called after the image has changed, to repaint it.
    std::function<void()> viewChanged;
    // Called with the bars' new states.
    std::function<void(const ScrollBarState&, const ScrollBarState&)> scrollBarsChanged;

    void SetClip(const PixelRect& rect) override;
    void ClearClip() override;
    void FillRect(const PixelRect& rect, Rgb colour) override;
    void CopyRect(const PixelRect& from, int32_t toX, int32_t toY) override;
    void DrawSymbol(const SymbolBlit& blit) override;
    TextExtent MeasureText(const MapFont& font, const std::string& text) override;
    void DrawText(const MapFont& font, Rgb colour, const std::string& text, int32_t x, int32_t y) override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, LineStyle style, Rgb colour) override;
    void ShowView(int32_t fromX, int32_t fromY, int32_t width, int32_t height) override;
    void ShowScrollBars(const ScrollBarState& horz, const ScrollBarState& vert) override;
    Rgb PaletteColor(int32_t n) override;

  private:
    // The AND mask of a sheet, and by symbol number the runs of the rectangle last drawn of it.
    struct CachedMask {
        qint64 key = 0;
        QImage andMask;
        std::vector<std::pair<QRect, std::shared_ptr<const SymbolRuns>>> runs;
    };

    // A drawing into the buffer not yet carried out.
    struct PendingDraw {
        enum Kind : uint8_t { Fill, Masked, Or, Text, Line };
        explicit PendingDraw(Kind k) : kind(k) {}
        Kind kind;
        uint8_t on = 0;  // a line's pixels drawn and left alone in turn
        uint8_t off = 0;
        uint16_t pixel = 0;
        QRect bounds;  // the buffer's pixels it may reach
        QRect clip;    // the buffer's clip when it was asked for
        QPoint to;     // the corner it is drawn at, or a line's first end
        QPoint end;    // a line's last end
        QRect from;    // the rectangle filled, of the sheet, or of the text's mask that holds its pixels
        const QImage* sheet = nullptr;  // the sheet, or the text's mask
        const QImage* mask = nullptr;
        const SymbolRuns* runs = nullptr;
    };

    using FontKey = std::tuple<std::string, int32_t, bool, bool, bool>;

    // Notes that the buffer's pixels within `bounds` (and the clip) may have changed.
    void Touch(const QRect& bounds);
    // The buffer's `from` to `to` of the image.
    void CopyToView(const QRect& from, QPoint to);

    // Keeps a drawing until Flush, noting the pixels it reaches as drawn into.
    void Defer(PendingDraw draw);
    // Carries out the drawings kept.
    void Flush();
    // The picture (a sheet or a mask) a kept drawing reads, held until Flush.
    const QImage* Held(const QImage& image);
    // Calls job(band) for bands of rows that together make `area`: on several threads when `share`,
    // else once, for the whole area, on this one.
    void RunBands(const QRect& area, bool share, const std::function<void(const QRect&)>& job);

    const QFont& FontOf(const MapFont& font);
    const TextMask& TextMaskOf(const MapFont& font, const std::string& text);
    CachedMask& MaskOf(SymbolSheetKind kind, int32_t zoom);

    int helpers_;
    const QtSymbolBitmaps& sheets_;
    WrappedPicture buffer_;
    WrappedPicture view_;
    // What the buffer has had drawn since it was last copied to the image, by tiles of the buffer,
    // or everything; how far it has been rolled since; and the rectangle copied then.
    std::vector<uint8_t> touched_;
    int tileColumns_ = 0;
    bool allTouched_ = true;
    QPoint rolled_;
    QRect shown_;
    QImage palette_;
    bool clipped_ = false;
    std::array<std::array<CachedMask, 3>, 2> masks_;
    std::map<FontKey, QFont> fonts_;
    // The labels and letters of a battle are few and drawn again and again.
    std::map<std::pair<FontKey, std::string>, TextMask> texts_;
    std::map<std::pair<FontKey, std::string>, TextExtent> extents_;
    // The drawings kept, what they read (runs replaced meanwhile included), and the helper threads.
    std::vector<PendingDraw> pending_;
    qint64 pendingPixels_ = 0;  // how many the drawings kept reach
    std::deque<QImage> held_;
    std::vector<std::shared_ptr<const SymbolRuns>> retired_;
    std::unique_ptr<BandWorkers> workers_;
};
