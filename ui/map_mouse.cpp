/*
 * Feeds the pointer's moves and presses on the map image into the targeting code. A move stores
 * the pointer position, looks up the target there, keeps it in pointed_ and repaints the image; a
 * left press hands that stored target to ClickMapHex. A press thus acts on what the last move left
 * behind. Neither handler does anything while MapActive is false.
 */
#include "ui/map_mouse.h"

#include "mapview/map_image_widget.h"
#include "mapview/map_panel.h"
#include "mapview/view_geometry.h"
#include "model/battle_state.h"
#include "model/features.h"
#include "model/hexes.h"
#include "model/units.h"
#include "ui/info_panels.h"
#include "ui/info_texts.h"

namespace {

Qt::CursorShape CursorOf(MouseTargetKind kind) {
    switch (kind) {
        case MouseTargetKind::Fire:
            return Qt::CrossCursor;
        case MouseTargetKind::None:
            return Qt::PointingHandCursor;
        default:
            return Qt::SplitVCursor;
    }
}

// What the unit panel shows without a target: the camp or herd, the unit under the pointer, the
// selected unit, or nothing.
void ShowPointedLine(int32_t hex) {
    // The feature is asked before the unit, so a unit standing on a camp or herd in sight is not
    // the one described here.
    const int32_t feature = Hexes[hex].feature;
    if (IsFeatureInSight(feature)) {
        ShowFeatureInfo(feature, hex);
    } else if (const int32_t unit = UnitInSightOn(hex); unit != 0) {
        ShowUnitInfo(unit);
    } else if (IsUnitNumber(SelectedUnit)) {
        ShowUnitInfo(SelectedUnit);
    } else {
        ShowUnitPanelLine("");
    }
}

}  // namespace

MapMouse::MapMouse(MapPanel& panel, QObject* parent) : QObject(parent), panel_(panel) {
    MapImageWidget& image = panel_.Image();
    image.setCursor(Qt::CrossCursor);
    connect(&image, &MapImageWidget::MouseMoved, this, &MapMouse::MapWinMouseMove);
    connect(&image, &MapImageWidget::MousePressed, this, &MapMouse::MapWinMouseDown);
}

void MapMouse::MapWinMouseMove(int x, int y) {
    if (!MapActive) return;
    MapMouseX = x;
    MapMouseY = y;
    const int32_t hex = PixelToHex(panel_.View(), x, y);
    // The pointer position is already stored at this point, while pointed_, TargetHex and the
    // cursor keep their last values. A press off the map is still harmless to them, because
    // ClickMapHex rejects the hex.
    if (!IsMapHex(hex)) return;
    ShowHexInfo(hex);
    pointed_ = FindMouseTarget(hex);
    panel_.Image().setCursor(CursorOf(pointed_.kind));
    if (pointed_.kind != MouseTargetKind::None) {
        ShowTargetProjection(pointed_);
        TargetHex = hex;
        ShowTargetInfo(hex);
    } else {
        HideTargetInfo();
        TargetHex = NoHex;
        ShowPointedLine(hex);
    }
    panel_.Image().repaint();
}

void MapMouse::MapWinMouseDown(Qt::MouseButton button, int, int) {
    if (button != Qt::LeftButton || !MapActive || ComputerMoving != 0) return;
    ClickMapHex(PixelToHex(panel_.View(), MapMouseX, MapMouseY), pointed_);
}
