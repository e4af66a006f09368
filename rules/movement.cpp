#include "rules/movement.h"

#include <algorithm>
#include <cstdlib>

#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/units.h"
#include "model/visibility.h"
#include "rules/facing.h"
#include "rules/movement_path.h"
#include "rules/reaction_fire.h"
#include "rules/replay_log.h"
#include "rules/selection.h"
#include "rules/target_choices.h"
#include "rules/zones_of_control.h"

namespace {

// Beyond this many columns a move turns the unit toward it first.
constexpr int32_t kLongMoveColumns = 2;

// Steps the unit from the mover's hex (the last entry) to the destination (entry 0). Each hex left
// gets back the unit that stood there before the mover entered, so friends are only passed.
void WalkPath(int32_t unit, const MovePathList& path) {
    int32_t left = path.entries[path.count - 1].hex;
    int32_t passed = 0;
    for (int32_t i = path.count - 2; i >= 0; --i) {
        const int32_t entered = path.entries[i].hex;
        Hexes[left].unit = passed;
        passed = Hexes[entered].unit;
        Units[unit].hex = entered;
        Hexes[entered].unit = unit;
        Ui().RedrawHex(left);
        Ui().RedrawHex(entered);
        Ui().BlitMapView();
        left = entered;
    }
}

}  // namespace

void MoveUnitToHex(int32_t unit, int32_t hex) {
    if (!IsUnitOnMap(unit) || !IsMapHex(hex)) return;
    if (Hexes[hex].unit != 0 || Hexes[hex].moveMark == 0) return;
    UnitRecord& u = Units[unit];
    // The mover's hex is taken before the selection is cleared.
    const int32_t from = u.hex;
    const bool longMove = std::abs(HexToRowCol(from).col - HexToRowCol(hex).col) > kLongMoveColumns;
    if (longMove) AutoFaceForMove(unit, from, hex);
    AppendReplayEvent(unit, kReplayMove, hex);
    if (u.shown != 0) Ui().PlayMoveSound(unit);

    Hexes[from].unit = 0;
    HighlightHex = NoHex;
    SelectedUnit = 0;
    const int32_t price = Hexes[hex].pathCost;

    MovePathList path;
    if (BuildMovePath(unit, from, hex, path) > 0) WalkPath(unit, path);

    SelectedUnit = unit;
    u.hex = hex;
    u.movePointsLeft = std::max(0, u.movePointsLeft - price);
    u.moved = 1;
    Hexes[hex].unit = unit;

    DetectFromUnit(unit);
    ComputeZonesOfControl();
    if (longMove && ShouldTurnToFaceEnemy(unit)) ChangeFacing(unit);
    SelectUnit(unit, 1);
    ResolveReactionFire(unit);
    ResolveCounterAttacks(unit);
}

void PlaceUnitOnHex(int32_t unit, int32_t hex) {
    if (!IsUnitOnMap(unit) || !IsMapHex(hex)) return;
    if (Hexes[hex].unit != 0 && Hexes[hex].unit != unit) return;
    const int32_t from = Units[unit].hex;
    if (Hexes[from].unit == unit) Hexes[from].unit = 0;
    Units[unit].hex = hex;
    Hexes[hex].unit = unit;
    Ui().RedrawHex(from);
    Ui().RedrawHex(hex);
    Ui().BlitMapView();
}
