/*
 * Describes one battle of six hexes, two units, one feature and one objective in two forms: as
 * named values in file order, and as bindings that tie those names to the variables holding them.
 * GoldenScenario pairs with ScenarioBindings over a ScenarioContents, and GoldenSavedGame with
 * SavedGameBindings over the core's globals. The names are the join between the halves, so both
 * build them from the same field tables and the Name helper. GoldenScenarioAfterLoad lists, under
 * the same names, values expected once the scenario has been loaded.
 */
#include "support/golden_battle.h"

#include <string>

#include "files/saved_game.h"
#include "model/battle_state.h"
#include "model/hexes.h"
#include "rules/replay_log.h"

namespace {

constexpr int32_t kNone = 63000;  // no hex, and an empty terrain layer

// Name("unit", 2, "hex") gives "unit 2 hex". Writers and bindings must agree on this text letter
// for letter, because nothing else links a value in the file to its variable.
std::string Name(const char* table, int32_t number, const char* field) {
    return std::string(table) + " " + std::to_string(number) + " " + field;
}

// --- The scenario -----------------------------------------------------------------------------

// The twenty numbers of a unit record after its name, then the three of version 200 and later.
const char* const kScenarioUnitFields[] = {
    "symbol",       "arrivalTurn",     "side",          "group",        "unitType",  "unitClass", "men",
    "morale",       "combatWeapon",    "missileWeapon", "ammo",         "reservedA", "reservedB", "isLeader",
    "commandRange", "leaderRating",    "movePoints",    "victoryValue", "hex",       "supply",    "readiness",
    "uncontrolled", "startsDisrupted",
};

// Values are matched to their names by position alone. A new field has to go into the name list,
// both rows below, the loops that count to 23 and the pointer array in ScenarioBindings, at the
// same place in each.
struct ScenarioUnit {
    const char* name;
    int32_t values[23];  // in the order of kScenarioUnitFields
};

// Counting from 0, position 18 is the hex and position 20 the readiness. The band is written with
// readiness 50 on hex 0, its camp, and GoldenScenarioAfterLoad expects 0 for it; the company's 100
// on hex 5 is expected unchanged.
const ScenarioUnit kScenarioUnits[] = {
    // A war band in its camp on hex 0.
    {"Band A", {11, 1, 1, 0, 1, 1, 24, 70, 1, 3, 2, 4, -2, 0, 0, 0, 0, 5, 0, 9, 50, 0, 0}},
    // A cavalry company on the stakes of hex 5.
    {"Troop B", {20, 1, 2, 1, 2, 2, 60, 80, 1, 1, 3, 0, 7, 1, 4, -1, 8, 10, 5, 3, 100, 1, 0}},
};

// A hex record: the seven layers, feature, unit, label, objective, overlay symbol, caltrops, stakes.
struct ScenarioHex {
    // Listed in file order: the layers are written first, then the seven single values in the
    // order of kHexFields.
    int32_t layers[7];
    int32_t feature, unit, label, objective, overlaySymbol, caltrops, stakes;
};

// The row index is the hex number. Units and hexes must name each other: hex 0 holds unit 1 and
// hex 5 holds unit 2, matching position 18 of the unit rows. The 0 in the second layer of hex 5 is
// terrain type 0, not an empty layer, which would be kNone.
const ScenarioHex kScenarioHexes[] = {
    {{0, kNone, kNone, kNone, kNone, kNone, kNone}, 1, 1, 0, 0, 0, 0, 0},
    {{1, kNone, kNone, kNone, kNone, kNone, kNone}, 0, 0, 1, 0, 0, 0, 0},
    {{0, kNone, kNone, kNone, kNone, kNone, kNone}, 0, 0, 0, 0, 0, 0, 4},  // stakes on an empty hex
    {{1, kNone, kNone, kNone, kNone, kNone, kNone}, 0, 0, 0, 1, 0, 1, 0},
    {{0, kNone, kNone, kNone, kNone, kNone, kNone}, 0, 0, 0, 0, 12, 0, 0},
    {{1, 0, kNone, kNone, kNone, kNone, kNone}, 0, 2, 0, 0, 0, 0, 3},  // stakes under side 2
};

const char* const kHexFields[] = {"feature",       "unit",     "label", "objective",
                                  "overlaySymbol", "caltrops", "stakes"};

// --- The saved game ----------------------------------------------------------------------------

// The 37 numbers of a unit in a saved game.
const char* const kSavedUnitFieldNames[] = {
    "arrivalTurn",      "hex",
    "status",           "menLost",
    "morale",           "ammo",
    "movePointsLeft",   "moved",
    "attacked",         "shotsFired",
    "posture",          "supply",
    "fatigue",          "chargeMark",
    "fireMark",         "rallyTried",
    "turnStartZoc",     "turnStartHex",
    "turnLosses",       "combatCount",
    "closeCombatSeen",  "defenderMark",
    "aiObjectiveHex",   "symbol",
    "isLeader",         "commandingLeader",
    "gaveReactionFire", "drewReactionFire",
    "holdPosition",     "uncontrolled",
    "readiness",        "startsDisrupted",
    "combatWeapon",     "missileWeapon",
    "unitClass",        "dismounted",
    "unitType",
};

// Columns follow kSavedUnitFieldNames. The company's row differs from its scenario row where the
// battle has changed it: hex 5 became 4, symbol 20 became 21, unitType 2 became 1 along with
// dismounted 1, and combatWeapon 1 became 5. A loader that kept the scenario's values would
// therefore show up in these fields.
const int32_t kSavedUnits[2][37] = {
    // The band: lost three men in a fight, its fire line partly blocked, uncontrolled, readiness 25.
    {1, 0, 1, 3, 65, 2, 0, 1, 0, 0, 1, 9,  1, 0, -1, 0, 0, 0, 3,
     1, 1, 1, 4, 11, 0, 0, 1, 0, 0, 1, 25, 0, 1, 3,  1, 0, 1},
    // The company: moved from hex 5 to 4 and fired, disrupted, dismounted, turned about.
    {1, 4, 2, 9,     41, 1, 3, 1, 1, 2, 0, 4,   3, 1, 1, 1, 1, 5, 9,
     2, 1, 0, kNone, 21, 1, 2, 0, 1, 1, 0, 100, 0, 5, 2, 2, 1, 1},
};

const char* const kGameStateFields[] = {
    "side to move",      "highlighted hex", "selected unit",      "battle result",
    "view position",     "zoom level",      "side to move again", "turn",
    "computer side",     "fog of war",      "AI style",           "play by e-mail",
    "visibility always", "alert line",      "alert step",
};
// Positions 0 and 6 both hold the side to move, and SavedGameBindings ties both names to the one
// global SideToMove. They must stay equal, since a single variable cannot match two different
// values.
const int32_t kGameState[15] = {2, 4, 2, 0, 2, 1, 2, 17, 1, 0, 3, 0, 1, 7, 2};

const char* const kOrderWordNames[] = {
    "fireOnlyWithinEffectiveRange",
    "maintainCommandRange",
    "order word 1",
    "order word 2",
    "order word 3",
    "order word 4",
    "order word 5",
    "order word 6",
    "attackThreshold",
};
// Row 0 is a filler so that the side number can be the index. The last column is the attack
// threshold, 5 for side 1 and 3 for side 2.
const int32_t kOrders[3][9] = {{}, {0, 1, 0, 1, 0, 1, 1, 0, 5}, {1, 1, 1, 0, 1, 1, 0, 0, 3}};

// Statistics: row, column, and the value in the turn, battle and play-by-e-mail tables.
struct StatisticsEntry {
    int32_t row, column, turn, battle, pbem;
};
// Lists just the cells of interest; GoldenSavedGame writes zeros for the others. Row 10, column 1
// differs in all three tables (12, 7 and -4), so mixing up the tables cannot go unnoticed there.
const StatisticsEntry kStatistics[] = {
    {1, 1, 3, 3, 3},    {1, 2, 9, 9, 9},  {2, 2, 0, 1, 1},
    {10, 1, 12, 7, -4}, {10, 2, 0, 4, 0}, {19, 1, 15, 0, 0},  // MoraleModifier of side 1
    {19, 2, 70, 0, 0},                                        // and of side 2
};

// Slots 0 to 17 come from the table, with the clock's hour and minute in 15 and 16, and higher
// slots are 0. The slot must not be negative, as only the upper end is checked.
int32_t GoldenSetupSlot(int32_t slot) {
    // Disposition 2, readiness high, 1500 warriors, high ammunition, the weapon mix, repeating rifles and
    // sabres, visibility 10; both once-per-battle messages shown; the clock at 4:35.
    const int32_t kSlots[18] = {2, 100, 1500, 1, 30, 20, 50, 50, 50, 1, 1, 0, 10, 0, 1, 4, 35, 1};
    return slot < 18 ? kSlots[slot] : 0;
}

// Replay entries 0 .. 2: unit, kind, four parameters, result. Entry 0 is the empty one.
const int32_t kReplay[3][7] = {{0, 0, 0, 0, 0, 0, 0}, {2, 1, 4, 0, 0, 0, 0}, {2, 2, 0, 1, 3, 0, 1}};
const char* const kReplayFields[] = {"unit", "kind", "p1", "p2", "p3", "p4", "result"};

// The snapshot of each hex: unit, marker, caltrops, stakes, unit symbol.
const int32_t kSnapshot[6][5] = {{1, 0, 0, 0, 11}, {}, {}, {0, 0, 1, 0, 0}, {}, {2, 0, 0, 2003, 20}};
// The snapshot and the saved hexes show different moments and are not meant to match: here the
// company is still on hex 5 with symbol 20, while kSavedHexes has it on hex 4 and its saved symbol
// is 21.
const char* const kSnapshotFields[] = {"unit", "marker", "caltrops", "stakes", "unitSymbol"};

// Hexes of the saved game: unit, marker, feature.
const int32_t kSavedHexes[6][3] = {{1, 0, 1}, {0, 0, 0}, {0, 20, 0}, {0, 0, 0}, {2, 0, 0}, {0, 0, 0}};

// The extension block: per unit men, movePoints, commandRange, leaderRating, victoryValue, mountChanged;
// per feature points, fireMark, attackMark; per hex caltrops, stakes, zone of side 1, zone of side 2.
const char* const kExtensionUnitFieldNames[] = {"men",          "movePoints",   "commandRange",
                                                "leaderRating", "victoryValue", "mountChanged"};
// Several values depart from the scenario's, so that they can only have come from this block: the
// band has 240 men instead of 24, and the company has movePoints 9 instead of 8, commandRange 6
// instead of 4 and leaderRating 1 instead of -1.
const int32_t kExtensionUnits[2][6] = {{240, 0, 0, 0, 5, 0}, {60, 9, 6, 1, 10, 1}};
// Hex 3 has lost the caltrops that the scenario and the snapshot give it, and hex 5 still has its
// stakes, 2003, although the company has moved off to hex 4.
const int32_t kExtensionHexes[6][4] = {{0, 0, 0, 2}, {0, 0, 1, 0}, {0, 0, 0, 0},
                                       {0, 0, 0, 2}, {0, 0, 0, 0}, {0, 2003, 0, 0}};

}  // namespace

