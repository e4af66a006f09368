#pragma once
// The map image's two mouse handlers: pointing updates the hex line, finds the target under the
// pointer, sets the cursor and shows the projected result; a left click resolves the order on that
// target, selects an own unit or moves the selected unit along its range.

#include <QObject>
#include <cstdint>

#include "ui/map_targets.h"

class MapPanel;

// The last pointer position over the map image, in its pixels; the click acts on it.
inline int32_t MapMouseX = 0;
inline int32_t MapMouseY = 0;

class MapMouse : public QObject {
    Q_OBJECT
  public:
    // Listens to the panel's map image, whose cursor starts as the cross.
    explicit MapMouse(MapPanel& panel, QObject* parent = nullptr);

    // In the image's pixels.
    void MapWinMouseMove(int x, int y);
    void MapWinMouseDown(Qt::MouseButton button, int x, int y);

    // The target the last pointer move found (None when there was none).
    const MouseTarget& PointedTarget() const { return pointed_; }

  private:
    MapPanel& panel_;
    MouseTarget pointed_;
};
