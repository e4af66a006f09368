/*
 * Checks the arithmetic that ties map hexes to pixels: hex pitches per zoom level, visible counts,
 * the margins of the drawing buffer, conversion both ways, and where the view may start. The
 * fixture sizes a view, InitZoomMetrics turns symbol widths into pitches, and RecalcViewMetrics
 * derives the counts from pitches and view size. Tests then place the view with At and compare
 * results with worked pixel or hex values. Zoom level, top-left hex and map size are globals that
 * the functions read beside the ViewState, so both must be set up before a call.
 */
#include "mapview/view_geometry.h"

#include <string>
#include <vector>

#include "files/symbol_sets.h"
#include "mapview/zoom_metrics.h"
#include "model/battle_state.h"
#include "model/hexes.h"
#include "support/fixture_map.h"
#include "support/test_symbol_sets.h"

namespace {

// A view of the headless size over the fixture map, measured with the game's own symbol widths.
class ViewGeometryTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Must come before UseMap, because InitZoomMetrics reads these widths to set the pitches.
        SymbolSize = {20, 36, 50};
        UseMap(86, 58);
    }

    // Starts again from a blank view. The size and the pitches have to be in place before
    // RecalcViewMetrics, which divides one by the other. ViewTopLeftHex is left as it was, so call
    // At afterwards to place the view on the new map.
    void UseMap(int32_t width, int32_t height) {
        BuildFixtureMap(width, height);
        view = ViewState{};
        view.viewWidth = kHeadlessViewWidth;
        view.viewHeight = kHeadlessViewHeight;
        InitZoomMetrics(view);
        RecalcViewMetrics(view);
    }

    // Writes the top-left hex directly, without fitting it to the map, so a test can start from an
    // odd or too distant position.
    void At(int32_t zoom, int32_t row, int32_t col) {
        ZoomLevel = zoom;
        RecalcViewMetrics(view);
        ViewTopLeftHex = HexAt(row, col);
    }

    // Gives a hex as "row,col" so that a failed comparison is readable. It divides by MapWidth, so
    // it needs a map.
    static std::string RowCol(int32_t hex) {
        if (hex == NoHex) return "NoHex";
        return std::to_string(hex / MapWidth) + "," + std::to_string(hex % MapWidth);
    }

    ViewState view;
};

TEST_F(ViewGeometryTest, PitchesCountsAndBufferFollowTheZoom) {
    struct Case {
        int32_t zoom;
        int32_t pitchX, pitchY, cols, rows, bufferWidth, bufferHeight;
    };
    // 861 x 692: the layout of a 1024 x 768 client area.
    const Case kCases[] = {
        {0, 18, 15, 47, 46, 897, 722},
        {1, 34, 27, 25, 25, 929, 746},
        {2, 48, 39, 17, 17, 957, 770},
    };
    EXPECT_EQ(LayoutViewSize(1024, 768, 16, 16).width, kHeadlessViewWidth);
    EXPECT_EQ(LayoutViewSize(1024, 768, 16, 16).height, kHeadlessViewHeight);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.zoom);
        ZoomLevel = c.zoom;
        RecalcViewMetrics(view);
        EXPECT_EQ(PitchX(view), c.pitchX);
        EXPECT_EQ(PitchY(view), c.pitchY);
        EXPECT_EQ(view.visibleCols, c.cols);
        EXPECT_EQ(view.visibleRows, c.rows);
        EXPECT_EQ(view.bufferWidth, c.bufferWidth);
        EXPECT_EQ(view.bufferHeight, c.bufferHeight);
    }
}

TEST_F(ViewGeometryTest, MetricsComeFromTerrainSymbolZeroOrTheGameSizesBeforeAnySet) {
    struct Case {
        std::array<int32_t, 3> symbolSize;
        std::array<int32_t, 3> pitchX, pitchY;
    };
    // The column pitch is the symbol width less 2, so 50 gives 48. If one level yields no pitch,
    // all three levels take the game's sizes; a width of 2 in the middle is enough to discard the
    // 8 and 24 beside it.
    const Case kCases[] = {
        {{20, 36, 50}, {18, 34, 48}, {15, 27, 39}},
        {{8, 16, 24}, {6, 14, 22}, {5, 11, 18}},
        {{3, 3, 3}, {1, 1, 1}, {1, 1, 1}},
        {{0, 0, 0}, {18, 34, 48}, {15, 27, 39}},   // no set loaded yet
        {{8, 2, 24}, {18, 34, 48}, {15, 27, 39}},  // one level gives no pitch
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << c.symbolSize[0] << " " << c.symbolSize[1] << " " << c.symbolSize[2]);
        SymbolSize = c.symbolSize;
        InitZoomMetrics(view);
        EXPECT_EQ(view.hexPitchX, c.pitchX);
        EXPECT_EQ(view.hexPitchY, c.pitchY);
    }
}

