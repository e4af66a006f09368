/*
 * Makes images from SVG artwork, picture files and cut-outs of the loaded symbol sheets. Failures
 * come back as null images, so callers test isNull() instead of catching errors.
 */
#include "platform/pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "files/symbol_sets.h"
#include "platform/qt_symbol_bitmaps.h"

QImage LoadSvgPicture(const QString& path) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return {};
    const QSize size = renderer.viewBox().size();
    if (size.isEmpty()) return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    // A new QImage holds undefined pixels, which would show wherever the artwork paints nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QImage LoadPictureFile(const std::filesystem::path& path) {
    return QImage(QFile::decodeName(path.native().c_str()));
}

QImage UnitSymbolPicture(const QtSymbolBitmaps& sheets, int32_t symbol, int32_t level) {
    // Both indexes are checked before the table and the sheet are read with them.
    if (symbol < 0 || static_cast<size_t>(symbol) >= UnitSymbols.size() || level < 0 ||
        level >= kSymbolZoomLevels) {
        return {};
    }
    const QImage& sheet = sheets.Sheet(SymbolSheetKind::Unit, level);
    const SymbolRecord& s = UnitSymbols[static_cast<size_t>(symbol)];
    // QRect's two corners are both inside it: left 10 and right 19 make 10 columns.
    const QRect rect(QPoint(s.left[level], s.top[level]), QPoint(s.right[level], s.bottom[level]));
    if (sheet.isNull() || !rect.isValid() || !sheet.rect().contains(rect)) return {};
    return sheet.copy(rect);
}
