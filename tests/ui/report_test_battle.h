#pragma once
// The battle the report windows' tests show: the fixture map of 16 x 10 hexes with the game's
// weapon tables, and six units of each side in every state the reports tell apart: living and
// encamped, a leader, destroyed, absent, escaped, never arrived, and a class the game has no name
// for. Built afresh for every test, after the core's globals are put back to a fresh start-up.

#include <cstring>

#include "files/scenario_file.h"
#include "files/symbol_sets.h"
#include "model/battle_state.h"
#include "model/groups.h"
#include "model/random.h"
#include "model/scenario_tables.h"
#include "model/units.h"
#include "model/weapons.h"
#include "support/fixture_map.h"

namespace report_battle {

inline void SetMissile(int32_t number, const char* name, int32_t power) {
    MissileWeapon& w = MissileWeapons[static_cast<size_t>(number)];
    w = MissileWeapon{};
    std::strncpy(w.name, name, sizeof w.name - 1);
    w.firePower = power;
    w.range = 5;
    w.shots = 1;
}

inline void SetCombat(int32_t number, const char* name, int32_t power) {
    CombatWeapon& w = CombatWeapons[static_cast<size_t>(number)];
    w = CombatWeapon{};
    std::strncpy(w.name, name, sizeof w.name - 1);
    w.combatPower = power;
}

inline void SetGroup(int32_t number, const char* name) {
    std::strncpy(Groups[static_cast<size_t>(number)].name, name, kGroupNameRoom - 1);
    if (number >= GroupCount) GroupCount = number + 1;
}

struct UnitSpec {
    int32_t unit, side, group, status, men, menLost, morale, fatigue, unitClass;
    int32_t missile, combat, ammo, value, row, col;
};

inline UnitRecord& Place(const UnitSpec& s) {
    const bool onMap = s.status >= kStatusReady;
    UnitRecord& u = PlaceTestUnit(s.unit, s.side, onMap ? HexAt(s.row, s.col) : 0);
    if (s.status == kStatusAbsent) u.hex = 63000;
    u.group = s.group;
    u.status = s.status;
    u.men = s.men;
    u.menLost = s.menLost;
    u.morale = s.morale;
    u.fatigue = s.fatigue;
    u.unitClass = s.unitClass;
    u.missileWeapon = s.missile;
    u.combatWeapon = s.combat;
    u.ammo = s.ammo;
    u.victoryValue = s.value;
    return u;
}

inline void MakeLeader(UnitRecord& u, const char* name, int32_t rating, int32_t range) {
    std::snprintf(u.name, sizeof u.name, "%s", name);
    u.isLeader = 1;
    u.leaderRating = rating;
    u.commandRange = range;
}

}  // namespace report_battle

// Turn 7 at 3:25, the cavalry to move, fog of war on, the computer playing neither side.
inline void BuildReportBattle() {
    using namespace report_battle;
    ResetBattleState();
    BuildFixtureMap(16, 10);
    BattleRunning = true;
    MapActive = true;
    SideToMove = kSideCavalry;
    Turn = 7;
    ClockHour() = 3;
    ClockMinute() = 25;
    FogOfWar = 1;
    ComputerSide = kComputerNeither;
    SideName = {"", "Sioux-Cheyenne", "US Cavalry"};

    SetMissile(0, "None", 0);
    SetMissile(1, "Carbine", 14);
    SetMissile(2, "Repeater", 22);
    SetMissile(3, "Bow", 12);
    SetMissile(4, "Gatling Gun", 9);
    MissileWeaponCount = 5;
    SetCombat(0, "Carbine Butt", 8);
    SetCombat(1, "War Club", 18);
    SetCombat(2, "Knife", 14);
    SetCombat(3, "Lance", 24);
    SetCombat(4, "Sabre", 22);
    SetCombat(5, "Revolver", 26);
    CombatWeaponCount = 6;

    SetGroup(0, "Hunkpapa");
    SetGroup(1, "Dravik");
    SetGroup(2, "Harrick");
    SetGroup(6, "Minneconjou");
    SetGroup(13, "Colwen");
    SetGroup(14, "Pack-Train");
    SetGroup(16, "2nd Cavalry");

    // unit side group status men lost morale fatigue class missile combat ammo value row col
    Place({1, 1, 0, kStatusReady, 150, 30, 60, 1, kClassAverage, 3, 1, 2, 2, 3, 14});
    UnitRecord& chief = Place({2, 1, 0, kStatusDisrupted, 40, 0, 80, 0, kClassCrack, 2, 2, 3, 5, 2, 5});
    MakeLeader(chief, "Hunkpapa War Leader", 2, 4);
    chief.closeCombatSeen = 1;
    Place({3, 1, 6, kStatusReady, 100, 0, 50, 0, kClassPoor, 0, 1, 0, 1, 6, 3}).readiness = 50;
    Place({4, 1, 0, kStatusDestroyed, 80, 80, 0, 0, kClassAverage, 3, 1, 2, 3, 0, 0});
    Place({5, 1, 6, kStatusAbsent, 200, 0, 70, 0, kClassAverage, 3, 1, 2, 2, 0, 0});
    Place({6, 1, 0, kStatusEscaped, 60, 0, 55, 0, kClassAverage, 3, 1, 2, 2, 0, 0});

    UnitRecord& hq = Place({7, 2, 1, kStatusReady, 12, 0, 90, 2, kClassCrack, 1, 5, 3, 10, 1, 12});
    MakeLeader(hq, "Regimental Headquarters", 1, 8);
    Place({8, 2, 1, kStatusRouted, 22, 6, 40, 3, kClassPoor, 1, 5, 1, 3, 4, 9});
    UnitRecord& staff = Place({9, 2, 2, kStatusBroken, 8, 0, 70, 4, kClassAverage, 1, 5, 0, 6, 5, 0});
    MakeLeader(staff, "Valley Battalion Staff", -1, 6);
    Place({10, 2, 14, kStatusReady, 60, 0, 60, 0, kClassHero, 0, 0, 3, 6, 8, 15}).unitType = kTypeSupply;
    Place({11, 2, 13, kStatusDestroyed, 23, 23, 0, 0, kClassAverage, 1, 5, 3, 3, 0, 0});
    Place({12, 2, 2, kStatusNotInPlay, 20, 0, 75, 0, kClassAverage, 1, 5, 3, 3, 0, 0});
}
