#pragma once
// The map operations of the windows' interface on a map panel: what the core asks of the map
// (redraws, the copy to the image, the bars, the fire line, showing the battle or the title picture)
// done on the panel's view. Zooming, centring and the fire animation are the interface's own
// sequences over this view, the same as without windows. The main window's interface derives from it.

#include "mapview/map_panel.h"
#include "model/game_ui.h"

class MapViewUi : public GameUi {
  public:
    explicit MapViewUi(MapPanel& panel) : panel_(panel) {}

    MapPanel& Panel() { return panel_; }

    ViewState& View() override;
    void UpdateScrollBars() override;
    void RefreshMap() override;
    void RedrawHex(int32_t hex) override;
    void BlitMapView() override;
    void DrawStyledLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style) override;
    // The battle: zoom metrics, background colour, the view fitted, redrawn and its bars updated;
    // otherwise the title picture.
    void ShowBattleDisplay(bool active) override;

  private:
    MapPanel& panel_;
};
