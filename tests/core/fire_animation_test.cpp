// The fire animation and the other map operations of the headless interface, which measure with a
// view of the main window's size on a 1024 x 768 screen at the game's symbol sizes: at zoom 2 it
// shows 17 columns and 17 rows.

#include <string>
#include <vector>

#include "files/symbol_sets.h"
#include "model/battle_state.h"
#include "model/combat_display.h"
#include "model/game_ui.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/weapons.h"
#include "support/combat_fixture.h"

namespace {

// The recorder with the fire line logged and a clock that the waits move on; the animation itself
// is not logged, only what it calls.
class FireViewUi : public RecordingUi {
  public:
    // The qualified call passes over the recorder's own version and runs the base animation, whose
    // sounds, lines and waits then arrive in `calls`.
    void AnimateFire(int32_t firer, int32_t result, int32_t targetHex) override {
        GameUi::AnimateFire(firer, result, targetHex);
    }
    // The expected strings in the tests follow this format character for character: both points as
    // x,y and then the style.
    void DrawStyledLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style) override {
        calls.push_back("DrawStyledLine " + std::to_string(x1) + "," + std::to_string(y1) + " " +
                        std::to_string(x2) + "," + std::to_string(y2) + " " + std::to_string(style));
    }
    // The recorder runs first so that the wait is logged; the clock then lets a test check the sum
    // of the pauses as well as each one.
    void WaitMilliseconds(int32_t ms) override {
        RecordingUi::WaitMilliseconds(ms);
        clockMs += ms;
    }
    int64_t clockMs = 0;
};

class FireAnimationTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        // The map has 86 columns and 58 rows, far more than the 17 by 17 view, so that units can
        // stand off screen and the view has room to scroll.
        BuildFixtureMap(86, 58);
        MapActive = true;
        ViewTopLeftHex = 0;
        ZoomLevel = 2;
        // The tests call through Ui() and read `view->calls`, so this object has to be the current
        // interface from here on.
        view = std::make_unique<FireViewUi>();
    }
    void TearDown() override {
        // Made after the base set-up, it goes before the base tear-down, which undoes the two in
        // reverse order.
        view.reset();
        CombatTest::TearDown();
    }

    UnitRecord& Firer(int32_t row, int32_t col, int32_t weapon) {
        return PlaceFighter(kFirer, kSideCavalry, HexAt(row, col), weapon, kCombatRevolver);
    }

    // The two pauses of a drawn shot from the generator as it stands, which is left as it was.
    static std::vector<std::string> Pauses() {
        // A test has to call this before the animation. Without putting the state back, the
        // animation would draw the third and fourth values and not the two returned here.
        const uint64_t state = RandomState();
        const int32_t first = DrawFireFlashPause();
        const int32_t second = DrawFireFlashPause();
        SetRandomState(state);
        return {"WaitMilliseconds " + std::to_string(first), "WaitMilliseconds " + std::to_string(second)};
    }

    // The tests pass 3 to skip the sound effect, the sound file and the panel text that open each
    // animation. `first` must not exceed the number of calls, or the range is invalid.
    std::vector<std::string> Since(size_t first) const {
        return std::vector<std::string>(view->calls.begin() + static_cast<std::ptrdiff_t>(first),
                                        view->calls.end());
    }

    static constexpr int32_t kFirer = 3;
    std::unique_ptr<FireViewUi> view;
};

TEST_F(FireAnimationTest, AShotInViewFlashesItsLineTwiceWithTwoDrawnPauses) {
    Firer(4, 3, kMissileCarbine);
    const std::vector<std::string> pauses = Pauses();
    const uint64_t before = RandomState();
    Ui().AnimateFire(kFirer, 0, HexAt(4, 6));
    // From the middle of (4, 3) to the middle of (4, 6): the view starts at hex 0, so has no margins.
    const std::string line = "DrawStyledLine 168,175 312,175 2";
    // The numbers fit x = 24 + 48 * column and y = 19 + 39 * row on these even rows: column 3
    // gives 168, column 6 gives 312 and row 4 gives 175.
    EXPECT_EQ(view->calls,
              (std::vector<std::string>{"PlaySoundEffect 39 1", "PlaySoundFile v242.wav 1",
                                        "SetUnitPanelText Carbine Fire...", line, "BlitMapView", "RefreshMap",
                                        pauses[0], line, "BlitMapView", "RefreshMap", pauses[1]}));
    // Going back to the state before the shot gives the same two pauses again, and their sum must
    // be what the clock ran.
    SetRandomState(before);
    const int32_t total = DrawFireFlashPause() + DrawFireFlashPause();
    EXPECT_EQ(view->clockMs, total);
    EXPECT_GE(view->clockMs, 200);
    EXPECT_LT(view->clockMs, 800);
}