// Appends the fields in the order of the file, whose item numbers stand in the comments at the
// right. Counts are written ahead of the lists they govern, so a change to a list, such as a third
// unit, needs its count changed too.
GoldenFile GoldenScenario() {
    GoldenFile f;
    // At version 200 a unit record carries its last three numbers (readiness, uncontrolled,
    // startsDisrupted), which is why all 23 are written below.
    f.Int16("version", 200);                    // 1
    f.Int16("stamp", 777);                      // 2
    f.ZString("title", "The Golden Skirmish");  // 3
    f.ZString("icon name", "gold");             // 4
    f.Int16("reserved 5", 0);                   // 5
    // Constant follows the fields that ScenarioBindings has no binding for, here the reserved
    // ones. Keep the two in step when a field is added or gains a binding.
    f.Constant();
    f.Int16("unit count", 2);         // 6
    f.Int16("feature count", 1);      // 7
    f.Int16("objective count", 1);    // 8
    f.Int16("first side", 2);         // 9
    for (int i = 10; i <= 14; ++i) {  // 10-14
        f.Int16("reserved " + std::to_string(i), 0);
        f.Constant();
    }
    f.ZString("side-1 name", "Sioux-Cheyenne");               // 15
    f.ZString("side-2 name", "US Cavalry");                   // 16
    // No count precedes these lines, so the empty ones are written as well; leaving them out would
    // shift each field that follows.
    for (int32_t line = 0; line < kDescriptionLines; ++line)  // 17: always 100 lines
        f.ZString("description " + std::to_string(line), line == 0 ? "A battle of six hexes." : "");
    f.Int16("group count", 2);          // 18
    f.ZString("group 0 name", "Band");  // 19
    f.ZString("group 1 name", "Troop");
    // Units are numbered from 1 in names and on hexes, while the table starts at 0.
    for (int32_t i = 1; i <= 2; ++i) {  // 20: units 1, 2
        const ScenarioUnit& u = kScenarioUnits[i - 1];
        f.ZString(Name("unit", i, "name"), u.name);
        for (int k = 0; k < 23; ++k) f.Int16(Name("unit", i, kScenarioUnitFields[k]), u.values[k]);
    }
    // The record's hex is 0, and hex 0 in kScenarioHexes names feature 1 in return. Objective 1
    // and hex 3 are tied in the same way.
    f.ZString("feature 1 name", "Band A camp");  // 21: feature 1
    f.Int16("feature 1 symbol", 124);
    f.Int16("feature 1 side", 1);
    f.Int16("feature 1 kind", 1);
    f.Int16("feature 1 state", 0);
    f.Int16("feature 1 points", 1);
    f.Int16("feature 1 hex", 0);
    f.Int16("feature 1 unread value", 2);
    f.Int16("feature 1 defense", 1);
    f.Int16("feature 1 second unread value", 3);
    f.ZString("objective 1 name", "The ford");  // 22: objective 1
    f.Int16("objective 1 hex", 3);
    f.Int16("objective 1 unread value", 1);
    f.Int16("objective 1 value", 10);
    f.ZString("terrain set name", "qtnt");  // 23
    f.ZString("unit set name", "zunits");   // 24
    f.Byte("reserved 25", 0);               // 25
    f.Constant();
    // The hex records have no count of their own: 3 times 2 gives the six that follow.
    f.Int16("map width", 3);           // 26
    f.Int16("map height", 2);          // 27
    for (int32_t h = 0; h < 6; ++h) {  // 28: hexes 0 .. 5
        const ScenarioHex& hex = kScenarioHexes[h];
        for (int32_t k = 0; k < 7; ++k)
            f.Int16(Name("hex", h, ("layer " + std::to_string(k)).c_str()), hex.layers[k]);
        const int32_t values[] = {hex.feature,       hex.unit,     hex.label, hex.objective,
                                  hex.overlaySymbol, hex.caltrops, hex.stakes};
        for (int k = 0; k < 7; ++k) f.Int16(Name("hex", h, kHexFields[k]), values[k]);
    }
    f.Int16("label count", 1);                                 // 29
    f.Int16("label 1 hex", 1);                                 // 30: label 1
    // The text fills its field to the last character, whereas the font name below is shorter than
    // its field, so both the full and the padded case occur.
    f.ZString25("label 1 text", "Medicine Tail Coulee Ford");  // 25 characters: no NUL
    f.ZString25("label 1 font", "Arial");
    // The four bytes of the value all differ, so a wrong byte order would change it.
    f.Long("label 1 color", 0x00203040);
    f.Byte("label 1 size 0", 6);
    f.Byte("label 1 size 1", 8);
    f.Byte("label 1 size 2", 10);
    f.Byte("label 1 placement 0", 1);
    f.Byte("label 1 placement 1", 2);
    f.Byte("label 1 placement 2", 8);
    f.Byte("label 1 style", 48);
    f.Byte("reserved 31", 0);  // 31
    f.Constant();
    f.Byte("reserved 32", 0);  // 32
    f.Constant();
    f.Int16("view position", 1);       // 33
    f.Int16("zoom", 1);                // 34
    f.Byte("background colour", 5);    // 35
    f.Int16("terrain type count", 2);  // 36
    const char* const terrainNames[] = {"Open", "Valley"};
    // Each row is height, move cost, defence and a value the game does not read. Two types are
    // enough because the hex layers above use symbols 0 and 1 alone.
    const int32_t terrainValues[2][4] = {{1, 1, 0, 7}, {0, 1, 0, 7}};
    for (int32_t t = 0; t < 2; ++t) {  // 37: terrain types 0, 1
        f.ZString(Name("terrain type", t, "name"), terrainNames[t]);
        f.Int16(Name("terrain type", t, "height"), terrainValues[t][0]);
        f.Int16(Name("terrain type", t, "moveCost"), terrainValues[t][1]);
        f.Int16(Name("terrain type", t, "defense"), terrainValues[t][2]);
        f.Int16(Name("terrain type", t, "unread value"), terrainValues[t][3]);
    }
    // Each slot gets its own number, 100 to 124, so that a list read one place off is noticed.
    for (int32_t slot = 0; slot < 25; ++slot)  // 38
        f.Int16("special symbol " + std::to_string(slot), 100 + slot);
    return f;
}

