/*
 * Builds the texts of the turn report from the battle's global state: a title, a grid of rows and
 * a status line. DialogParam chooses both the wording of the title and the statistics table, so it
 * has to be set before either is asked for. The percentage rows set the recorded losses against
 * men and units counted afresh from the unit list, while the points row is a difference between
 * current and recorded points. Building the rows also refreshes VictoryPoints.
 */
#include "ui/turn_report_rows.h"

#include "files/scenario_file.h"
#include "model/battle_state.h"
#include "model/units.h"
#include "rules/victory.h"

namespace {

// Both arrays are indexed by the side number itself, 1 or 2, so slot 0 stays zero.
struct SideCounts {
    int64_t men[3] = {0, 0, 0};
    int64_t units[3] = {0, 0, 0};
};

// Every unit but an absent one counts, destroyed, escaped and never-arrived ones too; any side
// other than 1 counts as side 2.
SideCounts CountSides() {
    SideCounts counts;
    // The unit list is numbered from 1, with UnitCount itself the last valid index.
    for (int32_t k = 1; k <= UnitCount; ++k) {
        const UnitRecord& u = Units[k];
        if (u.status == kStatusAbsent) continue;
        const int side = u.side == kSideWarriors ? 1 : 2;
        counts.men[side] += u.men;
        ++counts.units[side];
    }
    return counts;
}

std::string Number(int64_t value) {
    return std::to_string(value);
}

}  // namespace

std::string TurnReportTitle() {
    std::string title = DialogParam != 0 ? "During Your Opponent's Turn..." : "Battle Report for Turn ";
    title += Number(Turn) + " (" + Number(ClockHour()) + ":";
    if (ClockMinute() < 10) title += "0";
    return title + Number(ClockMinute()) + ")";
}

ReportTable TurnReportRows() {
    const SideCounts counts = CountSides();
    const StatisticsTable& s = DialogParam != 0 ? PbemStatistics : TurnStatistics;
    const auto cell = [&s](int32_t row, int side) {
        return Number(s[static_cast<size_t>(row)][static_cast<size_t>(side)]);
    };
    // One side number picks both the loss and the total, so a loss cannot be set against the other
    // side's strength.
    const auto percent = [&s](int32_t row, int side, const int64_t* counted) {
        return PercentLostText(s[static_cast<size_t>(row)][static_cast<size_t>(side)], counted[side]);
    };

    ReportTable rows;
    rows.push_back({"", SideName[1], SideName[2]});
    rows.push_back({"Men Destroyed", cell(kStatMenDestroyed, 1), cell(kStatMenDestroyed, 2)});
    rows.push_back({"    Escaped", cell(kStatMenEscaped, 1), "-"});
    rows.push_back({"          Total Lost", cell(kStatMenDestroyed, 1), cell(kStatMenDestroyed, 2)});
    rows.push_back({"          %Lost", percent(kStatMenDestroyed, 1, counts.men),
                    percent(kStatMenDestroyed, 2, counts.men)});
    rows.push_back({"Units Destroyed", cell(kStatUnitsDestroyed, 1), cell(kStatUnitsDestroyed, 2)});
    rows.push_back({"      Escaped", cell(kStatUnitsEscaped, 1), "-"});
    rows.push_back({"          Total Lost", cell(kStatUnitsDestroyed, 1), cell(kStatUnitsDestroyed, 2)});
    rows.push_back({"          %Lost", percent(kStatUnitsDestroyed, 1, counts.units),
                    percent(kStatUnitsDestroyed, 2, counts.units)});
    // Must run before the next row reads VictoryPoints. The row shows the change since the
    // recorded points: 55 now against 40 recorded gives 15, and a drop gives a negative number.
    ComputeVictoryPoints();
    rows.push_back({"Victory Points", Number(VictoryPoints[1] - s[kStatStartPoints][1]),
                    Number(VictoryPoints[2] - s[kStatStartPoints][2])});
    return rows;
}

std::string TurnReportStatus() {
    return "Battle Status: " + BuildVictoryText(false);
}