TEST_F(FireAnimationTest, TheLineAndTheSoundFollowTheWeapon) {
    struct Case {
        int32_t weapon;
        int32_t sound;
        int32_t style;
    };
    const Case kCases[] = {
        {kMissileGatling, 3, kFireLineDashed}, {kMissileRepeater, 44, kFireLineDashed},
        {kMissileBow, 38, kFireLineDotted},    {kMissileCarbine, 39, kFireLineDotted},
        {kMissileNone, 5, kFireLineDashed},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.weapon);
        Firer(4, 3, c.weapon);
        // Clearing after the placement makes front() the first call of this case's own animation.
        view->Clear();
        Ui().AnimateFire(kFirer, 0, HexAt(4, 6));
        EXPECT_EQ(view->calls.front(), "PlaySoundEffect " + std::to_string(c.sound) + " 1");
        // One string per flash; only the style at its end depends on the weapon.
        EXPECT_EQ(view->CallsStartingWith("DrawStyledLine"),
                  std::vector<std::string>(2, "DrawStyledLine 168,175 312,175 " + std::to_string(c.style)));
    }
}

// A result of 1 is a misfire. Its pause is a fixed 500 ms, so the generator must stand exactly
// where it stood before.
TEST_F(FireAnimationTest, AMisfirePausesOnceAndDrawsNothing) {
    Firer(4, 3, kMissileCarbine);
    const uint64_t before = RandomState();
    Ui().AnimateFire(kFirer, 1, HexAt(4, 6));
    EXPECT_EQ(view->calls,
              (std::vector<std::string>{"PlaySoundEffect 13 1", "PlaySoundFile v213.wav 1",
                                        "SetUnitPanelText Carbine Fire...", "WaitMilliseconds 500"}));
    EXPECT_EQ(RandomState(), before);
    EXPECT_EQ(view->clockMs, 500);
}

TEST_F(FireAnimationTest, ATargetOffScreenIsBroughtIntoViewWithItsFirer) {
    Firer(10, 10, kMissileCarbine);
    // The view starts far from both hexes, so it has to scroll. It is centred on the firer: 8 rows
    // and 8 columns back from (10, 10) is (2, 2), and column 14 then fits among the 17 shown.
    ViewTopLeftHex = HexAt(40, 60);
    const std::vector<std::string> pauses = Pauses();
    Ui().AnimateFire(kFirer, 0, HexAt(10, 14));
    EXPECT_EQ(ViewTopLeftHex, HexAt(2, 2));
    // The view now has margins: the buffer starts at (1, 1).
    const std::string line = "DrawStyledLine 456,370 648,370 2";
    // The first three calls are skipped. Counted from the buffer's start the firer is at column 9
    // and row 9, which gives 24 + 9 * 48 = 456 and 19 + 9 * 39 = 370; the target at column 13
    // gives 648.
    EXPECT_EQ(Since(3),
              (std::vector<std::string>{"UpdateScrollBars", "RefreshMap", line, "BlitMapView", "RefreshMap",
                                        pauses[0], line, "BlitMapView", "RefreshMap", pauses[1]}));
}

