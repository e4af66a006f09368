/*
 * Tells whether a unit has its back to its nearest enemy, judging by map columns alone.
 */
#include "rules/target_choices.h"

#include "model/hex_geometry.h"
#include "model/unit_queries.h"
#include "model/units.h"

namespace {

// An enemy this far away or farther is no reason to turn.
constexpr int32_t kFacingRange = 30;

}  // namespace

bool ShouldTurnToFaceEnemy(int32_t unit) {
    const int32_t enemy = FindNearestEnemy(unit);
    if (enemy == 0) return false;
    const int32_t hex = Units[unit].hex;
    const int32_t enemyHex = Units[enemy].hex;
    if (HexRange(hex, enemyHex) >= kFacingRange) return false;
    const int32_t col = HexToRowCol(hex).col;
    const int32_t enemyCol = HexToRowCol(enemyHex).col;
    if (enemyCol == col) return false;
    // A unit facing east in column 20 turns for an enemy in column 15 but not for one in 25; for
    // the other facing it is the reverse.
    return GetFacing(unit) == kFacingEast ? enemyCol < col : enemyCol > col;
}
