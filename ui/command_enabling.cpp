// Which commands are on: the windows' half of a selection, the switches of whole groups of commands
// at a segment's start, at a battle's activation and end and at zoom changes, the two targeting modes,
// and the side panel relabelled for the side to move.

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QString>
#include <cstring>
#include <string>

#include "files/scenario_file.h"
#include "mapview/map_panel.h"
#include "mapview/map_queries.h"
#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/hexes.h"
#include "model/units.h"
#include "rules/charge.h"
#include "rules/facing.h"
#include "rules/fire.h"
#include "rules/last_stand.h"
#include "rules/morale.h"
#include "rules/mounting.h"
#include "rules/victory.h"
#include "ui/command_guards.h"
#include "ui/info_panels.h"
#include "ui/main_commands.h"

namespace {

constexpr int32_t kLeastZoomLevel = 0;
constexpr int32_t kGreatestZoomLevel = 2;

// The menu items without a tool button that a battle's activation and end switch.
constexpr const char* kBattleMenuItems[] = {"SaveGameAs", "BtlRpt", "TurnReport", "StandOrd"};
constexpr const char* kDisplayToggles[] = {"PlaceNameTgl", "MapOverlay", "SB_DspElv", "SB_DisplayStatus"};

std::string UnitName(int32_t unit) {
    const UnitRecord& u = Units[unit];
    return {u.name, strnlen(u.name, sizeof u.name)};
}

}  // namespace

void MainCommands::SetUnitCommandsEnabled(bool enabled) {
    for (const CommandControls& command : kUnitCommands) SetCommandEnabled(command, enabled);
}

void MainCommands::ShowSelection(int32_t unit, int32_t mode) {
    if (!IsUnitNumber(unit) || !IsLiving(Units[unit])) {
        DisableBattalionControls(false);
        SetUnitCommandsEnabled(false);
        return;
    }
    const UnitRecord& u = Units[unit];
    const bool personPlays = ComputerMoving == 0;
    if (mode == 1 && personPlays) {
        ShowUnitInfo(unit);
        ShowHexInfo(u.hex);
    } else if (mode == 1) {
        Ui().SetUnitPanelText(UnitName(unit));
        ShowUnitCard(unit);
    } else if (mode == 2) {
        Ui().SetUnitPanelText("Crazed " + UnitName(unit));
    }
    // While the computer plays, the commands and the battalion highlight stay as they are.
    if (!personPlays) return;
    // Orders go to units of the side to move only: a unit of the other side shown selected opens none.
    const bool mover = u.side == SideToMove;
    SetCommandEnabled(kChargeCommand, mover && MarkChargeTargets(unit) > 0);
    SetCommandEnabled(kFireCommand, mover && MarkFireTargets(unit) > 0);
    SetCommandEnabled(kRallyCommand, mover && CanRally(unit));
    SetCommandEnabled(kMountCommand, mover && CanChangeMountState(unit) != 0);
    SetCommandEnabled(kFacingCommand, mover && CanChangeFacing(unit));
    SetCommandEnabled(kLastStandCommand, mover && CanEnterLastStand(unit) >= kLastStandAllowed);
    SetBattalionCommands(mover ? unit : 0);
    MarkBattalionHexes(unit);
}

// The battalion commands of the selected unit by its side and rank; 0 for a unit that is not of the
// side to move, which commands nobody.
void MainCommands::SetBattalionCommands(int32_t unit) {
    const bool cavalryLeader = unit != 0 && Units[unit].side == kSideCavalry && Units[unit].isLeader != 0;
    const bool warBand = unit != 0 && Units[unit].side == kSideWarriors;
    const bool commands = cavalryLeader || warBand;
    SetCommandEnabled(kAdvanceCommand, cavalryLeader);
    SetCommandEnabled(kRetreatCommand, commands);
    SetCommandEnabled(kBattalionFireCommand, commands);
    SetCommandEnabled(kAttackCommand, commands);
    SetCommandEnabled(kToLeaderCommand, commands);
    SetCommandEnabled(kPursueCommand, commands);
    SetCommandEnabled(kMountAllCommand, cavalryLeader);
    SetCommandEnabled(kRallyAllCommand, commands);
    SetCommandEnabled(kNextBattalionCommand, true);
    // A cavalry leader leaves Withdraw as it was.
    if (warBand) {
        SetCommandEnabled(kWithdrawCommand, ValleyClearAndNoneEncamped());
    } else if (!cavalryLeader) {
        SetCommandEnabled(kWithdrawCommand, false);
    }
}

void MainCommands::DisableUnitCommands() {
    SetUnitCommandsEnabled(false);
    for (const CommandControls& command : kBattalionCommands) SetCommandEnabled(command, false);
    SetCommandEnabled(kNextBattalionCommand, false);
    SetCommandEnabled(kWithdrawCommand, false);
    // A side with no unit to select may still fire: its encamped war bands shoot from the camps.
    SetCommandEnabled(kBattalionFireCommand, true);
}

void MainCommands::DisableBattalionControls(bool all) {
    for (HexRecord& hex : Hexes) hex.battalionMark = 0;
    for (const CommandControls& command :
         {kAdvanceCommand, kRetreatCommand, kBattalionFireCommand, kAttackCommand, kToLeaderCommand}) {
        SetCommandEnabled(command, false);
    }
    if (all) SetCommandEnabled(kNextBattalionCommand, false);
    Ui().RefreshMap();
}

void MainCommands::EnableTurnControls(bool enable) {
    SetCommandEnabled(kEndTurnCommand, BattleRunning && enable);
}