// Builds the layouts from one sequence: Older leaves out the version byte, Ours adds the extension
// block at the end, and everything between is common to them. A change to the middle part
// therefore reaches each layout.
GoldenFile GoldenSavedGame(GoldenSavedLayout layout) {
    GoldenFile f;
    f.Int16("stamp", 777);                     // 1
    if (layout != GoldenSavedLayout::Older) {  // 2
        f.Byte("version", 201);
        f.Constant();
    }
    f.ZString("scenario file", "ZAR000.k7s");  // 3
    for (int32_t i = 1; i <= 2; ++i) {         // 4: units 1, 2
        for (int k = 0; k < 37; ++k) f.Int16(Name("unit", i, kSavedUnitFieldNames[k]), kSavedUnits[i - 1][k]);
    }
    // This part of the file holds just three numbers of a feature; its points and marks are in the
    // extension block.
    f.Int16("feature 1 state", 0);  // 5: feature 1
    f.Int16("feature 1 hex", 0);
    f.Int16("feature 1 symbol", 68);
    for (int32_t h = 0; h < 6; ++h) {  // 6: hexes 0 .. 5
        f.Int16(Name("hex", h, "unit"), kSavedHexes[h][0]);
        f.Int16(Name("hex", h, "marker"), kSavedHexes[h][1]);
        f.Int16(Name("hex", h, "feature"), kSavedHexes[h][2]);
    }
    // The full grid of 20 rows and 3 columns is written, column 0 included, with the three tables'
    // values side by side for each cell rather than one table after another.
    for (int32_t row = 0; row < 20; ++row) {  // 7: statistics
        for (int32_t column = 0; column < 3; ++column) {
            // Starts as a cell of zeros and is replaced when kStatistics lists the same row and
            // column.
            StatisticsEntry e{row, column, 0, 0, 0};
            for (const StatisticsEntry& s : kStatistics) {
                if (s.row == row && s.column == column) e = s;
            }
            const std::string at = " row " + std::to_string(row) + " column " + std::to_string(column);
            f.Int16("turn statistics" + at, e.turn);
            f.Int16("battle statistics" + at, e.battle);
            f.Int16("pbem statistics" + at, e.pbem);
        }
    }
    for (int k = 0; k < 15; ++k) f.Int16(kGameStateFields[k], kGameState[k]);  // 8: game state
    for (int32_t side = 1; side <= 2; ++side) {                                // 9: standing orders
        for (int k = 0; k < 9; ++k) f.Int16(Name("side", side, kOrderWordNames[k]), kOrders[side][k]);
    }
    for (int32_t w = 0; w < 10; ++w) f.Int16("reserved word " + std::to_string(w), 100 + w);  // 10
    for (int32_t slot = 0; slot < 50; ++slot)
        f.Int16("setup option " + std::to_string(slot), GoldenSetupSlot(slot));                 // 11
    // Cycles through 1, 2, 3 and 4: group 0 gets 1, group 3 gets 4 and group 4 gets 1 again.
    for (int32_t g = 0; g < 20; ++g) f.Int16("computer mode " + std::to_string(g), 1 + g % 4);  // 12
    f.Int16("replay count", 2);                                                                 // 13
    // Entry 0, the empty one, is written but not counted, so a count of 2 means three entries in
    // the file.
    for (int32_t e = 0; e <= 2; ++e) {  // 14: entries 0 .. count
        for (int k = 0; k < 7; ++k) f.Int16(Name("replay entry", e, kReplayFields[k]), kReplay[e][k]);
    }
    for (int32_t h = 0; h < 6; ++h) {  // 15: snapshot of hexes 0 .. 5
        for (int k = 0; k < 5; ++k) f.Int16(Name("snapshot hex", h, kSnapshotFields[k]), kSnapshot[h][k]);
    }
    // The other layouts end with the snapshot; what follows is the extension block.
    if (layout != GoldenSavedLayout::Ours) return f;

    // Built apart from the main file because the block states its length before its contents. It
    // holds 3 counts, 12 unit numbers, 3 feature numbers and 24 hex numbers: 42 values of two
    // bytes, or 84 bytes.
    GoldenFile payload;
    payload.Int16("extension unit count", 2);
    payload.Int16("extension feature count", 1);
    payload.Int16("extension hex count", 6);
    for (int32_t i = 1; i <= 2; ++i) {
        for (int k = 0; k < 6; ++k)
            payload.Int16(Name("unit", i, kExtensionUnitFieldNames[k]), kExtensionUnits[i - 1][k]);
    }
    // The scenario gives this feature 1 point, so the 3 here shows whether the block was applied.
    payload.Int16("feature 1 points", 3);
    payload.Int16("feature 1 fireMark", -1);
    payload.Int16("feature 1 attackMark", 1);
    for (int32_t h = 0; h < 6; ++h) {
        payload.Int16(Name("hex", h, "caltrops"), kExtensionHexes[h][0]);
        payload.Int16(Name("hex", h, "stakes"), kExtensionHexes[h][1]);
        payload.Int16(Name("hex", h, "zone of side 1"), kExtensionHexes[h][2]);
        payload.Int16(Name("hex", h, "zone of side 2"), kExtensionHexes[h][3]);
    }
    for (const char c : {'V', 'R', 'M', 'X'}) {  // the tag
        f.Byte(std::string("tag ") + c, c);
        f.Constant();
    }
    f.Byte("block version", 1);
    f.Constant();
    // Taken from the finished payload, so the length follows by itself when fields are added
    // above; this line must stay below the last of them.
    f.Long("payload length", static_cast<uint32_t>(payload.Bytes().size()));
    f.Constant();
    f.Append(payload);
    return f;
}

