#include "mapview/view_scroll.h"

#include <string>

#include "files/symbol_sets.h"
#include "mapview/map_display.h"
#include "mapview/view_geometry.h"
#include "mapview/zoom_metrics.h"
#include "model/battle_state.h"
#include "model/hexes.h"
#include "support/fixture_map.h"
#include "support/recording_surface.h"

namespace {

// Zoom 2 (pitches 48 and 39) over an open map, the view sized for a number of whole columns and rows.
class ViewScrollTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        SymbolSize = {20, 36, 50};
        ZoomLevel = 2;
        MapActive = true;
        ElevationDisplayOn = false;
    }

    void Use(int32_t mapWidth, int32_t mapHeight, int32_t cols, int32_t rows) {
        BuildFixtureMap(mapWidth, mapHeight);
        view = ViewState{};
        view.viewWidth = cols * 48 + 10;
        view.viewHeight = rows * 39 + 10;
        InitZoomMetrics(view);
        RecalcViewMetrics(view);
        ViewTopLeftHex = 0;
        display.UpdateScrollBars();
        surface.Clear();
    }

    // Holds a scroll button down until a step finds no room; the number of steps that moved.
    int32_t Hold(int32_t direction) {
        int32_t steps = 0;
        while (display.ScrollMapStep(direction) != 0) {
            if (++steps > 1000) break;
        }
        return steps;
    }

    int32_t Col() const { return ViewTopLeftHex % MapWidth; }
    int32_t Row() const { return ViewTopLeftHex / MapWidth; }

    ViewState view;
    RecordingSurface surface;
    MapDisplay display{view, surface};
};

TEST_F(ViewScrollTest, BarMaximaAddOneForAnEvenColumnCountOnly) {
    struct Case {
        int32_t mapWidth, mapHeight, cols, rows;
        bool horzOn;
        int32_t horzMax;
        bool vertOn;
        int32_t vertMax;
    };
    const Case kCases[] = {
        {50, 40, 20, 15, true, 31, true, 25}, {50, 40, 21, 16, true, 29, true, 24},
        {21, 16, 20, 15, true, 2, true, 1},   {20, 15, 20, 15, false, 0, false, 0},
        {12, 10, 20, 15, false, 0, false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << c.mapWidth << "x" << c.mapHeight << " showing " << c.cols << "x" << c.rows);
        Use(c.mapWidth, c.mapHeight, c.cols, c.rows);
        EXPECT_EQ(view.horz.enabled, c.horzOn);
        EXPECT_EQ(view.horz.maximum, c.horzMax);
        EXPECT_EQ(view.vert.enabled, c.vertOn);
        EXPECT_EQ(view.vert.maximum, c.vertMax);
        EXPECT_EQ(view.horz.position, 0);
    }
    // A bar keeps a position within its range; one once enabled stays so when the map fits later.
    Use(50, 40, 20, 15);
    ViewTopLeftHex = HexAt(30, 40);
    display.UpdateScrollBars();
    EXPECT_EQ(view.horz.position, 31);
    EXPECT_EQ(view.vert.position, 25);
    EXPECT_EQ(view.scrollCol, 40);
    EXPECT_EQ(view.scrollRow, 30);
    view.viewWidth = 60 * 48;
    RecalcViewMetrics(view);
    display.UpdateScrollBars();
    EXPECT_TRUE(view.horz.enabled);
    EXPECT_EQ(view.horz.position, 0);
    EXPECT_EQ(view.horz.maximum, 31);
}

