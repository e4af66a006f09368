/*
 * Compares the full list of calls recorded by a drawing surface with the list expected from the
 * map painter and the map display. The fixture builds a small map with made-up symbol sets and
 * sets the globals the drawing reads; the tests then change hexes, units, labels or switches and
 * draw. In the recorded lines T is a terrain symbol, U a unit counter and Text a string, each with
 * its pixel corner, so a list fixes both order and place. Expected positions hold for one zoom
 * level, so a test that needs another calls SetZoom before it draws.
 */
#include <cstring>
#include <string>
#include <vector>

#include "files/scenario_file.h"
#include "files/symbol_sets.h"
#include "mapview/map_display.h"
#include "mapview/map_painter.h"
#include "mapview/zoom_metrics.h"
#include "model/battle_state.h"
#include "model/features.h"
#include "model/groups.h"
#include "model/hexes.h"
#include "model/map_objects.h"
#include "support/fixture_map.h"
#include "support/recording_surface.h"

namespace {

constexpr int32_t kTerrainRise = 8;  // ground of height 2
constexpr int32_t kTerrainPeak = 9;  // ground of height 4
constexpr int32_t kUnmaskedSymbol = 40;

// A square terrain symbol of the game's sizes, and a smaller unit counter: 16 x 12, 30 x 24, 40 x 36.
SymbolRecord Square(int32_t n, bool masked) {
    SymbolRecord r{};
    for (int32_t z = 0; z < 3; ++z) {
        const int32_t size = kStandardSymbolSize[z];
        // The symbols of a zoom level stand side by side in one row, and right and bottom are the
        // last pixels inside. With a size of 50, symbol 2 covers 100 to 149 across and 0 to 49
        // down.
        r.left[z] = n * size;
        r.top[z] = 0;
        r.right[z] = r.left[z] + size - 1;
        r.bottom[z] = size - 1;
    }
    r.masked = masked ? 1 : 0;
    return r;
}

SymbolRecord Counter(int32_t n) {
    constexpr int32_t kWidth[3] = {16, 30, 40};
    constexpr int32_t kHeight[3] = {12, 24, 36};
    SymbolRecord r{};
    for (int32_t z = 0; z < 3; ++z) {
        r.left[z] = n * kWidth[z];
        r.right[z] = r.left[z] + kWidth[z] - 1;
        r.bottom[z] = kHeight[z] - 1;
    }
    r.masked = 1;
    return r;
}

// A 10 x 8 map drawn at the top-left of a headless-sized view, without margins, raise or map text
// unless a test turns them on.
class MapDrawingTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(10, 8);
        TerrainTypes[kTerrainRise] = TerrainType{"Rise", 2, 1, 0, 0};
        TerrainTypes[kTerrainPeak] = TerrainType{"Peak", 4, 1, 0, 0};
        TerrainTypeCount = 10;
        // Numbers 0 to 129 exist, enough for the scenario slots up to 128 and for the fixed
        // numbers the tests expect, such as 17, 20 and 124.
        for (int32_t n = 0; n < 130; ++n) TerrainSymbols.push_back(Square(n, n != 0 && n != kUnmaskedSymbol));
        for (int32_t n = 0; n < 120; ++n) UnitSymbols.push_back(Counter(n));
        SymbolSize = {20, 36, 50};
        // Each slot gets a number of its own, so a recorded T125 to T128 tells which slot it came
        // from.
        ScenarioSymbols[kSlotTargetMarker] = 125;
        ScenarioSymbols[kSlotMoveMark] = 126;
        ScenarioSymbols[kSlotObjective] = 127;
        ScenarioSymbols[kSlotMapOverlay] = 128;
        MapActive = true;
        ElevationDisplayOn = false;
        MapTextOn = false;
        SideToMove = kSideCavalry;
        view.viewWidth = kHeadlessViewWidth;
        view.viewHeight = kHeadlessViewHeight;
        InitZoomMetrics(view);
        // Zoom 2 is the level for tests that do not choose one. Hexes are then 48 pixels apart
        // across and 39 down, with odd rows 24 further right, so hex (1, 2) lies at 2 * 48 + 24 =
        // 120, 39.
        SetZoom(2);
    }

    // The metrics in view must be recalculated after ZoomLevel changes, or hexes would be placed
    // with the pitch of the former level.
    void SetZoom(int32_t zoom) {
        ZoomLevel = zoom;
        RecalcViewMetrics(view);
    }

    // Draws rows + 1 x cols + 1 hexes from (row, col) with the layer mask, measured from hex 0.
    std::vector<std::string> DrawRange(int32_t row, int32_t col, int32_t rows, int32_t cols,
                                       uint8_t layers = kRedrawAllButClear) {
        surface.Clear();
        painter.DrawHexRange(view, 0, HexAt(row, col), rows, cols, layers);
        return surface.calls;
    }

    std::vector<std::string> DrawHex(int32_t row, int32_t col) {
        surface.Clear();
        painter.DrawSingleHex(view, 0, 0, 7, 9, HexAt(row, col));
        return surface.calls;
    }

    UnitRecord& ShownUnit(int32_t unit, int32_t side, int32_t row, int32_t col) {
        UnitRecord& u = PlaceTestUnit(unit, side, HexAt(row, col));
        u.shown = 1;
        u.movePointsLeft = u.movePoints;
        return u;
    }

    // Ties the label to its hex from both sides, l.hex and the hex's label field. The record is
    // emptied first, so copying at most size minus 1 characters leaves the last byte zero and the
    // strings ended. The count can grow but not shrink, so labels may be added in any order of
    // number.
    MapLabelRecord& Label(int32_t number, int32_t row, int32_t col, const char* text) {
        MapLabelCount = std::max(MapLabelCount, number);
        MapLabelRecord& l = MapLabels[number];
        l = MapLabelRecord{};
        l.hex = HexAt(row, col);
        std::strncpy(l.text, text, sizeof l.text - 1);
        std::strncpy(l.fontName, "Arial", sizeof l.fontName - 1);
        // Red sits in the low byte: this value is recorded as #563412.
        l.color = 0x00123456;
        l.size[0] = l.size[1] = l.size[2] = 8;
        l.placement[0] = l.placement[1] = l.placement[2] = 1;
        Hexes[l.hex].label = number;
        return l;
    }

    ViewState view;
    RecordingSurface surface;
    // Members are built in order of declaration, so surface has to stand before the painter that
    // is given it.
    MapPainter painter{surface};
};

