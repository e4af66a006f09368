#include "rules/battle_commands.h"

#include "files/saved_game.h"
#include "files/scenario_file.h"
#include "model/battle_state.h"
#include "model/game_ui.h"
#include "rules/battle_display.h"
#include "rules/battle_end.h"
#include "rules/new_battle.h"
#include "rules/turn_sequence.h"
#include "rules/turn_statistics.h"
#include "rules/victory.h"

bool StartNewBattle(const std::filesystem::path& scenarioPath) {
    Ui().SetCursor(CursorKind::Wait);
    if (!LoadNewBattle(scenarioPath)) return false;
    SetUpNewBattle();
    NeedsSaveAs = 1;
    Ui().EnableTurnControls(true);
    RunSegmentLoop();
    Ui().SetCursor(CursorKind::Default);
    return true;
}

bool LoadPbemGame(const std::filesystem::path& path) {
    if (!LoadGameFile(path, true)) return false;
    // A file of a battle that had ended is shown as it ended; there is no segment to play.
    if (BattleHasEnded()) return true;
    DialogParam = 1;
    Ui().ShowTurnReport();
    Ui().RepaintMainWindow();
    if (CheckBattleOver() != 0) {
        Ui().EnableTurnControls(false);
        return true;
    }
    for (auto& row : PbemStatistics) row.fill(0);
    ComputeVictoryPoints();
    PbemStatistics[kStatStartPoints][1] = VictoryPoints[1];
    PbemStatistics[kStatStartPoints][2] = VictoryPoints[2];
    Ui().ShowTurnClock();
    // Before the segment begins, so that the losses of its opening steps count in the turn's report.
    if (SideToMove == kSideCavalry) StartTurnStatistics();
    RunSegmentLoop();
    // A file that hands the segment to the computer may have ended and saved it already.
    if (BattleRunning) Ui().EnableTurnControls(true);
    return true;
}

void EndTurn() {
    PlayerDisplayLevel = ZoomLevel + 1;
    if (EndTurnSegment()) RunSegmentLoop();
}

void TurnReportCommand() {
    constexpr int32_t kCancelGame = 2;
    DialogParam = 0;
    if (Ui().ShowTurnReport() == kCancelGame) ActivateBattle(false);
}
