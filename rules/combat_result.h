#pragma once
// What a close combat or a fire left each party with. Close combat: slot 1 the attacker, slot 2 the
// defender. Fire uses only the losses: slot 1 the target's loss, slot 2 its morale-hit flag (0 or 1).

#include <array>
#include <cstdint>

#include "model/hexes.h"

struct CombatPartyResult {
    int32_t losses = 0;      // men lost in this combat, the extra loss of a failed retreat included
    int32_t status = 0;      // first the table's retreat flag (1), then the new status 2, 3 or 4; 0 none
    int32_t retreater = 0;   // the unit that must retreat, 0 none
    // Where the retreater falls back to, NoHex none. Each party keeps its own, so that when both must
    // retreat the attacker's choice survives while the defender's is made.
    int32_t retreatHex = NoHex;
};

struct CombatResultRecord {
    std::array<CombatPartyResult, 3> slots{};  // slot 0 unused
};
