// The checks of the loaded armies: the sides' numbers and leaders, the battalions, the village with
// its herds, where the cavalry stands, the weapons and the counters.

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "model/features.h"
#include "model/fixed_numbers.h"
#include "model/groups.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/terrain_queries.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "model/weapons.h"
#include "tools/scenarios/check_text.h"
#include "tools/scenarios/scenario_checks.h"

namespace {

// Side 1 holds units 1 to 81, the war bands of the village; the cavalry is numbered from 82.
constexpr int32_t kLastWarBandUnit = 81;
// The computer's battalion modes cover the groups below this number.
constexpr int32_t kBattalionGroupLimit = 20;
// A herd farther than this (by the stepping walk) from every band leaves the map at a new battle.
constexpr int32_t kHerdReach = 6;
// The message in CheckVillage spells this number out, so the two must change together.
constexpr int32_t kCampSymbolAtLoad = 8;
constexpr int32_t kHerdSymbol = 40;

// Adding a problem does not end a check, so one run can report many faults.
void Add(Problems& problems, CheckKind kind, const std::string& text) {
    problems.push_back({kind, text});
}

// The number is tested before the table is read, so a unit that does not exist simply counts as no
// leader.
bool IsLeader(int32_t unit) {
    return IsUnitNumber(unit) && Units[unit].isLeader != 0;
}

// A number outside the table gives just "group 40"; one inside adds its name, as in "group 14
// (Pack-Train)".
std::string GroupText(int32_t group) {
    const std::string name = group >= 0 && group < GroupCount ? Groups[group].name : "";
    return "group " + std::to_string(group) + (name.empty() ? "" : " (" + name + ")");
}

// Units are numbered from 1, since 0 stands for "no unit" on a hex. Groups is not read here, so
// any group number may be asked for.
int32_t CountSideUnitsInGroup(int32_t group, int32_t side) {
    int32_t count = 0;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        count += Units[u].side == side && Units[u].group == group ? 1 : 0;
    }
    return count;
}

}  // namespace

// The side follows from the number alone: unit 81 must be a warrior and unit 82 cavalry. Later
// checks go by the side field, so a wrong side found here can bring further messages elsewhere.
void CheckLeaders(Problems& problems) {
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const int32_t side = u <= kLastWarBandUnit ? kSideWarriors : kSideCavalry;
        if (Units[u].side != side) {
            Add(problems, CheckKind::Leaders, UnitText(u) + " should be of side " + std::to_string(side));
        }
    }
    // A table that ends at unit 81 or before would pass the loop above without a word, so the lack
    // of cavalry is reported on its own.
    if (UnitCount <= kLastWarBandUnit) Add(problems, CheckKind::Leaders, "the cavalry has no units");
    const std::set<int32_t> bandLeaders(kWarBandLeaders.begin(), kWarBandLeaders.end());
    for (int32_t u = 1; u <= std::min(UnitCount, kLastWarBandUnit); ++u) {
        // Works both ways: it finds a band that leads without being in the set, and one in the set
        // that does not lead.
        if (IsLeader(u) != (bandLeaders.count(u) != 0)) {
            Add(problems, CheckKind::Leaders,
                UnitText(u) + (IsLeader(u) ? " leads, but only units 1, 2 and 44 lead the bands"
                                           : " should be a war-band leader"));
        }
    }
    // IsLeader comes first because it is false for a missing unit, which keeps Units from being
    // read past its end.
    if (!IsLeader(kRegimentCommander) || Units[kRegimentCommander].group != kGroupCommander) {
        Add(problems, CheckKind::Leaders, "unit 82 should lead the commander's battalion, group 1");
    }
    // The number of portraits and their holders are judged apart, so a right total of 14 can still
    // come with a message about one holder.
    int32_t portraits = 0;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        if (GetLeaderPortrait(u, false) == 0) continue;
        ++portraits;
        const UnitRecord& r = Units[u];
        // A Gatling is not a fighting unit here, even if its type is infantry or cavalry.
        const bool fighting = (r.unitType == kTypeInfantry || r.unitType == kTypeCavalry) && !IsGatling(u);
        if (!IsLeader(u) && !fighting) {
            Add(problems, CheckKind::Leaders,
                UnitText(u) + " has a portrait but is neither a leader nor a fighting unit");
        }
    }
    if (portraits != 14) {
        Add(problems, CheckKind::Leaders, "the fourteen units with portraits are not all there");
    }
    // The pack train turns at a price: two movement points.
    if (!IsUnitNumber(kSlowTurningUnit) || Units[kSlowTurningUnit].side != kSideCavalry ||
        (Units[kSlowTurningUnit].unitType != kTypeSupply && !IsGatling(kSlowTurningUnit))) {
        Add(problems, CheckKind::Leaders,
            "unit 105 should be a slow cavalry unit: the supply train or a gun");
    }
}

