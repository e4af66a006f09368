/*
 * Paints the map surface's picture into a widget and turns mouse events into signals with
 * whole-pixel positions. It keeps just a reference to the surface, which must therefore outlive
 * it.
 */
#include "mapview/map_image_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "mapview/qt_map_surface.h"

MapImageWidget::MapImageWidget(QtMapSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setObjectName(QStringLiteral("MapWin"));
    // Qt then skips erasing the background before a paint, so the picture has to cover the area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void MapImageWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The image keeps its pixel ratio of 1: one of its pixels to one of the widget's.
    surface_.PaintView(painter, event->rect().intersected(rect()));
}

void MapImageWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    Q_EMIT MouseMoved(at.x(), at.y());
}

void MapImageWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    Q_EMIT MousePressed(event->button(), at.x(), at.y());
}
