/*
 * Draws a picture as a button, choosing at each paint between the face and a grey copy made once
 * in the constructor.
 */
#include "ui/icon_button.h"

#include <QPainter>

namespace {

// The face in greys, darkened, so that an off command reads as off on the dark panel.
QImage FadedFace(const QImage& face) {
    // One 32-bit value per pixel lets each scan line be read as QRgb.
    QImage faded = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < faded.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(faded.scanLine(y));
        for (int x = 0; x < faded.width(); ++x) {
            // Three fifths of the brightness: white, 255, becomes 153. Alpha is kept.
            const int grey = qGray(line[x]) * 3 / 5;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return faded;
}

}  // namespace

IconButton::IconButton(const QImage& face, QWidget* parent)
    : QAbstractButton(parent), face_(face), disabledFace_(FadedFace(face)) {
    setFocusPolicy(Qt::NoFocus);
}

QSize IconButton::sizeHint() const { return face_.isNull() ? QSize(25, 25) : face_.size(); }

void IconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& face = isEnabled() ? face_ : disabledFace_;
    if (face.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    const int shift = isDown() ? 1 : 0;
    painter.fillRect(rect(), Qt::black);
    // The picture is scaled to the button's size; when pressed, the shift uncovers a black line at
    // the top and left.
    painter.drawImage(QRect(QPoint(shift, shift), size()), face);
}
