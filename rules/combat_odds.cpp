/*
 * Turns the strengths, states and ground of two units into one column of the close-combat table.
 * The strengths give a percentage ratio, the ratio a base column, and the modifiers then move it
 * up in the attacker's favour or down against it. No unit record is written here, so projections
 * and real combats can share the calculation.
 */
#include "rules/combat_odds.h"

#include <algorithm>
#include <array>

#include "model/combat_tables.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/terrain_queries.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/combat_strength.h"

namespace {

constexpr int32_t kNoDefenderRatio = 601;
constexpr std::array<int32_t, 11> kColumnRatios = {25, 33, 50, 75, 100, 150, 200, 300, 400, 500, 600};
constexpr int32_t kChargeColumns = 2;
constexpr int32_t kRearColumns = 2;
constexpr int32_t kExhaustedFatigue = 4;
constexpr int32_t kBlurLimit = 3;

int32_t DisorderColumns(int32_t status) {
    if (status == kStatusDisrupted) return 1;
    if (status == kStatusRouted) return 2;
    if (status == kStatusBroken) return 3;
    return 0;
}

// An encamped band is caught unready: the lower its readiness, the better the attacker's odds.
int32_t CampColumns(const UnitRecord& d) {
    // The four low readiness steps count without a look at the hex; any other readiness earns 1
    // column, and only on a hex with a camp or herd.
    switch (d.readiness) {
        case 0:
            return 5;
        case 25:
            return 4;
        case 50:
            return 3;
        case 75:
            return 2;
        default:
            return Hexes[d.hex].feature != 0 ? 1 : 0;
    }
}

// The fog of war shifts the odds it shows by what the strengths and the hexes' parity give.
int32_t BlurOffset(int32_t a, int32_t d, int32_t attackerHex, int32_t defenderHex) {
    int32_t byStrength;
    if (a == 0) {
        byStrength = d == 0 ? 1 : 2;
    } else {
        byStrength = d == 0 ? -2 : -1;
    }
    const bool attackerEven = attackerHex % 2 == 0;
    const bool defenderEven = defenderHex % 2 == 0;
    int32_t byParity;
    if (attackerEven) {
        byParity = defenderEven ? 1 : 2;
    } else {
        byParity = defenderEven ? -2 : -1;
    }
    // The sum runs from -4 to 4 and is cut to 3 either way. With strength on both sides, attacker
    // hex 12 and defender hex 13 give -1 + 2 = 1, and the same position repeats the same offset.
    return std::clamp(byStrength + byParity, -kBlurLimit, kBlurLimit);
}

}  // namespace

bool IsRearAttack(int32_t attacker, int32_t defender, int32_t attackerHex, int32_t defenderHex) {
    if (!IsUnitNumber(attacker) || !IsUnitNumber(defender) || !IsMapHex(defenderHex)) return false;
    if (NeighbourDirection(attackerHex, defenderHex) == 0) return false;
    if (Hexes[defenderHex].feature != 0) return false;
    return GetFacing(attacker) == GetFacing(defender);
}

int32_t OddsColumnOfRatio(int32_t ratio) {
    for (size_t i = 0; i < kColumnRatios.size(); ++i) {
        // A ratio of 250 passes 200 and stops at 300, index 7, so it gives column 8.
        if (ratio <= kColumnRatios[i]) return static_cast<int32_t>(i) + 1;
    }
    return kOddsColumns;
}

int32_t ComputeCombatOdds(int32_t attacker, int32_t defender, bool charge, bool blur) {
    if (!IsUnitOnMap(attacker) || !IsUnitOnMap(defender)) return 1;
    const UnitRecord& a = Units[attacker];
    const UnitRecord& d = Units[defender];
    const int32_t sa = CombatStrength(attacker);
    const int32_t sd = CombatStrength(defender);
    // The ratio is truncated: 5 against 15 gives 33 and stays in column 2. The 64-bit product
    // keeps strength x 100 from overflowing.
    const int32_t ratio =
        sd == 0 ? kNoDefenderRatio : static_cast<int32_t>(static_cast<int64_t>(sa) * 100 / sd);
    int32_t column = OddsColumnOfRatio(ratio);

    column -= DisorderColumns(a.status);
    column += DisorderColumns(d.status);
    if (d.fatigue == kExhaustedFatigue) column += 1;
    if (d.unitType == kTypeLastStand) column -= 1;
    column -= HexDefense(d.hex);
    if (charge) column += kChargeColumns;
    if (IsRearAttack(attacker, defender, a.hex, d.hex)) column += kRearColumns;
    if (HexElevation(d.hex) > HexElevation(a.hex)) column -= 1;
    column += CampColumns(d);
    if (a.commandingLeader == 0) column -= 1;
    if (blur) column += BlurOffset(sa, sd, a.hex, d.hex);
    // Clamped only at the end, so bonuses beyond the table still absorb penalties: base 12, +2 for
    // a charge and -1 for no commander make 13 and end as 12, where clamping after each step would
    // give 11.
    return std::clamp(column, 1, kOddsColumns);
}

int32_t CombatDefenderModifier(int32_t, int32_t defender) {
    return IsUnitNumber(defender) ? Units[defender].unitClass : 0;
}