TEST_F(ViewScrollTest, HeldButtonsStopAtTheEdgeWhereTheBarsEnd) {
    struct Case {
        int32_t cols, rows, direction;
        int32_t steps, col, row, horzPosition, vertPosition;
    };
    const Case kCases[] = {
        {20, 15, 2, 16, 32, 0, 31, 0},  // the bar shows 31, the view starts at column 32
        {21, 15, 2, 15, 30, 0, 29, 0},   {20, 15, 4, 13, 0, 26, 0, 25}, {20, 16, 4, 12, 0, 24, 0, 24},
        {20, 15, 8, 16, 32, 26, 31, 25},  // both axes while both have room, then one
        {1, 1, 2, 24, 48, 0, 48, 0},      // the top-left hex stays on the map
        {0, 0, 4, 19, 0, 38, 0, 38},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.cols << "x" << c.rows << " direction " << c.direction);
        Use(50, 40, c.cols, c.rows);
        if (c.cols == 0) view.viewWidth = view.viewHeight = 30;
        RecalcViewMetrics(view);
        display.UpdateScrollBars();
        EXPECT_EQ(Hold(c.direction), c.steps);
        EXPECT_EQ(Col(), c.col);
        EXPECT_EQ(Row(), c.row);
        EXPECT_EQ(view.horz.position, c.horzPosition);
        EXPECT_EQ(view.vert.position, c.vertPosition);
        EXPECT_LT(ViewTopLeftHex, HexCount);
    }
}

TEST_F(ViewScrollTest, StepsBackStopAtColumnAndRowZero) {
    Use(50, 40, 20, 15);
    ViewTopLeftHex = HexAt(6, 10);
    display.UpdateScrollBars();
    EXPECT_EQ(Hold(5), 5);  // up and left: both for three steps, then left alone
    EXPECT_EQ(ViewTopLeftHex, 0);
    EXPECT_EQ(display.ScrollMapStep(1), 0);
    EXPECT_EQ(display.ScrollMapStep(3), 0);

    // A map narrower than the view: no room to the right, the column stays 0.
    Use(12, 10, 20, 15);
    EXPECT_EQ(display.ScrollMapStep(2), 0);
    EXPECT_EQ(display.ScrollMapStep(6), 0);
    EXPECT_EQ(ViewTopLeftHex, 0);

    MapActive = false;
    Use(50, 40, 20, 15);
    EXPECT_EQ(display.ScrollMapStep(2), 0);
    EXPECT_TRUE(surface.calls.empty());
}

TEST_F(ViewScrollTest, TheStepFindsTheEdgeEvenWhereABarWouldNotHoldItsPosition) {
    Use(50, 40, 20, 15);
    // A bar that let its position run past its maximum, as a platform's might.
    view.scrollCol = 40;
    view.horz.position = 40;
    view.scrollRow = 30;
    view.vert.position = 30;
    const StepRoom room = ScrollStepRoom(view, 8);
    EXPECT_FALSE(room.right);
    EXPECT_FALSE(room.down);
    EXPECT_TRUE(ScrollStepRoom(view, 5).left);
    EXPECT_TRUE(ScrollStepRoom(view, 5).up);
}

TEST_F(ViewScrollTest, ShiftsCopyTheKeptPictureAndClearTheBandTheyUncover) {
    struct Case {
        ScrollMove move;
        int32_t fromRow, fromCol, toRow, toCol;
        PixelRect copyFrom;
        int32_t toX, toY;
        PixelRect fill;
        int32_t stripRow, stripCol, stripRows, stripCols, originRow, originCol;
    };
    // 20 x 15 visible at pitches 48 x 39 in a 970 x 595 image: the buffer is 1066 x 673, the blit
    // offsets 48 and 39. The strips run on over the buffer's margins beyond the image, two columns
    // or rows, as far as a full redraw draws.
    const Case kCases[] = {
        {ScrollMove::Right,
         4,
         10,
         4,
         12,
         {144, 39, 1210, 712},
         48,
         39,
         {970, 39, 1066, 673},
         3,
         29,
         18,
         5,
         3,
         11},
        {ScrollMove::Left, 4, 10, 4, 8, {48, 0, 1114, 673}, 144, 0, {48, 39, 144, 673}, 3, 7, 18, 3, 3, 7},
        {ScrollMove::Up, 4, 10, 2, 10, {0, 39, 1066, 712}, 0, 117, {0, 0, 1066, 117}, 1, 9, 2, 23, 1, 9},
        {ScrollMove::Down,
         4,
         10,
         6,
         10,
         {48, 117, 1114, 790},
         48,
         39,
         {0, 595, 1066, 673},
         19,
         9,
         4,
         23,
         5,
         9},
        {ScrollMove::Up, 2, 10, 0, 10, {0, 39, 1066, 712}, 0, 78, {0, 0, 1066, 78}, 0, 9, 1, 23, 0, 9},
        {ScrollMove::Left, 4, 2, 4, 0, {48, 0, 1114, 673}, 96, 0, {0, 39, 96, 673}, 3, 0, 18, 2, 3, 0},
    };
    Use(50, 40, 20, 15);
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "from " << c.fromRow << "," << c.fromCol);
        ViewTopLeftHex = HexAt(c.fromRow, c.fromCol);
        ComputeBufferMargins(view);
        EXPECT_EQ(ScrolledTopLeft(ViewTopLeftHex, c.move, 1), HexAt(c.toRow, c.toCol));
        const ShiftPlan plan = PlanShiftScroll(view, c.move, HexAt(c.toRow, c.toCol));
        EXPECT_EQ(plan.copyFrom, c.copyFrom);
        EXPECT_EQ(plan.copyToX, c.toX);
        EXPECT_EQ(plan.copyToY, c.toY);
        EXPECT_EQ(plan.fill, c.fill);
        EXPECT_EQ(plan.stripStart, HexAt(c.stripRow, c.stripCol));
        EXPECT_EQ(plan.stripRows, c.stripRows);
        EXPECT_EQ(plan.stripCols, c.stripCols);
        EXPECT_EQ(plan.drawOrigin, HexAt(c.originRow, c.originCol));
    }
}

