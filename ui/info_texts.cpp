/*
 * Turns unit, hex and feature numbers into display strings, reading the global battle tables and
 * writing to none of them. The sight tests build on each other: UnitInSightOn checks the hex and
 * hands its unit to IsUnitInSight, and CampLineText relies on that result. UnitLineText and
 * CardStrengthText check only that the number is valid and mask some values of a hidden enemy, so
 * a caller that must conceal an unseen unit has to make the sight test first. A number out of
 * range gives an empty text.
 */
#include "ui/info_texts.h"

#include <cstring>

#include "mapview/map_queries.h"
#include "model/battle_state.h"
#include "model/features.h"
#include "model/groups.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/terrain_queries.h"
#include "model/units.h"
#include "model/weapons.h"
#include "rules/combat_strength.h"
#include "rules/fire.h"

namespace {

// Pads only 0 to 9: 7 gives "07" and 12 gives "12", while a negative or longer number comes out as
// it is.
std::string TwoDigits(int32_t value) {
    return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

std::string UnitName(const UnitRecord& u) {
    return FieldText(u.name, sizeof u.name);
}

// The range test comes before the cast: a negative group turned into size_t would index far
// outside the table. A unit without a valid group has an empty name.
std::string GroupName(const UnitRecord& u) {
    if (u.group < 0 || u.group >= kGroupCapacity) return {};
    const GroupRecord& g = Groups[static_cast<size_t>(u.group)];
    return FieldText(g.name, sizeof g.name);
}

std::string ClassName(const UnitRecord& u) {
    if (u.unitClass < 0 || u.unitClass >= kUnitClassCount) return {};
    const UnitClass& c = UnitClasses[static_cast<size_t>(u.unitClass)];
    return FieldText(c.name, sizeof c.name);
}

// An unlisted status gives an empty word, so the unit line then shows "Sts:" with nothing after
// it.
const char* StatusWord(int32_t status) {
    switch (status) {
        case kStatusReady:
            return "Rdy";
        case kStatusDisrupted:
            return "Dsrpt";
        case kStatusRouted:
            return "Rout";
        case kStatusBroken:
            return "Brkn";
        default:
            return "";
    }
}

const char* AmmoWord(int32_t ammo) {
    switch (ammo) {
        case 0:
            return "X";
        case 1:
            return "1";
        case 2:
            return "L";
        case 3:
            return "H";
        default:
            return "H+";
    }
}

// Any nonzero entry counts as control, whatever its size; both sides together give "I-C".
const char* ZocWord(const HexRecord& h) {
    const bool side1 = h.zoc[kSideWarriors] != 0;
    const bool side2 = h.zoc[kSideCavalry] != 0;
    if (side1 && side2) return "I-C";
    if (side1) return "Ind";
    if (side2) return "Cav";
    return "-";
}

// The leader part: the commanding leader's rating, with "/" and the command range when the unit
// commands itself; "X" out of command. A unit naming itself without being a leader is out of command.
std::string LeaderPart(int32_t unit) {
    const UnitRecord& u = Units[unit];
    // Zero stands for "no leader": negative numbers and a self-naming unit that is no leader both
    // end there, and the number test below turns it into "X".
    int32_t leader = u.commandingLeader < 0 ? 0 : u.commandingLeader;
    if (leader == unit && u.isLeader == 0) leader = 0;
    if (!IsUnitNumber(leader)) return "X";
    const UnitRecord& l = Units[leader];
    // Only a positive rating needs its sign added. A unit commanding itself with rating 2 and
    // range 5 gives "+2/5", one under another leader of rating 2 gives "+2", and -1 keeps its own
    // minus.
    std::string text = (l.leaderRating > 0 ? "+" : "") + std::to_string(l.leaderRating);
    if (leader == unit) text += "/" + std::to_string(l.commandRange);
    return text;
}

}  // namespace

std::string FieldText(const char* field, size_t room) {
    return std::string(field, strnlen(field, room));
}

// The number test must stay first, since it guards the two table reads after it.
bool IsUnitInSight(int32_t unit) {
    return IsUnitNumber(unit) && Units[unit].status >= kStatusDestroyed && Units[unit].shown != 0;
}

bool IsFeatureInSight(int32_t feature) {
    return IsFeatureNumber(feature) && Features[feature].shown != 0;
}

int32_t UnitInSightOn(int32_t hex) {
    if (!IsMapHex(hex)) return 0;
    const int32_t unit = Hexes[hex].unit;
    return IsUnitInSight(unit) ? unit : 0;
}

std::string HexLineText(int32_t hex) {
    if (ComputerMoving != 0) return std::string(kBlankHexLineLength, ' ');
    if (!IsMapHex(hex)) return {};
    const HexRecord& h = Hexes[hex];
    const RowCol rc = HexToRowCol(hex);
    // Row 4, column 17 gives "Hex:0417 ".
    std::string text = "Hex:" + TwoDigits(rc.row) + TwoDigits(rc.col) + " ";
    const TerrainType* type = TerrainOfSymbol(TopTerrainType(hex));
    text += " Type:" + (type != nullptr ? FieldText(type->name, sizeof type->name) : std::string("?"));
    text += " Elv:" + std::to_string(HexElevation(hex)) + "/" + std::to_string(HexHeight(hex));
    // A path cost stored in the hex takes precedence over the plain cost of entering it; "-"
    // appears only when both are zero.
    const int32_t cost = h.pathCost != 0 ? h.pathCost : HexMoveCost(hex);
    text += " Cpm:" + (cost != 0 ? std::to_string(cost) : std::string("-"));
    text += " Def:" + std::to_string(HexDefense(hex));
    text += std::string(" Zoc:") + ZocWord(h);
    if (IsUnitNumber(SelectedUnit)) text += " Dist:" + std::to_string(HexRange(Units[SelectedUnit].hex, hex));
    return text;
}

std::string UnitLineText(int32_t unit) {
    if (!IsUnitNumber(unit)) return {};
    const UnitRecord& u = Units[unit];
    // Decided once for the whole line. Class, morale, combat, fire and ammunition go through
    // orHidden, while name, status, men, movement points, fatigue, value and leader stay readable
    // even for a hidden enemy.
    const bool hidden = IsHiddenEnemy(unit);
    const auto orHidden = [hidden](const std::string& value) { return hidden ? std::string("?") : value; };
    std::string text = UnitName(u);
    text += " Cls: " + orHidden(ClassName(u));
    text += std::string("  Sts:") + StatusWord(u.status);
    if (u.unitType == kTypeSupply && u.dismounted != 0) text += " XMnt";
    text += "  Men:" + std::to_string(MenPresent(u));
    text += "  Mor:" + orHidden(std::to_string(u.morale));
    text += "  Com:" + orHidden(std::to_string(CombatStrength(unit)));
    // Without a missile weapon the whole "Fire:" part is left out, not shown as zero.
    if (u.missileWeapon != kMissileNone) text += " Fire:" + orHidden(std::to_string(FirePower(unit)));
    text += " MPs: " + std::to_string(u.movePointsLeft);
    text += " Amo:" + orHidden(AmmoWord(u.ammo));
    // Fatigue is held in steps of a quarter: 3 shows as 75%.
    text += " Ftg: " + std::to_string(u.fatigue * 25) + "%";
    text += " Val:" + std::to_string(u.victoryValue);
    text += " Ldr:" + LeaderPart(unit);
    return text;
}

std::string CampLineText(int32_t feature, int32_t hex) {
    if (!IsFeatureNumber(feature)) return {};
    if (Features[feature].kind != kFeatureCamp) return "Indian Horse Herd";
    const int32_t unit = UnitInSightOn(hex);
    // An empty camp and one with an unseen band give the same text, so the line does not betray
    // the band.
    if (unit == 0) return " Indian Camp ";
    const UnitRecord& u = Units[unit];
    const bool hidden = IsHiddenEnemy(unit);
    // A band "A" of group "B" reads "A-B Camp  Men: 40 Rdy: 80%"; as a hidden enemy it loses its
    // name and men and reads "B Camp  Rdy: 80%".
    std::string text = hidden ? std::string() : UnitName(u) + "-";
    text += GroupName(u) + " Camp ";
    if (!hidden) text += " Men: " + std::to_string(MenPresent(u));
    text += " Rdy: " + std::to_string(u.readiness) + "%";
    return text;
}

// Combat 12, no fire and 6 points give "[12-X-6]". Hiding is tested before zero fire, so a hidden
// enemy shows "?" there and not the telling "X"; its movement points are still shown.
std::string CardStrengthText(int32_t unit) {
    if (!IsUnitNumber(unit)) return {};
    const bool hidden = IsHiddenEnemy(unit);
    const int32_t fire = FirePower(unit);
    const int32_t points = Units[unit].movePointsLeft;
    return "[" + (hidden ? std::string("?") : std::to_string(CombatStrength(unit))) + "-" +
           (hidden      ? std::string("?")
            : fire == 0 ? std::string("X")
                        : std::to_string(fire)) +
           "-" + (points == 0 ? std::string("X") : std::to_string(points)) + "]";
}
