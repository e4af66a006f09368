/*
 * Checks when a battle is over, who has won and what may still be done with it. CheckBattleOver
 * tests the position and ends the battle only if a condition holds, while DeclareBattleOver ends
 * it at once. The ending has a fixed order: the battle is stopped and its result settled, the
 * victory screen opens, and only then are the units revealed and the commands switched off.
 * BattleHasEnded afterwards keeps such a battle from being saved, until loading an earlier game
 * sets it running again.
 */
#include "rules/battle_end.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/saved_game.h"
#include "files/scenario_file.h"
#include "model/battle_state.h"
#include "model/features.h"
#include "model/hexes.h"
#include "model/units.h"
#include "support/fixture_map.h"
#include "support/saved_game_fixture.h"

namespace {

namespace fs = std::filesystem;

// Notes what the battle looked like when the victory screen opened.
class ScreenWatcher : public RecordingUi {
public:
    // The state is copied before the call is passed on. It can't be checked later, because by the
    // time the ending returns unit 2 has been revealed.
    int32_t ShowVictoryScreen(const std::string& headline, const std::string& text, int32_t sound) override {
        runningAtScreen = BattleRunning;
        resultAtScreen = BattleResult;
        hiddenUnitAtScreen = Units[2].shown == 0;
        return RecordingUi::ShowVictoryScreen(headline, text, sound);
    }
    // The starting values are the opposite of what the test expects, so a screen that never opens
    // fails as well.
    bool runningAtScreen = true;
    int32_t resultAtScreen = -1;
    bool hiddenUnitAtScreen = false;
};

class BattleEndTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The recorder made by the base set-up is released before its replacement is made, so that
        // two never exist together.
        ui.reset();
        ui = std::make_unique<ScreenWatcher>();
        BuildFixtureMap(16, 10);
        Hexes[kValleyHex].layers[0] = kTerrainValley;
        BattleRunning = true;
        MapActive = true;
        SideName = {"", "Sioux-Cheyenne", "US Cavalry"};
        Turn = 20;
        ComputerSide = kComputerNeither;
        AIStyle = kStyleBalanced;
        // One active war band and one cavalry unit, both living.
        PlaceTestUnit(1, kSideWarriors, HexAt(2, 2)).morale = 60;
        // Morale 60 is above the highest limit in the table, 50 for the cautious style, so the
        // village gives up only where a row lowers it on purpose.
        PlaceTestUnit(2, kSideCavalry, HexAt(6, 10)).morale = 60;
    }
    // Runs the whole set-up again without a tear-down between, so SetUp must remain repeatable.
    void Restart() {
        ui.reset();
        SetUp();
    }
    // The cast is unchecked and holds because SetUp makes a ScreenWatcher for every test of this
    // fixture.
    ScreenWatcher& Watcher() { return static_cast<ScreenWatcher&>(*ui); }

    // 5 * 16 + 5 = 85, an index into Hexes. The 16 is the first size given to BuildFixtureMap and
    // has to change along with it.
    static constexpr int32_t kValleyHex = 5 * 16 + 5;
};

