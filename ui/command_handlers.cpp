// What each menu item and tool button does. The tool buttons play the click first (not the zoom
// buttons, whose zoom plays it, nor Last Stand); the Command menu's unit items play none, its
// battalion items share the buttons' handlers. The dialogs and files are the main window's.

#include <QAbstractButton>
#include <QAction>
#include <QString>
#include <functional>
#include <string>

#include "mapview/map_commands.h"
#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/sounds.h"
#include "model/status_messages.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/battalion_orders.h"
#include "rules/battle_commands.h"
#include "rules/battle_end.h"
#include "rules/facing.h"
#include "rules/last_stand.h"
#include "rules/morale.h"
#include "rules/mounting.h"
#include "rules/selection.h"
#include "ui/command_guards.h"
#include "ui/main_commands.h"

namespace {

constexpr int32_t kWarBandsLeader = -1;  // a battalion order to every active war band
constexpr int32_t kAIDisplayLevels = 3;

void Click() {
    Ui().PlaySoundEffect(kSoundClick, kSoundModeAsync);
}

// Calling an empty std::function throws std::bad_function_call, so a handler that was not set
// makes its command do nothing. Args is deduced from both the handler and the arguments, so their
// types must match exactly or the call does not compile.
template <typename... Args>
void Call(const std::function<void(Args...)>& handler, Args... args) {
    if (handler) handler(args...);
}

// The leader of an order that side 1 gives to all its war bands at once, side 2 to a battalion.
int32_t OrderLeader(int32_t unit) {
    // Callers pass a unit from SelectedMover, which belongs to the side to move, so testing
    // SideToMove is enough.
    return SideToMove == kSideWarriors ? kWarBandsLeader : unit;
}

const char* OnOff(bool on, const char* whenOn, const char* whenOff) {
    return on ? whenOn : whenOff;
}

}  // namespace

// --- File --------------------------------------------------------------------------------------

void MainCommands::NewBattleClick() {
    Call(handlers_.newBattle);
}
void MainCommands::SaveGameFileClick() {
    Call(handlers_.saveGame);
}
void MainCommands::SaveGameAsClick() {
    Call(handlers_.saveGameAs);
}
void MainCommands::LoadSvdGameClick() {
    Call(handlers_.loadGame);
}
void MainCommands::LoadPBEMClick() {
    Call(handlers_.loadPbem);
}
void MainCommands::Exit1Click() {
    Call(handlers_.exit);
}
void MainCommands::LoadRecentClick(int32_t slot) {
    Call(handlers_.loadRecent, slot);
}

// --- The selected unit's orders ------------------------------------------------------------------

void MainCommands::ChargeComClick() {
    EnterChargeMode();
}
void MainCommands::MissleComClick() {
    EnterFireMode();
}
void MainCommands::RallyComClick() {
    RallySelectedUnit();
}
void MainCommands::FormComClick() {
    ChangeSelectedMountState();
}

void MainCommands::FaceComClick() {
    // SelectedMover returns 0 when no order may be given, and the order is then dropped silently.
    if (const int32_t unit = SelectedMover()) ChangeFacing(unit);
}

// Shared by the menu item and the button, which differ only in the click. The guard sits here so
// that both routes pass it.
void MainCommands::RallySelectedUnit() {
    const int32_t unit = SelectedMover();
    if (unit == 0) return;
    RallyUnit(unit, true);
    // Selecting anew brings the display and the command switches in line with the unit's changed
    // state. SelectedUnit is read again instead of the local copy, so a selection changed by the
    // rally is respected.
    SelectUnit(SelectedUnit, 1);
}

void MainCommands::ChangeSelectedMountState() {
    const int32_t unit = SelectedMover();
    if (unit == 0) return;
    // The order is the opposite of the unit's present state: dismounted == 0 means it is mounted
    // and gets kDismount.
    ChangeMountState(unit, Units[unit].dismounted == 0 ? kDismount : kMount);
    SelectUnit(SelectedUnit, 1);
}

void MainCommands::SB_FormationClick() {
    Click();
    ChangeSelectedMountState();
}

void MainCommands::SB_FacingClick() {
    Click();
    FaceComClick();
}

void MainCommands::SB_ChargeClick() {
    Click();
    EnterChargeMode();
}

// The button leaves the fire mode when it is on and enters it otherwise; the menu item only enters it.
void MainCommands::SB_MissleClick() {
    Click();
    // Leaving the mode needs no selected unit; only entering it is guarded. The mode can therefore
    // be switched off even when the selected unit can no longer take orders.
    if (TargetingMode == kTargetingFire) {
        TargetingMode = kTargetingNone;
    } else {
        if (SelectedMover() == 0) return;
        TargetingMode = kTargetingFire;
    }
    Ui().RefreshMap();
}

void MainCommands::SB_RallyClick() {
    Click();
    RallySelectedUnit();
}

void MainCommands::SB_LStandClick() {
    if (const int32_t unit = SelectedMover()) EnterLastStand(unit);
}

