/*
 * Answers two questions for the uncontrolled step without changing a unit: whether losses justify
 * flight, and which empty hex in range a band runs to.
 */
#include "rules/uncontrolled_bands.h"

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/units.h"

namespace {

int32_t EscapeThresholdPercent() {
    switch (AIStyle) {
        case kStyleAggressive:
            return 60;
        case kStyleCautious:
            return 20;
        default:
            return 40;
    }
}

}  // namespace

bool ShouldWarBandsEscape() {
    int32_t present = 0;
    int32_t gone = 0;
    for (int32_t unit = 1; unit <= UnitCount; ++unit) {
        const UnitRecord& u = Units[unit];
        if (u.side != kSideWarriors || u.status == kStatusAbsent) continue;
        ++present;
        if (u.status == kStatusDestroyed || u.status == kStatusEscaped) ++gone;
    }
    // A battle without war bands has none to lose.
    if (present == 0) return false;
    // Multiplying first keeps the percentage in whole numbers, and the threshold must be exceeded:
    // 5 of 12 gives 41 and passes 40, while 2 of 5 gives exactly 40 and does not.
    return gone * 100 / present > EscapeThresholdPercent();
}

int32_t PickRandomReachableHex() {
    int32_t best = 0;
    int32_t bestDraw = 0;
    for (int32_t hex = 0; hex < HexCount; ++hex) {
        const HexRecord& h = Hexes[hex];
        if (h.moveMark <= 0 || h.unit != 0) continue;
        // At least 1, so the first candidate beats the initial bestDraw of 0.
        const int32_t draw = 1 + RandomBelow(100);
        if (draw > bestDraw) {
            best = hex;
            bestDraw = draw;
        }
    }
    return best;
}
