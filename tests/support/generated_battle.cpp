/*
 * Fills the core's global tables with a random battle: the constructor paints terrain, then places
 * features, then units, each step drawing from the object's own generator through Below. An extra
 * draw anywhere shifts the numbers that later steps get, and so changes the rest of the battle for
 * that seed. Placement relies on FreeHex, which reads the occupancy that earlier steps wrote into
 * Hexes. ChangeSomeUnit then alters the finished battle one unit at a time, continuing the same
 * sequence of draws.
 */
#include "support/generated_battle.h"

#include <cstring>

#include "model/features.h"
#include "model/hexes.h"
#include "model/units.h"
#include "model/weapons.h"
#include "support/fixture_map.h"

namespace {

// Terrain types added to the fixture's, so that every climb from 0 to 5 levels occurs.
enum GeneratedTerrain : int32_t {
    // Numbering goes on from the fixture's eight types, so these are 8 to 11 and the count is 12.
    kTerrainRise = kFixtureTerrainCount,  // ground of height 2, cost 1
    kTerrainKnoll,                        // ground of height 4, cost 2
    kTerrainBrush,                        // cover of cost 3
    kTerrainRocks,                        // cover of cost 5
    kGeneratedTerrainCount,
};

// The record is reset first, so fields not set here, defence among them, take their defaults. The
// name copy stops one byte short and leaves the last one as the reset made it.
void AddTerrain(int32_t type, const char* name, int32_t height, int32_t moveCost) {
    TerrainType& t = TerrainTypes[type];
    t = TerrainType{};
    std::strncpy(t.name, name, sizeof t.name - 1);
    t.height = height;
    t.moveCost = moveCost;
}

}  // namespace

GeneratedBattle::GeneratedBattle(uint32_t seed) : draws_(seed) {
    BuildFixtureMap(12 + Below(8), 9 + Below(6));
    Units = {};
    UnitCount = 0;
    Features = {};
    FeatureCount = 0;
    BuildTerrain();
    PlaceFeatures();
    PlaceUnits();
}

void GeneratedBattle::BuildTerrain() {
    AddTerrain(kTerrainRise, "Rise", 2, 1);
    AddTerrain(kTerrainKnoll, "Knoll", 4, 2);
    AddTerrain(kTerrainBrush, "Brush", 1, 3);
    AddTerrain(kTerrainRocks, "Rocks", 1, 5);
    TerrainTypeCount = kGeneratedTerrainCount;
    // Ground in patches, so that neighbours often share a level and sometimes climb one.
    const int32_t kGrounds[] = {kTerrainOpen, kTerrainOpen, kTerrainOpen, kTerrainOpen,   kTerrainOpen,
                                kTerrainOpen, kTerrainOpen, kTerrainOpen, kTerrainValley, kTerrainValley,
                                kTerrainRise, kTerrainRise, kTerrainHill, kTerrainKnoll,  kTerrainRidge};
    const int32_t kCovers[] = {kTerrainWoods, kTerrainFord,  kTerrainCliff,
                               kTerrainMarsh, kTerrainBrush, kTerrainRocks};
    // Lives across the loop: a hex redraws it with odds of 1 in 6 and otherwise repeats the hex
    // before it, which is what makes the patches.
    int32_t ground = kTerrainOpen;
    for (int32_t hex = 0; hex < HexCount; ++hex) {
        HexRecord& h = Hexes[hex];
        if (Below(6) == 0) ground = kGrounds[Below(15)];
        // A hex without ground does not end the patch, since `ground` keeps its value.
        h.layers[0] = Below(40) == 0 ? NoHex : ground;
        if (Below(7) == 0) h.layers[1] = kCovers[Below(6)];
        if (Below(15) == 0) h.layers[2 + Below(5)] = kCovers[Below(6)];
        // The symbol is 12 + 7 = 19, and it replaces a cover that the line above may have put on
        // layer 3.
        if (Below(200) == 0) h.layers[3] = kGeneratedTerrainCount + 7;  // a symbol outside the table
        if (Below(20) == 0) {
            const int32_t kMarkers[] = {kMarkerUnitDestroyed, kMarkerCampDestroyed, kMarkerLastStand};
            h.marker = kMarkers[Below(3)];
        }
    }
}

