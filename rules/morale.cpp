/*
 * Adds up a unit's morale, leader, status and class into one score, rolls against it, and applies
 * the outcome to rallies and panics. A rally order runs through the attempt, which spends the
 * point and rolls, then is logged, and only then changes the status and informs the player. Status
 * numbers grow with disorder from Ready upward, so a rally counts down.
 */
#include "rules/morale.h"

#include <algorithm>

#include "model/game_ui.h"
#include "model/random.h"
#include "model/sounds.h"
#include "model/status_messages.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/replay_log.h"
#include "rules/selection.h"

namespace {

constexpr int32_t kPanicRoutsBelowMorale = 30;

constexpr int32_t kRallyMoraleAbove = 30;
// The cavalry's rally plays the bugle call of the resupply.
constexpr int32_t kSoundCavalryRally = kSoundResupplied;

// Having no leader is worse than having one rated 0, which adds nothing. RemoveUnitFromMap zeroes
// this link when the leader goes.
int32_t LeaderTerm(const UnitRecord& u) {
    if (u.commandingLeader == 0 || !IsUnitNumber(u.commandingLeader)) return -10;
    return 10 * Units[u.commandingLeader].leaderRating;
}

int32_t StatusTerm(int32_t status) {
    if (status == kStatusRouted) return -10;
    if (status == kStatusBroken) return -20;
    return 0;
}

int32_t ClassTerm(int32_t unitClass) {
    if (unitClass == kClassPoor) return -20;
    if (unitClass == kClassAverage) return -10;
    return 0;
}

}  // namespace

int32_t MoraleCheck(int32_t unit) {
    if (!IsUnitNumber(unit)) return 0;
    const UnitRecord& u = Units[unit];
    if (u.isLeader != 0) return 1;
    const int32_t base = u.side == kSideWarriors ? (u.morale + ArmyMorale(kSideWarriors)) / 2 : u.morale;
    int32_t score = base + LeaderTerm(u) + StatusTerm(u.status) + ClassTerm(u.unitClass);
    if (u.unitType == kTypeLastStand) score += 30;
    // The roll is 0 to 99, so a score of 99 passes for certain and a negative one fails. Example:
    // a cavalry unit with morale 65, no leader, Broken and of average class scores 65 - 10 - 20 -
    // 10 = 25 and passes on 0 to 25.
    return score >= RandomBelow(100) ? 1 : 0;
}

bool CanRally(int32_t unit) {
    if (!IsUnitNumber(unit)) return false;
    const UnitRecord& u = Units[unit];
    return IsLiving(u) && u.status != kStatusReady && u.rallyTried != 1 && u.movePointsLeft > 0;
}

// Does not consult CanRally: the try is marked and the point spent whatever the unit's state.
int32_t AttemptRally(int32_t unit) {
    if (!IsUnitNumber(unit)) return 0;
    UnitRecord& u = Units[unit];
    u.rallyTried = 1;
    u.movePointsLeft = std::max(0, u.movePointsLeft - 1);
    return MoraleCheck(unit);
}

void RallyUnit(int32_t unit, bool reselect) {
    if (!IsUnitNumber(unit)) return;
    const int32_t passed = AttemptRally(unit);
    // Logs the result of the roll, not of the rally: a pass with morale 30 or less is logged as
    // passed but handled as a failure below.
    AppendReplayEvent(unit, kReplayRally, 0, 0, 0, 0, passed);
    UnitRecord& u = Units[unit];
    if (passed != 0 && u.morale > kRallyMoraleAbove) {
        if (u.status > kStatusReady) --u.status;
        if (u.shown != 0) {
            const int32_t sound = u.side == kSideWarriors ? kSoundWarriorsRally : kSoundCavalryRally;
            Ui().ShowStatusMessage(kMsgRallySucceeds, 0, false, sound);
        }
    } else {
        if (reselect) {
            SelectUnit(unit, 1);
        } else {
            CenterOnUnit(unit, true);
        }
        if (u.shown != 0) {
            Ui().RefreshMap();
            Ui().ShowStatusMessage(kMsgRallyFails, 0, false, kSoundWarning);
        }
    }
    Ui().SetControlEnabled("SB_Rally", false);
}

// `unit` must be a valid number, as it is not tested here. At morale 29 a Disrupted unit routs, at
// 30 it does not.
void ShowPanic(int32_t unit) {
    Ui().ShowStatusMessage(kMsgPanic, 0, false, kSoundWarning);
    UnitRecord& u = Units[unit];
    if (u.status == kStatusDisrupted && u.morale < kPanicRoutsBelowMorale) u.status = kStatusRouted;
}