// Membership is counted from the units, not taken from the group table. A group without cavalry is
// checked only for mixed sides, and that cannot fail for it.
void CheckBattalions(int32_t disposition, Problems& problems) {
    for (int32_t g = 0; g < GroupCount; ++g) {
        const int32_t bands = CountSideUnitsInGroup(g, kSideWarriors);
        const int32_t cavalry = CountSideUnitsInGroup(g, kSideCavalry);
        if (bands > 0 && cavalry > 0) {
            Add(problems, CheckKind::Battalions, GroupText(g) + " holds units of both sides");
        }
        if (cavalry == 0) continue;
        // Such a group is still checked for its leader, so it may get two messages.
        if (g >= kBattalionGroupLimit) {
            Add(problems, CheckKind::Battalions, GroupText(g) + " lies beyond the computer's battalions");
        }
        int32_t leaders = 0;
        for (int32_t u = 1; u <= UnitCount; ++u) {
            leaders += Units[u].side == kSideCavalry && Units[u].group == g && IsLeader(u);
        }
        // None and several are both faults. CheckCavalry takes the first leader it finds in a
        // group, so with two of them its range check would hang on the order of the units.
        if (leaders != 1) {
            Add(problems, CheckKind::Battalions,
                GroupText(g) + " has " + std::to_string(leaders) + " leaders, not one");
        }
    }
    // These four must have cavalry in every disposition. The test against GroupCount is needed
    // because the loop above visits only groups that exist.
    for (const int32_t g : {kGroupCommander, kGroupValley, kGroupScouts, kGroupPackTrain}) {
        if (g >= GroupCount || CountSideUnitsInGroup(g, kSideCavalry) == 0) {
            Add(problems, CheckKind::Battalions, "battalion " + std::to_string(g) + " has no units");
        }
    }
    const bool secondCavalry =
        kGroupSecondCavalry < GroupCount && CountSideUnitsInGroup(kGroupSecondCavalry, kSideCavalry) > 0;
    // True in both wrong cases: the 2nd Cavalry present when the disposition is not 3, or absent
    // when it is.
    if (secondCavalry != (disposition == 3)) {
        Add(problems, CheckKind::Battalions,
            secondCavalry ? "the 2nd Cavalry takes part in a battle without it"
                          : "the 2nd Cavalry is missing from its battle");
    }
    // The spelling must match to the letter, hyphen and capitals included. If the group does not
    // exist, the loop above has already reported it.
    if (kGroupPackTrain < GroupCount && std::strcmp(Groups[kGroupPackTrain].name, "Pack-Train") != 0) {
        Add(problems, CheckKind::Battalions, "group 14 should be named \"Pack-Train\"");
    }
    if (kGroupSecondCavalry < GroupCount &&
        std::strcmp(Groups[kGroupSecondCavalry].name, "2nd Cavalry") != 0) {
        Add(problems, CheckKind::Battalions, "group 16 should be named \"2nd Cavalry\"");
    }
    // The supply unit must belong to the pack train's group, while a Gatling in any cavalry group
    // will do.
    bool supplyWithPacks = false;
    bool gatling = false;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        supplyWithPacks |= Units[u].side == kSideCavalry && Units[u].group == kGroupPackTrain &&
                           Units[u].unitType == kTypeSupply;
        gatling |= Units[u].side == kSideCavalry && IsGatling(u);
    }
    if (!supplyWithPacks) Add(problems, CheckKind::Battalions, "the pack train has no supply unit");
    if (!gatling) Add(problems, CheckKind::Battalions, "the cavalry has no Gatling gun to roll out");
}

