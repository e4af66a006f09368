/*
 * Drives the battle one segment at a time in a flat loop. RunNextSegment opens a segment, has the
 * computer play it and closes it; for a person's segment BeginTurnSegment returns false, which
 * leaves the loop and gives control back to the window. The functions share their state through
 * globals such as SideToMove, BattleRunning and PbemSavePending. EndTurnSegment switches the side
 * before it starts a turn, saves or tests for the end, so those steps see the side about to move.
 */
#include "rules/turn_sequence.h"

#include <utility>

#include "ai/computer_segment.h"
#include "files/saved_game.h"
#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/hexes.h"
#include "model/sounds.h"
#include "model/unit_queries.h"
#include "model/visibility.h"
#include "rules/battle_display.h"
#include "rules/battle_end.h"
#include "rules/camp_activation.h"
#include "rules/crazed_attacks.h"
#include "rules/escapes.h"
#include "rules/movement_range.h"
#include "rules/replay_log.h"
#include "rules/segment_reset.h"
#include "rules/segment_steps.h"
#include "rules/selection.h"
#include "rules/turn_statistics.h"
#include "rules/village_alert.h"

namespace {

std::function<bool()> loopObserver;

constexpr int32_t kTurnMinutes = 5;
constexpr int32_t kTurnReportCancelGame = 2;
constexpr int32_t kChargersTimeoutMs = 3000;
constexpr int32_t kChargersPicture = 114;

void ShowSegmentPanels() {
    Ui().SetSidePanelLabels();
    ShowScore();
    ClearMoveRange();
    // The old move range is cleared and visibility updated before the map is refreshed, so that
    // the redraw shows the new segment's state.
    UpdateVisibility();
    Ui().RefreshMap();
    Ui().RepaintMainWindow();
    Ui().ShowSideTurnPanel();
}

void RunOpeningSteps() {
    if (SideToMove == kSideWarriors) {
        UpdateVillageAlert(kVillageAlert);
        // A band that becomes active here was still encamped during ResetUnit and so took no
        // self-control test, yet the rally and uncontrolled steps below already count it as
        // active.
        ActivateVillageCamps();
    }
    RallyStep();
    if (SideToMove == kSideCavalry) ResupplyStep();
    if (SideToMove == kSideWarriors) UncontrolledBandsStep();
}

void GivePlayerControl() {
    Ui().SetCursor(CursorKind::Default);
    const int32_t first = FindFirstUnit();
    SegmentStepsRunning = false;
    MoveRunning = false;
    MoveMarksOn = true;
    if (first != 0) {
        SelectUnit(first, 1);
    } else {
        // Without a selected unit nothing else would set the unit commands for this segment.
        Ui().DisableUnitCommands();
    }
}

void ClearSegmentDisplay() {
    TargetingMode = kTargetingNone;
    Ui().SetCursor(CursorKind::Wait);
    Ui().RepaintMainWindow();
    ClearMoveRange();
    HighlightHex = NoHex;
    SelectedUnit = 0;
    Ui().RefreshMap();
    Ui().SetTerrainPanelText("");
}

// The play-by-e-mail save. A failed one keeps the battle where it is, so that the opponent's segment
// never begins on this computer; either way the player is back in charge of the window.
void SaveForOpponent() {
    SavePBEMAndStop();
    // A successful save stops the battle, so a battle still running means that the save failed.
    // The flag then makes the next EndTurnSegment repeat only the save.
    PbemSavePending = BattleRunning;
    Ui().SetCursor(CursorKind::Default);
}

// False when the turn report's Cancel Game has ended the battle display.
bool BeginNewTurn() {
    if (ComputerSide == kComputerBoth) {
        DialogParam = 0;
        // The report comes before the turn number and the statistics change, so it still covers
        // the turn just finished.
        if (Ui().ShowTurnReport() == kTurnReportCancelGame) {
            ActivateBattle(false);
            return false;
        }
    }
    ++Turn;
    AdvanceTurnClock();
    // By e-mail the statistics are left as they are, so the save that follows still holds those of
    // the finished turn.
    if (PlayByEmail == 0) StartTurnStatistics();
    return true;
}

void AnnounceChargersOnce() {
    if (SideHasActiveUnit(SideToMove) || ComputerSide == SideToMove || ChargersShown() != 0) return;
    Ui().ShowMsgBox("The Chargers Are Here!!!", 1, kSoundWarriorsVictory, kChargersTimeoutMs,
                    kChargersPicture);
    ChargersShown() = 1;
}

}  // namespace