TEST_F(ViewScrollTest, DraggingABarScrollsByTwoOrRedrawsTheWholeBuffer) {
    struct Case {
        int32_t position;
        bool elevation;
        int32_t col;
        bool shifted;
    };
    const Case kCases[] = {
        {1, false, 2, true},  // one position: two columns, shifted
        {2, false, 2, true},
        {3, false, 4, false},  // more than two: a full redraw
        {1, true, 2, false},   // elevation display always redraws
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "to " << c.position << (c.elevation ? " with elevation" : ""));
        Use(50, 40, 20, 15);
        ElevationDisplayOn = c.elevation;
        display.RefreshMap();
        surface.Clear();
        display.ScrollHorzChange(c.position);
        EXPECT_EQ(Col(), c.col);
        EXPECT_EQ(surface.CallsStartingWith("Copy").size(), c.shifted ? 1u : 0u);
        EXPECT_EQ(surface.CallsStartingWith("Fill 0,0-").size(), c.shifted ? 0u : 1u);
        EXPECT_EQ(view.horz.position, c.col);
        EXPECT_EQ(surface.calls.back(), "Show 48,0 970x595");
    }
    // Dragging back: left.
    display.ScrollHorzChange(0);
    EXPECT_EQ(Col(), 0);
    // Down by a drag of the vertical bar.
    display.ScrollVertChange(1);
    EXPECT_EQ(Row(), 2);
}

TEST_F(ViewScrollTest, TheBarsIgnoreThePositionsTheProgramSetsItself) {
    // A platform bar that reports every change, the program's own too.
    class EchoingSurface : public RecordingSurface {
      public:
        MapDisplay* display = nullptr;
        void ShowScrollBars(const ScrollBarState& horz, const ScrollBarState& vert) override {
            RecordingSurface::ShowScrollBars(horz, vert);
            if (display != nullptr) display->ScrollHorzChange(horz.position + 4);
        }
    } echoing;
    Use(50, 40, 20, 15);
    MapDisplay echoed(view, echoing);
    echoing.display = &echoed;
    ViewTopLeftHex = HexAt(0, 6);
    echoed.UpdateScrollBars();
    EXPECT_EQ(ViewTopLeftHex, HexAt(0, 6));
    EXPECT_EQ(echoed.ScrollMapStep(2), 1);
    EXPECT_EQ(ViewTopLeftHex, HexAt(0, 8));
    // A map that fits the view ignores its bar.
    Use(12, 10, 20, 15);
    display.ScrollHorzChange(3);
    EXPECT_EQ(ViewTopLeftHex, 0);
}

}  // namespace
