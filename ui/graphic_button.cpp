/*
 * Paints a button by hand from a single face colour, deriving the bevel's edges from it at each
 * paint. Clicks and the pressed state come from QAbstractButton.
 */
#include "ui/graphic_button.h"

#include <QPainter>

#include "ui/ui_style.h"

GraphicButton::GraphicButton(const QString& caption, QColor face, QWidget* parent)
    : QAbstractButton(parent), face_(face) {
    setText(caption);
    setFont(CopperplateFont(10));
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

QSize GraphicButton::sizeHint() const {
    const QFontMetrics metrics(font());
    // A caption 40 wide and 12 high asks for 52 by 16.
    return {metrics.horizontalAdvance(text()) + 12, metrics.height() + 4};
}

void GraphicButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    const bool down = isDown();
    painter.fillRect(r, isEnabled() ? face_ : face_.darker(160));
    const QColor light = face_.lighter(170);
    const QColor dark = face_.darker(220);
    // Swapping the light and dark edges makes the face look sunken; the caption moves a pixel
    // right and down with it.
    painter.setPen(down ? dark : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(down ? light : dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setFont(font());
    painter.setPen(isEnabled() ? QColor(Qt::white) : QColor(170, 150, 150));
    painter.drawText(r.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, text());
}
