#pragma once
// The main window's commands as pairs of controls: a tool button of the side panel and a menu item,
// by their object names. Enabling a command sets both; a command with one control names only it.

#include <array>

struct CommandControls {
    const char* button;  // nullptr: the command has no tool button
    const char* item;    // nullptr: the command has no menu item
};

inline constexpr CommandControls kChargeCommand{"SB_Charge", "ChargeCom"};
inline constexpr CommandControls kFireCommand{"SB_Missle", "MissleCom"};
inline constexpr CommandControls kRallyCommand{"SB_Rally", "RallyCom"};
inline constexpr CommandControls kMountCommand{"SB_Formation", "FormCom"};
inline constexpr CommandControls kFacingCommand{"SB_Facing", "FaceCom"};
inline constexpr CommandControls kLastStandCommand{"SB_LStand", "LstStndCom"};

inline constexpr CommandControls kAdvanceCommand{"SB_WngAdv", "MM_WngAdv"};
inline constexpr CommandControls kRetreatCommand{"SB_WngRet", "MM_WngRet"};
inline constexpr CommandControls kBattalionFireCommand{"SB_WngFir", "MM_WngFir"};
inline constexpr CommandControls kAttackCommand{"SB_WngAtk", "MM_WngAtk"};
inline constexpr CommandControls kToLeaderCommand{"SB_ReGroup", "MM_ReGroup"};
inline constexpr CommandControls kPursueCommand{"SB_Persue", "MM_Persue"};
inline constexpr CommandControls kMountAllCommand{"SB_MountAll", "MM_MountAll"};
inline constexpr CommandControls kRallyAllCommand{"SB_RallyAll", "MM_RallyAll"};
inline constexpr CommandControls kNextBattalionCommand{"SB_WngNxt", "MM_WngNxt"};
inline constexpr CommandControls kWithdrawCommand{nullptr, "MM_Withdraw"};

inline constexpr CommandControls kEndTurnCommand{"SB_EndTrn", "MM_EndTrn"};
inline constexpr CommandControls kNextUnitCommand{"SB_NxtUnt", "NextCom"};
inline constexpr CommandControls kPreviousUnitCommand{"SB_PrevUnt", "PrevCom"};
inline constexpr CommandControls kZoomInCommand{"SB_ZoomIn", "ZoomInc"};
inline constexpr CommandControls kZoomOutCommand{"SB_ZoomOut", "ZoomDec"};
inline constexpr CommandControls kOverlayCommand{"SB_Overlay", "MapOverlay"};
inline constexpr CommandControls kBattleReportCommand{"SB_Report", "BtlRpt"};

// The commands of the selected unit, in the order the selection sets them.
inline constexpr std::array kUnitCommands = {kChargeCommand, kFireCommand,   kRallyCommand,
                                             kMountCommand,  kFacingCommand, kLastStandCommand};

// The battalion commands, Next Battalion and Withdraw apart.
inline constexpr std::array kBattalionCommands = {kAdvanceCommand,  kRetreatCommand,  kBattalionFireCommand,
                                                  kAttackCommand,   kToLeaderCommand, kPursueCommand,
                                                  kMountAllCommand, kRallyAllCommand};

// The File menu's recent games, slots 1 to 5, below their separator.
inline constexpr std::array kRecentGameItems = {"MapA1", "MapB1", "MapC1", "MapD1", "MapE1"};
inline constexpr const char* kRecentGamesSeparator = "N4";

// The side panel itself, off while the computer plays.
inline constexpr const char* kSidePanelName = "SB_Pnl";
