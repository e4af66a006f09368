#include "ui/arrow_pair.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

ArrowPair::ArrowPair(QWidget* parent, Qt::Orientation orientation)
    : QWidget(parent), orientation_(orientation) {
    resize(sizeHint());
}

void ArrowPair::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const bool up = orientation_ == Qt::Vertical ? event->position().y() < height() / 2
                                                 : event->position().x() >= width() / 2;
    pressed_ = up ? Half::Right : Half::Left;
    repaint();
    Q_EMIT Clicked(up);
}

void ArrowPair::mouseReleaseEvent(QMouseEvent*) {
    pressed_ = Half::None;
    update();
}

void ArrowPair::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (orientation_ == Qt::Vertical) {
        PaintVertical(painter);
        return;
    }
    const int half = width() / 2;
    const QRect faces[2] = {QRect(0, 0, half, height()), QRect(half, 0, width() - half, height())};
    for (int i = 0; i < 2; ++i) {
        const QRect r = faces[i];
        const bool down = pressed_ == (i == 0 ? Half::Left : Half::Right);
        painter.fillRect(r, QColor(192, 192, 192));
        painter.setPen(down ? QColor(128, 128, 128) : QColor(Qt::white));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(down ? QColor(Qt::white) : QColor(64, 64, 64));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        const QPoint c = r.center() + (down ? QPoint(1, 1) : QPoint(0, 0));
        const int s = std::max(2, std::min(r.width(), r.height()) / 4);
        QPolygon arrow;
        if (i == 0) {
            arrow << QPoint(c.x() - s / 2, c.y()) << QPoint(c.x() + s / 2, c.y() - s)
                  << QPoint(c.x() + s / 2, c.y() + s);
        } else {
            arrow << QPoint(c.x() + s / 2, c.y()) << QPoint(c.x() - s / 2, c.y() - s)
                  << QPoint(c.x() - s / 2, c.y() + s);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? Qt::black : Qt::gray);
        painter.drawPolygon(arrow);
    }
}

void ArrowPair::PaintVertical(QPainter& painter) {
    const int half = height() / 2;
    const QRect faces[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        const QRect r = faces[i];
        const bool down = pressed_ == (i == 0 ? Half::Right : Half::Left);
        painter.fillRect(r, QColor(192, 192, 192));
        painter.setPen(down ? QColor(128, 128, 128) : QColor(Qt::white));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(down ? QColor(Qt::white) : QColor(64, 64, 64));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        const QPoint c = r.center() + (down ? QPoint(1, 1) : QPoint(0, 0));
        const int s = std::max(2, std::min(r.width(), r.height()) / 4);
        QPolygon arrow;
        if (i == 0) {
            arrow << QPoint(c.x(), c.y() - s / 2) << QPoint(c.x() - s, c.y() + s / 2)
                  << QPoint(c.x() + s, c.y() + s / 2);
        } else {
            arrow << QPoint(c.x(), c.y() + s / 2) << QPoint(c.x() - s, c.y() - s / 2)
                  << QPoint(c.x() + s, c.y() - s / 2);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? Qt::black : Qt::gray);
        painter.drawPolygon(arrow);
    }
}
