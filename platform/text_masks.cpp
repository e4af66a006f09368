#include "platform/text_masks.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr uchar kLitLevel = 127;  // as the mask is painted: lighter than mid grey

}  // namespace

TextMask RenderTextMask(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    // Slanted glyphs lean out past the advance, and the underline lies below the descent.
    const int pad = metrics.height() / 2 + 2;
    QImage mask(metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad, QImage::Format_RGB32);
    mask.fill(Qt::black);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPoint(pad, pad + metrics.ascent()), text);
    painter.end();
    TextMask out{mask.convertToFormat(QImage::Format_Grayscale8), QPoint(pad, pad), QRect()};
    for (int y = 0; y < out.mask.height(); ++y) {
        const uchar* row = out.mask.constScanLine(y);
        for (int x = 0; x < out.mask.width(); ++x) {
            if (row[x] > kLitLevel) out.lit |= QRect(x, y, 1, 1);
        }
    }
    return out;
}
