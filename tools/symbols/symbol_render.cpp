#include "symbol_render.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QStringList>
#include <QSvgRenderer>

namespace {

// The design space of each kind's SVG (its viewBox): terrain and pictures 50 x 50, counters 60 x 68.
constexpr double kTerrainDesign = 50.0;
constexpr double kCounterDesignWidth = 60.0;

constexpr QSize kCounterPixels[3] = {{16, 18}, {32, 36}, {42, 48}};
constexpr QSize kPicturePixels[3] = {{16, 16}, {32, 32}, {50, 50}};

// Under half covered: left out of the symbol. Edges come out hard, as a mask can only keep or drop.
constexpr int kKeptAlpha = 128;
// Pictures lie on this before their art (all of which should cover them anyway).
constexpr QRgb kPictureGround = qRgb(96, 88, 72);

bool IsTerrain(ArtKind kind) {
    return kind == ArtKind::Ground || kind == ArtKind::Overlay;
}

// One pixel more all round than the cell, so that no seam of the map's background shows between
// hexes; the hex drawn later covers the overlap.
QPainterPath GroundClip(int size) {
    QPainterPath cell;
    cell.addPolygon(HexCell(size));
    cell.closeSubpath();
    QPainterPathStroker stroker;
    stroker.setWidth(2.0);
    stroker.setJoinStyle(Qt::MiterJoin);
    return cell.united(stroker.createStroke(cell));
}

QRgb KeepOpaque(QRgb rgb) {
    // The smallest step off black: the darkest green 16 bits still hold.
    if (IsBlackInSixteenBits(rgb)) return qRgb(qRed(rgb), 4, qBlue(rgb));
    return rgb;
}

// Premultiplied ARGB into the sheet's RGB32 with the key colour for what is left out.
QImage KeyTransparency(const QImage& art, bool masked) {
    QImage out(art.size(), QImage::Format_RGB32);
    for (int y = 0; y < art.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(art.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < art.width(); ++x) {
            const QRgb p = from[x];
            if (masked && qAlpha(p) < kKeptAlpha) {
                to[x] = qRgb(0, 0, 0);
                continue;
            }
            const QRgb plain = qUnpremultiply(p);
            to[x] = KeepOpaque(qRgb(qRed(plain), qGreen(plain), qBlue(plain)));
        }
    }
    return out;
}

}  // namespace

QSize ArtPixelSize(ArtKind kind, int zoom) {
    switch (kind) {
        case ArtKind::Ground:
        case ArtKind::Overlay:
            return {kTerrainPixels[zoom], kTerrainPixels[zoom]};
        case ArtKind::Counter:
            return kCounterPixels[zoom];
        case ArtKind::Picture:
            return kPicturePixels[zoom];
    }
    return {};
}

QPolygonF HexCell(int size) {
    const double pitchX = size - 2;
    const double pitchY = (size * 4) / 5 - 1;
    const double side = size - pitchY;  // height of the slanted edges
    const double c = size / 2.0;
    const double half = pitchX / 2.0;
    return QPolygonF({QPointF(c, 0), QPointF(c + half, side), QPointF(c + half, size - side),
                      QPointF(c, size), QPointF(c - half, size - side), QPointF(c - half, side)});
}

ArtParams BuiltInValues(ArtKind kind, int zoom, bool west) {
    const QSize pixels = ArtPixelSize(kind, zoom);
    const double design = kind == ArtKind::Counter ? kCounterDesignWidth : kTerrainDesign;
    ArtParams values;
    values.insert(QStringLiteral("zoom"), QString::number(zoom));
    values.insert(QStringLiteral("px"), QString::number(design / pixels.width(), 'g', 6));
    values.insert(QStringLiteral("flip"), west ? QStringLiteral("-1") : QStringLiteral("1"));
    QStringList points;
    const double scale = kTerrainDesign / kTerrainPixels[zoom];
    for (const QPointF& p : HexCell(kTerrainPixels[zoom])) {
        points << QStringLiteral("%1,%2").arg(p.x() * scale, 0, 'g', 6).arg(p.y() * scale, 0, 'g', 6);
    }
    values.insert(QStringLiteral("hex"), points.join(QLatin1Char(' ')));
    return values;
}

bool RenderSymbol(const QByteArray& svg, ArtKind kind, int zoom, QImage& out, QString& error) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        // The renderer names no reason; the filled text shows where it went wrong.
        error = QStringLiteral("the filled SVG cannot be read:\n") + QString::fromUtf8(svg);
        return false;
    }
    const QSize size = ArtPixelSize(kind, zoom);
    QImage art(size, QImage::Format_ARGB32_Premultiplied);
    const bool masked = kind != ArtKind::Picture;
    art.fill(masked ? Qt::transparent : QColor(kPictureGround));
    {
        QPainter painter(&art);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (IsTerrain(kind)) painter.setClipPath(GroundClip(size.width()));
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    out = KeyTransparency(art, masked);
    return true;
}

QImage BlankSymbol(QSize size) {
    QImage blank(size, QImage::Format_RGB32);
    blank.fill(qRgb(0, 0, 0));
    return blank;
}
