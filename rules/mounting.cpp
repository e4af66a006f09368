/*
 * Switches units between mounted and dismounted, changing symbol, flag and movement points
 * together, and tells whether the command is open. The two entry points test different things:
 * ground, enemy zone and disorder are looked at only for the command, infantry and last stand only
 * in the change itself.
 */
#include "rules/mounting.h"

#include <array>

#include "model/game_ui.h"
#include "model/hexes.h"
#include "model/sounds.h"
#include "model/terrain_queries.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/selection.h"

namespace {

// No even symbol may appear twice in the table, in either column: the lookups take the first
// match, and a symbol already in the wanted state has to come back unchanged.
struct SymbolPair {
    int32_t mounted;  // the east-facing symbol; the west-facing one is the next
    int32_t dismounted;
};

// clang-format off
constexpr std::array<SymbolPair, 15> kSymbolPairs = {{
    {0, 12},  {4, 22},  {14, 10}, {16, 6},  {18, 2},  {20, 30}, {24, 28}, {32, 34},
    {36, 58}, {38, 42}, {40, 46}, {44, 54}, {48, 50}, {52, 26}, {56, 60},
}};
// clang-format on

}  // namespace

int32_t MountedSymbolOf(int32_t dismountedSymbol) {
    // The low bit is the facing; it is taken off for the lookup and put back after. Example: 13 is
    // 12 + 1, its pair is {0, 12}, so the answer is 0 + 1 = 1.
    const int32_t facing = dismountedSymbol & 1;
    for (const SymbolPair& pair : kSymbolPairs) {
        if (pair.dismounted == dismountedSymbol - facing) return pair.mounted + facing;
    }
    return dismountedSymbol;
}

int32_t DismountedSymbolOf(int32_t mountedSymbol) {
    const int32_t facing = mountedSymbol & 1;
    for (const SymbolPair& pair : kSymbolPairs) {
        if (pair.mounted == mountedSymbol - facing) return pair.dismounted + facing;
    }
    return mountedSymbol;
}

int32_t ChangeMountState(int32_t unit, int32_t mode) {
    if (!IsUnitNumber(unit) || (mode != kMount && mode != kDismount)) return 0;
    UnitRecord& u = Units[unit];
    // All refusals come before the first write, so a refused unit keeps its point and its symbol.
    if (u.mountChanged != 0 || u.unitType == kTypeInfantry || u.unitType == kTypeLastStand) return 0;
    if (IsGatling(unit) || u.movePointsLeft <= 0) return 0;
    u.movePointsLeft -= 1;
    if (mode == kMount) {
        u.symbol = MountedSymbolOf(u.symbol);
        u.dismounted = 0;
    } else {
        u.symbol = DismountedSymbolOf(u.symbol);
        u.dismounted = 1;
    }
    // Closes both directions for the segment: a unit that has just dismounted cannot mount again.
    u.mountChanged = 1;
    // Selected once the new state is set, so that the range it marks is that of the new state.
    SelectUnit(unit, 1);
    Ui().PlaySoundEffect(kSoundMount, kSoundModeAsync);
    return 1;
}

int32_t CanChangeMountState(int32_t unit) {
    if (!IsUnitNumber(unit)) return 0;
    const UnitRecord& u = Units[unit];
    if (u.status < kStatusDestroyed || u.status > kStatusDisrupted) return 0;
    if (u.mountChanged != 0 || u.movePointsLeft == 0 || IsGatling(unit)) return 0;
    if (!IsMapHex(u.hex) || HexDefense(u.hex) != 0) return 0;
    // One enemy zone on the hex is enough to close the command.
    return Hexes[u.hex].zoc[EnemySideOf(unit)] == 0 ? 1 : 0;
}