// --- Choosing units ------------------------------------------------------------------------------

void MainCommands::SelectNextUnit() {
    if (!PersonMayCommand()) return;
    // A result of 0 means there is no further unit, and the search then wraps round to the first
    // one. If that gives 0 too, the selection stays as it was.
    int32_t unit = FindNextUnit(false);
    if (unit == 0) unit = FindFirstUnit();
    if (unit != 0) SelectUnit(unit, 1);
}

void MainCommands::SelectPreviousUnit() {
    if (!PersonMayCommand()) return;
    // The mirror of SelectNextUnit: past the first unit it wraps round to the last.
    int32_t unit = FindPrevUnit();
    if (unit == 0) unit = FindLastUnit();
    if (unit != 0) SelectUnit(unit, 1);
}

void MainCommands::NextComClick() {
    SelectNextUnit();
}
void MainCommands::PrevComClick() {
    SelectPreviousUnit();
}

// Both unit buttons go forwards.
void MainCommands::SB_NxtUntClick() {
    Click();
    SelectNextUnit();
}

void MainCommands::SB_WngNxtClick() {
    Click();
    if (!PersonMayCommand()) return;
    // The search below may clear SelectedUnit, so the old value is kept for the case where no
    // leader is found.
    const int32_t remembered = SelectedUnit;
    int32_t leader = FindNextUnit(true);
    if (leader == 0) {
        // FindNextUnit takes no starting unit and goes by SelectedUnit. With the last leader
        // selected the first search returns 0; clearing the selection makes the second start
        // afresh, so it can find the first leader.
        SelectedUnit = 0;
        leader = FindNextUnit(true);
    }
    if (leader != 0) {
        Click();
        SelectUnit(leader, 1);
        return;
    }
    Ui().ShowStatusMessage(kMsgNoLeaders, 0, false, kSoundWarning);
    // Without this, a search that finds nobody would leave the player with no unit selected.
    SelectedUnit = remembered;
}

// --- Battalion orders ----------------------------------------------------------------------------

void MainCommands::SB_WngAdvClick() {
    Click();
    const int32_t unit = SelectedMover();
    if (unit == 0) return;
    // The early return comes before the cursor changes, so no path out of this handler leaves the
    // wait cursor showing.
    Ui().SetCursor(CursorKind::Wait);
    BattalionAdvance(unit);
    Ui().SetCursor(CursorKind::Default);
}

void MainCommands::SB_GrpPerClick() {
    Click();
    const int32_t unit = SelectedMover();
    if (unit == 0) return;
    Ui().SetCursor(CursorKind::Wait);
    // For the war bands this passes -1, which addresses every active band; for the cavalry it
    // passes the selected unit. SB_WngRetClick does the same.
    BattalionPursue(OrderLeader(unit));
    Ui().SetCursor(CursorKind::Default);
}

// BattalionFire plays the click itself when a person gives it.
void MainCommands::SB_WngFirClick() {
    // The one order a side without a unit to select may give (its war bands in the camps fire).
    if (!PersonMayCommand() || (SelectedUnit != 0 && SelectedMover() == 0)) return;
    // This point is reached either with no unit selected or with one that may take orders; a
    // selected unit that may not was turned away above.
    Ui().SetCursor(CursorKind::Wait);
    BattalionFire();
    Ui().RefreshMap();
    // Button() can return nullptr, hence the test. The next selection of a living unit while a
    // person plays sets this button again from the unit's fire targets.
    if (QAbstractButton* fire = Button(kFireCommand.button)) fire->setEnabled(false);
    Ui().SetCursor(CursorKind::Default);
}

void MainCommands::SB_WngAtkClick() {
    Click();
    if (const int32_t unit = SelectedMover()) BattalionAttack(unit);
}

void MainCommands::SB_ReGroupClick() {
    Click();
    // BattalionRegroup takes no unit, so SelectedMover serves here purely as the permission check.
    if (SelectedMover() != 0) BattalionRegroup();
}

void MainCommands::SB_WngRetClick() {
    Click();
    const int32_t unit = SelectedMover();
    if (unit == 0) return;
    Ui().SetCursor(CursorKind::Wait);
    BattalionRetreat(OrderLeader(unit));
    Ui().SetCursor(CursorKind::Default);
}

void MainCommands::SB_RallyAllClick() {
    Click();
    if (SelectedMover() != 0) RallyAllUnits();
}

void MainCommands::SB_MountAllClick() {
    const int32_t unit = SelectedMover();
    if (unit == 0) {
        // The click is still heard when there is nobody to order, as with the other battalion
        // buttons that click first.
        Click();
        return;
    }
    // Kept so that the same unit can be selected again below, whatever the change does to
    // SelectedUnit.
    const int32_t remembered = SelectedUnit;
    // No movement marks are drawn while the battalion changes.
    SegmentStepsRunning = true;
    Click();
    Ui().SetCursor(CursorKind::Wait);
    // The selected unit's own state decides one direction for the whole battalion: if it is on
    // foot the order is kMount, otherwise kDismount.
    SetBattalionMounted(unit, Units[unit].dismounted != 0 ? kMount : kDismount);
    // The flag has to be cleared before SelectUnit, or the selection would still run with the
    // movement marks suppressed.
    SegmentStepsRunning = false;
    if (ComputerMoving == 0 && remembered > 0) SelectUnit(remembered, 1);
    Ui().SetCursor(CursorKind::Default);
}