// Ground is drawn in passes over the whole range, elevation 1 first and 4 last, which lets higher
// ground overlap lower. Elevations 0 and 5 fall outside the passes and get no ground symbol, but
// the counters on those hexes are still drawn, after the terrain.
TEST_F(MapDrawingTest, TerrainIsDrawnByElevationWhateverTheRowsAndHighestLast) {
    Hexes[HexAt(1, 1)].layers[0] = kTerrainHill;    // 3
    Hexes[HexAt(1, 3)].layers[0] = kTerrainRise;    // 2
    Hexes[HexAt(2, 1)].layers[0] = kTerrainPeak;    // 4
    Hexes[HexAt(2, 2)].layers[0] = kTerrainValley;  // 0: no terrain pass
    Hexes[HexAt(2, 3)].layers[0] = kTerrainRidge;   // 5: none either
    ShownUnit(1, kSideCavalry, 2, 2).symbol = 20;
    ShownUnit(2, kSideCavalry, 2, 3).symbol = 22;
    SetZoom(0);
    // Pitches 18 x 15; odd rows half a column right.
    EXPECT_EQ(DrawRange(1, 1, 1, 2), (std::vector<std::string>{
                                         "T0 45,15",  // elevation 1
                                         "T8 63,15",  // 2
                                         "T4 27,15",  // 3
                                         "T9 18,30",  // 4
                                         "U20 39,34 16x12",
                                         "U22 57,34 16x12",
                                     }));
}

