#include "mapview/map_image_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "mapview/qt_map_surface.h"

MapImageWidget::MapImageWidget(QtMapSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setObjectName(QStringLiteral("MapWin"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapImageWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The image keeps its pixel ratio of 1: one of its pixels to one of the widget's.
    surface_.PaintView(painter, event->rect().intersected(rect()));
}