TEST_F(BattleEndTest, EveryWayTheBattleEnds) {
    struct Case {
        const char* what;
        std::function<void()> build;
        bool ends;
    };
    // Returns a function and doesn't set anything yet: the row is built only after Restart, which
    // would otherwise overwrite the settings. The arguments are captured by value because they are
    // gone by then. The limits are exclusive: for the balanced style 39 gives up and 40 fights on.
    auto villageGivingUp = [](int32_t computerSide, int32_t style, int32_t morale) {
        return [=] {
            ComputerSide = computerSide;
            AIStyle = style;
            SideToMove = kSideWarriors;
            Units[1].morale = morale;
        };
    };
    const Case kCases[] = {
        {"both sides fight on", [] {}, false},
        {"no living war band", [] { Units[1].status = kStatusDestroyed; }, true},
        {"the war bands all escaped", [] { Units[1].status = kStatusEscaped; }, true},
        {"no living cavalry unit", [] { Units[2].status = kStatusDestroyed; }, true},
        {"turn 58", [] { Turn = 58; }, false},
        {"turn 59", [] { Turn = 59; }, true},
        {"balanced, morale 39", villageGivingUp(kComputerSide1, kStyleBalanced, 39), true},
        {"balanced, morale 40", villageGivingUp(kComputerSide1, kStyleBalanced, 40), false},
        {"aggressive, morale 29", villageGivingUp(kComputerSide1, kStyleAggressive, 29), true},
        {"aggressive, morale 30", villageGivingUp(kComputerSide1, kStyleAggressive, 30), false},
        {"cautious, morale 49", villageGivingUp(kComputerSide1, kStyleCautious, 49), true},
        {"cautious, morale 50", villageGivingUp(kComputerSide1, kStyleCautious, 50), false},
        {"the computer plays both sides", villageGivingUp(kComputerBoth, kStyleBalanced, 39), true},
        {"a person plays the war bands", villageGivingUp(kComputerSide2, kStyleBalanced, 39), false},
        {"nobody is the computer", villageGivingUp(kComputerNeither, kStyleBalanced, 10), false},
        {"the cavalry's segment is next",
         [&] {
             // The full giving-up position comes first and one condition is then broken. In the
             // other order the helper would put SideToMove back to the warriors.
             villageGivingUp(kComputerSide1, kStyleBalanced, 39)();
             SideToMove = kSideCavalry;
         },
         false},
        {"cavalry still in the valley",
         [&] {
             villageGivingUp(kComputerSide1, kStyleBalanced, 39)();
             // A single cavalry unit on the valley hex is enough to keep the village fighting,
             // although its morale of 39 is below the limit.
             PlaceTestUnit(3, kSideCavalry, kValleyHex);
         },
         false},
        {"a band still encamped",
         [&] {
             villageGivingUp(kComputerSide1, kStyleBalanced, 39)();
             // Readiness 75 is what makes this second band count as encamped.
             PlaceTestUnit(3, kSideWarriors, HexAt(8, 2)).readiness = 75;
         },
         false},
        {"the average counts destroyed bands with morale 0",
         [&] {
             // The average of 79 and 0 is 39.5, below the balanced limit of 40. If the destroyed
             // band were left out, 79 would stand alone and the battle would go on.
             villageGivingUp(kComputerSide1, kStyleBalanced, 79)();
             PlaceTestUnit(3, kSideWarriors, NoHex).status = kStatusDestroyed;
             Units[3].morale = 0;
         },
         true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.build();
        const int32_t ended = CheckBattleOver();
        EXPECT_EQ(ended, c.ends ? 1 : 0);
        EXPECT_EQ(BattleRunning, !c.ends);
        // Checked for rows that go on as well: testing the conditions must not leave a result
        // behind.
        EXPECT_EQ(BattleResult != kResultNone, c.ends);
        EXPECT_EQ(ui->CallsStartingWith("ShowVictoryScreen").size(), c.ends ? 1u : 0u);
    }
}

TEST_F(BattleEndTest, TheResultAndWhatTheScreensShow) {
    struct Case {
        const char* what;
        int32_t side1Points;
        int32_t side2Points;
        int32_t sideToMove;
        int32_t turn;
        int32_t result;
        // Headline, text and sound in one string, as the recorder logs them.
        const char* screen;
        const char* panel;
    };
    const Case kCases[] = {
        {"equal points", 2, 2, 1, 20, kResultDraw,
         "Cavalry and Sioux-Cheyenne fight to Bloody Draw|US Cavalry and Sioux-Cheyenne Warriors Clash.|29",
         "Result: Draw"},
        {"side 1 ahead", 4, 1, 2, 30, kResultSide1,
         "The Sioux-Cheyenne Warriors are Victorious!|Sioux-Cheyenne Warriors Outlast Cavalry.|41",
         "Sioux-Cheyenne Victory"},
        {"side 2 ahead, withdrawn in side 1's segment", 0, 3, 1, 12, kResultSide2,
         "Dravik and 7th Cavalry are Victorious!|US Cavalry Outlast Sioux-Cheyenne Warriors.|46",
         "US Cavalry Victory"},
        {"withdrawn before turn 6", 0, 3, 2, 5, kResultSide2,
         "Dravik and 7th Cavalry are Victorious!|Cannot be Determined.|46", "US Cavalry Victory"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        SideToMove = c.sideToMove;
        // The turn affects the wording only. The last two rows have the same points, headline,
        // sound and panel, but in turn 5 the text says that the outcome can't be determined.
        Turn = c.turn;
        // Side 1's points from cavalry units in last stand (2 each), side 2's from destroyed camps.
        for (int32_t k = 0; k < c.side1Points / 2; ++k) {
            // Two points a unit, so side 1's points must be even in each row: 4 gives two units,
            // numbers 3 and 4, on neighbouring hexes.
            PlaceTestUnit(3 + k, kSideCavalry, HexAt(8, 3 + k)).unitType = kTypeLastStand;
        }
        for (int32_t k = 0; k < c.side2Points; ++k) {
            FeatureRecord& camp = PlaceTestFeature(1 + k, kFeatureCamp, NoHex);
            camp.state = kFeatureDestroyed;
            camp.points = 1;
        }
        // The rows prepare units and camps only; the ending adds up the points itself before it
        // compares the two sides.
        DeclareBattleOver();
        EXPECT_EQ(BattleResult, c.result);
        EXPECT_EQ(VictoryPoints[1], c.side1Points);
        EXPECT_EQ(VictoryPoints[2], c.side2Points);
        // The whole list is compared, so a second victory screen would fail too.
        EXPECT_EQ(ui->CallsStartingWith("ShowVictoryScreen"),
                  std::vector<std::string>{std::string("ShowVictoryScreen ") + c.screen});
        EXPECT_EQ(ui->CallsStartingWith("SetTurnPanelText"),
                  std::vector<std::string>{std::string("SetTurnPanelText ") + c.panel});
    }
}

TEST_F(BattleEndTest, AnEndedBattleIsRevealedAndItsCommandsAreOff) {
    Units[2].shown = 0;
    Units[2].detected = 0;
    // A unit that is not on the map, to show that the reveal covers it along with those that are.
    PlaceTestUnit(3, kSideWarriors, NoHex).status = kStatusAbsent;
    SelectedUnit = 1;
    // Marks such as a selected unit leaves on the map. They have to go together with the
    // selection.
    Hexes[HexAt(3, 3)].moveMark = 2;
    Hexes[HexAt(3, 3)].pathCost = 4;
    Turn = 59;

    DeclareBattleOver();

    EXPECT_FALSE(Watcher().runningAtScreen);
    EXPECT_EQ(Watcher().resultAtScreen, kResultDraw);
    EXPECT_TRUE(Watcher().hiddenUnitAtScreen) << "the screen comes before the reveal";
    EXPECT_EQ(SelectedUnit, 0);
    EXPECT_EQ(Hexes[HexAt(3, 3)].moveMark, 0);
    EXPECT_EQ(Hexes[HexAt(3, 3)].pathCost, 0);
    for (int32_t u = 1; u <= 3; ++u) {
        SCOPED_TRACE(u);
        EXPECT_EQ(Units[u].shown, 1);
        EXPECT_EQ(Units[u].detected, 1);
    }
    // The battle may run on to turn 59, but afterwards the turn is set back to 46, as the table in
    // the next test shows.
    EXPECT_EQ(Turn, 46);

    std::vector<std::string> after;
    bool seen = false;
    for (const std::string& call : ui->calls) {
        if (seen && call.rfind("PlaySound", 0) != 0) after.push_back(call);
        // Updated after the line above, so the victory screen itself is not collected, only what
        // follows it. Sounds are left out, which leaves the exact order of the display calls to
        // compare.
        seen = seen || call.rfind("ShowVictoryScreen", 0) == 0;
    }
    EXPECT_EQ(after, (std::vector<std::string>{"RefreshMap", "SetCursor 0", "DisableBattleControls 1",
                                                "EnableTurnControls 0", "DisableBattalionControls 1",
                                                "SetControlEnabled SaveGameFile 0",
                                                "SetTurnPanelText Result: Draw"}));
    EXPECT_TRUE(BattleHasEnded());
}

TEST_F(BattleEndTest, TheTurnIsLoweredOnlyFromAboveTheLastTurn) {
    struct Case {
        int32_t turn;
        int32_t after;
    };
    // Both sides of the limit: 47 is lowered by one, 46 stays, and an early end in turn 12 keeps
    // its number.
    const Case kCases[] = {{59, 46}, {47, 46}, {46, 46}, {12, 12}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.turn);
        Restart();
        Turn = c.turn;
        DeclareBattleOver();
        EXPECT_EQ(Turn, c.after);
    }
}

TEST_F(BattleEndTest, ARunningOrStoppedBattleHasNotEnded) {
    // Neither sign is enough by itself: a result may be left over while a battle runs, and a
    // battle may be stopped without a result. BattleHasEnded needs both.
    BattleResult = kResultSide1;  // left from a battle before this one
    EXPECT_FALSE(BattleHasEnded());
    BattleRunning = false;  // stopped after a play-by-e-mail save
    BattleResult = kResultNone;
    EXPECT_FALSE(BattleHasEnded());
}

class EndedBattleSaveTest : public SavedGameTest {};

TEST_F(EndedBattleSaveTest, AnEndedBattleIsNeverSaved) {
    ASSERT_TRUE(BattleRunning);
    const fs::path own = SaveAs("own.gme");
    ASSERT_TRUE(fs::exists(own));
    const std::vector<uint8_t> before = ReadBytes(own);

    // Makes the battle differ from the saved file, so that a write would change the bytes compared
    // below, and the later load has something to restore.
    Units[1].menLost = 3;
    DeclareBattleOver();
    ASSERT_TRUE(BattleHasEnded());

    EXPECT_FALSE(SaveGame(false)) << "Save Game to the battle's own file";
    EXPECT_EQ(ReadBytes(own), before);
    // A file name is ready for the dialog, so the refusal can't come merely from having none
    // chosen.
    ui->filesToSave.push_back(InSavedGames("ended.gme").string());
    EXPECT_FALSE(SaveGameAs());
    EXPECT_FALSE(fs::exists(InSavedGames("ended.gme")));
    EXPECT_FALSE(SaveGame(true)) << "nor the play-by-e-mail file";
    EXPECT_FALSE(fs::exists(PbemFilePath()));
    // The saves are refused quietly, without the warning that a failed write brings.
    EXPECT_TRUE(ui->CallsStartingWith("ShowSystemMessage").empty());

    // The game saved before the end loads and runs again as it was then.
    ASSERT_TRUE(LoadGameFile(own, false));
    EXPECT_TRUE(BattleRunning);
    // Loading has to undo the end completely; otherwise the save at the end of this test would
    // still be refused.
    EXPECT_FALSE(BattleHasEnded());
    EXPECT_EQ(Units[1].menLost, 0);
    EXPECT_TRUE(SaveGame(false));
}

}  // namespace
