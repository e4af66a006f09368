#pragma once
// The map image `MapWin`: paints the visible part of the map image, one picture pixel to one pixel
// of the widget whatever the screen's pixel ratio, and passes the mouse on in the image's pixels (the
// pointer is followed without a button held).

#include <QWidget>

class QtMapSurface;

class MapImageWidget : public QWidget {
    Q_OBJECT

  public:
    MapImageWidget(QtMapSurface& surface, QWidget* parent = nullptr);

  Q_SIGNALS:
    void MouseMoved(int x, int y);
    void MousePressed(Qt::MouseButton button, int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QtMapSurface& surface_;
};
