/*
 * Sets up the village of a new battle in two stages: a draw that only fills a VillagePopulation,
 * then a pass that writes the accepted result into the unit, hex and feature tables.
 * UpdateVillageAlertNewBattle runs both, then moves unit 2 and sets the alert line. All draws come
 * from one generator, so adding, dropping or reordering a draw changes everything drawn after it.
 */
#include "rules/village_draw.h"

#include <algorithm>

#include "model/battle_state.h"
#include "model/features.h"
#include "model/fixed_numbers.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/random.h"

namespace {

constexpr int32_t kAllWarriors = 2000;  // every band is present, in the first attempt
constexpr int32_t kFewestWarriorsInBand = 21;
constexpr int32_t kWarriorsSpread = 5;  // a band brings 21 + a draw below 5

constexpr int32_t kReadinessLow = 0;
constexpr int32_t kReadinessHigh = 100;
constexpr int32_t kReadinessRandom = 125;
constexpr int32_t kHighReadiness = 75;  // even High leaves every band encamped
constexpr int32_t kReadinessStep = 25;

constexpr int32_t kUnit2 = 2;

// A unit that is not in play (arriving on another turn) stays out of the village.
bool IsVillageBand(const UnitRecord& u) { return u.side == kSideWarriors && u.status != kStatusNotInPlay; }

// Dispositions 1, 2 and 3 give steps of 2, 3 and 4 columns; values outside that range count as the
// nearest end, so 0 gives 2.
int32_t AlertStepOf(int32_t disposition) { return std::clamp(disposition, 1, 3) + 1; }

int32_t DrawReadiness(int32_t setting) {
    // Gives 0, 25, 50 or 75, never 100, so a random setting also leaves the band encamped.
    if (setting == kReadinessRandom) return kReadinessStep * RandomBelow(4);
    if (setting == kReadinessHigh) return kHighReadiness;
    return kReadinessLow;
}

void MakePresent(int32_t unit, int32_t men) {
    UnitRecord& u = Units[unit];
    u.men = men;
    u.status = kStatusReady;
    u.readiness = DrawReadiness(IndianReadiness());
    if (IsMapHex(u.hex) && IsFeatureNumber(Hexes[u.hex].feature)) {
        FeatureRecord& camp = Features[Hexes[u.hex].feature];
        // Sets what side 2 will score if this camp is destroyed.
        camp.points = 1;
        camp.state = kFeatureOnMap;
    }
}

// The band leaves the map and takes its camp with it; neither scores.
void MakeAbsent(int32_t unit) {
    UnitRecord& u = Units[unit];
    u.status = kStatusAbsent;
    u.readiness = 0;
    u.victoryValue = 0;
    if (IsMapHex(u.hex)) {
        HexRecord& h = Hexes[u.hex];
        // The hex may name another unit, whose entry must stay.
        if (h.unit == unit) h.unit = 0;
        if (IsFeatureNumber(h.feature)) {
            FeatureRecord& camp = Features[h.feature];
            camp.points = 0;
            camp.state = kFeatureOnMap;
            camp.hex = NoHex;
            h.feature = 0;
        }
    }
    // Cleared last, because the steps above find the hex and the camp through it.
    u.hex = NoHex;
}

int32_t EastmostWarBandColumn() {
    int32_t col = 0;
    for (int32_t k = 1; k <= UnitCount; ++k) {
        const UnitRecord& u = Units[k];
        if (u.side != kSideWarriors || !IsLiving(u) || !IsMapHex(u.hex)) continue;
        col = std::max(col, HexToRowCol(u.hex).col);
    }
    return col;
}

}  // namespace

int32_t VillagePresenceChance(int32_t warriors) {
    if (warriors >= kAllWarriors) return 100;
    if (warriors >= 1500) return 75;
    if (warriors >= 1000) return 50;
    return 25;
}

VillagePopulation DrawVillagePopulation(int32_t warriors) {
    const int32_t chance = VillagePresenceChance(warriors);
    VillagePopulation pop;
    for (int32_t attempt = 1; attempt <= kLastVillageAttempt; ++attempt) {
        pop.attempts = attempt;
        // A rejected attempt leaves nothing behind: total, men and presence start afresh each
        // time.
        pop.total = 0;
        pop.men.fill(0);
        pop.present.fill(false);
        for (int32_t u = 1; u <= UnitCount; ++u) {
            if (!IsVillageBand(Units[u])) continue;
            // A leader's 0 lies below even the lowest chance of 25. Other bands use up a roll even
            // at chance 100, where none can fail.
            const int32_t roll = Units[u].isLeader != 0 ? 0 : RandomBelow(100);
            if (roll >= chance) continue;
            pop.present[u] = true;
            pop.men[u] = kFewestWarriorsInBand + RandomBelow(kWarriorsSpread);
            pop.total += pop.men[u];
        }
        // With 1000 warriors asked for, totals from 1000 to 1050 fit. When no attempt fits, the
        // loop runs out and the last one is returned as it stands.
        const bool fits = pop.total >= warriors && pop.total <= warriors + kVillageTotalSpread;
        if (fits || warriors == kAllWarriors) break;
    }
    return pop;
}

void UpdateVillageAlertNewBattle() {
    AlertStep = AlertStepOf(CavalryDisposition());
    SeedRandomFromClock();
    const VillagePopulation pop = DrawVillagePopulation(WarriorsInVillage());
    for (int32_t u = 1; u <= UnitCount; ++u) {
        if (!IsVillageBand(Units[u])) continue;
        if (pop.present[u]) {
            MakePresent(u, pop.men[u]);
        } else {
            MakeAbsent(u);
        }
    }
    // Comes after the bands are settled, since it moves unit 2 together with the camp its hex then
    // holds.
    PlaceUnit2Randomly();
    // Must follow the placing of unit 2, which may itself be the eastmost band.
    AlertLine = EastmostWarBandColumn();
}

void PlaceUnit2Randomly() {
    // Drawn before the checks, so the generator advances by one draw even when unit 2 cannot move.
    const int32_t choice = RandomBelow(static_cast<int32_t>(kUnit2CampHexes.size()));
    const int32_t to = kUnit2CampHexes[static_cast<size_t>(choice)];
    if (!IsUnitNumber(kUnit2)) return;
    UnitRecord& leader = Units[kUnit2];
    const int32_t from = leader.hex;
    if (!IsMapHex(from) || !IsMapHex(to) || from == to) return;

    // The two hexes exchange what they hold, so nothing that stood on the chosen hex is left without
    // a hex that names it.
    HexRecord& source = Hexes[from];
    HexRecord& target = Hexes[to];
    const int32_t camp = source.feature;
    const int32_t otherUnit = target.unit;
    const int32_t otherFeature = target.feature;
    source.unit = otherUnit;
    source.feature = otherFeature;
    target.unit = kUnit2;
    target.feature = camp;
    leader.hex = to;
    // The hexes are already exchanged; the records that name them must follow, or a unit or camp
    // would point at the wrong hex.
    if (IsFeatureNumber(camp)) Features[camp].hex = to;
    if (IsUnitNumber(otherUnit)) Units[otherUnit].hex = from;
    if (IsFeatureNumber(otherFeature)) Features[otherFeature].hex = from;
}
