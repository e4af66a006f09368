/*
 * Checks which units can see each other and how this sets the `detected` and `shown` flags of
 * units and features. `CanSeeUnit` is tried on a narrow map with facing, height, cover and range
 * varied from case to case. `UpdateVisibility` and `DetectFromUnit` then run on a wider map with
 * four units and three features. The answers depend on shared globals, namely the map, the side to
 * move, the computer's side and the visibility settings, so the fixtures set these before each
 * test.
 */
#include "model/visibility.h"

#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/features.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "support/fixture_map.h"

namespace {

constexpr int32_t kWidth = 24;
constexpr int32_t kHeight = 8;
constexpr int32_t kRow = 2;  // the lines of sight run along this even row

class VisibilityTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(kWidth, kHeight);
        // These values keep the "always visible" setting and the computer out of the way, so that
        // ground, facing and range decide.
        SideToMove = kSideWarriors;
        ComputerSide = kComputerNeither;
        VisibilityAlways = 0;
        VisibilityRange() = 10;
    }

    // Ground of `type` on columns first .. last of the row.
    static void Ground(int32_t first, int32_t last, int32_t type) {
        // Layer 0 is the ground and layer 1, set by `Cover`, lies over it, so one hex can be both
        // valley and woods.
        for (int32_t c = first; c <= last; ++c) Hexes[HexAt(kRow, c)].layers[0] = type;
    }
    static void Cover(int32_t col, int32_t type) { Hexes[HexAt(kRow, col)].layers[1] = type; }
};

// The observer (unit 1, side 1) stands on column 2 and faces east unless a case turns it; the target
// (unit 2, side 2) stands on the row unless a case puts it elsewhere.
TEST_F(VisibilityTest, LineOfSightByFacingHeightsCoverAndRange) {
    struct Case {
        const char* what;
        int32_t targetRow;
        // The column sets the distance as well. With the range at 10, a target on column 13, 11
        // columns away, is still seen and one on column 14 is not, so the limit is not a plain
        // difference of columns.
        int32_t targetCol;
        // Facing rules out what lies behind, even on the next hex. A target in the observer's own
        // column is seen though the observer faces west.
        bool observerFacesWest;
        std::vector<std::pair<int32_t, int32_t>> ground;  // (column, type) from column 3 onward
        std::vector<std::pair<int32_t, int32_t>> cover;   // (column, type), column 2 the observer's
        int32_t observerGround;
        bool seen;
    };
    // In the slope cases it matters where the height changes. Looking up from a valley, hills from
    // column 6 on leave the target on column 8 in sight, while hills from column 3 on hide it.
    // Looking down from a hill it is the reverse: a drop right at column 3 leaves the view open,
    // and one at column 7 blocks it.
    const int32_t V = kTerrainValley;
    const int32_t H = kTerrainHill;
    // For an observer in woods on a hill, low woods on column 3 block the view but the same woods
    // on column 4 do not. Low woods on column 7 hide a target that is itself in woods on a hill at
    // column 8.
    const int32_t W = kTerrainWoods;
    // clang-format off
    const std::vector<Case> kCases = {
        {"open ground", kRow, 8, false, {}, {}, kTerrainOpen, true},
        {"facing away", kRow, 8, true, {}, {}, kTerrainOpen, false},
        {"adjacent but behind", kRow, 1, false, {}, {}, kTerrainOpen, false},
        {"same column, facing west", 6, 2, true, {}, {}, kTerrainOpen, true},
        {"two apart in the row: nothing between counts", kRow, 4, false, {}, {{3, kTerrainCliff}},
         kTerrainOpen, true},
        {"woods between on open ground", kRow, 8, false, {}, {{5, W}}, kTerrainOpen, false},
        {"a hill between two valleys", kRow, 8, false, {{3, V}, {4, V}, {5, H}, {6, V}, {7, V}, {8, V}}, {},
         V, false},
        {"a hill lower than the observer's ridge", kRow, 8, false, {{5, H}}, {}, kTerrainRidge, true},
        {"uphill, the rise near the target", kRow, 8, false,
         {{3, V}, {4, V}, {5, V}, {6, H}, {7, H}, {8, H}}, {}, V, true},
        {"uphill, the rise next to the observer", kRow, 8, false,
         {{3, H}, {4, H}, {5, H}, {6, H}, {7, H}, {8, H}}, {}, V, false},
        {"downhill, the drop next to the observer", kRow, 8, false,
         {{3, V}, {4, V}, {5, V}, {6, V}, {7, V}, {8, V}}, {}, H, true},
        {"downhill, the drop near the target", kRow, 8, false,
         {{3, H}, {4, H}, {5, H}, {6, H}, {7, V}, {8, V}}, {}, H, false},
        {"in woods on a hill, first hex of the line low woods", kRow, 8, false,
         {{3, V}, {4, V}, {5, V}, {6, V}, {7, V}, {8, H}}, {{2, W}, {3, W}}, H, false},
        {"in woods on a hill, first hex of the line clear", kRow, 8, false,
         {{3, V}, {4, V}, {5, V}, {6, V}, {7, V}, {8, H}}, {{2, W}, {4, W}}, H, true},
        {"target in woods behind low woods", kRow, 8, false,
         {{3, V}, {4, V}, {5, V}, {6, V}, {7, V}, {8, H}}, {{8, W}, {7, W}}, H, false},
        {"at the edge of the visibility range", kRow, 13, false, {}, {}, kTerrainOpen, true},
        {"one hex beyond it", kRow, 14, false, {}, {}, kTerrainOpen, false},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The map is built anew so that no ground or cover of the case before stays in the line of
        // sight.
        BuildFixtureMap(kWidth, kHeight);
        Ground(2, 2, c.observerGround);
        for (const auto& [col, type] : c.ground) Ground(col, col, type);
        for (const auto& [col, type] : c.cover) Cover(col, type);
        // Symbol 10 faces east and 11 west; on the wider map 20 and 21 do the same.
        PlaceTestUnit(1, kSideWarriors, HexAt(kRow, 2)).symbol = c.observerFacesWest ? 11 : 10;
        PlaceTestUnit(2, kSideCavalry, HexAt(c.targetRow, c.targetCol));
        EXPECT_EQ(CanSeeUnit(1, 2), c.seen);
    }
}