// The first hex carries many kinds of mark at once, so the list spells out their order: ground,
// upper layers, marker, map overlay, move mark, feature, attack mark, objective, the hex's own
// overlay symbol and last the highlight. The second hex is finished before the text begins, and
// the counter comes after the text.
TEST_F(MapDrawingTest, AHexDrawsItsLayersAndMarksInOrderThenTextThenUnits) {
    HexRecord& h = Hexes[HexAt(1, 2)];
    h.layers[1] = 12;
    h.layers[3] = 13;
    h.marker = kMarkerUnitDestroyed;
    h.moveMark = 3;
    h.objective = 1;
    h.overlaySymbol = kUnmaskedSymbol;
    PlaceTestFeature(1, kFeatureCamp, HexAt(1, 2)).shown = 1;
    Features[1].attackMark = 1;
    MapOverlayOn = true;
    MapTextOn = true;
    // The text, 24 pixels wide, is centred below the 50-pixel symbol: 120 + (50 - 24) / 2 = 133
    // across and 39 + 50 = 89 down.
    Label(1, 1, 2, "Camp");
    ShownUnit(4, kSideCavalry, 1, 3).symbol = 20;
    SelectedUnit = 4;
    HighlightHex = HexAt(1, 2);
    EXPECT_EQ(DrawRange(1, 2, 0, 1), (std::vector<std::string>{
                                         "T0 120,39",
                                         "T12 120,39",
                                         "T13 120,39",
                                         "T20 120,39",
                                         "T128 120,39",  // the overlay of every hex
                                         "T126 120,39",  // the move mark
                                         "T124 120,39",
                                         "T125 120,39",  // the camp under attack
                                         "T127 120,39",
                                         "T40 120,39 or",
                                         "T17 120,39",
                                         "T0 168,39",
                                         "T128 168,39",  // the next hex
                                         "Text 'Camp' Arial 8 #563412 133,89",
                                         "U20 170,42 40x36",
                                         "Text 'R' Small Fonts 7 #ffffff 190,82",
                                     }));
    // One hex alone: no text, and the highlight over the unit.
    Hexes[HexAt(1, 2)].feature = 0;
    PlaceTestUnit(5, kSideCavalry, HexAt(1, 2)).shown = 1;
    Units[5].symbol = 22;
    const std::vector<std::string> single = DrawHex(1, 2);
    // Stops the test on a shorter list, for which the unsigned size() - 3 below would wrap round.
    ASSERT_GE(single.size(), 3u);
    EXPECT_EQ(single[single.size() - 3], "U22 122,42 40x36");
    EXPECT_EQ(single.back(), "T17 120,39");
    EXPECT_TRUE(DrawHex(9, 9).empty());  // off the map
}

// A mark needs MoveMarksOn, ComputerMoving at 0 and all four running flags off. The marks 2 and -4
// both show as symbol 126, while 1003 brings symbol 30 in its place.
TEST_F(MapDrawingTest, MoveMarksShowOnlyWhileNothingRunsOnItsOwn) {
    struct Case {
        const char* what;
        int32_t mark;
        bool* flag;
        int32_t computerMoving;
        bool marksOn;
        const char* drawn;  // nullptr: no mark
    };
    const Case kCases[] = {
        {"a reachable hex", 2, nullptr, 0, true, "T126 48,0"},
        {"the frontier", -4, nullptr, 0, true, "T126 48,0"},
        {"an attack from the hex", 1003, nullptr, 0, true, "T30 48,0"},
        {"the computer moves", 2, nullptr, 1, true, nullptr},
        {"marks off", 2, nullptr, 0, false, nullptr},
        {"reaction fire", 2, &ReactionFireRunning, 0, true, nullptr},
        {"a battalion order", 2, &BattalionOrderRunning, 0, true, nullptr},
        {"a move", 2, &MoveRunning, 0, true, nullptr},
        {"a segment step", 2, &SegmentStepsRunning, 0, true, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Hexes[HexAt(0, 1)].moveMark = c.mark;
        ComputerMoving = c.computerMoving;
        MoveMarksOn = c.marksOn;
        if (c.flag != nullptr) *c.flag = true;
        std::vector<std::string> expected = {"T0 48,0"};
        if (c.drawn != nullptr) expected.push_back(c.drawn);
        EXPECT_EQ(DrawRange(0, 1, 0, 0), expected);
        // The flags are globals; left on, this one would suppress the marks in the rows that
        // follow.
        if (c.flag != nullptr) *c.flag = false;
    }
}

// At zoom 2 the spare room is 50 - 40 = 10 across and 50 - 36 = 14 down. A quarter of it, cut to
// whole pixels, is 2 and 3, which puts the counter of the hex at 96, 78 on 98, 81. Zoom 0 has no
// letters, zoom 1 has three, and zoom 2 keeps just the status letter.
TEST_F(MapDrawingTest, CountersSitAQuarterIntoTheirSpareRoomWithTheirLettersByZoom) {
    struct Case {
        int32_t zoom;
        std::vector<std::string> calls;
    };
    const Case kCases[] = {
        {0, {"U20 39,34 16x12"}},
        {1,
         {"U20 72,60 30x24", "Text '7' Small Fonts 6 #ffffff 78,64", "Text 'U' Small Fonts 6 #800000 96,82",
          "Text 'R' Small Fonts 6 #ffffff 86,90"}},
        {2, {"U20 98,81 40x36", "Text 'R' Small Fonts 7 #ffffff 118,121"}},
    };
    ShownUnit(5, kSideCavalry, 2, 2).symbol = 20;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.zoom);
        SetZoom(c.zoom);
        std::vector<std::string> calls = DrawRange(2, 2, 0, 0);
        calls.erase(calls.begin());  // the ground
        EXPECT_EQ(calls, c.calls);
    }
}

