/*
 * Checks how SelectUnit and CenterOnUnit change the selection, the targeting mode, the movement
 * marks and the highlighted hex, and which ui calls they make. The fixture offers one ordinary
 * band, one encamped and one destroyed, and starts with a selection and a targeting mode already
 * set. A test can thus tell a call that was ignored from one that cleared the state.
 */
#include "rules/selection.h"

#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "support/fixture_map.h"

namespace {

class SelectUnitTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(12, 10);
        BattleRunning = true;
        SideToMove = kSideWarriors;
        Turn = 3;
        PlaceTestUnit(1, kSideWarriors, HexAt(4, 4)).movePointsLeft = 3;
        PlaceTestUnit(2, kSideWarriors, HexAt(6, 6)).readiness = 75;  // encamped
        PlaceTestUnit(3, kSideWarriors, HexAt(2, 2)).status = kStatusDestroyed;
        // Values a successful or clearing call overwrites; after an ignored call both are still
        // here.
        TargetingMode = kTargetingFire;
        SelectedUnit = 3;
    }

    // Any marked hex shows that a movement range was worked out; how far it reaches is not
    // checked.
    static int32_t MarkedHexes() {
        int32_t n = 0;
        for (const HexRecord& h : Hexes) n += h.moveMark != 0 ? 1 : 0;
        return n;
    }
};

TEST_F(SelectUnitTest, ShowingSelectsRangesAndCentres) {
    SelectUnit(1, 1);
    EXPECT_EQ(SelectedUnit, 1);
    EXPECT_EQ(TargetingMode, kTargetingNone);
    EXPECT_GT(MarkedHexes(), 0);
    EXPECT_EQ(HighlightHex, HexAt(4, 4));
    EXPECT_EQ(ui->calls, (std::vector<std::string>{"ShowSelection 1 1", "ScrollToUnit 1 1"}));
}

TEST_F(SelectUnitTest, SilentSelectionRangesWithoutCentring) {
    SelectUnit(1, 0);
    EXPECT_EQ(SelectedUnit, 1);
    EXPECT_GT(MarkedHexes(), 0);
    EXPECT_EQ(HighlightHex, NoHex);
    EXPECT_EQ(ui->calls, (std::vector<std::string>{"ShowSelection 1 0"}));
}

// An ignored call differs from a clearing one: selection, targeting mode and marks stay, and the
// ui hears nothing.
TEST_F(SelectUnitTest, NothingHappensWhileTheBattleIsNotRunningOrForAnEncampedBand) {
    BattleRunning = false;
    SelectUnit(1, 1);
    BattleRunning = true;
    SelectUnit(2, 1);
    EXPECT_EQ(SelectedUnit, 3);
    EXPECT_EQ(TargetingMode, kTargetingFire);
    EXPECT_EQ(MarkedHexes(), 0);
    EXPECT_TRUE(ui->calls.empty());
}

TEST_F(SelectUnitTest, NoUnitOrOneNotLivingClearsTheSelection) {
    // No unit, a destroyed one, and a number at which nothing was placed.
    for (const int32_t unit : {0, 3, 99}) {
        SCOPED_TRACE(unit);
        SelectedUnit = 1;
        TargetingMode = kTargetingCharge;
        ui->Clear();
        SelectUnit(unit, 1);
        EXPECT_EQ(SelectedUnit, 0);
        EXPECT_EQ(TargetingMode, kTargetingNone);
        EXPECT_EQ(ui->calls, (std::vector<std::string>{"ShowSelection 0 1"}));
    }
}

// The unit is selected either way; only the scrolling and the highlight wait until it is detected,
// so its position is not given away.
TEST_F(SelectUnitTest, TheComputerDoesNotCentreOnAUnitTheOtherSideHasNotSeen) {
    ComputerMoving = 1;
    SelectUnit(1, 1);
    EXPECT_EQ(SelectedUnit, 1);
    EXPECT_EQ(HighlightHex, NoHex);
    EXPECT_FALSE(ui->Called("ScrollToUnit 1 1"));
    Units[1].detected = 1;
    SelectUnit(1, 2);
    EXPECT_EQ(HighlightHex, HexAt(4, 4));
    EXPECT_TRUE(ui->Called("ScrollToUnit 1 1"));
}

TEST_F(SelectUnitTest, TheCavalryIsGreetedOnceInItsFirstSegment) {
    struct Case {
        const char* what;
        int32_t side;
        int32_t turn;
        int32_t shownBefore;
        int32_t boxes;
    };
    const Case kCases[] = {
        {"side 2, turn 1", kSideCavalry, 1, 0, 1},
        {"already shown", kSideCavalry, 1, 1, 0},
        {"side 1", kSideWarriors, 1, 0, 0},
        {"turn 2", kSideCavalry, 2, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ui->Clear();
        SideToMove = c.side;
        Turn = c.turn;
        GarryOwenShown() = c.shownBefore;
        // The first call shows the box and raises GarryOwenShown(), so the second must stay
        // silent: one box for two calls.
        SelectUnit(0, 1);  // clearing greets too
        SelectUnit(1, 1);
        EXPECT_EQ(ui->CallsStartingWith("ShowMsgBox").size(), static_cast<size_t>(c.boxes));
        if (c.boxes > 0) {
            EXPECT_EQ(ui->CallsStartingWith("ShowMsgBox")[0],
                      "ShowMsgBox To GarryOwen and Glory!|1 46 3000 116");
            EXPECT_EQ(GarryOwenShown(), 1);
        }
    }
}

// Centring with false scrolls but touches neither selection nor highlight. A destroyed unit is
// refused, so unit 1 stays selected.
TEST_F(SelectUnitTest, CentringWithoutSelectingLeavesTheSelection) {
    SelectedUnit = 0;
    CenterOnUnit(1, false);
    EXPECT_EQ(SelectedUnit, 0);
    EXPECT_EQ(HighlightHex, NoHex);
    CenterOnUnit(1, true);
    EXPECT_EQ(SelectedUnit, 1);
    EXPECT_EQ(HighlightHex, HexAt(4, 4));
    EXPECT_EQ(ui->calls, (std::vector<std::string>{"ScrollToUnit 1 0", "ScrollToUnit 1 1"}));
    CenterOnUnit(3, true);  // not on the map
    EXPECT_EQ(SelectedUnit, 1);
}

}  // namespace