// A line that changes rows runs over the hexes of the stepping walk: cover on them blocks the sight,
// cover beside them, however near the straight line, does not.
TEST_F(VisibilityTest, ALineOfSightThatChangesRowsFollowsTheWalk) {
    const int32_t observer = HexAt(2, 2);
    const int32_t target = HexAt(6, 6);
    HexLine line;
    TraceHexLine(observer, target, line);
    // `count` tells how many entries belong to this line, so just those are compared.
    const std::vector<int32_t> walk(line.hexes.begin(), line.hexes.begin() + line.count);
    // The walk leaves out the observer's hex, ends on the target's and changes either the row or
    // the column at each step: 4 rows and 4 columns give 8 hexes. The cases below choose their
    // woods by this list, so they mean nothing if it differs.
    ASSERT_EQ(walk, (std::vector<int32_t>{HexAt(3, 2), HexAt(3, 3), HexAt(4, 3), HexAt(4, 4), HexAt(5, 4),
                                          HexAt(5, 5), HexAt(6, 5), HexAt(6, 6)}));
    struct Case {
        const char* what;
        RowCol woods;
        bool seen;
    };
    const Case kCases[] = {
        {"woods on the walk two rows below the observer", {4, 4}, false},
        {"woods on the walk three rows below", {5, 4}, false},
        {"woods beside the walk", {4, 5}, true},
        {"woods beside the walk, the other way", {5, 3}, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        BuildFixtureMap(kWidth, kHeight);
        Hexes[HexAt(c.woods.row, c.woods.col)].layers[1] = kTerrainWoods;
        PlaceTestUnit(1, kSideWarriors, observer);
        PlaceTestUnit(2, kSideCavalry, target);
        EXPECT_EQ(CanSeeUnit(1, 2), c.seen);
    }
}

TEST_F(VisibilityTest, UnitsOffTheMapNeitherSeeNorAreSeen) {
    PlaceTestUnit(1, kSideWarriors, HexAt(kRow, 2));
    UnitRecord& gone = PlaceTestUnit(2, kSideCavalry, HexAt(kRow, 5));
    // The unit is taken off by hand: its former hex no longer names it, it is marked destroyed,
    // and its own hex becomes 0 instead of `NoHex`. Sight must fail in both directions.
    Hexes[gone.hex].unit = 0;
    gone.status = kStatusDestroyed;
    gone.hex = 0;
    EXPECT_FALSE(CanSeeUnit(1, 2));
    EXPECT_FALSE(CanSeeUnit(2, 1));
}

class UpdateVisibilityTest : public VisibilityTest {
  protected:
    void SetUp() override {
        VisibilityTest::SetUp();
        // This replaces the 24-column map, since the herd stands on column 39.
        BuildFixtureMap(kWideWidth, kHeight);
        PlaceTestUnit(1, kSideWarriors, HexAt(kRow, 2));             // faces east: sees unit 3
        PlaceTestUnit(2, kSideWarriors, HexAt(6, 30));               // faces east: nobody ahead
        PlaceTestUnit(3, kSideCavalry, HexAt(kRow, 6)).symbol = 21;  // faces west: sees unit 1
        PlaceTestUnit(4, kSideCavalry, HexAt(6, 25)).symbol = 21;    // faces west: nobody in range
        PlaceTestFeature(1, kFeatureCamp, HexAt(kRow, 2));           // under unit 1
        PlaceTestFeature(2, kFeatureCamp, HexAt(6, 18));             // 6 from unit 4
        PlaceTestFeature(3, kFeatureHerd, HexAt(0, 39));             // beyond range of every cavalry unit
    }

    static std::string UnitFlags() {
        std::string s;
        for (int32_t u = 1; u <= UnitCount; ++u) {
            // A blank follows each pair of digits, the last one too, so the expected strings end
            // in a blank.
            s += std::to_string(Units[u].detected) + std::to_string(Units[u].shown) + " ";
        }
        return s;
    }
    static std::string FeatureFlags() {
        std::string s;
        for (int32_t f = 1; f <= FeatureCount; ++f) {
            s += std::to_string(Features[f].detected) + std::to_string(Features[f].shown) + " ";
        }
        return s;
    }

    static constexpr int32_t kWideWidth = 40;
};

// Flags as "detected shown" per unit 1 .. 4 and per feature 1 .. 3.
TEST_F(UpdateVisibilityTest, FlagsBySettingAndSideToMove) {
    struct Case {
        const char* what;
        int32_t always;
        int32_t computerSide;
        int32_t sideToMove;
        // Apart from the "always" case the detected digits stay the same: units 1 and 3 see each
        // other, and nobody sees 2 or 4. The shown digit varies. A side to move also has its own
        // undetected units shown, but not if the computer plays that side alone; if it plays both,
        // all units are shown.
        const char* units;
        // Features go with the warriors. The undetected herd is shown when side 1 moves, but
        // hidden when side 2 moves or when the computer plays side 1 alone.
        const char* features;
    };
    // clang-format off
    const Case kCases[] = {
        {"always", 1, kComputerNeither, 1, "11 11 11 11 ", "11 11 11 "},
        {"side 1 moves", 0, kComputerNeither, 1, "11 01 11 00 ", "11 11 01 "},
        {"side 2 moves", 0, kComputerNeither, 2, "11 00 11 01 ", "11 11 00 "},
        {"the computer plays both", 0, kComputerBoth, 1, "11 01 11 01 ", "11 11 01 "},
        {"the computer plays the side to move", 0, kComputerSide1, 1, "11 00 11 00 ", "11 11 00 "},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        VisibilityAlways = c.always;
        ComputerSide = c.computerSide;
        SideToMove = c.sideToMove;
        // The cases share one set of records, so the update has to clear old flags first;
        // otherwise the 1s of the "always" case would remain in the later ones.
        UpdateVisibility();
        EXPECT_EQ(UnitFlags(), c.units);
        EXPECT_EQ(FeatureFlags(), c.features);
    }
}

TEST_F(UpdateVisibilityTest, FogOfWarDoesNotEnterDetection) {
    // Nothing but this setting changes between the two updates, so any difference in the flags
    // would come from it.
    FogOfWar = 1;
    UpdateVisibility();
    const std::string units = UnitFlags();
    const std::string features = FeatureFlags();
    FogOfWar = 0;
    UpdateVisibility();
    EXPECT_EQ(UnitFlags(), units);
    EXPECT_EQ(FeatureFlags(), features);
}

TEST_F(UpdateVisibilityTest, AMoverMarksWhatItSeesAndItselfButNoCampByItself) {
    SideToMove = kSideCavalry;
    UpdateVisibility();
    UnitRecord& scout = Units[4];
    // The move is made by hand, without an update: the old hex is emptied, the new one names unit
    // 4, and symbol 20 turns the scout east towards unit 2.
    Hexes[scout.hex].unit = 0;
    scout.hex = HexAt(6, 19);  // next to camp 2, and unit 2 ten hexes ahead
    scout.symbol = 20;
    Hexes[scout.hex].unit = 4;
    // The update above had already detected camp 2, so its flags are cleared to show whether the
    // next call sets them.
    Features[2].detected = Features[2].shown = 0;
    ASSERT_EQ(Units[2].detected, 0);
    DetectFromUnit(4);
    EXPECT_EQ(Units[2].detected, 1);
    EXPECT_EQ(Units[2].shown, 1);
    // Unit 2 faces away and unit 1 is out of range, so this mark comes from the scout's own
    // detection and not from an enemy's sight.
    EXPECT_EQ(scout.detected, 1);
    // The camp is on the next hex and still stays unmarked: this call deals with units, and it is
    // the full update that marks camps.
    EXPECT_EQ(Features[2].detected, 0);
    EXPECT_EQ(Features[2].shown, 0);
}

}  // namespace