// Side 2 carries a 7 and side 1 does not. The middle letter is the first of the unit's name or,
// for side 1, of its group's name; leaders and the supply unit go without it. Status 1 to 4 shows
// as R, D, x and X, and the letter is grey in the one row with no movement points left.
TEST_F(MapDrawingTest, LettersFollowTheSideTheCounterAndTheStatus) {
    struct Case {
        const char* what;
        int32_t side, symbol, type, leader, dismounted, status, pointsLeft;
        const char* name;
        std::vector<std::string> texts;
    };
    // At zoom 1 the counter of (2, 2) lies at 72, 60.
    const Case kCases[] = {
        {"a company",
         2,
         20,
         kTypeCavalry,
         0,
         0,
         1,
         8,
         "Company",
         {"'7' Small Fonts 6 #ffffff 78,64", "'C' Small Fonts 6 #800000 96,82",
          "'R' Small Fonts 6 #ffffff 86,90"}},
        {"an M sits further left",
         2,
         20,
         kTypeCavalry,
         0,
         0,
         2,
         8,
         "M Company",
         {"'7' Small Fonts 6 #ffffff 78,64", "'M' Small Fonts 6 #800000 94,82",
          "'D' Small Fonts 6 #ffffff 86,90"}},
        {"on foot in white",
         2,
         22,
         kTypeInfantry,
         0,
         1,
         3,
         0,
         "Company",
         {"'7' Small Fonts 6 #ffffff 78,64", "'C' Small Fonts 6 #ffffff 96,82",
          "'x' Small Fonts 6 #c0c0c0 86,90"}},
        {"the greys in white",
         2,
         1,
         kTypeCavalry,
         0,
         0,
         4,
         8,
         "Company",
         {"'7' Small Fonts 6 #ffffff 78,64", "'C' Small Fonts 6 #ffffff 96,82",
          "'X' Small Fonts 6 #ffffff 86,90"}},
        {"headquarters",
         2,
         14,
         kTypeCavalry,
         1,
         0,
         1,
         8,
         "Staff",
         {"'7' Small Fonts 6 #ffffff 78,64", "'R' Small Fonts 6 #ffffff 86,90"}},
        {"the pack train",
         2,
         62,
         kTypeSupply,
         0,
         0,
         1,
         8,
         "Packs",
         {"'7' Small Fonts 6 #ffffff 78,64", "'R' Small Fonts 6 #ffffff 86,90"}},
        {"a war band",
         1,
         40,
         kTypeCavalry,
         0,
         0,
         1,
         8,
         "Band",
         {"'O' Small Fonts 6 #ff9a35 96,82", "'R' Small Fonts 6 #ffff00 86,90"}},
        {"a war leader", 1, 44, kTypeCavalry, 1, 0, 1, 8, "Leader", {"'R' Small Fonts 6 #ffff00 86,90"}},
    };
    SetZoom(1);
    std::strncpy(Groups[3].name, "Oglala", sizeof Groups[3].name - 1);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        UnitRecord& u = ShownUnit(6, c.side, 2, 2);
        // strncpy fills the rest of the field with zeros, so a short name leaves nothing behind of
        // a longer one.
        std::strncpy(u.name, c.name, sizeof u.name - 1);
        u.symbol = c.symbol;
        u.unitType = c.type;
        u.isLeader = c.leader;
        u.dismounted = c.dismounted;
        u.status = c.status;
        u.movePointsLeft = c.pointsLeft;
        u.group = 3;
        std::vector<std::string> texts;
        for (const std::string& t : DrawRange(2, 2, 0, 0)) {
            if (t.rfind("Text ", 0) == 0) texts.push_back(t.substr(5));
        }
        EXPECT_EQ(texts, c.texts);
    }
    UnitStatusOverlayOn = false;
    DrawRange(2, 2, 0, 0);
    EXPECT_TRUE(surface.CallsStartingWith("Text 'R'").empty());
}

