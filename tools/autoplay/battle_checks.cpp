/*
 * Looks for contradictions in the battle's global tables and returns them as a list, empty when
 * none is found. One entry point checks the table counts first, then walks units, features and
 * hexes against each other and tests the battalion modes; the other checks that no run flag is
 * left set between segments. Both collect through a Checker, which limits the entries per check.
 * The tables are read and never changed.
 */
#include "tools/autoplay/battle_checks.h"

#include "model/battle_state.h"
#include "model/features.h"
#include "model/groups.h"
#include "model/hexes.h"
#include "model/map_objects.h"
#include "model/units.h"
#include "model/weapons.h"
#include "rules/replay_log.h"
#include "rules/unit_value_list.h"

namespace {

constexpr size_t kMostReported = 5;  // per check, so that one broken table does not flood the report

// Holds a reference to the caller's list, which must outlive it. Failures are grouped by check
// name, so checks sharing a name share the limit of five, and later ones are dropped: the list's
// length is not the number of faults.
class Checker {
  public:
    explicit Checker(CheckFailures& out) : out_(out) {}
    void Fail(const char* check, const std::string& detail) {
        size_t same = 0;
        for (const CheckFailure& f : out_) same += f.check == check ? 1 : 0;
        if (same < kMostReported) out_.push_back({check, detail});
    }

  private:
    CheckFailures& out_;
};

std::string N(int64_t v) {
    return std::to_string(v);
}

// A count equal to the room is a full table and passes.
void CheckCount(Checker& c, const char* table, int64_t count, int64_t room) {
    if (count < 0 || count > room)
        c.Fail("table counts", std::string(table) + " " + N(count) + " of room " + N(room));
}

void CheckCounts(Checker& c) {
    CheckCount(c, "UnitCount", UnitCount, kUnitCapacity);
    CheckCount(c, "FeatureCount", FeatureCount, kFeatureCapacity);
    CheckCount(c, "GroupCount", GroupCount, kGroupCapacity);
    CheckCount(c, "ObjectiveCount", ObjectiveCount, kObjectiveCapacity);
    CheckCount(c, "MapLabelCount", MapLabelCount, kMapLabelCapacity);
    CheckCount(c, "TerrainTypeCount", TerrainTypeCount, kTerrainTypeCapacity);
    CheckCount(c, "MissileWeaponCount", MissileWeaponCount, kWeaponCapacity);
    CheckCount(c, "CombatWeaponCount", CombatWeaponCount, kWeaponCapacity);
    CheckCount(c, "ReplayLogCount", ReplayLogCount, kReplayLogRoom);
    CheckCount(c, "UnitValueList", UnitValueList.count, kUnitCapacity);
    CheckCount(c, "HexCount", HexCount, kHexCapacity);
    // Three sources must agree: the stored count, the vector's size and width times height, so a
    // map of 60 x 40 needs 2400 in both others. The width is widened first, so the product cannot
    // overflow 32 bits.
    if (static_cast<int64_t>(Hexes.size()) != HexCount || int64_t{MapWidth} * MapHeight != HexCount) {
        c.Fail("table counts", "HexCount " + N(HexCount) + " for a map of " + N(MapWidth) + " x " +
                                   N(MapHeight) + " and " + N(static_cast<int64_t>(Hexes.size())) + " hexes");
    }
}

// Both directions, so that a unit or feature moved without its hex, or a hex left naming one that
// went, is found.
void CheckUnitsAndHexes(Checker& c) {
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const UnitRecord& r = Units[u];
        // Tested before the living check, so dead units are covered too.
        if (r.movePointsLeft < 0)
            c.Fail("movement points", "unit " + N(u) + " has " + N(r.movePointsLeft) + " left");
        if (!IsLiving(r)) continue;
        // The map test comes first because the next branch uses the number as an index. If units 3
        // and 7 both stand on a hex that names 7, unit 3 is reported here.
        if (!IsMapHex(r.hex)) {
            c.Fail("units on their hexes",
                   "living unit " + N(u) + " on hex " + N(r.hex) + ", not on the map");
        } else if (Hexes[r.hex].unit != u) {
            c.Fail("units on their hexes",
                   "unit " + N(u) + " on hex " + N(r.hex) + ", which names unit " + N(Hexes[r.hex].unit));
        }
    }
    for (int32_t h = 0; h < static_cast<int32_t>(Hexes.size()); ++h) {
        const int32_t u = Hexes[h].unit;
        if (u == 0) continue;
        // The number is tested before it indexes Units. This finds what the first walk cannot:
        // unit 4 moved from hex 50 to 51 with both hexes naming it passes above, but hex 50 fails
        // here.
        if (!IsUnitNumber(u) || !IsLiving(Units[u]) || Units[u].hex != h) {
            c.Fail("hexes name their units", "hex " + N(h) + " names unit " + N(u) + ", which is not there");
        }
    }
}

void CheckFeaturesAndHexes(Checker& c) {
    for (int32_t f = 1; f <= FeatureCount; ++f) {
        const int32_t hex = Features[f].hex;
        // A feature may be on no hex; a hex that still names it is caught by the second walk.
        if (hex == NoHex) continue;
        if (!IsMapHex(hex) || Hexes[hex].feature != f) {
            c.Fail("features and hexes agree",
                   "feature " + N(f) + " on hex " + N(hex) + ", which does not name it");
        }
    }
    for (int32_t h = 0; h < static_cast<int32_t>(Hexes.size()); ++h) {
        const int32_t f = Hexes[h].feature;
        if (f == 0) continue;
        if (!IsFeatureNumber(f) || Features[f].hex != h) {
            c.Fail("features and hexes agree",
                   "hex " + N(h) + " names feature " + N(f) + ", which is not there");
        }
    }
}

void CheckModes(Checker& c) {
    // Groups count from 0 here, and the walk covers the fixed number of mode groups, whatever
    // GroupCount says.
    for (int32_t g = 0; g < kBattalionModeGroups; ++g) {
        const int32_t mode = BattalionAIState[static_cast<size_t>(g)];
        if (mode < kModeScript || mode > kModeHold) {
            c.Fail("battalion modes", "group " + N(g) + " in mode " + N(mode));
        }
    }
}

}  // namespace

// A bad count ends the run early, so a list with count failures says nothing about units, features
// or modes.
CheckFailures CheckBattleTables() {
    CheckFailures failures;
    Checker c(failures);
    CheckCounts(c);
    // The walks below index the tables by their counts: only sound counts are walked.
    if (!failures.empty()) return failures;
    CheckUnitsAndHexes(c);
    CheckFeaturesAndHexes(c);
    CheckModes(c);
    return failures;
}

// Meant for the moment between two segments, as these flags may be set while one runs. It does not
// look at the tables.
CheckFailures CheckBetweenSegments() {
    CheckFailures failures;
    Checker c(failures);
    const struct {
        const char* name;
        bool set;
    } flags[] = {{"SegmentStepsRunning", SegmentStepsRunning},
                 {"BattalionOrderRunning", BattalionOrderRunning},
                 {"ReactionFireRunning", ReactionFireRunning},
                 {"MoveRunning", MoveRunning}};
    for (const auto& f : flags) {
        if (f.set) c.Fail("run flags clear", std::string(f.name) + " is set between segments");
    }
    // A number rather than a flag, so it is reported with its value. With the four flags it makes
    // five possible failures under one name, just what kMostReported lets through.
    if (ComputerMoving != 0)
        c.Fail("run flags clear", "ComputerMoving is " + N(ComputerMoving) + " between segments");
    return failures;
}
