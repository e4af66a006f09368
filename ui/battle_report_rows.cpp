/*
 * Builds the text of the battle report from the unit records and the running battle statistics.
 * One pass over the units gathers sums for each side, and the side report sets these beside the
 * counters in BattleStatistics. The battalion table makes its own pass for each battalion, and the
 * status line wraps the verdict text. Nothing is cached, so each call reflects the units as they
 * stand.
 */
#include "ui/battle_report_rows.h"

#include "files/scenario_file.h"
#include "model/battle_state.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/combat_strength.h"
#include "rules/fire.h"
#include "rules/losses.h"
#include "rules/victory.h"

namespace {

// One side's totals. The counted fields are the bases of the %Lost rows, with menLost and
// unitsDestroyed as the numerators; the active fields leave out units that no longer live.
struct SideSums {
    int64_t countedMen = 0;
    int64_t countedUnits = 0;
    int64_t menActive = 0;
    int64_t unitsActive = 0;
    int64_t firePower = 0;
    int64_t combatStrength = 0;
    int64_t menLost = 0;
    int64_t unitsDestroyed = 0;
};

// Counted: any status but absent. Living: status 1 and above. Any side other than 1 is side 2.
void SumSides(SideSums (&sums)[3]) {
    // Units are numbered from 1, so the loop includes UnitCount itself and skips slot 0.
    for (int32_t k = 1; k <= UnitCount; ++k) {
        const UnitRecord& u = Units[k];
        SideSums& s = sums[u.side == kSideWarriors ? 1 : 2];
        if (u.status != kStatusAbsent) {
            s.countedMen += u.men;
            ++s.countedUnits;
        }
        // This test is separate from the one above: a unit that is neither absent nor living still
        // adds to the loss bases but brings no active men, fire power or strength.
        if (IsLiving(u)) {
            s.menActive += MenPresent(u);
            ++s.unitsActive;
            s.firePower += FirePower(k);
            s.combatStrength += CombatStrength(k);
        }
        // Losses are added whatever the unit's status, and a negative menLost cannot lower the
        // total.
        if (u.menLost > 0) s.menLost += u.menLost;
        if (u.status == kStatusDestroyed) ++s.unitsDestroyed;
    }
}

std::string Number(int64_t value) {
    return std::to_string(value);
}

// The KIA share of a cavalry battalion; "-" for one that has no men in this battle.
std::string BattalionLossText(int32_t group) {
    // The men are summed only to learn whether the battalion is in this battle; the percentage
    // itself comes from BattalionLossPercent.
    int64_t men = 0;
    for (int32_t k = 1; k <= UnitCount; ++k) {
        if (Units[k].side == kSideCavalry && Units[k].group == group) men += Units[k].men;
    }
    if (men == 0) return "-";
    return Number(BattalionLossPercent(0, group, kSideCavalry));
}

}  // namespace

ReportTable BattleReportRows() {
    // Element 0 stays unused so that the side number, 1 or 2, is the index directly.
    SideSums s[3];
    SumSides(s);
    const auto stat = [](int32_t row, int side) {
        return Number(BattleStatistics[static_cast<size_t>(row)][static_cast<size_t>(side)]);
    };

    ReportTable rows;
    rows.push_back({"", SideName[1], SideName[2]});
    rows.push_back({"Men Active", Number(s[1].menActive), Number(s[2].menActive)});
    rows.push_back({"    Destroyed", stat(kStatMenDestroyed, 1), stat(kStatMenDestroyed, 2)});
    rows.push_back({"    Escaped ", stat(kStatMenEscaped, 1), "-"});
    rows.push_back({"          Total Lost", Number(s[1].menLost), Number(s[2].menLost)});
    // The share is taken of countedMen, not of menActive, so units that have been destroyed remain
    // in the base.
    rows.push_back({"          %Lost", PercentLostText(s[1].menLost, s[1].countedMen),
                    PercentLostText(s[2].menLost, s[2].countedMen)});
    rows.push_back({"Units Active", Number(s[1].unitsActive), Number(s[2].unitsActive)});
    rows.push_back({"      Destroyed", stat(kStatUnitsDestroyed, 1), stat(kStatUnitsDestroyed, 2)});
    rows.push_back({"      Escaped ", stat(kStatUnitsEscaped, 1), "-"});
    rows.push_back({"          Total Lost", Number(s[1].unitsDestroyed), Number(s[2].unitsDestroyed)});
    rows.push_back({"          %Lost", PercentLostText(s[1].unitsDestroyed, s[1].countedUnits),
                    PercentLostText(s[2].unitsDestroyed, s[2].countedUnits)});
    rows.push_back({"Fire Power", Number(s[1].firePower), Number(s[2].firePower)});
    rows.push_back({"Combat Strength", Number(s[1].combatStrength), Number(s[2].combatStrength)});
    rows.push_back({"Army Morale", Number(ArmyMorale(1)), Number(ArmyMorale(2))});
    // This must come before the next row, which reads VictoryPoints; otherwise the row would show
    // the points from an earlier computation.
    ComputeVictoryPoints();
    rows.push_back({"Victory Points", Number(VictoryPoints[1]), Number(VictoryPoints[2])});
    return rows;
}

ReportTable BattalionLossRows() {
    // Outside disposition 3 the last row is kept with dashes, so the table has the same number of
    // rows in every battle.
    const bool secondCavalry = CavalryDisposition() == 3;
    return {
        {"Cavalry Battalions", "KIA %"},
        {"Dravik", BattalionLossText(1)},
        {"Harrick", BattalionLossText(2)},
        {"Colwen", BattalionLossText(13)},
        {"Pack-Train", BattalionLossText(14)},
        {secondCavalry ? "2nd Cavalry" : "-", secondCavalry ? BattalionLossText(16) : "-"},
    };
}

std::string BattleReportStatus() {
    return "Battle Status: " + BuildVictoryText(true);
}
