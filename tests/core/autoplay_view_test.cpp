/*
 * Checks the map view's arithmetic without drawing anything: how many hexes fit, which are on
 * screen, and where the top-left hex goes when the view is centred, zoomed or fitted. The fixture
 * sets the global map size, zoom level and top-left hex that the geometry functions work with.
 */
#include <gtest/gtest.h>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "tools/autoplay/view_geometry.h"

namespace {

// A view of 480 x 390 pixels with 50-pixel symbols at zoom 2: pitches 48 x 39, 10 columns by 10 rows.
class ViewGeometryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        view.viewWidth = 480;
        view.viewHeight = 390;
        // Indexed by zoom level, so level 0 has 20-pixel symbols and level 2 has 50-pixel ones.
        view.symbolSize = {20, 36, 50};
        MapWidth = 40;
        MapHeight = 30;
        HexCount = MapWidth * MapHeight;
        ZoomLevel = 2;
        ViewTopLeftHex = 0;
    }
    void TearDown() override {
        MapWidth = 0;
        MapHeight = 0;
        HexCount = 0;
    }
    // Hexes are numbered row by row, so the result is right only after SetUp has set MapWidth:
    // Hex(4, 6) is 4 * 40 + 6 = 166.
    static int32_t Hex(int32_t row, int32_t col) { return row * MapWidth + col; }
    ViewGeometry view;
};

TEST_F(ViewGeometryTest, PitchesAndVisibleCountsFollowTheSymbolSize) {
    EXPECT_EQ(view.PitchX(2), 48);
    EXPECT_EQ(view.PitchY(2), 39);
    EXPECT_EQ(view.VisibleCols(2), 10);
    EXPECT_EQ(view.VisibleRows(2), 10);
    EXPECT_EQ(view.PitchX(0), 18);
    EXPECT_EQ(view.PitchY(0), 15);
}

TEST_F(ViewGeometryTest, TheTopLeftRowAndColumnAreOffScreenTheLastWholeOnesOn) {
    ViewTopLeftHex = Hex(4, 6);
    struct Case {
        int32_t row;
        int32_t col;
        bool on;
    };
    // With the top-left at (4, 6) and 10 rows and columns, rows 5 to 13 and columns 7 to 15 are on
    // screen.
    const Case kCases[] = {{4, 8, false},  {6, 6, false},  {5, 7, true},
                           {13, 15, true}, {14, 8, false}, {8, 16, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        EXPECT_EQ(IsHexOnScreen(view, Hex(c.row, c.col)), c.on);
    }
}

TEST_F(ViewGeometryTest, CentringRaisesOddValuesAndPullsBackAtTheEdges) {
    struct Case {
        int32_t row;
        int32_t col;
        int32_t wantRow;
        int32_t wantCol;
    };
    // At the far corner, 29 - 5 = 24 and 39 - 5 = 34 exceed the last top-left that fills the view,
    // 30 - 10 = 20 and 40 - 10 = 30.
    const Case kCases[] = {
        {0, 0, 0, 0},      // hex 0 gives top-left 0
        {12, 12, 8, 8},    // 12 - 5 = 7, raised to 8
        {12, 11, 8, 6},    // 11 - 5 = 6
        {29, 39, 20, 30},  // pulled back to the map's end
        {28, 38, 20, 30},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        EXPECT_EQ(CenteredTopLeft(view, Hex(c.row, c.col)), Hex(c.wantRow, c.wantCol));
    }
}

TEST_F(ViewGeometryTest, ZoomingKeepsTheCentreAndFitsTheView) {
    ViewTopLeftHex = Hex(10, 10);  // centre (15, 15)
    // Half of 26 is 13, so the centre at 15 gives a top-left of 2; zooming back gives 15 - 5 = 10.
    ZoomView(view, 0);             // 26 columns by 26 rows
    EXPECT_EQ(ZoomLevel, 0);
    EXPECT_EQ(ViewTopLeftHex, Hex(2, 2));
    ZoomView(view, 2);
    EXPECT_EQ(ViewTopLeftHex, Hex(10, 10));
    ViewTopLeftHex = Hex(25, 37);
    FitView(view);
    EXPECT_EQ(ViewTopLeftHex, Hex(20, 30));
}

}  // namespace
