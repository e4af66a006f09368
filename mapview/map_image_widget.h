#pragma once
// The map image `MapWin`: paints the visible part of the map image, one picture pixel to one pixel
// of the widget whatever the screen's pixel ratio.

#include <QWidget>

class QtMapSurface;

class MapImageWidget : public QWidget {
    Q_OBJECT

  public:
    MapImageWidget(QtMapSurface& surface, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QtMapSurface& surface_;
};
