#pragma once
// The one-line panels of the main window's information bar: the unit panel UntPnl, where the
// messages and the unit line are shown, and the terrain panel TerPnl below it.

class TMy_Panel;
class QWidget;

inline constexpr int kInfoBarHeight = 34;

// Black, the tiled texture, no bevel, white "Arial" of 11 pixels; 615 x 17 at its place.
void StyleLinePanel(TMy_Panel& panel, int left, int top);

// UntPnl at (4, 2) and TerPnl at (4, 16) inside `infoBar`.
TMy_Panel* MakeUnitPanel(QWidget* infoBar);
TMy_Panel* MakeTerrainPanel(QWidget* infoBar);