// A pitch of zero must be caught when a set is checked, since the visible counts are found by
// dividing by it.
TEST_F(ViewGeometryTest, TerrainSetsThatGiveNoPitchAreRefused) {
    const auto set = [](int32_t size) {
        std::vector<SymbolRecord> s = {MakeTestSymbol("ground", 0, 0, size, false)};
        return s;
    };
    EXPECT_TRUE(TerrainSetGivesHexPitches(set(3)));
    EXPECT_TRUE(TerrainSetGivesHexPitches(TestTerrainSet().terrain));
    EXPECT_FALSE(TerrainSetGivesHexPitches({}));
    EXPECT_FALSE(TerrainSetGivesHexPitches(set(2)));  // 2, 4, 6 wide: no row pitch at level 0
    std::vector<SymbolRecord> narrowAtTop = set(8);
    // Narrows the symbol at level 2 alone: one bad level is enough to refuse a set.
    narrowAtTop[0].right[2] = narrowAtTop[0].left[2] + 1;
    EXPECT_FALSE(TerrainSetGivesHexPitches(narrowAtTop));
}

TEST_F(ViewGeometryTest, HexesArePlacedByPitchWithOddRowsShiftedHalfAColumn) {
    struct Case {
        int32_t zoom, row, col;
        PixelPoint view;
    };
    // With 2,4 at the top left, hex 5,7 at zoom 2 lies 3 * 48 + 24 = 168 across, the 24 being the
    // half column of an odd row, and 3 * 39 = 117 down.
    const Case kCases[] = {
        {2, 2, 4, {0, 0}},     {2, 2, 5, {48, 0}},  {2, 3, 4, {24, 39}}, {2, 3, 6, {120, 39}},
        {2, 5, 7, {168, 117}}, {1, 4, 6, {68, 54}}, {0, 3, 4, {9, 15}},  {0, 9, 14, {189, 105}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " hex " << c.row << "," << c.col);
        At(c.zoom, 2, 4);
        EXPECT_EQ(HexToViewPixel(view, HexAt(c.row, c.col)), c.view);
    }
}

TEST_F(ViewGeometryTest, TheBufferStartsARowAboveAndAColumnLeftUnlessTheViewIsAtTheEdge) {
    struct Case {
        int32_t topRow, topCol;
        int32_t flags, offsetX, offsetY;
        int32_t row, col;
        PixelPoint buffer;
    };
    // Flag 1 stands for the extra row above and flag 2 for the extra column to the left; each is
    // absent when the view starts at row or column 0. A buffer position is the view position plus
    // the offsets, so hex 3,4 goes from 24,39 to 72,78.
    const Case kCases[] = {
        {0, 0, 0, 0, 0, 0, 0, {0, 0}},     {0, 0, 0, 0, 0, 1, 1, {72, 39}}, {2, 4, 3, 48, 39, 2, 4, {48, 39}},
        {2, 4, 3, 48, 39, 3, 4, {72, 78}}, {0, 4, 2, 48, 0, 0, 4, {48, 0}}, {2, 0, 1, 0, 39, 2, 0, {0, 39}},
        {2, 4, 3, 48, 39, 1, 3, {24, 0}},  // the margin hexes themselves
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << "top-left " << c.topRow << "," << c.topCol << " hex " << c.row << "," << c.col);
        At(2, c.topRow, c.topCol);
        EXPECT_EQ(ComputeBufferMargins(view), c.flags);
        EXPECT_EQ(view.blitOffsetX, c.offsetX);
        EXPECT_EQ(view.blitOffsetY, c.offsetY);
        // Spoils the offsets to prove that HexToBufferPixel works them out itself and does not
        // rely on an earlier ComputeBufferMargins.
        view.blitOffsetX = view.blitOffsetY = -1;
        EXPECT_EQ(HexToBufferPixel(view, HexAt(c.row, c.col)), c.buffer);
        EXPECT_EQ(view.blitOffsetX, c.offsetX);
        EXPECT_EQ(view.blitOffsetY, c.offsetY);
    }
}

