/*
 * Draws a two-arrow control and turns a left press into an up or down signal. The press records
 * the half under the cursor in pressed_, repaints and then emits Clicked; a release clears
 * pressed_ and schedules another paint. Pressing and painting split the widget at the same halfway
 * point, so the face that sinks is the one reported.
 */
#include "ui/arrow_pair.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

ArrowPair::ArrowPair(QWidget* parent, Qt::Orientation orientation)
    : QWidget(parent), orientation_(orientation) {
    // orientation_ is already set by the initialiser list, so sizeHint() answers 24x24 upright or
    // 30x16 side by side.
    resize(sizeHint());
}

void ArrowPair::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Y grows downwards, so the smaller half is up when upright, while side by side the larger x
    // is up: at width 30, x = 15 and beyond reports up.
    const bool up = orientation_ == Qt::Vertical ? event->position().y() < height() / 2
                                                 : event->position().x() >= width() / 2;
    pressed_ = up ? Half::Right : Half::Left;
    // repaint() draws at once, unlike update(), so the sunken face shows before the Clicked slots
    // run, however long they take.
    repaint();
    Q_EMIT Clicked(up);
}

void ArrowPair::mouseReleaseEvent(QMouseEvent*) {
    pressed_ = Half::None;
    update();
}

namespace {

enum class Pointing { Left, Right, Up, Down };

// One raised (or, pressed, sunken) face with its black arrow, grey when the control is off.
void PaintFace(QPainter& painter, const QRect& r, bool down, Pointing pointing, bool enabled) {
    painter.fillRect(r, QColor(192, 192, 192));
    painter.setPen(down ? QColor(128, 128, 128) : QColor(Qt::white));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Swapping the light and dark edges is what makes the face look sunken.
    painter.setPen(down ? QColor(Qt::white) : QColor(64, 64, 64));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    const QPoint c = r.center() + (down ? QPoint(1, 1) : QPoint(0, 0));
    // A 15x16 face gives 15 / 4 = 3; the floor of 2 keeps an arrow on very small faces.
    const int s = std::max(2, std::min(r.width(), r.height()) / 4);
    QPolygon arrow;
    switch (pointing) {
        case Pointing::Left:
            arrow << QPoint(c.x() - s / 2, c.y()) << QPoint(c.x() + s / 2, c.y() - s)
                  << QPoint(c.x() + s / 2, c.y() + s);
            break;
        case Pointing::Right:
            arrow << QPoint(c.x() + s / 2, c.y()) << QPoint(c.x() - s / 2, c.y() - s)
                  << QPoint(c.x() - s / 2, c.y() + s);
            break;
        case Pointing::Up:
            arrow << QPoint(c.x(), c.y() - s / 2) << QPoint(c.x() - s, c.y() + s / 2)
                  << QPoint(c.x() + s, c.y() + s / 2);
            break;
        case Pointing::Down:
            arrow << QPoint(c.x(), c.y() + s / 2) << QPoint(c.x() - s, c.y() - s / 2)
                  << QPoint(c.x() + s, c.y() - s / 2);
            break;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(enabled ? Qt::black : Qt::gray);
    painter.drawPolygon(arrow);
}

}  // namespace

void ArrowPair::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The "up" half (Half::Right) is the right one side by side, the top one upright.
    if (orientation_ == Qt::Vertical) {
        const int half = height() / 2;
        PaintFace(painter, QRect(0, 0, width(), half), pressed_ == Half::Right, Pointing::Up, isEnabled());
        // The second face takes height() - half, so an odd height leaves no bare row.
        PaintFace(painter, QRect(0, half, width(), height() - half), pressed_ == Half::Left, Pointing::Down,
                  isEnabled());
        return;
    }
    const int half = width() / 2;
    PaintFace(painter, QRect(0, 0, half, height()), pressed_ == Half::Left, Pointing::Left, isEnabled());
    PaintFace(painter, QRect(half, 0, width() - half, height()), pressed_ == Half::Right, Pointing::Right,
              isEnabled());
}
