/*
 * Answers from the battle globals whether a unit's details are hidden, and flags one command's
 * hexes; both functions check the unit number before indexing Units.
 */
#include "mapview/map_queries.h"

#include <cstddef>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/unit_queries.h"
#include "model/units.h"

bool IsHiddenEnemy(int32_t unit) {
    if (!IsUnitNumber(unit)) return false;
    const UnitRecord& u = Units[unit];
    return FogOfWar != 0 && BattleRunning && u.side != SideToMove && u.closeCombatSeen == 0 &&
           ComputerSide != kComputerBoth;
}

void MarkBattalionHexes(int32_t unit) {
    // Clearing comes before the early returns, so an invalid or other side's unit leaves no marks
    // behind.
    for (HexRecord& h : Hexes) h.battalionMark = 0;
    if (!IsUnitNumber(unit) || Units[unit].side != SideToMove) return;
    const int32_t leader = Units[unit].isLeader != 0 ? unit : Units[unit].commandingLeader;
    if (!IsUnitNumber(leader)) return;
    const auto mark = [](int32_t u) {
        if (IsMapHex(Units[u].hex)) Hexes[Units[u].hex].battalionMark = 1;
    };
    mark(leader);
    UnitList list{};
    const int32_t count = ListCommandedUnits(leader, list, false);
    // Entries are read from 1 to count; element 0 is skipped.
    for (int32_t i = 1; i <= count; ++i) mark(list[static_cast<std::size_t>(i)]);
}