// Counter and target marker are decided apart. The counter needs shown, a status other than 0 and
// a hex without a feature. The marker, T125, needs the mark that fits the targeting mode, where -1
// works like 1, or the defender mark; it appears for a hidden unit but not for a destroyed one.
// When both are drawn the marker lies under the counter.
TEST_F(MapDrawingTest, HiddenUnitsAndUnitsInCampShowOnlyTheirTargetMarker) {
    struct Case {
        const char* what;
        int32_t shown, feature, mode, chargeMark, fireMark, defenderMark, status;
        std::vector<std::string> calls;
    };
    const Case kCases[] = {
        {"hidden", 0, 0, kTargetingNone, 0, 0, 0, 1, {}},
        {"hidden, charge target", 0, 0, kTargetingCharge, 1, 0, 0, 1, {"T125 96,78"}},
        {"hidden, marked for fire in charge mode", 0, 0, kTargetingCharge, 0, 1, 0, 1, {}},
        {"in camp, fire target", 1, 1, kTargetingFire, 0, -1, 0, 1, {"T125 96,78"}},
        {"in camp, defender", 1, 1, kTargetingNone, 0, 0, 1, 1, {"T125 96,78"}},
        {"shown but destroyed", 1, 0, kTargetingFire, 0, 1, 0, 0, {}},
        {"shown target",
         1,
         0,
         kTargetingFire,
         0,
         1,
         0,
         1,
         {"T125 96,78", "U20 98,81 40x36", "Text 'R' Small Fonts 7 #ffffff 118,121"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        UnitRecord& u = ShownUnit(7, kSideCavalry, 2, 2);
        u.symbol = 20;
        u.shown = c.shown;
        u.chargeMark = c.chargeMark;
        u.fireMark = c.fireMark;
        u.defenderMark = c.defenderMark;
        u.status = c.status;
        Hexes[HexAt(2, 2)].feature = c.feature;  // a camp not shown: only the hex's feature number counts
        TargetingMode = c.mode;
        std::vector<std::string> calls = DrawRange(2, 2, 0, 0);
        calls.erase(calls.begin());
        EXPECT_EQ(calls, c.calls);
    }
}

// The mark is the last call, so it covers the counter: symbol 21 for a leader, 114 for another
// cavalry unit, and none for a warrior although the hex is marked.
TEST_F(MapDrawingTest, TheBattalionMarkLiesOverCavalryCountersOnly) {
    struct Case {
        int32_t side, leader;
        const char* mark;
    };
    const Case kCases[] = {
        {kSideCavalry, 1, "T21 96,78"}, {kSideCavalry, 0, "T114 96,78"}, {kSideWarriors, 0, nullptr}};
    // With no status letter the counter is the last call when no mark is drawn, which the check on
    // calls.back() relies on.
    UnitStatusOverlayOn = false;
    Hexes[HexAt(2, 2)].battalionMark = 1;
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.leader);
        UnitRecord& u = ShownUnit(8, c.side, 2, 2);
        u.symbol = 20;
        u.isLeader = c.leader;
        const std::vector<std::string> calls = DrawRange(2, 2, 0, 0);
        EXPECT_EQ(calls.back(), c.mark != nullptr ? c.mark : "U20 98,81 40x36");
    }
}