void MainCommands::MM_WithdrawClick() {
    if (PersonMayCommand()) DeclareBattleOver();
}

void MainCommands::SB_EndTrnClick() {
    Click();
    // The guard is checked after the click, so a press while the computer moves makes a sound but
    // does not end the turn.
    if (PersonMayCommand()) EndTurn();
}

// --- Battle and Army -----------------------------------------------------------------------------

void MainCommands::BtlRptClick() {
    Call(handlers_.battleReport);
}

void MainCommands::SB_ReportClick() {
    Click();
    BtlRptClick();
}

void MainCommands::TurnReportClick() {
    // DialogParam is shared state and is set before the handler runs: 0 here, the side's number in
    // ShowOrderOfBattle. Setting it afterwards would leave the handler with the previous dialog's
    // value.
    DialogParam = 0;
    Call(handlers_.turnReport);
}

void MainCommands::StandOrdClick() {
    Call(handlers_.standingOrders);
}
void MainCommands::WestOBClick() {
    ShowOrderOfBattle(kSideWarriors);
}
void MainCommands::EastOBClick() {
    ShowOrderOfBattle(kSideCavalry);
}

void MainCommands::ShowOrderOfBattle(int32_t side) {
    // A side without living units gets a warning message instead of an empty list, and DialogParam
    // is left untouched.
    if (CountLivingUnits(side) == 0) {
        Ui().ShowStatusMessage(kMsgNoUnitsActive, 0, false, kSoundWarning);
        return;
    }
    DialogParam = side;
    Call(handlers_.orderOfBattle, side);
}

// --- Display and Preferences ---------------------------------------------------------------------

void MainCommands::ZoomIncClick() {
    ZoomInMap();
}
void MainCommands::ZoomDecClick() {
    ZoomOutMap();
}

// The flag is flipped first, so the caption names the new state and the redraw uses it. The other
// display toggles below keep the same order.
void MainCommands::ToggleMapOverlay() {
    MapOverlayOn = !MapOverlayOn;
    SetCaption("MapOverlay", OnOff(MapOverlayOn, "Map OverLay is: On", "Map OverLay is: Off"));
    Ui().RefreshMap();
}

void MainCommands::MapOverlayClick() {
    ToggleMapOverlay();
}

void MainCommands::SB_OverlayClick() {
    Click();
    ToggleMapOverlay();
}

void MainCommands::PlaceNameTglClick() {
    MapTextOn = !MapTextOn;
    SetCaption("PlaceNameTgl", OnOff(MapTextOn, "Map Text is: On", "Map Text is: Off"));
    Ui().RefreshMap();
}

void MainCommands::SB_DspElvClick() {
    ElevationDisplayOn = !ElevationDisplayOn;
    SetCaption("SB_DspElv",
               OnOff(ElevationDisplayOn, "Elevation Display is: On", "Elevation Display is: Off"));
    Ui().RefreshMap();
}

void MainCommands::SB_DisplayStatusClick() {
    UnitStatusOverlayOn = !UnitStatusOverlayOn;
    SetCaption("SB_DisplayStatus",
               OnOff(UnitStatusOverlayOn, "Unit Status OverLay is:On", "Unit Status OverLay is:Off"));
    Ui().RefreshMap();
}

void MainCommands::AIDisplayClick() {
    ++AIDisplayLevel;
    // The level runs 1, 2, 3 and back to 1: from 3 the increment gives 4, which exceeds
    // kAIDisplayLevels and is reset.
    if (AIDisplayLevel > kAIDisplayLevels) AIDisplayLevel = 1;
    // The temporary string lives until SetCaption returns, so the pointer from c_str() is valid
    // only during that call.
    SetCaption("AIDisplay", ("AI Display Level: " + std::to_string(AIDisplayLevel)).c_str());
}

void MainCommands::SetMessageDelay1Click() {
    Call(handlers_.messageDelay);
}

// The sound changes nothing on the map: no redraw.
void MainCommands::SetSoundClick() {
    SoundOn = !SoundOn;
    SetCaption("SetSound", OnOff(SoundOn, "Sound is: On", "Sound is: Off"));
}

// --- Help ----------------------------------------------------------------------------------------

void MainCommands::HelpIndexClick() {
    Call(handlers_.helpContents);
}
void MainCommands::KeyWord1Click() {
    Call(handlers_.helpKeywordSearch);
}
void MainCommands::AboutOLTIIMapBuilder1Click() {
    Call(handlers_.about);
}