// Checks the link between bands and camps from both ends, then compares the totals.
void CheckVillage(Problems& problems) {
    int32_t bands = 0;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const UnitRecord& r = Units[u];
        if (r.side != kSideWarriors) continue;
        ++bands;
        // A band off the map gets 0, the same as an empty hex, and so the same message. Testing
        // for 0 first keeps Features[0] from being taken for a camp.
        const int32_t camp = IsMapHex(r.hex) ? Hexes[r.hex].feature : 0;
        if (camp == 0 || Features[camp].kind != kFeatureCamp) {
            Add(problems, CheckKind::Village, UnitText(u) + " is not in a camp");
        } else if (!IsValleyHex(r.hex)) {
            Add(problems, CheckKind::Village, UnitText(u) + " camps off the valley floor");
        }
    }
    int32_t camps = 0;
    for (int32_t f = 1; f <= FeatureCount; ++f) {
        const FeatureRecord& r = Features[f];
        if (r.kind != kFeatureCamp && r.kind != kFeatureHerd) {
            Add(problems, CheckKind::Village, FeatureText(f) + " is neither a camp nor a herd");
            continue;
        }
        // Stands before the camp filter because herds must be on the map as well.
        if (r.state != kFeatureOnMap) {
            Add(problems, CheckKind::Village, FeatureText(f) + " is not on the map");
        }
        if (r.kind != kFeatureCamp) continue;
        ++camps;
        // Follows the link from the hex to its unit, where the loop above went from the unit to
        // its hex, so records that disagree show up.
        const int32_t unit = IsMapHex(r.hex) ? Hexes[r.hex].unit : 0;
        if (unit == 0 || Units[unit].side != kSideWarriors) {
            Add(problems, CheckKind::Village, FeatureText(f) + " holds no band");
        }
        // Every band on a camp has readiness 0 once loaded, and the camp shows it.
        if (r.symbol != kCampSymbolAtLoad) {
            Add(problems, CheckKind::Village,
                FeatureText(f) + " shows symbol " + std::to_string(r.symbol) + ", not 8");
        }
    }
    // Catches what the two loops can miss: two bands placed on one camp each find a camp, and the
    // camp finds a band, but there is one camp too few.
    if (camps != bands) {
        Add(problems, CheckKind::Village,
            std::to_string(camps) + " camps for " + std::to_string(bands) + " bands");
    }
}

void CheckHerds(Problems& problems) {
    int32_t herds = 0;
    for (int32_t f = 1; f <= FeatureCount; ++f) {
        const FeatureRecord& r = Features[f];
        if (r.kind != kFeatureHerd) continue;
        ++herds;
        if (r.symbol != kHerdSymbol) {
            Add(problems, CheckKind::Herds, FeatureText(f) + " does not show the herd symbol");
        }
        // A herd off the map has no place to check, but it has already been counted, so the last
        // test of the function does not call it missing.
        if (!IsMapHex(r.hex)) continue;
        if (Hexes[r.hex].unit != 0) Add(problems, CheckKind::Herds, FeatureText(f) + " has a unit on it");
        // Keeps this value when no warrior unit is on the map.
        int32_t nearest = kFarDistance;
        for (int32_t u = 1; u <= UnitCount; ++u) {
            if (Units[u].side == kSideWarriors && IsMapHex(Units[u].hex)) {
                nearest = std::min(nearest, HexesBetween(Units[u].hex, r.hex));
            }
        }
        // Exactly 6 steps is still near enough; 7 is reported.
        if (nearest > kHerdReach) {
            Add(problems, CheckKind::Herds,
                FeatureText(f) + " grazes " + std::to_string(nearest) +
                    " steps from the nearest band, too far to stay in any battle");
        }
    }
    if (herds == 0) Add(problems, CheckKind::Herds, "the village has no horse herd");
}

