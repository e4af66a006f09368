/*
 * Builds two complete battles in memory and hands each to the caller, who owns it and can write it
 * out as a scenario file. Nothing is random: the values are constants or arithmetic on the record
 * number, so each run gives the same battles. Units, features, objectives and labels count from 1,
 * as 0 on a hex means none, while groups and terrain types count from 0. The hex table has to be
 * sized before records are placed, because placing one also enters its number in its hex.
 */
#pragma once
// The battles the fuzzers read their inputs against, built in code:
//   the small battle ("ZAR000.k7s"): a 6 x 4 map, two war bands (one in its camp) and a cavalry
//   company, a camp and a horse herd;
//   the full battle ("ZAR001.k7s"): every table at its capacity (500 units, 500 camps and herds,
//   5 objectives, 50 groups, 50 labels, 500 terrain types, a map of 5000 hexes) and every text at
//   its room.
// Both name the test symbol sets "qtnt" and "zunits". The seeds of the corpora are files of these
// battles, written by seed_writer.cpp.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "files/scenario_file.h"
#include "model/weapons.h"

inline constexpr int32_t kFuzzMapWidth = 6;
inline constexpr int32_t kFuzzMapHeight = 4;
inline constexpr char kFuzzScenarioName[] = "ZAR000.k7s";
inline constexpr char kFullFuzzScenarioName[] = "ZAR001.k7s";
inline constexpr char kFuzzUnitSetName[] = "zunits";
inline constexpr int32_t kFullFuzzMapWidth = 100;
inline constexpr int32_t kFullFuzzMapHeight = 50;

namespace fuzz_battle {

// `text` repeated or cut to `length` characters.
inline std::string Sized(const std::string& text, size_t length) {
    // `text` must not be empty, or the loop would never reach a `length` above 0. Sized("icon",
    // 33) appends nine copies, 36 characters, and cuts them to eight copies and an "i".
    std::string out;
    while (out.size() < length) out += text;
    out.resize(length);
    return out;
}

template <size_t N>
void Put(char (&dest)[N], const std::string& text) {
    // Zeroing the whole array ends the text and leaves no stray bytes behind it. At most N - 1
    // characters are copied, so a longer text is cut and the last byte stays zero.
    std::memset(dest, 0, N);
    std::memcpy(dest, text.data(), std::min(text.size(), N - 1));
}

}  // namespace fuzz_battle

inline std::unique_ptr<ScenarioContents> MakeFuzzScenario() {
    auto s = std::make_unique<ScenarioContents>();
    s->version = 200;
    s->stamp = 777;
    s->firstSide = 1;
    s->groupCount = 2;
    s->terrainSetName = "qtnt";
    s->unitSetName = kFuzzUnitSetName;
    s->mapWidth = kFuzzMapWidth;
    s->mapHeight = kFuzzMapHeight;
    s->hexes.assign(kFuzzMapWidth * kFuzzMapHeight, HexRecord{});
    for (HexRecord& h : s->hexes) {
        // An unused layer has to hold NoHex, since 0 would name terrain type 0. Layer 0 then gets
        // that type, the only one in this battle.
        for (int32_t& layer : h.layers) layer = NoHex;
        h.layers[0] = 0;
    }
    s->terrainTypeCount = 1;
    std::strcpy(s->terrainTypes[0].name, "Open");
    const int32_t unitHexes[] = {7, 9, 20};
    for (int32_t i = 1; i <= 3; ++i) {
        UnitRecord& u = s->units[i];
        std::strcpy(u.name, "Unit");
        u.side = i < 3 ? 1 : 2;
        u.group = i < 3 ? 0 : 1;
        u.unitType = i < 3 ? 1 : 2;
        u.unitClass = 1;
        u.arrivalTurn = 1;
        u.status = 1;
        u.men = 40;
        u.morale = 70;
        u.movePoints = 6;
        u.symbol = 10 + 2 * i;
        u.hex = unitHexes[i - 1];
        // Readiness 0 puts unit 1 in camp; feature 1 stands on the same hex, 7.
        u.readiness = i == 1 ? 0 : 100;
        s->hexes[u.hex].unit = i;
    }
    s->unitCount = 3;
    s->units[3].isLeader = 1;
    s->units[3].commandRange = 4;
    const int32_t featureHexes[] = {7, 14};
    for (int32_t i = 1; i <= 2; ++i) {
        FeatureRecord& f = s->features[i];
        std::strcpy(f.name, i == 1 ? "Camp" : "Herd");
        f.side = 1;
        f.kind = i;
        f.points = 1;
        f.hex = featureHexes[i - 1];
        f.symbol = i == 1 ? 8 : 124;
        s->hexes[f.hex].feature = i;
    }
    s->featureCount = 2;
    s->hexes[15].caltrops = 1;
    return s;
}

