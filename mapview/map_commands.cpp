/*
 * Passes zoom requests to the interface, one level either way, and clears the flag that map
 * drawing tests.
 */
#include "mapview/map_commands.h"

#include "model/battle_state.h"
#include "model/game_ui.h"

void ZoomInMap() {
    if (MapActive) Ui().SetZoomLevel(ZoomLevel + 1);
}

void ZoomOutMap() {
    if (MapActive) Ui().SetZoomLevel(ZoomLevel - 1);
}

void ClearMapActive() {
    MapActive = false;
}
