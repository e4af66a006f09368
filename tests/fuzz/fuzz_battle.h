#pragma once
// The small battle the saved-game fuzzer reads its inputs against: a 6 x 4 map, two war bands (one in
// its camp) and a cavalry company, a camp and a horse herd. The seeds of its corpus are saved games of
// this battle, written by seed_writer.cpp.

#include <cstring>
#include <memory>

#include "files/scenario_file.h"

inline constexpr int32_t kFuzzMapWidth = 6;
inline constexpr int32_t kFuzzMapHeight = 4;
inline constexpr char kFuzzScenarioName[] = "ZAR000.k7s";

inline std::unique_ptr<ScenarioContents> MakeFuzzScenario() {
    auto s = std::make_unique<ScenarioContents>();
    s->version = 200;
    s->stamp = 777;
    s->firstSide = 1;
    s->groupCount = 2;
    s->mapWidth = kFuzzMapWidth;
    s->mapHeight = kFuzzMapHeight;
    s->hexes.assign(kFuzzMapWidth * kFuzzMapHeight, HexRecord{});
    for (HexRecord& h : s->hexes) {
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
