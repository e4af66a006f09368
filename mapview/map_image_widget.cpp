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
    QImage image = surface_.ViewImage();
    image.setDevicePixelRatio(1.0);
    const QRect area = event->rect().intersected(rect());
    painter.drawImage(area.topLeft(), image, area);
}