// At zoom 2 height 4 lifts by 15 pixels, so the symbols go from 78 to 63 and the counter from 81
// to 66, while height 2 lifts by 5, from 78 to 73. The label stays at 78 + 50 = 128.
TEST_F(MapDrawingTest, RaisedGroundLiftsItsSymbolsAndCountersButNotItsText) {
    ElevationDisplayOn = true;
    MapTextOn = true;
    UnitStatusOverlayOn = false;
    Hexes[HexAt(2, 2)].layers[0] = kTerrainPeak;
    Hexes[HexAt(2, 2)].layers[1] = 12;
    Hexes[HexAt(2, 3)].layers[0] = kTerrainRise;
    ShownUnit(9, kSideCavalry, 2, 2).symbol = 20;
    Label(1, 2, 2, "Peak");
    EXPECT_EQ(DrawRange(2, 2, 0, 1),
              (std::vector<std::string>{"T8 144,73", "T9 96,63", "T12 96,63",
                                        "Text 'Peak' Arial 8 #563412 109,128", "U20 98,66 40x36"}));
    EXPECT_EQ(ElevationPixelOffset(HexAt(2, 3)), 5);
    // Height 5 lifts no more than height 4 does, and height 0 gives 0 instead of a negative
    // offset.
    Hexes[HexAt(2, 3)].layers[0] = kTerrainRidge;
    EXPECT_EQ(ElevationPixelOffset(HexAt(2, 3)), 15);
    Hexes[HexAt(2, 3)].layers[0] = kTerrainValley;
    EXPECT_EQ(ElevationPixelOffset(HexAt(2, 3)), 0);
}

// Placements 1 to 6 lie below or above the symbol, at its centre, right or left; 7 and 8 are level
// with its middle. Placement 3 starts at 96 + 50 = 146, 78 + 50 = 128, and 7 at 96 - 24 = 72, 78 +
// (50 - 10) / 2 = 98. Sizes below 6 are left out, as are placements 0 and 9.
TEST_F(MapDrawingTest, LabelsArePlacedAroundTheirHexAndSkippedWhenSmallOrUnplaced) {
    struct Case {
        int32_t placement;
        int32_t size;
        const char* corner;  // nullptr: not drawn
    };
    // "Ford" measures 24 x 10; the hex (2, 2) lies at 96, 78 with a 50-pixel symbol.
    const Case kCases[] = {
        {1, 8, "109,128"}, {2, 8, "109,68"}, {3, 8, "146,128"}, {4, 8, "146,68"},
        {5, 8, "72,68"},   {6, 8, "72,128"}, {7, 8, "72,98"},   {8, 8, "146,98"},
        {0, 8, nullptr},   {9, 8, nullptr},  {1, 5, nullptr},   {1, 6, "109,128"},
    };
    MapTextOn = true;
    MapLabelRecord& l = Label(1, 2, 2, "Ford");
    l.style = kLabelBold | kLabelItalic | kLabelUnderline;
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "placement " << c.placement << " size " << c.size);
        l.placement[2] = static_cast<uint8_t>(c.placement);
        l.size[2] = static_cast<uint8_t>(c.size);
        const std::vector<std::string> texts = DrawRange(2, 2, 0, 0, kRedrawAllButClear);
        std::vector<std::string> expected = {"T0 96,78"};
        if (c.corner != nullptr) {
            expected.push_back("Text 'Ford' Arial " + std::to_string(c.size) +
                               " bold italic underline #563412 " + c.corner);
        }
        EXPECT_EQ(texts, expected);
    }
    // A text that fills its room is cut at 25 characters; an empty one is not drawn.
    std::memset(l.text, 'A', sizeof l.text);
    l.placement[2] = 1;
    l.size[2] = 8;
    // The 33 characters are the 6 before the text, its 25 letters, the closing quote and a blank.
    EXPECT_EQ(DrawRange(2, 2, 0, 0).back().substr(0, 33), "Text '" + std::string(25, 'A') + "' ");
    l.text[0] = '\0';
    EXPECT_EQ(DrawRange(2, 2, 0, 0).size(), 1u);
    MapTextOn = false;
    // A letter is put back so that the switch alone keeps the text away.
    l.text[0] = 'A';
    EXPECT_EQ(DrawRange(2, 2, 0, 0).size(), 1u);
}