void MainCommands::EnableBattleMenus() {
    // A new battle starts with no unit or battalion command on: the first selection sets them.
    SetUnitCommandsEnabled(false);
    for (const CommandControls& command : kBattalionCommands) SetCommandEnabled(command, false);
    SetCommandEnabled(kNextBattalionCommand, false);
    SetCommandEnabled(kWithdrawCommand, false);
    if (QAbstractButton* toLeader = Button(kToLeaderCommand.button)) toLeader->setVisible(true);

    ShowPanels(true);
    for (const char* item : kBattleMenuItems) SetControlEnabled(item, true);
    SetCommandEnabled(kNextUnitCommand, true);
    SetCommandEnabled(kPreviousUnitCommand, true);
    SetCaption("WestOB", (SideName[kSideWarriors] + " Order of Battle").c_str());
    SetCaption("EastOB", (SideName[kSideCavalry] + " Order of Battle").c_str());
    SetControlEnabled("WestOB", true);
    SetControlEnabled("EastOB", true);
    for (const char* item : kDisplayToggles) SetControlEnabled(item, true);
    SetCommandEnabled(kOverlayCommand, true);
    SetCommandEnabled(kBattleReportCommand, true);
    SetScrollButtonsEnabled(true);
    if (panels_.map != nullptr) panels_.map->ReleaseScrollButtons();
}

void MainCommands::DisableBattleControls(bool keepGame) {
    SetCommandEnabled(kEndTurnCommand, false);
    SetCommandEnabled(kNextBattalionCommand, false);
    if (!keepGame) ShowPanels(false);
    SetControlEnabled("SaveGameAs", false);
    SetUnitCommandsEnabled(false);
    SetCommandEnabled(kNextUnitCommand, false);
    SetCommandEnabled(kPreviousUnitCommand, false);
    for (const CommandControls& command : kBattalionCommands) SetCommandEnabled(command, false);
    SetCommandEnabled(kWithdrawCommand, false);
    SetControlEnabled("TurnReport", false);
    if (!keepGame) {
        SetCaption("WestOB", "Western Order of Battle");
        SetCaption("EastOB", "Eastern Order of Battle");
        SetControlEnabled("WestOB", false);
        SetControlEnabled("EastOB", false);
        SetControlEnabled("PlaceNameTgl", false);
        SetControlEnabled("SB_DisplayStatus", false);
        // A menu item and its button go off together: the report, the overlay and the zoom.
        SetCommandEnabled(kBattleReportCommand, false);
        SetCommandEnabled(kOverlayCommand, false);
        SetCommandEnabled(kZoomInCommand, false);
        SetCommandEnabled(kZoomOutCommand, false);
        // The title picture has no battle to save, order, show raised or scroll.
        if (!MapActive) {
            SetControlEnabled("SaveGameFile", false);
            SetControlEnabled("StandOrd", false);
            SetControlEnabled("SB_DspElv", false);
            SetScrollButtonsEnabled(false);
        }
    }
    Ui().SetCursor(CursorKind::Default);
}

void MainCommands::UpdateZoomControls() {
    // Without a map there is nothing to zoom.
    SetCommandEnabled(kZoomOutCommand, MapActive && ZoomLevel != kLeastZoomLevel);
    SetCommandEnabled(kZoomInCommand, MapActive && ZoomLevel != kGreatestZoomLevel);
}

void MainCommands::EnterChargeMode() {
    if (SelectedMover() == 0) return;
    TargetingMode = kTargetingCharge;
    Ui().RefreshMap();
}

void MainCommands::EnterFireMode() {
    if (SelectedMover() == 0) return;
    TargetingMode = kTargetingFire;
    Ui().RefreshMap();
}

void MainCommands::SetSidePanelLabels() {
    const bool warBands = SideToMove == kSideWarriors;
    if (hotLbl_ != nullptr)
        hotLbl_->setText(warBands ? QStringLiteral("Sioux-Cheyenne") : QStringLiteral("    US Cavalry"));
    if (oxLabel3_ != nullptr) {
        oxLabel3_->setText(warBands ? QStringLiteral("   Village Command")
                                    : QStringLiteral("Battalion Command"));
    }
    QAbstractButton* next = Button(kNextBattalionCommand.button);
    QAbstractButton* retreat = Button(kRetreatCommand.button);
    if (next != nullptr) {
        next->setText(warBands ? QStringLiteral("Find Leader") : QStringLiteral("Next Battalion"));
        next->setToolTip(warBands ? QStringLiteral("Find Active Leader")
                                  : QStringLiteral("Command Next Battalion"));
    }
    SetCaption(kNextBattalionCommand.item, warBands ? "Find Leader" : "Next Battalion");
    if (retreat != nullptr) {
        retreat->setText(warBands ? QStringLiteral("Escape") : QStringLiteral("Retreat"));
        retreat->setToolTip(warBands ? QStringLiteral("Escape From Enemy")
                                     : QStringLiteral("Retreat To High Ground"));
    }
    SetCaption(kRetreatCommand.item, warBands ? "Escape" : "Retreat");
    if (warBands) {
        SetCommandEnabled(kAdvanceCommand, false);
        return;
    }
    if (QAbstractButton* mountAll = Button(kMountAllCommand.button))
        mountAll->setText(QStringLiteral("Mount/DisMount"));
    if (QAbstractButton* advance = Button(kAdvanceCommand.button)) advance->setEnabled(true);
    if (QAbstractButton* toLeader = Button(kToLeaderCommand.button)) toLeader->setVisible(true);
    if (QAction* toLeader = Action(kToLeaderCommand.item)) toLeader->setEnabled(true);
}