inline std::unique_ptr<ScenarioContents> MakeFullFuzzScenario() {
    using fuzz_battle::Put;
    using fuzz_battle::Sized;
    auto s = std::make_unique<ScenarioContents>();
    s->version = 200;
    s->stamp = 778;
    s->firstSide = 2;
    s->title = Sized("The Full Field ", kTitleRoom - 1);
    s->iconName = Sized("icon", 33);
    s->sideNames[1] = Sized("Sioux-Cheyenne ", kSideNameRoom - 1);
    s->sideNames[2] = Sized("US Cavalry ", kSideNameRoom - 1);
    s->description[0] = Sized("A line of the description. ", 99);
    s->description[99] = "The last line.";
    s->terrainSetName = "qtnt";
    s->unitSetName = kFuzzUnitSetName;

    s->groupCount = kGroupCapacity;
    for (int32_t g = 0; g < kGroupCapacity; ++g)
        Put(s->groups[g].name, Sized("Group " + std::to_string(g) + " ", 31));

    s->mapWidth = kFullFuzzMapWidth;
    s->mapHeight = kFullFuzzMapHeight;
    const int32_t hexCount = kFullFuzzMapWidth * kFullFuzzMapHeight;
    s->hexes.assign(static_cast<size_t>(hexCount), HexRecord{});
    s->terrainTypeCount = kTerrainTypeCapacity;
    for (int32_t t = 0; t < kTerrainTypeCapacity; ++t) {
        TerrainType& type = s->terrainTypes[t];
        // Type 0 fills the room for its name, the others have short ones such as "T1".
        Put(type.name, t == 0 ? Sized("Open ground ", kTerrainNameRoom - 1) : "T" + std::to_string(t));
        type.height = 1 + t % 4;
        type.moveCost = 1 + t % 14;
        type.defense = t % 3;
    }
    for (int32_t hex = 0; hex < hexCount; ++hex) {
        HexRecord& h = s->hexes[hex];
        for (int32_t& layer : h.layers) layer = NoHex;
        h.layers[0] = hex % 4;
        // Hexes 0, 7, 14 and so on to 3493 use each of the 500 types once; then the index wraps,
        // and hex 3500 has type 0 again.
        if (hex % 7 == 0) h.layers[1] = (hex / 7) % kTerrainTypeCapacity;
        if (hex % 11 == 0) h.layers[6] = 499;
        h.overlaySymbol = hex % 13 == 0 ? 5 : 0;
        h.caltrops = hex % 17 == 0 ? 1 : 0;
    }

    // Units on hexes 9, 18, ... 4500; camps and herds on the hexes just after theirs.
    s->unitCount = kUnitCapacity;
    for (int32_t i = 1; i <= kUnitCapacity; ++i) {
        UnitRecord& u = s->units[i];
        Put(u.name, i == 1 ? Sized("Leader ", kUnitNameRoom - 1) : "U" + std::to_string(i));
        const bool warriors = i <= kUnitCapacity / 2;
        u.side = warriors ? kSideWarriors : kSideCavalry;
        u.symbol = 2 * (i % 60);
        u.arrivalTurn = i % 10 == 0 ? 3 : 1;
        // The remainder keeps the index inside the group table: unit 49 gets group 49, the last,
        // and unit 50 group 0.
        u.group = i % kGroupCapacity;
        u.unitType = warriors ? kTypeInfantry : kTypeCavalry;
        u.unitClass = i % kUnitClassCount;
        u.men = 10 + 3 * (i % 40);
        u.morale = 40 + i % 60;
        u.combatWeapon = i % 7;
        u.missileWeapon = i % 5;
        u.ammo = i % 4;
        // Units 1, 26, 51 and so on to 476 are leaders, 20 in all; the others get a command range
        // and rating of 0.
        u.isLeader = i % 25 == 1 ? 1 : 0;
        u.commandRange = u.isLeader != 0 ? 6 : 0;
        u.leaderRating = u.isLeader != 0 ? 3 : 0;
        u.movePoints = 4 + i % 8;
        u.victoryValue = i % 9;
        // Unit 499 is the last on the map, on hex 4491. Unit 500 has NoHex, which is no index into
        // the hex table, hence the check before the hex is written below.
        u.hex = i == kUnitCapacity ? NoHex : 9 * i;
        u.supply = i % 2;
        u.readiness = 100;
        u.uncontrolled = i % 31 == 0 ? 1 : 0;
        u.startsDisrupted = i % 29 == 0 ? 1 : 0;
        if (u.hex != NoHex) {
            s->hexes[u.hex].unit = i;
            if (i % 6 == 0) s->hexes[u.hex].stakes = 1 + i % 5;
        }
    }
    s->featureCount = kFeatureCapacity;
    for (int32_t i = 1; i <= kFeatureCapacity; ++i) {
        FeatureRecord& f = s->features[i];
        Put(f.name, i == 1 ? Sized("Camp ", 27) : "F" + std::to_string(i));
        f.symbol = i % 2 == 0 ? 124 : 8;
        f.side = 1;
        f.kind = 1 + i % 2;
        f.points = i % 5;
        f.defense = i % 3;
        // Every tenth camp stands on its band's hex, so that the band starts in it.
        f.hex = i % 10 == 0 ? 9 * i : 9 * i + 1;
        // Feature 10 shares hex 90 with unit 10, while feature 11 is on 100, next to unit 11 on
        // 99. Unit and feature have separate fields in a hex, so neither overwrites the other.
        s->hexes[f.hex].feature = i;
    }
    s->objectiveCount = kObjectiveCapacity;
    for (int32_t i = 1; i <= kObjectiveCapacity; ++i) {
        ObjectiveRecord& o = s->objectives[i];
        Put(o.name, Sized("Objective ", kObjectiveNameRoom - 1));
        // Hexes 4650 to 4850, beyond the last feature on 4500.
        o.hex = 4600 + 50 * i;
        o.value = 10 * i;
        s->hexes[o.hex].objective = i;
    }
    s->labelCount = kMapLabelCapacity;
    for (int32_t i = 1; i <= kMapLabelCapacity; ++i) {
        MapLabelRecord& l = s->labels[i];
        // Labels run from hex 4511 to 4952. Label 22 falls on 4700 with objective 2, and both
        // entries stand.
        l.hex = 4500 + 9 * i + 2;
        Put(l.text, Sized("Label " + std::to_string(i) + " ", i % 2 == 0 ? 25 : 12));
        Put(l.fontName, i % 3 == 0 ? Sized("Font ", 25) : "Arial");
        l.color = 0x00112233u * static_cast<uint32_t>(i);
        for (int z = 0; z < 3; ++z) {
            l.size[z] = static_cast<uint8_t>(6 + 2 * z);
            // Placements go round from 1 to 8: label 7 gets 8, 1 and 2.
            l.placement[z] = static_cast<uint8_t>(1 + (i + z) % 8);
        }
        l.style = kLabelBold;
        s->hexes[l.hex].label = i;
    }
    s->viewTopLeftHex = 101;
    s->zoom = 2;
    for (int32_t slot = 0; slot < kScenarioSymbolSlots; ++slot) s->scenarioSymbols[slot] = slot;
    return s;
}
