/*
 * Paints the side panel's two kinds of button by hand from their enabled and down states. The icon
 * button chooses between its picture and a grey copy made once at construction; the caption button
 * draws its face, edges and text from the colours below. Pressing and the clicked signal are left
 * to QAbstractButton.
 */
#include "ui/command_buttons.h"

#include <QPainter>

#include "ui/ui_style.h"

namespace {

// The colours of the icons' faces (data/ui/icons): leather, its highlight, its dark edge, and the
// parchment of the pictures.
const QColor kFaceTop(86, 60, 36);
const QColor kFaceBottom(42, 28, 16);
const QColor kHighlight(138, 106, 68);
const QColor kEdge(14, 8, 4);
const QColor kParchment(236, 212, 160);
const QColor kOffFace(40, 34, 30);
const QColor kOffCaption(112, 100, 88);
constexpr int kCaptionPixels = 10;

// The face in greys, darkened, so that an off command reads as off on the dark panel.
QImage FadedFace(const QImage& face) {
    // ARGB32 guarantees one 32-bit QRgb per pixel, which the cast of scanLine() below relies on.
    QImage faded = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < faded.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(faded.scanLine(y));
        for (int x = 0; x < faded.width(); ++x) {
            // A pixel of (200, 100, 50) has a qGray of 126 and becomes 126 * 3 / 5 = 75; its alpha
            // is kept.
            const int grey = qGray(line[x]) * 3 / 5;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return faded;
}

}  // namespace

// A null face gives a null faded copy, and paintEvent then stops after the black fill.
IconButton::IconButton(const QImage& face, QWidget* parent)
    : QAbstractButton(parent), face_(face), disabledFace_(FadedFace(face)) {
    setFocusPolicy(Qt::NoFocus);
}

QSize IconButton::sizeHint() const {
    return face_.isNull() ? QSize(25, 25) : face_.size();
}

void IconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QImage& face = isEnabled() ? face_ : disabledFace_;
    if (face.isNull()) return;
    const int shift = isDown() ? 1 : 0;
    // The picture is scaled to the button's size; when shifted, its last row and column are
    // clipped and black shows at the top and left.
    painter.drawImage(QRect(QPoint(shift, shift), size()), face);
}

CaptionButton::CaptionButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setText(caption);
    setFont(CopperplateFont(kCaptionPixels));
    setFocusPolicy(Qt::NoFocus);
}

QSize CaptionButton::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 12, metrics.height() + 4};
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height, so
    // without this the right and bottom edges would be cut off.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const bool on = isEnabled();
    const bool down = on && isDown();
    if (on) {
        QLinearGradient gradient(r.topLeft(), r.bottomLeft());
        // Pressing swaps the two gradient ends, so the light seems to fall into the face.
        gradient.setColorAt(0, down ? kFaceBottom : kFaceTop);
        gradient.setColorAt(1, down ? kFaceTop : kFaceBottom);
        painter.fillRect(r, gradient);
    } else {
        painter.fillRect(r, kOffFace);
    }
    painter.setPen(kEdge);
    painter.drawRect(r);
    if (on) {
        painter.setPen(down ? kEdge : kHighlight);
        painter.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    }
    painter.setFont(font());
    painter.setPen(on ? kParchment : kOffCaption);
    const int shift = down ? 1 : 0;
    painter.drawText(rect().translated(shift, shift), Qt::AlignCenter, text());
}
