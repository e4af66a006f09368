#pragma once
// The map image's two mouse handlers: pointing updates the hex line, finds the target under the
// pointer, sets the cursor and shows the projected result; a left click resolves the order on that
// target, selects an own unit or moves the selected unit along its range.

#include <QObject>
#include <cstdint>

class MapPanel;

class MapMouse : public QObject {
    Q_OBJECT
  public:
    // Listens to the panel's map image.
    explicit MapMouse(MapPanel& panel, QObject* parent = nullptr);

    // In the image's pixels.
    void MapWinMouseMove(int x, int y);
    void MapWinMouseDown(Qt::MouseButton button, int x, int y);

  private:
    MapPanel& panel_;
};