// Gives each scenario field that is not marked Constant its variable in s. The number of hex
// bindings follows the size of s.hexes at the time of the call, so s has to be loaded first. The
// order of the list differs from the file's, which does no harm because names make the match.
std::vector<GoldenBinding> ScenarioBindings(ScenarioContents& s) {
    std::vector<GoldenBinding> b = {
        Bind("version", s.version),
        Bind("stamp", s.stamp),
        BindText("title", s.title),
        BindText("icon name", s.iconName),
        Bind("unit count", s.unitCount),
        Bind("feature count", s.featureCount),
        Bind("objective count", s.objectiveCount),
        Bind("first side", s.firstSide),
        BindText("side-1 name", s.sideNames[1]),
        BindText("side-2 name", s.sideNames[2]),
        Bind("group count", s.groupCount),
        BindText("terrain set name", s.terrainSetName),
        BindText("unit set name", s.unitSetName),
        Bind("map width", s.mapWidth),
        Bind("map height", s.mapHeight),
        Bind("label count", s.labelCount),
        Bind("view position", s.viewTopLeftHex),
        Bind("zoom", s.zoom),
        Bind("background colour", s.backgroundColour),
        Bind("terrain type count", s.terrainTypeCount),
    };
    for (int32_t line = 0; line < kDescriptionLines; ++line)
        b.push_back(BindText("description " + std::to_string(line), s.description[line]));
    // Groups are counted from 0, unlike units, features, objectives and labels, whose records
    // start at 1. Names held in fixed arrays are passed with their size, since a full array need
    // not end in a NUL.
    for (int32_t g = 0; g < 2; ++g)
        b.push_back(BindText(Name("group", g, "name"), s.groups[g].name, sizeof(s.groups[g].name)));
    for (int32_t i = 1; i <= 2; ++i) {
        UnitRecord& u = s.units[i];
        // Must keep the order of kScenarioUnitFields. Two swapped pointers would still compile and
        // would put a value under the wrong name.
        int32_t* const fields[] = {
            &u.symbol,       &u.arrivalTurn,  &u.side,           &u.group,        &u.unitType,
            &u.unitClass,    &u.men,          &u.morale,         &u.combatWeapon, &u.missileWeapon,
            &u.ammo,         &u.reservedA,    &u.reservedB,      &u.isLeader,     &u.commandRange,
            &u.leaderRating, &u.movePoints,   &u.victoryValue,   &u.hex,          &u.supply,
            &u.readiness,    &u.uncontrolled, &u.startsDisrupted};
        b.push_back(BindText(Name("unit", i, "name"), u.name, sizeof(u.name)));
        for (int k = 0; k < 23; ++k) b.push_back(Bind(Name("unit", i, kScenarioUnitFields[k]), *fields[k]));
    }
    FeatureRecord& f = s.features[1];
    b.push_back(BindText("feature 1 name", f.name, sizeof(f.name)));
    b.push_back(Bind("feature 1 symbol", f.symbol));
    b.push_back(Bind("feature 1 side", f.side));
    b.push_back(Bind("feature 1 kind", f.kind));
    b.push_back(Bind("feature 1 state", f.state));
    b.push_back(Bind("feature 1 points", f.points));
    b.push_back(Bind("feature 1 hex", f.hex));
    // The two unread values of a feature are kept in spareA and spareB, which lie on either side
    // of the defence value in the file.
    b.push_back(Bind("feature 1 unread value", f.spareA));
    b.push_back(Bind("feature 1 defense", f.defense));
    b.push_back(Bind("feature 1 second unread value", f.spareB));
    ObjectiveRecord& o = s.objectives[1];
    b.push_back(BindText("objective 1 name", o.name, sizeof(o.name)));
    b.push_back(Bind("objective 1 hex", o.hex));
    b.push_back(Bind("objective 1 unread value", o.spare));
    b.push_back(Bind("objective 1 value", o.value));
    for (int32_t h = 0; h < static_cast<int32_t>(s.hexes.size()); ++h) {
        HexRecord& hex = s.hexes[h];
        for (int32_t k = 0; k < 7; ++k)
            b.push_back(Bind(Name("hex", h, ("layer " + std::to_string(k)).c_str()), hex.layers[k]));
        int32_t* const fields[] = {&hex.feature,       &hex.unit,     &hex.label, &hex.objective,
                                   &hex.overlaySymbol, &hex.caltrops, &hex.stakes};
        for (int k = 0; k < 7; ++k) b.push_back(Bind(Name("hex", h, kHexFields[k]), *fields[k]));
    }
    MapLabelRecord& l = s.labels[1];
    b.push_back(Bind("label 1 hex", l.hex));
    b.push_back(BindText("label 1 text", l.text, sizeof(l.text)));
    b.push_back(BindText("label 1 font", l.fontName, sizeof(l.fontName)));
    b.push_back(Bind("label 1 color", l.color));
    for (int32_t z = 0; z < 3; ++z) {
        b.push_back(Bind("label 1 size " + std::to_string(z), l.size[z]));
        b.push_back(Bind("label 1 placement " + std::to_string(z), l.placement[z]));
    }
    b.push_back(Bind("label 1 style", l.style));
    for (int32_t t = 0; t < 2; ++t) {
        TerrainType& type = s.terrainTypes[t];
        b.push_back(BindText(Name("terrain type", t, "name"), type.name, sizeof(type.name)));
        b.push_back(Bind(Name("terrain type", t, "height"), type.height));
        b.push_back(Bind(Name("terrain type", t, "moveCost"), type.moveCost));
        b.push_back(Bind(Name("terrain type", t, "defense"), type.defense));
        b.push_back(Bind(Name("terrain type", t, "unread value"), type.spare));
    }
    for (int32_t slot = 0; slot < 25; ++slot)
        b.push_back(Bind("special symbol " + std::to_string(slot), s.scenarioSymbols[slot]));
    return b;
}

