#include <algorithm>
#include <array>

#include "model/battle_state.h"
#include "model/fixed_numbers.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/battalion_order_steps.h"
#include "rules/battalion_orders.h"
#include "rules/command.h"
#include "rules/facing.h"
#include "rules/mounting.h"
#include "rules/move_choices.h"
#include "rules/movement.h"
#include "rules/movement_range.h"
#include "rules/selection.h"

namespace {

constexpr int32_t kDirectionEast = 3;
constexpr int32_t kDirectionWest = 6;

int32_t ColumnOf(int32_t unit) {
    return HexToRowCol(Units[unit].hex).col;
}

// The unit turns to the battalion's facing and steps onto the neighbour ahead when that lies in its range
// and is free. False when it stays.
bool StepAhead(int32_t unit, int32_t facing, int32_t direction) {
    SelectUnit(unit, 1);
    if (GetFacing(unit) != facing) ChangeFacing(unit);
    ComputeMoveRange(unit);
    const int32_t ahead = NeighbourHex(direction, Units[unit].hex);
    if (!IsMapHex(ahead) || Hexes[ahead].moveMark == 0 || Hexes[ahead].unit != 0) return false;
    MoveUnitToHex(unit, ahead);
    return true;
}

// The battalion's step, the foremost column first, so that the units ahead free the hexes for those
// behind. Each unit is taken where it stood when the order began: one that has stepped (or retreated,
// or fallen) since is not taken again.
void AdvanceCommand(const UnitList& list, int32_t count, int32_t facing) {
    std::array<int32_t, kUnitCapacity + 1> listedHex{};
    const bool east = facing == kFacingEast;
    int32_t front = east ? -1 : MapWidth;
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t unit = list[i];
        listedHex[i] = Units[unit].hex;
        if (!IsUnitOnMap(unit)) continue;
        front = east ? std::max(front, ColumnOf(unit)) : std::min(front, ColumnOf(unit));
    }
    const int32_t direction = east ? kDirectionEast : kDirectionWest;
    const int32_t step = east ? -1 : 1;
    for (int32_t col = front; col >= 0 && col < MapWidth; col += step) {
        for (int32_t i = 1; i <= count; ++i) {
            const int32_t unit = list[i];
            if (!IsUnitOnMap(unit) || Units[unit].hex != listedHex[i] || ColumnOf(unit) != col) continue;
            // The computer's battalion keeps its line: it goes no farther than its first blocked unit.
            if (!StepAhead(unit, facing, direction) && ComputerMoving != 0) return;
        }
    }
}

// The advance with its flags; answers the leader, 0 when there was no battalion to advance.
int32_t RunAdvance(int32_t unit) {
    ScopedFlag marksOff(MoveMarksOn, false);
    if (!IsUnitNumber(unit)) return 0;
    const int32_t leader = Units[unit].isLeader != 0 ? unit : Units[unit].commandingLeader;
    UnitList list;
    const int32_t count = ListCommandedUnits(leader, list, false);
    if (count == 0) return 0;
    ScopedFlag running(BattalionOrderRunning, true);
    AdvanceCommand(list, count, GetFacing(leader));
    return leader;
}

// The cavalry's To Leader with its flags; answers the leader, 0 when the selected unit leads nobody.
int32_t RegroupBattalion() {
    ScopedFlag marksOff(MoveMarksOn, false);
    const int32_t leader = SelectedUnit;
    if (!IsUnitNumber(leader) || Units[leader].isLeader == 0) return 0;
    UnitList list;
    const int32_t count = ListCommandedUnits(leader, list, false);
    if (count == 0) return 0;
    ScopedFlag running(BattalionOrderRunning, true);
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t unit = list[i];
        // The leader and the units the stepping walk counts as beside him stay.
        if (UnitRange(leader, unit) == 0) continue;
        SelectUnit(unit, 1);
        ComputeMoveRange(unit);
        MoveUnitOfOrder(unit, ChooseApproachHexAI(unit, Units[leader].hex, 0), false);
    }
    return leader;
}

// Every active war band approaches the nearest leader of its side.
void RegroupWarBands() {
    ScopedFlag running(BattalionOrderRunning, true);
    UnitList list;
    const int32_t count = ListCommandedUnits(-1, list, false);
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t unit = list[i];
        const int32_t leader = FindNearestLeader(unit);
        if (leader == 0) continue;
        const int32_t goal = Units[leader].hex;
        SelectUnit(unit, 1);
        ComputeMoveRange(unit);
        MoveUnitOfOrder(unit, ChooseApproachHexAI(unit, goal, 0), false);
    }
}

}  // namespace

void BattalionPursue(int32_t leader) {
    {
        ScopedFlag running(BattalionOrderRunning, true);
        UnitList list;
        const int32_t count = ListCommandedUnits(leader, list, false);
        for (int32_t i = 1; i <= count; ++i) {
            const int32_t unit = list[i];
            const int32_t enemy = FindNearestEnemy(unit);
            if (enemy == 0) continue;
            ComputeMoveRange(unit);
            MoveUnitOfOrder(unit, ChoosePursuitHexAI(unit, enemy), true);
        }
    }
    ReselectLeaderForPerson(leader, 1);
}

void BattalionAdvance(int32_t unit) {
    ReselectLeaderForPerson(RunAdvance(unit), 1);
}

void BattalionRetreat(int32_t leader) {
    UnitList list;
    const int32_t count = ListCommandedUnits(leader, list, false);
    if (count == 0) return;
    {
        ScopedFlag running(BattalionOrderRunning, true);
        if (leader < 0) {
            for (int32_t i = 1; i <= count; ++i) {
                const int32_t unit = list[i];
                if (Units[unit].dismounted != 0) ChangeMountState(unit, kMount);
                ComputeMoveRange(unit);
                MoveUnitOfOrder(unit, ChooseApproachHexAI(unit, kFleeHex, 0), true);
            }
        } else {
            ComputeMoveRange(leader);
            MoveUnitOfOrder(leader, ChooseApproachHexAI(leader, HighGroundHex(leader), 1), true);
            // The battalion follows its leader, who is still the selected unit.
            BattalionRegroup();
        }
    }
    ReselectLeaderForPerson(leader, 1);
}

void BattalionRegroup() {
    if (SideToMove == kSideWarriors) {
        RegroupWarBands();
        return;
    }
    ReselectLeaderForPerson(RegroupBattalion(), 1);
}
