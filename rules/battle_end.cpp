/*
 * Decides when the battle stops and puts state and screen into their ended form. CheckBattleOver
 * tests the conditions and hands over to DeclareBattleOver, which scores the battle, shows the
 * victory screen and then switches the commands off. ShowLoadedEndedBattle does the switching off
 * without scoring, so it relies on a BattleResult that is already set. BattleRunning and
 * BattleResult together mark the ended state that BattleHasEnded reads.
 */
#include "rules/battle_end.h"

#include "files/scenario_file.h"
#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/sounds.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/movement_range.h"
#include "rules/victory.h"

namespace {

// The victory screen recomputes the result itself and shows it with the closing verdict.
void ShowVictoryScreen() {
    ComputeVictoryPoints();
    BattleResult = ResultOfVictoryPoints();
    const std::string text = BuildVictoryText(false);
    const VictoryScreenLines lines = VictoryScreenFor(BattleResult);
    Ui().ShowVictoryScreen(lines.headline, text, lines.sound);
}

void RevealEveryUnit() {
    for (int32_t u = 1; u <= UnitCount; ++u) {
        Units[u].shown = 1;
        Units[u].detected = 1;
    }
}

}  // namespace

// At morale 45 only the cautious style gives up; morale equal to the threshold still fights on.
int32_t WarBandsCollapseMorale(int32_t style) {
    switch (style) {
        case kStyleAggressive: return 30;
        case kStyleCautious: return 50;
        default: return 40;
    }
}

int32_t CheckBattleOver() {
    const bool sideWipedOut = CountLivingUnits(kSideWarriors) == 0 || CountLivingUnits(kSideCavalry) == 0;
    const bool villageGivesUp = ComputerPlays(kSideWarriors) && SideToMove == kSideWarriors &&
                                ValleyClearAndNoneEncamped() &&
                                ArmyMorale(kSideWarriors) < WarBandsCollapseMorale(AIStyle);
    if (!sideWipedOut && Turn < kFinalTurn && !villageGivesUp) return 0;
    DeclareBattleOver();
    return 1;
}

void DeclareBattleOver() {
    // Cleared before the victory screen opens, so the battle already counts as stopped while it is
    // shown.
    BattleRunning = false;
    ComputeVictoryPoints();
    BattleResult = ResultOfVictoryPoints();
    ShowVictoryScreen();

    // Selection, range and hidden units are settled before RefreshMap, so that the redraw shows
    // the final state.
    SelectedUnit = 0;
    ClearMoveRange();
    RevealEveryUnit();

    Ui().RefreshMap();
    Ui().SetCursor(CursorKind::Default);
    Ui().DisableBattleControls(true);
    Ui().EnableTurnControls(false);
    Ui().DisableBattalionControls(true);
    // Loaded again, a saved ended battle would run on.
    Ui().SetControlEnabled("SaveGameFile", false);

    // The end test may fire with the counter past LastTurn; a battle that ends earlier keeps its
    // turn.
    if (Turn > LastTurn) Turn = LastTurn;
    Ui().SetTurnPanelText(BattleResultText());
}

void ShowLoadedEndedBattle() {
    BattleRunning = false;
    SelectedUnit = 0;
    ClearMoveRange();
    RevealEveryUnit();
    Ui().RefreshMap();
    Ui().DisableBattleControls(true);
    Ui().EnableTurnControls(false);
    Ui().DisableBattalionControls(true);
    Ui().SetControlEnabled("SaveGameFile", false);
    Ui().SetControlEnabled("SaveGameAs", false);
    Ui().SetTurnPanelText(BattleResultText());
}

// Both halves are needed: a battle that is not running but has no result has not ended.
bool BattleHasEnded() { return !BattleRunning && BattleResult != kResultNone; }

int32_t ResultOfVictoryPoints() {
    // 12 to 12 is a draw, 12 to 13 goes to side 2.
    if (VictoryPoints[1] == VictoryPoints[2]) return kResultDraw;
    return VictoryPoints[2] > VictoryPoints[1] ? kResultSide2 : kResultSide1;
}

// Any result other than the two sides', kResultNone included, reads as a draw.
std::string BattleResultText() {
    if (BattleResult == kResultSide1) return SideName[1] + " Victory";
    if (BattleResult == kResultSide2) return SideName[2] + " Victory";
    return "Result: Draw";
}

VictoryScreenLines VictoryScreenFor(int32_t result) {
    if (result == kResultSide1) return {"The Sioux-Cheyenne Warriors are Victorious!", kSoundWarriorsVictory};
    if (result == kResultSide2) return {"Dravik and 7th Cavalry are Victorious!", kSoundCavalryVictory};
    return {"Cavalry and Sioux-Cheyenne fight to Bloody Draw", kSoundDraw};
}