// Holds the values to expect after loading where they may differ from those written. Of the
// stakes, the 4 on hex 2 goes to 0, and the 3 on hex 5 becomes 2003, the 3 with side 2 in the
// thousands. Unit 2's readiness is listed although it stays at 100, as the counterpart to the
// band's.
std::map<std::string, int64_t> GoldenScenarioAfterLoad() {
    return {
        {"unit 1 readiness", 0},    // on its camp
        {"unit 2 readiness", 100},  // on no camp
        {"hex 2 stakes", 0},        // no unit on them
        {"hex 5 stakes", 2003},     // under a unit of side 2
    };
}

// Binds the names of a saved game to the core's globals. The loops run over UnitCount,
// FeatureCount and Hexes as they stand at the call, so a battle must be loaded beforehand, and
// units or hexes added later have no bindings in a list already made.
std::vector<GoldenBinding> SavedGameBindings() {
    // The file stores a bare name but the global is a whole path, so this entry uses two functions
    // instead of a variable. Reading drops the folder; writing keeps it and replaces the last
    // part, so "maps/a" given "b" becomes "maps/b".
    std::vector<GoldenBinding> b = {
        Bind("stamp", ScenarioStamp),
        {"scenario file", nullptr, nullptr, [] { return ScenarioPath.filename().string(); },
         [](const std::string& name) { ScenarioPath = ScenarioPath.parent_path() / name; }},
        Bind("replay count", ReplayLogCount),
        Bind("extension unit count", UnitCount),
        Bind("extension feature count", FeatureCount),
        Bind("extension hex count", HexCount),
    };
    for (int32_t i = 1; i <= UnitCount; ++i) {
        UnitRecord& u = Units[i];
        // Must keep the order of kSavedUnitFieldNames, the sequence in which GoldenSavedGame
        // writes the 37 numbers.
        int32_t* const fields[] = {
            &u.arrivalTurn,      &u.hex,
            &u.status,           &u.menLost,
            &u.morale,           &u.ammo,
            &u.movePointsLeft,   &u.moved,
            &u.attacked,         &u.shotsFired,
            &u.posture,          &u.supply,
            &u.fatigue,          &u.chargeMark,
            &u.fireMark,         &u.rallyTried,
            &u.turnStartZoc,     &u.turnStartHex,
            &u.turnLosses,       &u.combatCount,
            &u.closeCombatSeen,  &u.defenderMark,
            &u.aiObjectiveHex,   &u.symbol,
            &u.isLeader,         &u.commandingLeader,
            &u.gaveReactionFire, &u.drewReactionFire,
            &u.holdPosition,     &u.uncontrolled,
            &u.readiness,        &u.startsDisrupted,
            &u.combatWeapon,     &u.missileWeapon,
            &u.unitClass,        &u.dismounted,
            &u.unitType,
        };
        for (int k = 0; k < 37; ++k) b.push_back(Bind(Name("unit", i, kSavedUnitFieldNames[k]), *fields[k]));
        // These names share the "unit N" prefix with the 37 above, so the two lists must have no
        // field name in common; movePoints here and movePointsLeft there are separate fields.
        int32_t* const extension[] = {&u.men,          &u.movePoints,   &u.commandRange,
                                      &u.leaderRating, &u.victoryValue, &u.mountChanged};
        for (int k = 0; k < 6; ++k)
            b.push_back(Bind(Name("unit", i, kExtensionUnitFieldNames[k]), *extension[k]));
    }
    for (int32_t i = 1; i <= FeatureCount; ++i) {
        FeatureRecord& f = Features[i];
        b.push_back(Bind(Name("feature", i, "state"), f.state));
        b.push_back(Bind(Name("feature", i, "hex"), f.hex));
        b.push_back(Bind(Name("feature", i, "symbol"), f.symbol));
        b.push_back(Bind(Name("feature", i, "points"), f.points));
        b.push_back(Bind(Name("feature", i, "fireMark"), f.fireMark));
        b.push_back(Bind(Name("feature", i, "attackMark"), f.attackMark));
    }
    // One index serves both Hexes and ReplaySnapshot, so the snapshot must have at least as many
    // entries as the map has hexes.
    for (int32_t h = 0; h < static_cast<int32_t>(Hexes.size()); ++h) {
        HexRecord& hex = Hexes[h];
        b.push_back(Bind(Name("hex", h, "unit"), hex.unit));
        b.push_back(Bind(Name("hex", h, "marker"), hex.marker));
        b.push_back(Bind(Name("hex", h, "feature"), hex.feature));
        b.push_back(Bind(Name("hex", h, "caltrops"), hex.caltrops));
        b.push_back(Bind(Name("hex", h, "stakes"), hex.stakes));
        // Zones are indexed by side number, so side 1 is element 1 and element 0 is left unbound.
        b.push_back(Bind(Name("hex", h, "zone of side 1"), hex.zoc[1]));
        b.push_back(Bind(Name("hex", h, "zone of side 2"), hex.zoc[2]));
        HexSnapshot& snap = ReplaySnapshot[h];
        int32_t* const snapshot[] = {&snap.unit, &snap.marker, &snap.caltrops, &snap.stakes,
                                     &snap.unitSymbol};
        for (int k = 0; k < 5; ++k)
            b.push_back(Bind(Name("snapshot hex", h, kSnapshotFields[k]), *snapshot[k]));
    }
    // The golden file writes 20 rows, so kStatisticsRows has to agree with that number for the
    // names to pair up. The same holds for the setup slots (50) and the computer modes (20)
    // further down.
    for (int32_t row = 0; row < kStatisticsRows; ++row) {
        for (int32_t column = 0; column < 3; ++column) {
            const std::string at = " row " + std::to_string(row) + " column " + std::to_string(column);
            b.push_back(Bind("turn statistics" + at, TurnStatistics[row][column]));
            b.push_back(Bind("battle statistics" + at, BattleStatistics[row][column]));
            b.push_back(Bind("pbem statistics" + at, PbemStatistics[row][column]));
        }
    }
    // SideToMove appears twice because the file stores it twice; writing through either binding
    // changes the same global.
    int32_t* const gameState[] = {&SideToMove,       &HighlightHex, &SelectedUnit, &BattleResult,
                                  &ViewTopLeftHex,   &ZoomLevel,    &SideToMove,   &Turn,
                                  &ComputerSide,     &FogOfWar,     &AIStyle,      &PlayByEmail,
                                  &VisibilityAlways, &AlertLine,    &AlertStep};
    for (int k = 0; k < 15; ++k) b.push_back(Bind(kGameStateFields[k], *gameState[k]));
    for (int32_t side = 1; side <= 2; ++side) {
        StandingOrdersRecord& o = StandingOrdersBySide[side];
        int32_t* const words[] = {&o.fireOnlyWithinEffectiveRange,
                                  &o.maintainCommandRange,
                                  &o.orderWords[0],
                                  &o.orderWords[1],
                                  &o.orderWords[2],
                                  &o.orderWords[3],
                                  &o.orderWords[4],
                                  &o.orderWords[5],
                                  &o.attackThreshold};
        for (int k = 0; k < 9; ++k) b.push_back(Bind(Name("side", side, kOrderWordNames[k]), *words[k]));
    }
    for (int32_t w = 0; w < 10; ++w)
        b.push_back(Bind("reserved word " + std::to_string(w), ReservedWords[w]));
    for (int32_t slot = 0; slot < kSetupOptionSlots; ++slot)
        b.push_back(Bind("setup option " + std::to_string(slot), SetupOptions[slot]));
    for (int32_t g = 0; g < kBattalionModeGroups; ++g)
        b.push_back(Bind("computer mode " + std::to_string(g), BattalionAIState[g]));
    // Binds a fixed range of entries, 0 to 10, whatever ReplayLogCount says. The golden file has
    // entries 0 to 2, so the names of the rest match nothing in it; a log with more than ten
    // entries would have its later ones unbound.
    for (int32_t e = 0; e <= 10; ++e) {
        ReplayLogEntry& entry = ReplayLog[e];
        int32_t* const fields[] = {&entry.unit, &entry.kind, &entry.p1,    &entry.p2,
                                   &entry.p3,   &entry.p4,   &entry.result};
        for (int k = 0; k < 7; ++k) b.push_back(Bind(Name("replay entry", e, kReplayFields[k]), *fields[k]));
    }
    return b;
}