TEST_F(ViewGeometryTest, PixelsTurnIntoTheHexWhoseRectangleHoldsThem) {
    struct Case {
        int32_t topRow, topCol;
        int32_t x, y;
        std::string hex;
    };
    UseMap(20, 12);
    // Zoom 2: pitches 48 and 39; each rectangle starts two pixels right of and below its corner.
    const Case kCases[] = {
        {2, 4, 0, 0, "2,4"},     {2, 4, -5, -5, "2,4"},   {2, 4, 2, 2, "2,4"},     {2, 4, 49, 40, "2,4"},
        {2, 4, 50, 0, "2,5"},    {2, 4, 0, 41, "3,3"},  // odd row: the right half of the hex left of the view
        {2, 4, 26, 41, "3,3"},   {2, 4, 27, 41, "3,4"},   {2, 4, 73, 41, "3,4"},   {2, 4, 74, 41, "3,5"},
        {2, 0, 26, 41, "NoHex"},  // no column left of column 0
        {2, 0, 27, 41, "3,0"},   {2, 4, 769, 0, "2,19"},  {2, 4, 770, 0, "NoHex"}, {2, 4, 0, 391, "11,3"},
        {2, 4, 30, 391, "11,4"}, {2, 4, 0, 392, "NoHex"}, {0, 0, 0, 0, "0,0"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << "top-left " << c.topRow << "," << c.topCol << " pixel " << c.x << "," << c.y);
        At(2, c.topRow, c.topCol);
        EXPECT_EQ(RowCol(PixelToHex(view, c.x, c.y)), c.hex);
    }
}

TEST_F(ViewGeometryTest, ThePixelsJustInsideEachHexsRectangleMapBackToItAtEveryZoom) {
    for (int32_t zoom = 0; zoom < 3; ++zoom) {
        for (const int32_t top : {HexAt(0, 0), HexAt(4, 6), HexAt(10, 30)}) {
            At(zoom, top / MapWidth, top % MapWidth);
            const int32_t px = PitchX(view);
            const int32_t py = PitchY(view);
            // Runs one past the whole counts to take in the hexes that are cut off at the right
            // and bottom edges.
            for (int32_t dr = 0; dr <= view.visibleRows; ++dr) {
                for (int32_t dc = 0; dc <= view.visibleCols; ++dc) {
                    const int32_t row = top / MapWidth + dr;
                    const int32_t col = top % MapWidth + dc;
                    if (row >= MapHeight || col >= MapWidth) continue;
                    const int32_t hex = HexAt(row, col);
                    const PixelPoint corner = HexToViewPixel(view, hex);
                    // Goes 3 pixels in, not 2, because in odd rows the second pixel still maps to
                    // the hex on the left. The check below takes the last pixel, pitch + 1 from
                    // the corner. ASSERT stops at the first wrong hex instead of reporting
                    // thousands.
                    ASSERT_EQ(PixelToHex(view, corner.x + 3, corner.y + 3), hex)
                        << "zoom " << zoom << " hex " << RowCol(hex);
                    ASSERT_EQ(PixelToHex(view, corner.x + px + 1, corner.y + py + 1), hex)
                        << "zoom " << zoom << " hex " << RowCol(hex);
                }
            }
        }
    }
}

TEST_F(ViewGeometryTest, ZoomingKeepsTheCentreAndFitsTheViewToTheMap) {
    struct Case {
        int32_t fromZoom, row, col, toZoom;
        std::string topLeft;
    };
    // The new start is the old one plus half the old count less half the new: from zoom 2 to 1, 20
    // + 8 - 12 = 16 and 30 + 8 - 12 = 26. It is then held to the map and lowered to even: 68 + 8 -
    // 23 = 53 is pulled back to 86 - 47 = 39 and becomes 38.
    const Case kCases[] = {
        {2, 20, 30, 1, "16,26"}, {1, 16, 26, 2, "20,30"},  // there and back
        {2, 20, 30, 0, "4,14"},                            // 15 and 5 lowered to even
        {2, 20, 68, 0, "4,38"},                            // pulled back from the right edge, then lowered
        {2, 40, 30, 0, "12,14"},                           // pulled back from the bottom
        {0, 0, 0, 2, "14,14"},
    };
    MapActive = true;
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << c.fromZoom << " at " << c.row << "," << c.col << " to " << c.toZoom);
        At(c.fromZoom, c.row, c.col);
        ZoomViewTo(view, c.toZoom);
        EXPECT_EQ(ZoomLevel, c.toZoom);
        EXPECT_EQ(RowCol(ViewTopLeftHex), c.topLeft);
        EXPECT_EQ(view.visibleCols, view.viewWidth / PitchX(view));
    }
    UseMap(20, 12);  // narrower and lower than the view at zoom 0
    At(2, 2, 4);
    // The map has 20 columns and the view room for 47, so the furthest start would be negative; it
    // is held at 0.
    ZoomViewTo(view, 0);
    EXPECT_EQ(ViewTopLeftHex, 0);
}

