/*
 * Fills a ScenarioContents by hand, with no file read. The helpers each append one record, and
 * those for units, features and labels also write its number into the hex, so the hex array must
 * be sized before they run. Those three count from 1, leaving 0 in a hex to mean none, while
 * terrain types count from 0. SavedGameTest addresses the records by number, so the order of the
 * calls is part of the result.
 */
#include "support/test_scenario.h"

#include <cstdio>
#include <cstring>

namespace {

// Zeroes the whole field first, so no stray bytes follow the text, and copies at most N - 1
// characters, so the last byte stays the terminator; longer text is cut without notice.
template <size_t N>
void Name(char (&dest)[N], const char* text) {
    std::memset(dest, 0, N);
    std::strncpy(dest, text, N - 1);
}

void AddTerrain(ScenarioContents& s, const char* name, int32_t height, int32_t moveCost, int32_t defense) {
    TerrainType& t = s.terrainTypes[s.terrainTypeCount++];
    Name(t.name, name);
    t.height = height;
    t.moveCost = moveCost;
    t.defense = defense;
    t.spare = 7;
}

// Takes strength, weapons and movement from the side: 24 men and 0 move points for side 1, 60 men
// and 8 for side 2. A hex holds one unit number, so a second unit added there would replace the
// first in the hex.
void AddUnit(ScenarioContents& s, const char* name, int32_t side, int32_t group, int32_t hex, int32_t symbol) {
    UnitRecord& u = s.units[++s.unitCount];
    Name(u.name, name);
    u.symbol = symbol;
    u.arrivalTurn = 1;
    u.side = side;
    u.group = group;
    u.unitType = side == 1 ? 1 : 2;
    u.unitClass = 1;
    u.men = side == 1 ? 24 : 60;
    u.morale = 75;
    u.combatWeapon = 1;
    u.missileWeapon = side == 1 ? 3 : 1;
    u.ammo = 2;
    // Not zero, so that losing the reserved fields on the way through a file would show.
    u.reservedA = 11;
    u.reservedB = -3;
    u.commandRange = 4;
    u.movePoints = side == 1 ? 0 : 8;
    u.victoryValue = 5;
    u.hex = hex;
    u.supply = 9;
    u.readiness = 50;
    s.hexes[hex].unit = s.unitCount;
}

void AddFeature(ScenarioContents& s, const char* name, int32_t kind, int32_t hex) {
    FeatureRecord& f = s.features[++s.featureCount];
    Name(f.name, name);
    f.symbol = kind == 1 ? 124 : 8;
    f.side = 1;
    f.kind = kind;
    f.points = 1;
    f.hex = hex;
    f.spareA = 2;
    f.defense = 1;
    f.spareB = 3;
    s.hexes[hex].feature = s.featureCount;
}

void AddLabel(ScenarioContents& s, const char* text, int32_t hex) {
    MapLabelRecord& l = s.labels[++s.labelCount];
    l.hex = hex;
    Name(l.text, text);
    Name(l.fontName, "Times New Roman");
    l.color = 0x00203040;
    l.size[0] = 6;
    l.size[1] = 8;
    l.size[2] = 10;
    l.placement[0] = 1;
    l.placement[1] = 2;
    l.placement[2] = 8;
    l.style = kLabelBold | kLabelItalic;
    s.hexes[hex].label = s.labelCount;
}

}  // namespace

std::unique_ptr<ScenarioContents> MakeTestScenario() {
    auto s = std::make_unique<ScenarioContents>();
    s->version = 200;
    s->stamp = kTestStamp;
    s->title = "A Skirmish on the Greasy Grass";
    s->iconName = "skirmish";
    s->firstSide = 2;
    s->sideNames[1] = "Sioux-Cheyenne";
    s->sideNames[2] = "US Cavalry";
    s->description[0] = "A small test of the battle files.";
    s->groupCount = 3;
    Name(s->groups[0].name, "Hunkpapa");
    Name(s->groups[1].name, "Battalion A");
    Name(s->groups[2].name, "Battalion B");

    // Numbered by call order: Open 0, Valley 1, Ford 2, Woods 3, Hill 4. The layer values set
    // below use these numbers.
    AddTerrain(*s, "Open", 1, 1, 0);
    AddTerrain(*s, "Valley", 0, 1, 0);
    AddTerrain(*s, "Ford", 0, 2, 0);
    AddTerrain(*s, "Woods", 2, 2, 1);
    AddTerrain(*s, "Hill", 3, 2, 1);

    s->mapWidth = kTestWidth;
    s->mapHeight = kTestHeight;
    s->hexes.assign(kTestWidth * kTestHeight, HexRecord{});
    for (size_t i = 0; i < s->hexes.size(); ++i) {
        HexRecord& h = s->hexes[i];
        for (int32_t& layer : h.layers) layer = NoHex;
        // i / kTestWidth is the row: hexes 0 to 71 (rows 0 to 5) are Open, 72 to 119 are Valley.
        h.layers[0] = (i / kTestWidth) >= 6 ? 1 : 0;
    }
    s->hexes[3 * kTestWidth + 5].layers[1] = 2;
    s->hexes[2 * kTestWidth + 2].layers[1] = 3;
    s->hexes[1 * kTestWidth + 9].layers[0] = 4;
    s->hexes[8 * kTestWidth + 8].caltrops = 1;
    s->hexes[9 * kTestWidth + 1].overlaySymbol = 12;
    s->hexes[4 * kTestWidth + 4].objective = 1;
    s->hexes[kTestStakesHex].stakes = 3;
    s->hexes[3 * kTestWidth + 3].stakes = 4;  // an empty hex: its stakes go

    AddFeature(*s, "Hunkpapa camp", 1, kTestCampHexA);
    AddFeature(*s, "Oglala camp", 1, kTestCampHexB);
    AddFeature(*s, "Pony herd", 2, kTestHerdHex);

    // Call order makes the bands units 1 to 3 and the companies 4 to 6, which the lines after and
    // PlayABit rely on.
    AddUnit(*s, "Hunkpapa band", 1, 0, kTestCampHexA, 11);
    AddUnit(*s, "Oglala band", 1, 0, kTestCampHexB, 12);
    AddUnit(*s, "Cheyenne band", 1, 0, kTestOpenBandHex, 13);
    AddUnit(*s, "Company A", 2, 1, kTestStakesHex, 20);
    AddUnit(*s, "Company B", 2, 1, 3 * kTestWidth + 9, 21);
    AddUnit(*s, "Company C", 2, 2, 5 * kTestWidth + 10, 22);
    s->units[4].isLeader = 1;
    s->units[4].leaderRating = -1;
    s->units[6].startsDisrupted = 1;

    s->objectiveCount = 1;
    Name(s->objectives[1].name, "The ford");
    // Hex 52, the one whose objective mark is set above; the two must agree.
    s->objectives[1].hex = 4 * kTestWidth + 4;
    s->objectives[1].spare = 1;
    s->objectives[1].value = 10;

    s->terrainSetName = "qtnt";
    s->unitSetName = "zunits";
    AddLabel(*s, "Medicine Tail Coulee Ford", 3 * kTestWidth + 6);  // exactly 25 characters
    AddLabel(*s, "The Bluffs", 1 * kTestWidth + 8);
    s->viewTopLeftHex = 2;
    s->zoom = 1;
    s->backgroundColour = 5;
    for (int32_t i = 0; i < kScenarioSymbolSlots; ++i) s->scenarioSymbols[i] = 100 + i;
    return s;
}