void GeneratedBattle::PlaceFeatures() {
    const int32_t count = Below(6);
    for (int32_t f = 1; f <= count; ++f) {
        const int32_t hex = FreeHex();
        if (hex >= 0) PlaceTestFeature(f, Below(2) == 0 ? kFeatureCamp : kFeatureHerd, hex);
    }
    // A feature number outside the table on a hex still blocks it.
    if (Below(4) == 0) {
        // With FeatureCount at 2 the hex names feature 5, which has no record in use.
        const int32_t hex = FreeHex();
        if (hex >= 0) Hexes[hex].feature = FeatureCount + 3;
    }
}

void GeneratedBattle::PlaceUnits() {
    const int32_t count = 2 + Below(14);
    for (int32_t u = 1; u <= count; ++u) {
        const int32_t hex = FreeHex();
        if (hex < 0) break;
        UnitRecord& r = PlaceTestUnit(u, Below(2) == 0 ? kSideWarriors : kSideCavalry, hex);
        const int32_t kTypes[] = {kTypeCavalry,  kTypeCavalry,  kTypeCavalry, kTypeCavalry,  kTypeCavalry,
                                  kTypeInfantry, kTypeInfantry, kTypeSupply,  kTypeLastStand};
        r.unitType = kTypes[Below(9)];
        const int32_t kStatuses[] = {kStatusReady,     kStatusReady,  kStatusReady, kStatusReady,
                                     kStatusDisrupted, kStatusRouted, kStatusBroken};
        r.status = kStatuses[Below(7)];
        if (Below(6) == 0) r.readiness = 25 * Below(4);
        // Gives 10 to 49; the lowest bit is the one ChangeSomeUnit flips to turn a unit.
        r.symbol = 2 * (5 + Below(20)) + Below(2);
        if (Below(8) == 0) r.missileWeapon = kMissileGatling;
        r.fatigue = Below(3) == 0 ? Below(6) : 0;
        r.dismounted = Below(6) == 0 ? 1 : 0;
        r.moved = Below(4) == 0 ? 1 : 0;
        r.attacked = Below(4) == 0 ? 1 : 0;
        r.turnStartHex = Below(3) == 0 ? FreeHex() : hex;
        r.turnStartZoc = Below(5) == 0 ? 1 + Below(count) : 0;
        if (Below(6) == 0) r.menLost = r.men;
        // Units that are not in play: one not yet arrived on its map hex, one destroyed, one absent.
        const int32_t away = Below(25);
        // In these three cases the hex is released, so a later unit may be placed on it, while the
        // unit's own hex stays, becomes 0 or becomes NoHex.
        if (away == 0) {
            Hexes[hex].unit = 0;
            r.status = kStatusNotInPlay;
        } else if (away == 1) {
            Hexes[hex].unit = 0;
            r.status = kStatusDestroyed;
            r.hex = 0;
        } else if (away == 2) {
            Hexes[hex].unit = 0;
            r.status = kStatusAbsent;
            r.hex = NoHex;
        }
    }
}

// Tries 100 random hexes instead of scanning, so -1 can come back while free hexes remain.
int32_t GeneratedBattle::FreeHex() {
    for (int32_t tries = 0; tries < 100; ++tries) {
        const int32_t hex = Below(HexCount);
        if (Hexes[hex].unit == 0 && Hexes[hex].feature == 0) return hex;
    }
    return -1;
}

void GeneratedBattle::ChangeSomeUnit() {
    if (UnitCount == 0) return;
    UnitRecord& u = Units[1 + Below(UnitCount)];
    // A valid hex number is not enough: a destroyed unit has hex 0, which may hold another unit,
    // so the hex must name this unit back.
    const bool onMap =
        u.hex >= 0 && u.hex < HexCount && Hexes[u.hex].unit != 0 && &Units[Hexes[u.hex].unit] == &u;
    switch (Below(5)) {
        case 0:
            if (onMap) {
                const int32_t to = FreeHex();
                if (to < 0) break;
                // The number is copied before the old hex is cleared; the other order would lose
                // it.
                Hexes[to].unit = Hexes[u.hex].unit;
                Hexes[u.hex].unit = 0;
                u.hex = to;
            }
            break;
        case 1:
            u.symbol ^= 1;
            break;
        case 2:
            u.status = u.status == kStatusReady ? kStatusRouted : kStatusReady;
            break;
        case 3:
            u.readiness = u.readiness == kReadinessActive ? 50 : kReadinessActive;
            break;
        default:
            if (onMap) {
                Hexes[u.hex].unit = 0;
                u.status = kStatusDestroyed;
                u.hex = 0;
            }
            break;
    }
}
