#pragma once
// The map's commands that the main window's menus and buttons call.

// Zoom In and Zoom Out: one zoom level up or down through the interface, while a map is shown.
void ZoomInMap();
void ZoomOutMap();

// The title picture returns: the map no longer draws, scrolls or zooms.
void ClearMapActive();
