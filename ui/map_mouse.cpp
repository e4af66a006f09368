#include "ui/map_mouse.h"

#include "mapview/map_panel.h"

// TODO: the cursor, the projections and the clicks of the map.
MapMouse::MapMouse(MapPanel& panel, QObject* parent) : QObject(parent), panel_(panel) {}
void MapMouse::MapWinMouseMove(int, int) {}
void MapMouse::MapWinMouseDown(Qt::MouseButton, int, int) {}