TEST_F(FireAnimationTest, ATargetTooFarForOneViewShowsTheFirerThenTheTargetWithoutALine) {
    struct Case {
        int32_t result;
        std::vector<std::string> calls;
        int32_t topRow, topCol;
        int64_t ms;
    };
    // Thirty columns lie between the two, more than a view holds. A shot ends centred on the
    // target, at (10 - 8, 40 - 8) = (2, 32). A misfire stays with the firer at (2, 2), and its
    // second wait is the misfire's own pause.
    const Case kCases[] = {
        {0,
         {"UpdateScrollBars", "RefreshMap", "WaitMilliseconds 500", "UpdateScrollBars", "RefreshMap",
          "WaitMilliseconds 500"},
         2,
         32,
         1000},
        {1, {"UpdateScrollBars", "RefreshMap", "WaitMilliseconds 500", "WaitMilliseconds 500"}, 2, 2, 1000},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.result);
        Firer(10, 10, kMissileGatling);
        ViewTopLeftHex = HexAt(40, 60);
        view->Clear();
        view->clockMs = 0;
        const uint64_t before = RandomState();
        Ui().AnimateFire(kFirer, c.result, HexAt(10, 40));
        EXPECT_EQ(Since(3), c.calls);
        EXPECT_EQ(ViewTopLeftHex, HexAt(c.topRow, c.topCol));
        EXPECT_EQ(view->clockMs, c.ms);
        // Neither case flashes, so no pause is drawn from the generator.
        EXPECT_EQ(RandomState(), before);
    }
}

TEST_F(FireAnimationTest, AFirerOffScreenDrawsNoLineButKeepsTheFlashesAndTheirPauses) {
    // The firer stands in the view's top-left row, which does not count as on screen.
    Firer(2, 5, kMissileCarbine);
    ViewTopLeftHex = HexAt(2, 2);
    const std::vector<std::string> pauses = Pauses();
    // The target is on screen, so the view does not move for the firer's sake. The two pauses are
    // still drawn, which leaves the generator where a visible shot would.
    Ui().AnimateFire(kFirer, 0, HexAt(5, 5));
    EXPECT_EQ(ViewTopLeftHex, HexAt(2, 2));
    EXPECT_EQ(Since(3), (std::vector<std::string>{"BlitMapView", "RefreshMap", pauses[0], "BlitMapView",
                                                  "RefreshMap", pauses[1]}));
}

TEST_F(FireAnimationTest, BringingAUnitIntoViewCentresItOnlyWhenItIsOffScreen) {
    PlaceTestUnit(1, kSideCavalry, HexAt(30, 40));
    ViewTopLeftHex = HexAt(22, 32);
    // The unit stands 8 rows and columns inside the view, at its middle, so the map is redrawn
    // without scrolling.
    view->GameUi::ScrollToUnit(1, false);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"RefreshMap"}));
    ViewTopLeftHex = 0;
    view->Clear();
    view->GameUi::ScrollToUnit(1, true);
    EXPECT_EQ(ViewTopLeftHex, HexAt(22, 32));
    EXPECT_EQ(view->calls, (std::vector<std::string>{"UpdateScrollBars", "RefreshMap"}));
}

TEST_F(FireAnimationTest, TheHeadlessViewZoomsAndFitsAsTheWindowsDo) {
    ViewTopLeftHex = HexAt(20, 30);
    // The middle of the view is kept: (20, 30) plus 8 is (28, 38), and the new corner (16, 26)
    // lies 12 before it because the smaller symbols show more hexes.
    view->GameUi::SetZoomLevel(1);
    EXPECT_EQ(ZoomLevel, 1);
    EXPECT_EQ(ViewTopLeftHex, HexAt(16, 26));
    EXPECT_EQ(view->calls, (std::vector<std::string>{"PlaySoundEffect 6 1", "PlaySoundFile v206.wav 1",
                                                     "RefreshMap", "UpdateScrollBars"}));
    ZoomLevel = 2;
    // This corner would run past the map's edge. It is pulled back to (40, 68), one less than 58 -
    // 17 and 86 - 17.
    ViewTopLeftHex = HexAt(51, 81);
    view->GameUi::ShowBattleDisplay(true);
    EXPECT_EQ(ViewTopLeftHex, HexAt(40, 68));
}

TEST_F(FireAnimationTest, TheHeadlessViewMeasuresWithTheLoadedTerrainSet) {
    PlaceTestUnit(1, kSideCavalry, HexAt(30, 30));
    EXPECT_FALSE(Ui().IsUnitOnScreen(1));  // 17 columns at 50 pixels
    // Zoom level 2 takes the last of the three sizes. With more hexes shown, row and column 30
    // come into view, and the centred corner lies 18 before the hex instead of 8.
    SymbolSize = {8, 16, 24};              // 39 columns and 38 rows at 24 pixels
    EXPECT_TRUE(Ui().IsUnitOnScreen(1));
    EXPECT_EQ(Ui().CenterViewOnHex(HexAt(30, 30)), HexAt(12, 12));
}

}  // namespace
