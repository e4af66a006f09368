/*
 * Forwards the core's map requests to the panel's display, which does the drawing, while the view
 * state and the title picture come from the panel itself; nothing is stored here.
 */
#include "mapview/map_view_ui.h"

#include "model/combat_display.h"

ViewState& MapViewUi::View() {
    return panel_.View();
}

void MapViewUi::UpdateScrollBars() {
    // The main window's interface sets the zoom commands after the bars.
    panel_.Display().UpdateScrollBars();
}

void MapViewUi::RefreshMap() {
    panel_.Display().RefreshMap();
}

void MapViewUi::RedrawHex(int32_t hex) {
    panel_.Display().RedrawHex(hex);
}

void MapViewUi::BlitMapView() {
    panel_.Display().BlitMapView();
}

void MapViewUi::DrawStyledLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style) {
    // Every style value other than kFireLineDotted gives a dashed line, so no number is rejected.
    panel_.Display().DrawStyledLine(x1, y1, x2, y2,
                                    style == kFireLineDotted ? LineStyle::Dotted : LineStyle::Dashed);
}

void MapViewUi::ShowBattleDisplay(bool active) {
    if (active) {
        panel_.Display().ActivateDisplay();
    } else {
        panel_.DrawTitleScreen();
    }
}