void CheckCavalry(Problems& problems) {
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const UnitRecord& r = Units[u];
        // Cavalry off the map is passed over entirely, its readiness and command range included.
        if (r.side != kSideCavalry || !IsMapHex(r.hex)) continue;
        if (Hexes[r.hex].feature != 0) {
            Add(problems, CheckKind::Cavalry, UnitText(u) + " stands on a camp or herd");
        }
        // A move cost of 0 marks a hex that units cannot enter; it does not mean free movement.
        if (HexMoveCost(r.hex) == 0) {
            Add(problems, CheckKind::Cavalry, UnitText(u) + " stands where no unit can be");
        }
        if (r.readiness != kReadinessActive) {
            Add(problems, CheckKind::Cavalry, UnitText(u) + " is not active");
        }
        int32_t leader = 0;
        // Stops at the first leader of the unit's group. A group without one leaves 0 and skips
        // the range test, since CheckBattalions reports the missing leader.
        for (int32_t v = 1; v <= UnitCount && leader == 0; ++v) {
            if (Units[v].side == kSideCavalry && Units[v].group == r.group && IsLeader(v)) leader = v;
        }
        // A unit out of its leader's range begins the battle out of command.
        if (leader != 0 && UnitRange(u, leader) > Units[leader].commandRange) {
            // Reached only when the range is greater than the command range; a unit exactly at the
            // limit is in command.
            Add(problems, CheckKind::Cavalry, UnitText(u) + " starts out of its leader's command range");
        }
    }
}

void CheckWeapons(Problems& problems) {
    // Returns at once because the loops below index up to kMissileGatling and 6; a shorter table
    // would be read past its end.
    if (MissileWeaponCount <= kMissileGatling || CombatWeaponCount <= 6) {
        Add(problems, CheckKind::Weapons, "the weapon tables lack the weapons the rules number");
        return;
    }
    if (MissileWeapons[kMissileNone].firePower != 0) {
        Add(problems, CheckKind::Weapons, "missile weapon 0 should be none");
    }
    for (int32_t w = kMissileCarbine; w <= kMissileGatling; ++w) {
        const MissileWeapon& m = MissileWeapons[w];
        // The Gatling may have a fire power of 0 in this table, but it needs a range and shots
        // like the others.
        if (m.range <= 0 || m.shots <= 0 || (w != kMissileGatling && m.firePower <= 0)) {
            Add(problems, CheckKind::Weapons,
                std::string("missile weapon ") + std::to_string(w) + " (" + m.name +
                    ") has no range, shots or fire power");
        }
    }
    // Starts at 1, so combat weapon 0 may have no strength.
    for (int32_t w = 1; w <= 6; ++w) {
        if (CombatWeapons[w].combatPower <= 0) {
            Add(problems, CheckKind::Weapons, "combat weapon " + std::to_string(w) + " has no strength");
        }
    }
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const UnitRecord& r = Units[u];
        // Weapon numbers count from 0, so a table of 7 holds 0 to 6. Weapon 0 is allowed in both
        // fields.
        if (r.missileWeapon < 0 || r.missileWeapon >= MissileWeaponCount || r.combatWeapon < 0 ||
            r.combatWeapon >= CombatWeaponCount) {
            Add(problems, CheckKind::Weapons, UnitText(u) + " carries a weapon the tables do not hold");
        }
    }
}

// A unit passes if one row of its side matches, facing east or west. With no row for a side, all
// its units are reported.
void CheckUnitSymbols(const std::vector<UnitSymbolRow>& symbols, Problems& problems) {
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const UnitRecord& r = Units[u];
        bool fits = false;
        for (const UnitSymbolRow& row : symbols) {
            if (row.side != r.side) continue;
            // A load mounts every unit; a band in camp may show its counter on foot.
            const bool mounted = r.symbol == row.mounted.east || r.symbol == row.mounted.west;
            // Not every row has a counter on foot, so its presence is tested before its symbols
            // are read.
            const bool onFoot =
                row.dismounted && (r.symbol == row.dismounted->east || r.symbol == row.dismounted->west);
            // A cavalry unit that shows the foot counter of its own side is still reported; only
            // warriors may start on foot.
            fits |= mounted || (r.side == kSideWarriors && onFoot);
        }
        if (!fits) {
            Add(problems, CheckKind::Symbols,
                UnitText(u) + " shows symbol " + std::to_string(r.symbol) + ", not a counter of its side");
        }
    }
}
