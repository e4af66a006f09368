/*
 * Turns unit records into the display texts of the order of battle. ListOrderOfBattle walks the
 * unit table, keeps the living units of one side and has OrderOfBattleRow build the texts for
 * each, so unit numbers and rows stay in step by position. Small helpers translate codes and
 * names, giving a fallback text for values they do not know. All of it reads the shared battle
 * tables and changes none of them.
 */
#include "ui/order_of_battle_rows.h"

#include <cstring>

#include "files/scenario_file.h"
#include "mapview/map_queries.h"
#include "model/groups.h"
#include "model/hex_geometry.h"
#include "model/units.h"
#include "model/weapons.h"
#include "rules/combat_strength.h"
#include "rules/fire.h"

// The order here must match the order of texts in OrderOfBattleRow, since headers and cells are
// paired by position alone.
const OrderOfBattleColumn kOrderOfBattleColumnTable[kOrderOfBattleColumns] = {
    {"Unit", 115},  {"Class", 35},          {"Status", 60},       {"Men", 30},
    {"Morale", 40}, {"Fatigue", 40},        {"Combat", 40},       {"Fire", 30},
    {"Ammo", 35},   {"Value", 35},          {"Group", 115},       {"Rtg/Rng", 45},
    {"Hex", 35},    {"Combat Weapon", 150}, {"Fire Weapon", 150},
};

namespace {

std::string Number(int64_t value) {
    return std::to_string(value);
}

// A fixed-room name that may fill its room without an end mark.
template <size_t N>
std::string NameOf(const char (&name)[N]) {
    // strnlen stops at N, so a name that fills its array is not read past its end.
    return std::string(name, strnlen(name, N));
}

const char* ClassText(int32_t unitClass) {
    switch (unitClass) {
        case kClassPoor:
            return "Poor";
        case kClassAverage:
            return "Avg";
        case kClassCrack:
            return "Crack";
        default:
            return "?";
    }
}

const char* StatusText(const UnitRecord& u) {
    // Readiness is tested first, so a unit below the active level shows as EnCamped whatever its
    // status.
    if (u.readiness < kReadinessActive) return "EnCamped";
    switch (u.status) {
        case kStatusReady:
            return "Ready";
        case kStatusDisrupted:
            return "Disrupted";
        case kStatusRouted:
            return "Routed";
        case kStatusBroken:
            return "Broken";
        default:
            return "Unknown";
    }
}

const char* AmmoText(int32_t ammo) {
    switch (ammo) {
        case 0:
            return "X";
        case 1:
            return "1";
        case 2:
            return "Lo";
        // Everything outside 0 to 2 ends here, so 3 and above all read Hi.
        default:
            return "Hi";
    }
}

std::string GroupName(int32_t group) {
    // A number outside the table gives an empty cell instead of an out-of-range read.
    if (group < 0 || group >= kGroupCapacity) return "";
    return NameOf(Groups[static_cast<size_t>(group)].name);
}

std::string CombatWeaponName(int32_t weapon) {
    if (weapon < 0 || weapon >= kWeaponCapacity) return "";
    return NameOf(CombatWeapons[static_cast<size_t>(weapon)].name);
}

std::string MissileWeaponName(int32_t weapon) {
    if (weapon < 0 || weapon >= kWeaponCapacity) return "";
    return NameOf(MissileWeapons[static_cast<size_t>(weapon)].name);
}

}  // namespace

std::string OrderOfBattleTitle(int32_t side) {
    // Any side other than 1 gets the name of side 2.
    return (side == 1 ? SideName[1] : SideName[2]) + " Order of Battle ";
}

OrderOfBattleList ListOrderOfBattle(int32_t side) {
    OrderOfBattleList list;
    // Unit numbers run from 1 to UnitCount inclusive; entry 0 is not listed.
    for (int32_t k = 1; k <= UnitCount; ++k) {
        if (Units[k].side != side || !IsLiving(Units[k])) continue;
        list.units.push_back(k);
        list.rows.push_back(OrderOfBattleRow(k));
    }
    return list;
}

ReportRow OrderOfBattleRow(int32_t unit) {
    const UnitRecord& u = Units[unit];
    const bool hidden = IsHiddenEnemy(unit);
    const RowCol place = HexToRowCol(u.hex);
    // Fatigue counts in steps of 25 percent, so 3 shows as 75%; it is widened to 64 bits before
    // multiplying so the product cannot overflow. The hex joins two texts and does not add
    // numbers: row 12 and column 7 read 127. Units that are not leaders get blanks for a name and
    // a dash for rating and range. Status, men, fatigue, value, group and weapons are shown even
    // for a hidden enemy.
    return {
        u.isLeader != 0 ? NameOf(u.name) : "     ",
        hidden ? "?" : ClassText(u.unitClass),
        StatusText(u),
        Number(MenPresent(u)),
        hidden ? "?" : Number(u.morale),
        Number(int64_t{u.fatigue} * 25) + "%",
        hidden ? "??" : Number(CombatStrength(unit)),
        hidden ? "??" : Number(FirePower(unit)),
        hidden ? "??" : AmmoText(u.ammo),
        Number(u.victoryValue),
        GroupName(u.group),
        u.isLeader != 0 ? Number(u.leaderRating) + "/" + Number(u.commandRange) : "-",
        Number(place.row) + Number(place.col),
        CombatWeaponName(GetCombatWeapon(unit)),
        MissileWeaponName(u.missileWeapon),
    };
}