void AdvanceTurnClock() {
    ClockMinute() += kTurnMinutes;
    // Steps of five minutes reach 60 exactly, so nothing is lost by setting 0: 6:55 becomes 7:00.
    if (ClockMinute() >= 60) {
        ClockMinute() = 0;
        ++ClockHour();
    }
}

bool BeginTurnSegment() {
    if (!BattleRunning) return false;
    Ui().SetTerrainPanelText("");
    SelectedUnit = 0;
    TargetingMode = kTargetingNone;
    HighlightHex = NoHex;
    BattalionOrderRunning = false;
    ReactionFireRunning = false;

    // The snapshot is taken before leaders are promoted and units reset, so it holds neither
    // change.
    ClearReplayLog();
    TakeReplaySnapshot();
    // Must precede the reset, where ResetUnit looks up each unit's commanding leader and bases
    // morale gains and the cavalry's point penalty on it.
    if (SideToMove == kSideCavalry) PromoteLeadersOfLeaderlessBattalions();
    for (HexRecord& h : Hexes) h.battalionMark = 0;
    ResetUnitsForSegment(SideToMove);

    const bool computer = ComputerPlays(SideToMove);
    // Raised before the opening steps because SelectUnit and ResupplyStep act on it.
    if (computer) ComputerMoving = 1;
    ShowSegmentPanels();
    if (SideToMove == kSideWarriors && Turn == 1) BattleResult = kResultNone;
    // Display level 1 gives zoom level 0.
    Ui().SetZoomLevel((computer ? AIDisplayLevel : PlayerDisplayLevel) - 1);

    RunOpeningSteps();
    Ui().RefreshMap();
    if (computer) {
        Ui().SetCursor(CursorKind::Wait);
        Ui().RepaintMainWindow();
        return true;
    }
    GivePlayerControl();
    return false;
}

bool EndTurnSegment() {
    if (!BattleRunning) return false;
    // The segment was already closed and the side switched when the save failed. Going on from
    // here would process escapes and switch sides a second time.
    if (PbemSavePending) {
        SaveForOpponent();
        return false;
    }
    ClearSegmentDisplay();
    SegmentStepsRunning = true;
    ProcessEscapes();
    ResolveCrazedAttacks();
    SegmentStepsRunning = false;

    SideToMove = SideToMove == kSideWarriors ? kSideCavalry : kSideWarriors;
    // When the war bands open the turn, the switch to the cavalry stays within it, and the switch
    // back makes SideToMove equal FirstSide and begins the next.
    if (SideToMove == FirstSide && !BeginNewTurn()) return false;
    if (PlayByEmail != 0) {
        SaveForOpponent();
        return false;
    }
    // Asked again because the steps since the first test may have stopped the battle.
    if (!BattleRunning) return false;
    if (CheckBattleOver() != 0) {
        Ui().EnableTurnControls(false);
        return false;
    }
    AnnounceChargersOnce();
    Ui().ShowTurnClock();
    return true;
}

bool RunNextSegment() {
    // False for a person's segment as well as for a battle that is not running; neither may be
    // ended here.
    if (!BeginTurnSegment()) return false;
    RunComputerSegment();
    return EndTurnSegment();
}

void RunSegmentLoop() {
    while (RunNextSegment()) {
        // An empty std::function throws when called, so it is tested first.
        if (loopObserver && !loopObserver()) return;
    }
}

void SetSegmentLoopObserver(std::function<bool()> observer) {
    loopObserver = std::move(observer);
}