// Puts numbers below 0 or past the end wherever a symbol number comes from: layers, marker,
// overlay, feature, scenario slots and unit. The sets hold 130 terrain symbols and 120 counters,
// so 130 and 120 are the first numbers outside, and a check that let the size itself through would
// fail here.
TEST_F(MapDrawingTest, SymbolNumbersOutsideTheSetsAreNotDrawn) {
    HexRecord& h = Hexes[HexAt(2, 2)];
    h.layers[0] = NoHex;
    h.layers[1] = 9999;
    h.layers[2] = -3;
    h.marker = 130;
    h.overlaySymbol = 500;
    h.objective = 1;
    h.moveMark = 1;
    PlaceTestFeature(2, kFeatureHerd, HexAt(2, 3)).shown = 1;
    Features[2].symbol = 4000;
    Features[2].attackMark = 1;
    ScenarioSymbols[kSlotTargetMarker] = 63000;
    ScenarioSymbols[kSlotMoveMark] = -1;
    ScenarioSymbols[kSlotObjective] = 130;
    ShownUnit(9, kSideCavalry, 2, 2).symbol = 120;
    Units[9].fireMark = 1;
    TargetingMode = kTargetingFire;
    SetZoom(0);
    // Only the herd hex's ground remains.
    EXPECT_EQ(DrawRange(2, 2, 0, 1), (std::vector<std::string>{"T0 54,30"}));
}

// RefreshMap clears, draws and shows. RedrawMapBuffer and RedrawHex record no Show line, so
// bringing their result to the window is a separate step, BlitMapView.
TEST_F(MapDrawingTest, RedrawsClearTheBufferThenDrawTheLayersTheMaskAsks) {
    MapTextOn = true;
    Label(1, 1, 1, "Hill");
    ShownUnit(3, kSideCavalry, 1, 1).symbol = 20;
    UnitStatusOverlayOn = false;
    ViewTopLeftHex = 0;
    MapDisplay display(view, surface);
    BackColorIndex = 7;
    display.SetMapBackColor();
    EXPECT_EQ(display.BackColor(), (Rgb{7, 7, 7}));

    surface.Clear();
    display.RefreshMap();
    ASSERT_FALSE(surface.calls.empty());
    EXPECT_EQ(surface.calls.front(), "Fill 0,0-957,770 #070707");
    EXPECT_EQ(surface.calls.back(), "Show 0,0 861x692");
    EXPECT_EQ(surface.CallsStartingWith("T0 ").size(), 80u);  // the whole map fits the buffer
    EXPECT_EQ(surface.CallsStartingWith("Text").size(), 1u);
    EXPECT_EQ(surface.CallsStartingWith("U20").size(), 1u);

    surface.Clear();
    display.redrawLayers = kRedrawTextAndUnits;
    EXPECT_TRUE(display.RedrawMapBuffer());
    EXPECT_EQ(surface.calls,
              (std::vector<std::string>{"Text 'Hill' Arial 8 #563412 85,89", "U20 74,42 40x36"}));

    surface.Clear();
    // The hex gets its ground back although the mask was last set to text and units, and its label
    // is left out.
    EXPECT_TRUE(display.RedrawHex(HexAt(1, 1)));
    EXPECT_EQ(surface.calls, (std::vector<std::string>{"T0 72,39", "U20 74,42 40x36"}));

    // A view away from the map's edges starts a row above and a column left of its top-left hex.
    ViewTopLeftHex = HexAt(2, 2);
    surface.Clear();
    display.RedrawHex(HexAt(2, 2));
    EXPECT_EQ(surface.calls, (std::vector<std::string>{"T0 48,39"}));
    display.BlitMapView();
    EXPECT_EQ(surface.calls.back(), "Show 48,39 861x692");

    // With no active map nothing is drawn or shown, and RedrawHex reports it by returning false.
    MapActive = false;
    surface.Clear();
    display.RefreshMap();
    EXPECT_FALSE(display.RedrawHex(HexAt(1, 1)));
    display.BlitMapView();
    EXPECT_TRUE(surface.calls.empty());
}

}  // namespace