TEST_F(ViewGeometryTest, ActiveMapsFitTheTopLeftHexWhenTheGeometryIsRecalculated) {
    At(2, 51, 81);
    RecalcViewGeometry(view);
    EXPECT_EQ(RowCol(ViewTopLeftHex), "51,81");  // no map shown: left alone
    MapActive = true;
    RecalcViewGeometry(view);
    EXPECT_EQ(RowCol(ViewTopLeftHex), "40,68");  // 58 - 17 = 41 and 86 - 17 = 69, lowered
    // Well inside the map nothing is pulled back, yet odd values are still lowered.
    At(2, 7, 3);
    RecalcViewGeometry(view);
    EXPECT_EQ(RowCol(ViewTopLeftHex), "6,2");
}

TEST_F(ViewGeometryTest, CentringRaisesOddValuesAndPullsBackAtTheEdges) {
    struct Case {
        int32_t row, col;
        std::string topLeft;
    };
    // Zoom 2: 17 columns and rows are visible and 861 / 48 = 17 columns fit: the hex lands 8 in.
    const Case kCases[] = {
        {0, 0, "0,0"},     {3, 3, "0,0"},     {30, 40, "22,32"},
        {30, 41, "22,34"}, {31, 40, "24,32"}, {30, 85, "22,70"},  // 69 raised to 70: one column past the edge
        {57, 10, "42,2"},  {57, 85, "42,70"},
    };
    At(2, 0, 0);
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        EXPECT_EQ(RowCol(CenterViewOnHex(view, HexAt(c.row, c.col))), c.topLeft);
    }
    // The new corner is returned and not stored in ViewTopLeftHex, which is why 0 comes back here
    // although the last case gave 42,70.
    EXPECT_EQ(CenterViewOnHex(view, NoHex), 0);  // not a hex: the view stays
    UseMap(12, 10);
    At(2, 0, 0);
    EXPECT_EQ(CenterViewOnHex(view, HexAt(9, 11)), 0);
}

TEST_F(ViewGeometryTest, OnScreenExcludesTheTopLeftRowAndColumnAndIncludesTheLastWholeOnes) {
    struct Case {
        int32_t row, col;
        bool onScreen;
    };
    // With 10,20 at the top left and 17 by 17 visible, rows 11 to 26 and columns 21 to 36 count as
    // on screen.
    const Case kCases[] = {
        {10, 25, false}, {15, 20, false}, {11, 21, true}, {26, 36, true},
        {27, 30, false}, {15, 37, false}, {9, 25, false}, {15, 19, false},
    };
    At(2, 10, 20);
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        EXPECT_EQ(IsHexOnScreen(view, HexAt(c.row, c.col)), c.onScreen);
    }
    EXPECT_FALSE(IsHexOnScreen(view, NoHex));
    EXPECT_FALSE(IsHexOnScreen(view, -1));
    PlaceTestUnit(1, kSideCavalry, HexAt(15, 25));
    PlaceTestUnit(2, kSideCavalry, HexAt(10, 25));
    EXPECT_TRUE(IsUnitOnScreen(view, 1));
    EXPECT_FALSE(IsUnitOnScreen(view, 2));
    EXPECT_FALSE(IsUnitOnScreen(view, 0));
}

TEST_F(ViewGeometryTest, WithoutAMapNothingIsOnScreenAndNothingDivides) {
    // With a width of 0, splitting a hex number into row and column would divide by zero, so each
    // function has to check for a map first. RowCol would divide too, hence the plain hex
    // comparisons.
    MapWidth = 0;
    MapHeight = 0;
    HexCount = 0;
    EXPECT_EQ(PixelToHex(view, 10, 10), NoHex);
    EXPECT_FALSE(IsHexOnScreen(view, 0));
    EXPECT_EQ(CenterViewOnHex(view, 0), ViewTopLeftHex);
    MapActive = true;
    RecalcViewGeometry(view);
    ZoomViewTo(view, 1);
    // The zoom level changes even though there is no map to fit.
    EXPECT_EQ(ZoomLevel, 1);
    EXPECT_EQ(ComputeBufferMargins(view), 0);
}

}  // namespace
